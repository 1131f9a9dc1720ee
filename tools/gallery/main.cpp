// Renders screens to PNG files, to look at what a child would see:
//   kriebel_gallery --out DIR [--size 1024x768] [--hit-areas] [screen ...]
// Without screen names it renders every screen. Run it in the build tree (geluiden/, figuren/).
#include "app/Game.h"
#include "app/ScreenCatalog.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/FormWindow.h"
#include "platform/RecordingSoundPlayer.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdio>

namespace {

QImage render(kk::Form& form, QSize size, bool hitAreas) {
    auto* w = dynamic_cast<kk::FormWindow*>(form.window());
    w->resize(size);
    QImage img(size, QImage::Format_RGB32);
    {
        QPainter p(&img);
        w->render(&p);
        if (hitAreas) {
            const kk::Mapper map = w->mapper();
            p.setPen(QPen(QColor(255, 0, 255), 1, Qt::DashLine));
            for (kk::Control* c : form.controls())
                if (c->shown() && c->kind() == kk::ControlKind::Label && c->caption().empty())
                    p.drawRect(map.toDevice(c->rectInForm()));
        }
    }
    return img;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments();
    args.removeFirst();
    QString out = QStringLiteral("gallery");
    QSize size(1024, 768);
    bool hitAreas = false;
    QStringList names;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) out = args[++i];
        else if (args[i] == "--size" && i + 1 < args.size()) {
            const auto wh = args[++i].split('x');
            if (wh.size() == 2) size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (args[i] == "--hit-areas") hitAreas = true;
        else names << args[i];
    }
    QDir().mkpath(out);

    kk::VirtualClock clock;
    kk::setClock(&clock);
    kk::RecordingSoundPlayer sound;
    kk::setSoundPlayer(&sound);
    kk::installGameControls();
    auto& forms = kk::Forms::instance();
    int written = 0;
    for (const auto& entry : kk::screenCatalog()) {
        if (!names.isEmpty() && !names.contains(QString::fromStdString(entry.name))) continue;
        forms.reset();
        kk::Form& form = entry.form();
        form.show();
        if (!form.isLoaded()) continue;
        const QString file = QStringLiteral("%1/%2.png").arg(out, QString::fromStdString(entry.name));
        if (render(form, size, hitAreas).save(file)) ++written;
        std::printf("gallery: %s\n", qPrintable(file));
    }
    forms.reset();
    kk::setSoundPlayer(nullptr);
    kk::setClock(nullptr);
    return written > 0 ? 0 : 1;
}
