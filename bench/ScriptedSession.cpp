/*
 * Installs the caller's clock and sound player process-wide and takes them out again in the
 * destructor, so both must outlive the session, and sessions must not overlap.
 */
#include "ScriptedSession.h"

#include "app/Game.h"
#include "platform/Forms.h"

#include <QCoreApplication>
#include <cstdio>

namespace kk::bench {

ScriptedSession::ScriptedSession(Clock& clock, SoundPlayer& sound) {
    setClock(&clock);
    setSoundPlayer(&sound);
    auto& forms = Forms::instance();
    forms.reset();
    forms.setEndAction([this] { ended_ = true; });
    forms.setFaultHandler([this](const std::string& what) {
        ++faults_;
        std::fprintf(stderr, "kriebel_bench: handler fault: %s\n", what.c_str());
    });
    installGameControls();
}

ScriptedSession::~ScriptedSession() {
    auto& forms = Forms::instance();
    forms.reset();
    forms.setEndAction({});
    forms.setFaultHandler({});
    // Carries out pending deferred deletions now, while the clock and sound player are still
    // installed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setSoundPlayer(nullptr);
    setClock(nullptr);
}

void ScriptedSession::resetForms() {
    Forms::instance().reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The fault count is kept, so it covers the whole session.
    ended_ = false;
}

} // namespace kk::bench
