#pragma once
#include "platform/Control.h"

#include <QLineEdit>
#include <QPointer>

namespace kk {

// The one real child widget of a form: a line edit placed and scaled with the form. Every typed
// character reaches the form's KeyPress handler first (Enter as 13).
class TextBox final : public Control {
  public:
    TextBox(Form& form, const ControlSpec& entry);
    ~TextBox() override;
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;

    [[nodiscard]] bool windowed() const override { return true; }
    void paint(QPainter& painter, const Mapper& map) const override;
    void loaded() override;
    void resized() override;
    void syncWidget() override;

    [[nodiscard]] std::string text() const;
    void setText(const std::string& text);
    void setFocus();
    [[nodiscard]] bool hasFocus() const;
    [[nodiscard]] QLineEdit* widget() const { return edit_; }

  private:
    void place();
    QPointer<QLineEdit> edit_;
};

} // namespace kk
