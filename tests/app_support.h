#pragma once
// What the tests of the application frame share: the game started on its start page, the name
// entered, a sheet chosen, and a look at what was on screen whenever a sound started.

#include "app/Game.h"
#include "app/frmOPSTART.h"
#include "app/frmSTART0001.h"
#include "platform/Forms.h"
#include "platform/Sound.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/TextBox.h"
#include "support/GameTest.h"
#include "support/Heard.h"

#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <string>
#include <vector>

namespace kk::test {

// Passes every sound on to the recording player, first telling the test which form was in front
// and letting it act (a click made while the sound plays).
class WitnessPlayer final : public SoundPlayer {
  public:
    explicit WitnessPlayer(RecordingSoundPlayer& inner) : inner_(inner) {}
    std::function<void(std::string_view path)> onPlay;

    void play(std::string_view path, int flags) override {
        fronts.push_back(Forms::instance().active());
        if (onPlay) onPlay(path);
        inner_.play(path, flags);
    }
    void stop() override { inner_.stop(); }

    std::vector<Form*> fronts; // the form in front at each call, in call order

  private:
    RecordingSoundPlayer& inner_;
};

// Sends the text one character (or surrogate pair) a key, press and release, as a keyboard with an
// input method would (the test library's own typing knows only ASCII), each key to the widget that
// `target` names then; stops where it names none.
inline void sendKeys(const QString& text, const std::function<QWidget*()>& target) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        QWidget* to = target();
        if (to == nullptr) return;
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString key = text.mid(i, n);
        i += n - 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
        QApplication::sendEvent(to, &release);
    }
}

inline constexpr const char* kChooserTune = "geluiden\\tune1.wav";
inline constexpr const char* kStartTune = "geluiden\\tune2.wav";
inline constexpr const char* kFarewellTune = "geluiden\\tune3.wav";

class AppTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        setSoundPlayer(&witness);
    }

    // The program as it starts.
    void startProgram() {
        startGame();
        processEvents();
    }
    // Types any text into the widget with the focus, one character (or surrogate pair) a key, as a
    // keyboard with an input method would (the test library's own typing knows only ASCII).
    void typeText(Form& form, const QString& text) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus != nullptr && focus->window() == form.window() ? focus : form.window();
        sendKeys(text, [target] { return target; });
        processEvents();
    }
    void enterName(const QString& name) {
        typeText(frmOPSTART(), name);
        pressEnter(frmOPSTART());
    }
    // A sheet button (0..9) and the chooser's tune, if it plays.
    void chooseSheet(int index) {
        click(frmOPSTART().button("cmdSTART", index));
        idle(100);
    }
    [[nodiscard]] int countOf(const std::string& path) const {
        int n = 0;
        for (const auto& c : sound.calls())
            n += c.path == path ? 1 : 0;
        return n;
    }

    WitnessPlayer witness{sound};
};

} // namespace kk::test
