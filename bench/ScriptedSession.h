#pragma once
// The game's process-wide parts set up for a benchmark that plays screens in-process: a clock
// (virtual unless told otherwise), a sound player, fresh forms, and the game's own control kinds.
// A handler that fails is named on standard error and counted: a figure measured on a screen that
// failed says nothing.

#include "platform/Clock.h"
#include "platform/Sound.h"

namespace kk::bench {

class ScriptedSession {
  public:
    ScriptedSession(Clock& clock, SoundPlayer& sound);
    ~ScriptedSession();
    ScriptedSession(const ScriptedSession&) = delete;
    ScriptedSession& operator=(const ScriptedSession&) = delete;

    // Destroys every form, as at program start.
    void resetForms();
    [[nodiscard]] int faults() const { return faults_; }
    [[nodiscard]] bool programEnded() const { return ended_; }

  private:
    int faults_ = 0;
    bool ended_ = false;
};

} // namespace kk::bench
