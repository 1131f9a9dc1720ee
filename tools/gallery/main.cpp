// Renders screens to PNG files, to look at what a child would see:
//   kriebel_gallery --out DIR [--size 1024x768] [--hit-areas] [screen ...]
//   kriebel_gallery --review DIR [--source SRC] [screen ...]
// Without screen names it renders every screen. Run it in the build tree (geluiden/, figuren/).
// --review writes one review sheet per screen: each described thing of its pictures beside the
// words that say what it shows (SRC, the source tree, defaults to the build tree's).
#include "Review.h"
#include "app/Game.h"
#include "app/SharedState.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/FormWindow.h"
#include "platform/Forms.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/ScreenRegistry.h"
#include "platform/controls/TextBox.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <cstdio>

namespace {

// Draws the form's window into an image of the given size. The form must be showing in a
// FormWindow. With hitAreas, the shown labels without a caption get a dashed outline, since they
// have no text that would give their place away.
QImage render(kk::Form& form, QSize size, bool hitAreas) {
    auto* w = dynamic_cast<kk::FormWindow*>(form.window());
    w->resize(size);
    QImage img(size, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is returned.
        QPainter p(&img);
        w->render(&p);
        if (hitAreas) {
            // Turns the form's coordinates into window pixels, so that the outlines land on the
            // drawing at any size.
            const kk::Mapper map = w->mapper();
            p.setPen(QPen(QColor(255, 0, 255), 1, Qt::DashLine));
            for (kk::Control* c : form.controls())
                if (c->shown() && c->kind() == kk::ControlKind::Label && c->caption().empty())
                    p.drawRect(map.toDevice(c->rectInForm()));
        }
    }
    return img;
}

// A real click at the middle of a control, through the form's window.
void clickControl(kk::Control& c) {
    auto* w = dynamic_cast<kk::FormWindow*>(c.form().window());
    // Without such a window there is nothing to click, and the call does nothing.
    if (w == nullptr) return;
    const QPointF at = w->mapper().toDevice(c.rectInForm().center());
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // Handling the press may already have closed the form's window; the release is then not sent.
    if (c.form().window() == nullptr) return;
    // The button that changed is still the left one, but after a release no button is held, hence
    // NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The chooser as a child sees it after each sheet button of the start page.
int renderChooserStates(const QString& out, QSize size, bool hitAreas) {
    // Counts only the states that were saved, for the total in main.
    int written = 0;
    for (int sheet = 0; sheet < 10; ++sheet) {
        // Each round starts from a clean set of forms, so that nothing from the previous sheet
        // carries over.
        kk::Forms::instance().reset();
        kk::Form& start = *kk::screenByName("frmOPSTART");
        start.show();
        // Return goes to the name box first, as if typed there, and only then is the sheet button
        // clicked.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(start.textBox("txtNAAM").widget(), &enter);
        clickControl(start.control("cmdSTART", sheet));
        // The click should have brought up another form; whichever is active now is the one drawn.
        // If there is none, this sheet is left out.
        kk::Form* chooser = kk::Forms::instance().active();
        if (chooser == nullptr) continue;
        // The number has two digits, filled up with a zero: 7 gives "sheet07".
        const QString file =
            QStringLiteral("%1/frmSTART0001_sheet%2.png")
                .arg(out)
                .arg(kk::kSheetNumbers[static_cast<std::size_t>(sheet)], 2, 10, QLatin1Char('0'));
        if (render(*chooser, size, hitAreas).save(file)) ++written;
        std::printf("gallery: %s\n", qPrintable(file));
    }
    return written;
}

// Every layout picture built into the program, with its id, on one sheet.
bool renderContactSheet(const QString& file) {
    QStringList ids;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        ids << it.next();
    // The iterator promises no order; sorting keeps the sheet the same from run to run.
    ids.sort();
    const int cell = 240, label = 28, columns = 6;
    // Rounds up, so that a last row that is not full still counts: 13 pictures give (13 + 5) / 6 =
    // 3 rows.
    const int rows = (static_cast<int>(ids.size()) + columns - 1) / columns;
    // At least one row, because an image without height could not be painted on or saved.
    QImage sheet(columns * cell, std::max(1, rows) * (cell + label), QImage::Format_RGB32);
    sheet.fill(QColor(236, 233, 216));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < ids.size(); ++i) {
        const QImage img(ids[i]);
        const QRect box((i % columns) * cell + 8, (i / columns) * (cell + label) + 8, cell - 16, cell - 16);
        // Small pictures are enlarged at most twice: 50 x 40 would fill the box as 224 x 179 but
        // is drawn as 100 x 80.
        const QSize fit = img.size().scaled(box.size(), Qt::KeepAspectRatio).boundedTo(img.size() * 2);
        p.drawImage(QRect(box.center() - QPoint(fit.width() / 2, fit.height() / 2), fit), img);
        // Drops the 11 characters of ":/pictures/" and the four of the ".png" ending, so that the
        // id is left, with any subdirectory.
        p.drawText(QRect(box.left(), box.bottom() + 4, box.width(), label), Qt::AlignHCenter,
                   ids[i].mid(11).chopped(4) + QStringLiteral(" %1x%2").arg(img.width()).arg(img.height()));
    }
    // The painter has to be finished before the image is saved.
    p.end();
    std::printf("gallery: %s (%d pictures)\n", qPrintable(file), static_cast<int>(ids.size()));
    return sheet.save(file);
}

// The source tree, as recorded in the build tree's CMake cache.
QString sourceFromCache() {
    // A relative path: this works only when the program runs in the top directory of the build
    // tree. Without the file or the entry the result is empty.
    QFile cache("CMakeCache.txt");
    if (!cache.open(QIODevice::ReadOnly)) return {};
    // With the multiline option, ^ and $ match at each line of the file and not just at its ends.
    const QRegularExpression re("^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$", QRegularExpression::MultilineOption);
    const auto m = re.match(QString::fromUtf8(cache.readAll()));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

} // namespace

// Exits with 0 when at least one file was written, otherwise with 1. A name that matches no screen
// is passed over without a message, so a run with only such names ends with 1.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    args.removeFirst();
    QString out = QStringLiteral("gallery");
    QSize size(1024, 768);
    bool hitAreas = false;
    QString review, source;
    QStringList names;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size())
            out = args[++i];
        else if (args[i] == "--size" && i + 1 < args.size()) {
            const auto wh = args[++i].split('x');
            // "800x600" gives 800 by 600; a value without exactly one x leaves the default.
            if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (args[i] == "--hit-areas")
            hitAreas = true;
        else if (args[i] == "--review" && i + 1 < args.size())
            review = args[++i];
        else if (args[i] == "--source" && i + 1 < args.size())
            source = args[++i];
        else
            names << args[i];
    }
    // The review works from pictures and recipes alone, so it ends here, before the clock, the
    // sound player and the forms are set up.
    if (!review.isEmpty()) {
        if (source.isEmpty()) source = sourceFromCache();
        return kk::gallery::writeReviewSheets(source, review, names) > 0 ? 0 : 1;
    }
    QDir().mkpath(out);

    // The clock and the player are locals handed over by address, so both are taken out again
    // before main returns.
    kk::VirtualClock clock;
    kk::setClock(&clock);
    kk::RecordingSoundPlayer sound;
    kk::setSoundPlayer(&sound);
    kk::installGameControls();
    auto& forms = kk::Forms::instance();
    int written = 0;
    for (const auto& entry : kk::registeredScreens()) {
        if (!names.isEmpty() && !names.contains(QString::fromStdString(entry.name))) continue;
        // Every screen starts from a clean state, whatever the one before it left behind.
        forms.reset();
        kk::Form& form = entry.form();
        form.show();
        // A screen that is no longer loaded after show has nothing to draw.
        if (!form.isLoaded()) continue;
        const QString file = QStringLiteral("%1/%2.png").arg(out, QString::fromStdString(entry.name));
        if (render(form, size, hitAreas).save(file)) ++written;
        std::printf("gallery: %s\n", qPrintable(file));
    }
    // The chooser also gets a picture for each sheet button, besides the plain one from the loop
    // above.
    if (names.isEmpty() || names.contains(QStringLiteral("frmSTART0001")))
        written += renderChooserStates(out, size, hitAreas);
    // The contact sheet covers all pictures, so it is made only when no screens were named.
    if (names.isEmpty() && renderContactSheet(out + QStringLiteral("/contact-sheet.png"))) ++written;
    // The forms go first, while the clock and the player they may use are still in place.
    forms.reset();
    kk::setSoundPlayer(nullptr);
    kk::setClock(nullptr);
    return written > 0 ? 0 : 1;
}
