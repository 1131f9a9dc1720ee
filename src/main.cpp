// Kriebelklas: the game program. It runs with the folder holding geluiden/ and figuren/ as its
// working directory.
#include "app/Game.h"
#include "platform/AudioOutput.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/SoundSystem.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kriebelklas"));
    QApplication::setQuitOnLastWindowClosed(false); // the forms decide when the program ends

    kk::RealClock clock;
    kk::setClock(&clock);
    kk::SoundSystem sound(kk::openAudioOutput());
    kk::setSoundPlayer(&sound);

    auto& forms = kk::Forms::instance();
    forms.setEndAction([&sound] {
        sound.stop();
        QCoreApplication::exit(0);
    });
    kk::installGameControls();
    kk::startGame();
    const int rc = forms.ended() ? 0 : QApplication::exec();
    forms.reset();
    kk::setSoundPlayer(nullptr);
    kk::setClock(nullptr);
    return rc;
}
