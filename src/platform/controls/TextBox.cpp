#include "platform/controls/TextBox.h"

#include "platform/Form.h"
#include "platform/FormWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace kk {

namespace {

// Hands each typed character to the form's KeyPress handler; a handler that sets KeyAscii to 0
// swallows the key.
class KeyFilter final : public QObject {
  public:
    KeyFilter(TextBox& box, QObject* parent) : QObject(parent), box_(box) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        int ascii = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            ascii = 13;
        else if (key->key() == Qt::Key_Backspace)
            ascii = 8;
        else if (key->key() == Qt::Key_Escape)
            ascii = 27;
        else if (!key->text().isEmpty())
            ascii = key->text().at(0).unicode();
        if (ascii == 0) return false;
        Form& form = box_.form();
        form.raiseKeyPress(box_, ascii);
        // The handler may have unloaded the form; then the key goes nowhere.
        if (!form.isLoaded()) return true;
        return ascii == 0;
    }

  private:
    TextBox& box_;
};

} // namespace

TextBox::TextBox(Form& form, const ControlSpec& entry) : Control(form, entry) {
    auto* window = form.window();
    edit_ = new QLineEdit(window); // owned by the form's window; deleted with this control
    edit_->setText(QString::fromStdString(entry.caption));
    edit_->setFrame(true);
    // Long pastes are cut at a length no first name reaches, so the box never grows slow.
    edit_->setMaxLength(1000);
    edit_->installEventFilter(new KeyFilter(*this, edit_));
    edit_->setVisible(entry.visible);
    edit_->setEnabled(entry.enabled);
}

TextBox::~TextBox() {
    if (edit_) edit_->deleteLater();
}

void TextBox::loaded() {
    place();
}
void TextBox::resized() {
    place();
}

void TextBox::place() {
    if (!edit_) return;
    auto* window = dynamic_cast<FormWindow*>(form().window());
    if (window == nullptr) return;
    const Mapper map = window->mapper();
    const QRectF r = map.toDevice(rectInForm());
    edit_->setGeometry(r.toRect());
    edit_->setFont(mapFont(font(), map.scale));
    const QColor back = toQColor(backColor());
    const QColor fore = toQColor(foreColor());
    edit_->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: %3px inset #808080; }")
            .arg(back.name(), fore.name())
            .arg(std::max(1, static_cast<int>(map.scale * 2))));
    edit_->setVisible(shown());
}

void TextBox::paint(QPainter& /*painter*/, const Mapper& /*map*/) const {
    // The widget paints itself.
}

void TextBox::syncWidget() {
    if (!edit_) return;
    if (edit_->isVisible() != shown()) {
        // A hidden box keeps no keyboard focus (Qt leaves it there when nothing else in the
        // window takes it): keys typed afterwards would go on into the box nobody sees.
        QWidget* window = edit_->window();
        if (!shown() && window != nullptr && window->focusWidget() == edit_)
            window->setFocus(Qt::OtherFocusReason);
        edit_->setVisible(shown());
    }
    edit_->setEnabled(enabled());
}

std::string TextBox::text() const {
    return edit_ ? edit_->text().toStdString() : std::string();
}

void TextBox::setText(const std::string& text) {
    if (edit_) edit_->setText(QString::fromStdString(text));
}

void TextBox::setFocus() {
    if (edit_ && shown()) edit_->setFocus(Qt::OtherFocusReason);
}

bool TextBox::hasFocus() const {
    return edit_ && edit_->hasFocus();
}

} // namespace kk
