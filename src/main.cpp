// Kriebelklas: the game program. It finds its sound and picture folders (beside the program or in
// the prefix it is installed in) and runs with that folder as its working directory.
#include "app/Game.h"
#include "platform/AudioOutput.h"
#include "platform/BackgroundAudioOutput.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/EndSignals.h"
#include "platform/Forms.h"
#include "platform/HeapSettings.h"
#include "platform/Pictures.h"
#include "platform/SoundSystem.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QSocketNotifier>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#ifndef KK_VERSION
#define KK_VERSION "unknown"
#endif
#ifndef KK_INSTALL_DATADIR
#define KK_INSTALL_DATADIR ""
#endif

namespace {

constexpr const char* kUsage =
    "Usage: kriebelklas [--help] [--version]\n"
    "\n"
    "Kriebelklas, a learning game for young children in Dutch: type a first name,\n"
    "click the little computer of your worksheet and play with the mouse.\n"
    "The game takes no options; it ends with \"Ik wil stoppen met spelen.\".\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

// Answers --help and --version; returns true when the program should end (with rc).
bool handleOptions(int argc, char** argv, int& rc) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            rc = 0;
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kriebelklas %s\n", KK_VERSION);
            rc = 0;
            return true;
        }
    }
    return false;
}

// The data folder made the working directory, or the message that says why it is not there.
bool enterDataFolder(std::string& message) {
    const auto candidates = kk::dataFolderCandidates(kk::programFolder(), KK_INSTALL_DATADIR);
    if (const auto found = kk::findDataFolder(candidates)) {
        std::error_code ec;
        std::filesystem::current_path(*found, ec);
        if (!ec) return true;
        message = "cannot enter the data folder " + found->string() + " (" + ec.message() + ")";
        return false;
    }
    message = "the data folder (with geluiden/ and figuren/) is missing; looked in:";
    for (const auto& dir : candidates)
        message += "\n  " + dir.string();
    return false;
}

} // namespace

int main(int argc, char** argv) {
    int rc = 0;
    if (handleOptions(argc, argv, rc)) return rc;
    kk::returnLargeBlocksToTheSystem();
    kk::catchEndSignals();

    std::string missing;
    const bool haveData = enterDataFolder(missing);
    if (!haveData) std::cerr << "kriebelklas: " << missing << std::endl;

    // What the start page needs is prepared while the application is made. The sound device is
    // opened once the page is on the screen: a sound asked for before then starts when it is open.
    auto audio = std::make_unique<kk::BackgroundAudioOutput>(kk::openAudioOutput,
                                                             kk::BackgroundAudioOutput::Opening::WhenAsked);
    kk::BackgroundAudioOutput& soundOutput = *audio;
    if (haveData) kk::prepareGame();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kriebelklas"));
    QApplication::setApplicationVersion(QStringLiteral(KK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("nl.kriebelklas.Kriebelklas"));
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(kk::readPng(QStringLiteral(":/icon/kriebelklas.png")))));
    QApplication::setQuitOnLastWindowClosed(false); // the forms decide when the program ends
    // An end signal while the event loop runs (idle, or the message below) is seen here.
    std::function<void()> onEndSignal = [] { QCoreApplication::exit(0); };
    QSocketNotifier endNotifier(kk::endSignalFd(), QSocketNotifier::Read);
    QObject::connect(&endNotifier, &QSocketNotifier::activated, [&endNotifier, &onEndSignal] {
        endNotifier.setEnabled(false);
        onEndSignal();
    });
    if (!haveData) {
        QMessageBox::critical(nullptr, QStringLiteral("Kriebelklas"),
                              QStringLiteral("Kriebelklas kan zijn geluiden en figuren niet vinden.\n\n") +
                                  QString::fromStdString(missing));
        kk::passOnEndSignal();
        return kk::endSignal() != 0 ? 0 : 1;
    }

    kk::RealClock clock;
    kk::setClock(&clock);
    kk::SoundSystem sound(std::move(audio));
    kk::setSoundPlayer(&sound);

    auto& forms = kk::Forms::instance();
    forms.setEndAction([&sound] {
        sound.stop();
        QCoreApplication::exit(0);
    });
    // An end signal while a handler blocks: the sound stops and the process goes from there, as
    // the farewell screen ends it, without any unload handler.
    kk::setEndFromWaitAction([&sound] { sound.stop(); });
    // While idle the event loop sees it.
    onEndSignal = [&forms] { forms.endProgram(); };

    kk::installGameControls();
    kk::startGame();
    soundOutput.open();
    rc = forms.ended() ? 0 : QApplication::exec();
    forms.reset();
    kk::setSoundPlayer(nullptr);
    kk::setClock(nullptr);
    kk::passOnEndSignal();
    return rc;
}
