// kriebel_bare_window: the reference for the start-up and memory figures. A bare Qt window, shown
// as the game shows its start page (maximised over the screen's available area), that only fills
// itself with three rectangles. It measures itself as the game's start-up is measured: from the
// parent's timestamp (--t0 NS, steady clock) to its first frame handed to the window system, and
// prints "KKBENCH startup.bare.<label> <ms>"; with --memory it prints its peak resident set as
// "KKBENCH memory.bare <MB>" once the frame is there; with --repaint N it then repaints itself
// whole N times as the game's screens are repainted (the call to the frame taken by the window
// system) and prints "KKBENCH repaint-bare.<label> <ms>" for each: what painting and handing a
// full window to the window system costs at least.
#include <QApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

namespace {

std::int64_t steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

class BareWindow final : public QWidget {
  public:
    BareWindow() { setAttribute(Qt::WA_OpaquePaintEvent); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), QColor(236, 233, 216));
        p.fillRect(QRect(width() / 8, height() / 8, width() / 3, height() / 3), QColor(200, 40, 40));
        p.fillRect(QRect(width() / 2, height() / 2, width() / 3, height() / 4), QColor(40, 90, 200));
    }
};

// On the window's first paint event: lets the paint finish, then runs `done`.
class FirstPaint final : public QObject {
  public:
    explicit FirstPaint(std::function<void()> done) : done_(std::move(done)) {}
    QWidget* window = nullptr;

    bool eventFilter(QObject* target, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && target == window) {
            seen_ = true;
            QTimer::singleShot(0, this, done_);
        }
        return false;
    }

  private:
    std::function<void()> done_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    std::int64_t t0 = 0;
    std::string label = "offscreen";
    bool memory = false;
    int repaints = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--t0") == 0 && i + 1 < argc)
            t0 = std::stoll(argv[++i]);
        else if (std::strcmp(argv[i], "--label") == 0 && i + 1 < argc)
            label = argv[++i];
        else if (std::strcmp(argv[i], "--memory") == 0)
            memory = true;
        else if (std::strcmp(argv[i], "--repaint") == 0 && i + 1 < argc)
            repaints = std::stoi(argv[++i]);
    }
    if (t0 == 0) t0 = steadyNowNs();
    QApplication app(argc, argv);
    BareWindow window;
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    window.raise();
    window.activateWindow();
    int rc = 1;
    // The frame counts once its paint (and the flush that follows it) is done and the window
    // system has taken it: the moment that the game's start-up is measured to.
    FirstPaint watch([&] {
        QGuiApplication::sync();
        const double ms = static_cast<double>(steadyNowNs() - t0) / 1e6;
        if (memory) {
            std::printf("KKBENCH memory.bare %.4f\n", peakResidentMb());
        } else if (repaints > 0) {
            for (int i = 0; i < 3; ++i) // as the game's screens: warm
                window.repaint();
            QGuiApplication::sync();
            for (int i = 0; i < repaints; ++i) {
                const std::int64_t start = steadyNowNs();
                window.repaint();
                QGuiApplication::sync();
                std::printf("KKBENCH repaint-bare.%s %.4f\n", label.c_str(),
                            static_cast<double>(steadyNowNs() - start) / 1e6);
            }
        } else {
            std::printf("KKBENCH startup.bare.%s %.4f\n", label.c_str(), ms);
        }
        rc = 0;
        QCoreApplication::quit();
    });
    watch.window = &window;
    app.installEventFilter(&watch);
    QTimer::singleShot(10000, [] { QCoreApplication::quit(); });
    QApplication::exec();
    return rc;
}
