#include "GameStart.h"

#include "app/Game.h"
#include "app/frmOPSTART.h"
#include "platform/AudioOutput.h"
#include "platform/BackgroundAudioOutput.h"
#include "platform/Forms.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace kk::bench {

namespace {

// Sees every event of the application; on the first paint of the start page's window it lets the
// paint (and the flush of the backing store that follows it) finish, then waits until the window
// system has taken the frame, notes the time and ends the loop.
class FirstPaintWatch final : public QObject {
  public:
    explicit FirstPaintWatch(QEventLoop& loop) : loop_(loop) {}

    bool eventFilter(QObject* target, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && target->isWidgetType() &&
            static_cast<QWidget*>(target) == frmOPSTART().window()) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::sync();
                paintedAt_ = now();
                loop_.quit();
            });
        }
        return false;
    }

    [[nodiscard]] std::optional<SteadyTime> paintedAt() const { return paintedAt_; }

  private:
    QEventLoop& loop_;
    bool seen_ = false;
    std::optional<SteadyTime> paintedAt_;
};

} // namespace

std::unique_ptr<BackgroundAudioOutput> soundOpenedOnceShown() {
    return std::make_unique<BackgroundAudioOutput>(openAudioOutput,
                                                   BackgroundAudioOutput::Opening::WhenAsked);
}

GameStart::GameStart(std::unique_ptr<BackgroundAudioOutput> audio)
    : output_(audio.get()), sound_(std::move(audio)) {
    setClock(&clock_);
    setSoundPlayer(&sound_);
    Forms::instance().setEndAction([this] { sound_.stop(); });
    installGameControls();
}

GameStart::~GameStart() {
    auto& forms = Forms::instance();
    forms.reset();
    forms.setEndAction({});
    setSoundPlayer(nullptr);
    setClock(nullptr);
}

std::optional<SteadyTime> GameStart::runUntilFirstPaint() {
    QEventLoop loop;
    FirstPaintWatch watch(loop);
    QCoreApplication::instance()->installEventFilter(&watch);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    startGame();
    output_->open();
    shownAt_ = now();
    if (!Forms::instance().ended()) loop.exec();
    QCoreApplication::instance()->removeEventFilter(&watch);
    return watch.paintedAt();
}

} // namespace kk::bench
