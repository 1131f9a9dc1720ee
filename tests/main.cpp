// Test main: a headless application for every test.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // QApplication reads this when constructed, so it is set first; a non-empty value from the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    // Otherwise closing a test's last window would ask the shared application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
