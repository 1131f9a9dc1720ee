/*
 * Plays long random streams of input against the game and, when a rule is broken, cuts the stream
 * down to a short list that can be replayed. play draws an event for the screen in front, apply
 * sends it, check judges the state and afterEvent restarts a game that ended. replay runs recorded
 * events through the same steps without drawing anything, which is what shrink relies on. A
 * Watchdog guards both, and toText and parseEvents carry a list to the report and back.
 */
#include "support/Monkey.h"

#include "app/Game.h"
#include "app/SharedState.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/Mapper.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace kk::test {

namespace {

using Kind = MonkeyEvent::Kind;
using SteadyClock = std::chrono::steady_clock;

// Time allowed for cutting a failing stream down; a longer list is still printed when it runs out.
constexpr std::chrono::seconds kShrinkBudget{120};
// One event that takes longer than this (real time) is taken for a hang.
constexpr std::chrono::seconds kHangLimit{30};

struct KindName {
    Kind kind;
    const char* name;
};
// toText and parseEvents both read this table, so a name printed in a report can be parsed again.
// A kind that is left out would print without a name.
constexpr KindName kKindNames[] = {
    {Kind::Click, "click"}, {Kind::DoubleClick, "dblclick"},
    {Kind::Press, "press"}, {Kind::Release, "release"},
    {Kind::Drag, "drag"},   {Kind::Burst, "burst"},
    {Kind::Key, "key"},     {Kind::Idle, "idle"},
    {Kind::Close, "close"}, {Kind::Switch, "switch"},
};

// ---- making events ------------------------------------------------------------------------------

// Random events for the screen in front. Every choice comes from the one seeded generator, in the
// same order for the same screens, so a seed always makes the same stream (with the same build
// and standard library: the distributions are the library's own).
class EventMaker {
  public:
    explicit EventMaker(std::uint32_t seed) : rng_(seed) {}

    // The front form may be null, in which case the points fall anywhere in the design area.
    MonkeyEvent next(Form* front) {
        MonkeyEvent e;
        // Relative weights: mostly clicks (a child bangs on the mouse); the close box, and another
        // window brought to the front, now and then.
        static constexpr int kWeights[] = {30, 5, 4, 4, 8, 6, 12, 10, 1, 1};
        std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
        // The position drawn is cast to the kind, so the weights must stand in the order in which
        // Kind declares its values. They add up to 81, which makes a click 30 in 81, or about 37
        // percent.
        e.kind = static_cast<Kind>(pick(rng_));
        switch (e.kind) {
        case Kind::Click:
        case Kind::DoubleClick:
        case Kind::Press:
        case Kind::Release:
            aimAt(e, somewhere(front));
            break;
        case Kind::Drag: {
            // A drag begins on a control in 70 of 100 cases, plus the few where a point picked
            // anywhere happens to hit one, since only a drag that grabs something tests much. Its
            // end may be anywhere.
            aimAt(e, chance(70) ? onControl(front) : anywhere());
            const Target to = somewhere(front);
            e.points.push_back(to.at);
            e.aim += " -> " + to.aim;
            break;
        }
        case Kind::Burst:
            for (int n = uniform(2, 6), i = 0; i < n; ++i) {
                const Target t = somewhere(front);
                e.points.push_back(t.at);
                e.aim += (i == 0 ? "" : ", ") + t.aim;
            }
            break;
        case Kind::Key:
            e.key = someKey();
            break;
        case Kind::Idle: {
            const int r = uniform(1, 100);
            // Of 100 pauses about 70 are up to half a second, 25 up to 3 seconds and 5 up to 8
            // seconds, so that slow timers get their turn too.
            e.ms = r <= 70 ? uniform(20, 500) : r <= 95 ? uniform(500, 3000) : uniform(3000, 8000);
            break;
        }
        case Kind::Close:
            break;
        case Kind::Switch: {
            // The last form in the stack is the one in front, so with three forms beneath is 2 and
            // window 0 or 1 is drawn. With a single form the event keeps window 0, which apply
            // ignores.
            const int beneath = static_cast<int>(Forms::instance().stack().size()) - 1;
            e.window = beneath > 0 ? uniform(0, beneath - 1) : 0;
            if (beneath > 0) e.aim = Forms::instance().stack()[static_cast<std::size_t>(e.window)]->name();
            break;
        }
        }
        return e;
    }

  private:
    struct Target {
        QPointF at;
        std::string aim;
    };

    // Both bounds are included, and lo must not exceed hi. A new distribution for each call keeps
    // no state between draws.
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return uniform(1, 100) <= percent; }

    static void aimAt(MonkeyEvent& e, const Target& t) {
        e.points.push_back(t.at);
        e.aim = t.aim;
    }

    Target anywhere() {
        return {QPointF(uniform(0, static_cast<int>(kDesignWidthTwips) - 1),
                        uniform(0, static_cast<int>(kDesignHeightTwips) - 1)),
                "anywhere"};
    }

    Target somewhere(Form* front) { return chance(75) ? onControl(front) : anywhere(); }

    // A visible control of the screen in front, those that answer a click or a press (variant
    // buttons, the finish picture, the replay pictogram, hit areas, puzzle pieces) far more often
    // than the rest; a point
    // anywhere inside it, since see-through pixels and controls above it decide what it hits.
    Target onControl(Form* front) {
        if (front == nullptr) return anywhere();
        std::vector<Control*> candidates;
        std::vector<int> weights;
        const QRectF area(0, 0, kDesignWidthTwips, kDesignHeightTwips);
        for (Control* c : front->controls()) {
            if (c->kind() == ControlKind::Timer || !c->shown()) continue;
            // A control may stick out of the design area; only the part inside can be aimed at,
            // and less than one twip of it is not worth a point.
            const QRectF r = c->rectInForm().intersected(area);
            if (r.width() < 1 || r.height() < 1) continue;
            candidates.push_back(c);
            const bool answers = front->hasClickHandler(*c) || front->hasMouseDownHandler(*c);
            // With two controls that answer and four plain ones the weights are 16 against 4, so
            // an answering one is picked four times in five.
            weights.push_back(answers ? 8 : c->kind() == ControlKind::TextBox ? 4 : 1);
        }
        if (candidates.empty()) return anywhere();
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        Control* c = candidates[pick(rng_)];
        const QRectF r = c->rectInForm().intersected(area);
        // Whole twips inside the rectangle, without its right and bottom edge: from 10.4 to 20.4
        // gives 11 to 20, and from 10 to 20 gives 10 to 19. The max keeps the range from turning
        // round, which the distribution does not allow.
        const int x0 = static_cast<int>(std::ceil(r.left()));
        const int y0 = static_cast<int>(std::ceil(r.top()));
        const int x1 = std::max(x0, static_cast<int>(std::ceil(r.right())) - 1);
        const int y1 = std::max(y0, static_cast<int>(std::ceil(r.bottom())) - 1);
        return {QPointF(uniform(x0, x1), uniform(y0, y1)), front->name() + "." + c->displayName()};
    }

    std::string someKey() {
        // About 55 percent letters, 20 percent Enter, 15 percent Backspace and 10 percent Escape.
        // The three names are matched by MonkeyTest::key; anything else is typed as it stands.
        const int r = uniform(1, 100);
        if (r <= 55) return std::string(1, static_cast<char>('a' + uniform(0, 25)));
        if (r <= 75) return "Enter";
        if (r <= 90) return "Backspace";
        return "Escape";
    }

    std::mt19937 rng_;
};

// ---- a watchdog for hangs ----------------------------------------------------------------------

// Where the monkey is, for the note written when the process crashes (read in a signal handler).
std::atomic<std::size_t> gEventNow{0};
// A plain array because a signal handler must not depend on a std::string that may be half changed
// at the crash.
char gContextNow[64] = {};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction gPreviousAction[std::size(kCrashSignals)];

void writeCrashNote(int signal) {
    // Only what is safe in a signal handler: no allocation, no stdio.
    char count[24];
    int n = 0;
    // Digits come out last first: index 41 is event 42 and gives '2', '4', which the next loop
    // turns round. The n == 0 test writes at least one digit.
    for (std::size_t v = gEventNow.load() + 1; n == 0 || v != 0; v /= 10)
        count[n++] = static_cast<char>('0' + v % 10);
    char number[24];
    for (int i = 0; i < n; ++i)
        number[i] = count[n - 1 - i];
    number[n] = '\0';
    char line[256] = "\nmonkey: ";
    for (const char* part :
         {static_cast<const char*>(gContextNow), ": crashed in event ", static_cast<const char*>(number),
          " (KK_MONKEY_EVENTS=", static_cast<const char*>(number), " with this seed repeats it)\n"})
        std::strncat(line, part, sizeof line - std::strlen(line) - 1);
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line, std::strlen(line));
    // The former action goes back before the signal is raised again; otherwise this handler would
    // be entered once more. The signal is blocked while the handler runs, so the former action
    // takes effect when it returns.
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        if (kCrashSignals[i] == signal) sigaction(signal, &gPreviousAction[i], nullptr);
    std::raise(signal);
}

// Aborts with its seed and the event when one event does not come back: a hang must not stall CI
// without saying where it is. While it watches, a crash too says where it happened, so that the
// run can be repeated up to that event.
class Watchdog {
  public:
    explicit Watchdog(std::string context) : context_(std::move(context)), thread_([this] { watch(); }) {
        // The context must be in place before the handlers below are installed. One byte less than
        // the array is copied, so the last one stays zero and the text is ended even when it is
        // cut.
        std::strncpy(gContextNow, context_.c_str(), sizeof gContextNow - 1);
        gEventNow = 0;
        struct sigaction note {};
        note.sa_handler = writeCrashNote;
        sigemptyset(&note.sa_mask);
        for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
            sigaction(kCrashSignals[i], &note, &gPreviousAction[i]);
    }
    ~Watchdog() {
        for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
            sigaction(kCrashSignals[i], &gPreviousAction[i], nullptr);
        {
            // The flag is changed under the mutex, so the thread is either before its check of
            // done_ or already waiting, and the wake-up cannot fall in between. The join then
            // returns at once instead of after the rest of a second.
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Called before each event. It restarts the time allowed, and the index is stored twice: in
    // the atomic for the signal handler, which may not lock, and under the mutex for the watching
    // thread.
    void progress(std::size_t index) {
        gEventNow = index;
        const std::lock_guard lock(mutex_);
        index_ = index;
        last_ = SteadyClock::now();
    }

  private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            wake_.wait_for(lock, std::chrono::seconds(1));
            // Checked about once a second, so a hang is reported shortly after the limit. The
            // abort raises SIGABRT, which is among the crash signals, so the crash note with the
            // event count follows this message.
            if (!done_ && SteadyClock::now() - last_ > kHangLimit) {
                std::fprintf(stderr, "monkey: %s: event %zu has not returned after %lld s; aborting\n",
                             context_.c_str(), index_, static_cast<long long>(kHangLimit.count()));
                std::abort();
            }
        }
    }

    std::string context_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::size_t index_ = 0;
    SteadyClock::time_point last_ = SteadyClock::now();
    // Declared last on purpose: members are initialised in this order, and the thread reads the
    // mutex, the flag and the time as soon as it starts.
    std::thread thread_;
};

// Digits vary with indices and times; the kind of failure is what is left.
std::string signatureOf(const std::string& what) {
    // "index 12 of 7" and "index 3 of 9" both become "index # of #", so they count as the same
    // failure while a stream is shrunk.
    static const std::regex digits("[0-9]+");
    return std::regex_replace(what, digits, "#");
}

} // namespace

// ---- events as text -------------------------------------------------------------------------------

std::string toText(const MonkeyEvent& e) {
    // One line for each event, such as "click 1200 300  # name". EventMaker picks whole twips, so
    // rounding loses nothing of its points.
    std::ostringstream out;
    for (const auto& [kind, name] : kKindNames)
        if (kind == e.kind) out << name;
    for (const QPointF& p : e.points)
        out << ' ' << static_cast<long>(std::lround(p.x())) << ' ' << static_cast<long>(std::lround(p.y()));
    if (e.kind == Kind::Key) out << ' ' << e.key;
    if (e.kind == Kind::Idle) out << ' ' << e.ms;
    if (e.kind == Kind::Switch) out << ' ' << e.window;
    if (!e.aim.empty()) out << "  # " << e.aim;
    return out.str();
}

std::string toText(const std::vector<MonkeyEvent>& events) {
    std::string out;
    for (const MonkeyEvent& e : events)
        out += toText(e) + "\n";
    return out;
}

// Reads what toText writes, one event a line. Blank lines and lines with only a # remark give no
// event; an unknown name or missing points or key throw std::invalid_argument.
std::vector<MonkeyEvent> parseEvents(std::string_view script) {
    std::vector<MonkeyEvent> events;
    std::istringstream lines{std::string(script)};
    std::string line;
    while (std::getline(lines, line)) {
        MonkeyEvent e;
        // The remark is kept as the aim, so an event that was parsed prints the same again, and is
        // then cut off so that its words are not read as coordinates.
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            const auto from = line.find_first_not_of(' ', hash + 1);
            if (from != std::string::npos) e.aim = line.substr(from);
            line.erase(hash);
        }
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        const auto* known = std::find_if(std::begin(kKindNames), std::end(kKindNames),
                                         [&](const KindName& k) { return word == k.name; });
        if (known == std::end(kKindNames)) throw std::invalid_argument("unknown monkey event: " + line);
        e.kind = known->kind;
        if (e.kind == Kind::Key) {
            words >> e.key;
        } else if (e.kind == Kind::Idle) {
            words >> e.ms;
        } else if (e.kind == Kind::Switch) {
            words >> e.window;
        } else {
            double x = 0, y = 0;
            // Coordinates count in pairs. A number left over is dropped, so "drag 10 20 30" has
            // one point and is refused below.
            while (words >> x >> y)
                e.points.emplace_back(x, y);
        }
        // apply takes the second point of a drag without asking whether it is there, so two are
        // demanded here; the other pointed kinds need one.
        const std::size_t needed = e.kind == Kind::Drag ? 2 : e.kind == Kind::Burst ? 1 : 0;
        const bool pointed =
            e.kind != Kind::Key && e.kind != Kind::Idle && e.kind != Kind::Close && e.kind != Kind::Switch;
        if ((pointed && e.points.size() < std::max<std::size_t>(needed, 1)) ||
            (e.kind == Kind::Key && e.key.empty()))
            throw std::invalid_argument("incomplete monkey event: " + line);
        events.push_back(std::move(e));
    }
    return events;
}

// ---- the fixture ----------------------------------------------------------------------------------

void MonkeyTest::SetUp() {
    // Has to come first, since it installs a fault handler of its own that fails the test at once
    // and that is replaced below.
    GameTest::SetUp();
    // Every screen scales to any window; a small one paints in a fraction of the time, so the
    // monkey gets through more events (input is mapped through the same scale as at any size).
    windowSize = QSize(640, 480);
    // Faults are the monkey's to judge after each event (and again while it shrinks a stream), so
    // they are collected here rather than failing the test one by one.
    Forms::instance().setFaultHandler([this](const std::string& what) { faults.push_back(what); });
}

void MonkeyTest::TearDown() {
    GameTest::TearDown();
}

// Gives play and replay the same starting point, without which a recorded stream would not repeat.
// The clock is renewed in place, so the pointer handed out in SetUp stays valid. Faults are
// cleared only after the old windows are gone, so that what happens while they close is not blamed
// on the new run.
void MonkeyTest::freshStart() {
    Forms::instance().reset();
    processEvents(); // windows of the old run go now
    resetSharedState();
    clock = VirtualClock{};
    sound.clear();
    faults.clear();
    programEnded = false;
    startGame();
    processEvents();
}

// The action is 0 for a click, 1 for a double click, 2 for a press and anything else for a
// release. Nothing happens when no window is in front.
void MonkeyTest::mouse(int action, QPointF twips) {
    Form* f = front();
    if (f == nullptr || f->window() == nullptr) return;
    QWidget* window = f->window();
    const QPoint p = devicePoint(*f, twips);
    // The event goes to the child widget under the point, as from a window system, or to the
    // window itself when there is no child there. QPointer turns null if a handler destroys the
    // widget, which the checks between the events rely on.
    QPointer<QWidget> target = window->childAt(p);
    if (target == nullptr) target = window;
    const QPoint local = target->mapFrom(window, p);
    switch (action) {
    case 0:
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
        if (target != nullptr) QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
        break;
    case 1: // as a window system sends it: press, release, double click, release
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
        if (target != nullptr) QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
        if (target != nullptr) QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
        if (target != nullptr) QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
        break;
    case 2:
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
        break;
    default:
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
        break;
    }
    processEvents();
}

void MonkeyTest::drag(QPointF from, QPointF to) {
    Form* f = front();
    if (f == nullptr || f->window() == nullptr) return;
    QPointer<QWidget> window = f->window();
    const QPoint start = devicePoint(*f, from);
    // The widget that took the press also gets the moves and the release, even when the pointer
    // has left it, as Qt does while a button is held.
    QPointer<QWidget> target = window->childAt(start);
    if (target == nullptr) target = window;
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, start));
    constexpr int kSteps = 6;
    // Six moves, the last one exactly at the end point. Each may run a handler that destroys a
    // widget or unloads the form, so this is asked again before the next position is mapped.
    for (int i = 1; i <= kSteps && target != nullptr && window != nullptr && f->isLoaded(); ++i) {
        const QPointF at = from + (to - from) * (static_cast<double>(i) / kSteps);
        const QPointF local(target->mapFrom(window, devicePoint(*f, at)));
        QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    if (target != nullptr && window != nullptr)
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier,
                            target->mapFrom(window, devicePoint(*f, to)));
    processEvents();
}

void MonkeyTest::burst(const std::vector<QPointF>& points) {
    Form* f = front();
    if (f == nullptr || f->window() == nullptr) return;
    // A plain pointer is enough here: nothing is handled until the last event is queued, so no
    // handler can destroy the window in this loop.
    QWidget* window = f->window();
    // All queued before any is handled: the first may block on a sound while the others wait.
    for (const QPointF& twips : points) {
        const QPoint p = devicePoint(*f, twips);
        QWidget* target = window->childAt(p);
        if (target == nullptr) target = window;
        const QPointF local(target->mapFrom(window, p));
        const QPointF global = target->mapToGlobal(local);
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    processEvents();
}

void MonkeyTest::key(const std::string& name) {
    Form* f = front();
    if (f == nullptr || f->window() == nullptr) return;
    QWidget* focus = QApplication::focusWidget();
    // Keys go to the focused widget only if it lies in the front window, otherwise to the window
    // itself, so that a screen behind does not get them.
    QWidget* target = focus != nullptr && focus->window() == f->window() ? focus : f->window();
    if (name == "Enter")
        QTest::keyClick(target, Qt::Key_Return);
    else if (name == "Backspace")
        QTest::keyClick(target, Qt::Key_Backspace);
    else if (name == "Escape")
        QTest::keyClick(target, Qt::Key_Escape);
    else
        QTest::keyClicks(target, QString::fromStdString(name));
    processEvents();
}

// Events made by EventMaker or parseEvents carry the points needed here; for one built by hand
// with too few, at() throws.
void MonkeyTest::apply(const MonkeyEvent& e) {
    switch (e.kind) {
    case Kind::Click:
        mouse(0, e.points.at(0));
        break;
    case Kind::DoubleClick:
        mouse(1, e.points.at(0));
        break;
    case Kind::Press:
        mouse(2, e.points.at(0));
        break;
    case Kind::Release:
        mouse(3, e.points.at(0));
        break;
    case Kind::Drag:
        drag(e.points.at(0), e.points.at(1));
        break;
    case Kind::Burst:
        burst(e.points);
        break;
    case Kind::Key:
        key(e.key);
        break;
    case Kind::Idle:
        idle(e.ms);
        break;
    case Kind::Close:
        // Closing the window runs its close event, as the close box does. The form may be gone
        // already, and then the event does nothing.
        if (Form* f = front(); f != nullptr && f->window() != nullptr) f->window()->close();
        processEvents();
        break;
    case Kind::Switch: {
        const auto& stack = Forms::instance().stack();
        // Only a form below the front one can be brought forward: of three, windows 0 and 1 count
        // and 2 is skipped. In a shrunk stream fewer forms may be open than when the event was
        // made, so an index that no longer fits is ignored.
        if (e.window >= 0 && static_cast<std::size_t>(e.window) + 1 < stack.size()) {
            QWidget* w = stack[static_cast<std::size_t>(e.window)]->window();
            // The headless platform has no stacking, only activation (which is what the game sees).
            if (w != nullptr) w->activateWindow();
        }
        processEvents();
        break;
    }
    }
}

// Returns the first broken rule and changes nothing. Faults come first, as a wrong state found
// later may only be their result. The text holds the actual values, while the signature leaves
// them out so that shrink can recognise the same failure with other numbers.
std::optional<MonkeyFailure> MonkeyTest::check(std::size_t index) const {
    auto fail = [index](const std::string& what, std::string signature) {
        return MonkeyFailure{index, what, std::move(signature)};
    };
    if (!faults.empty())
        return fail("handler fault: " + faults.front(), "fault: " + signatureOf(faults.front()));
    if (gSheet < 0 || gSheet > 10) return fail("gSheet out of 0..10: " + std::to_string(gSheet), "gSheet");
    if (gVariant < 0 || gVariant > 2)
        return fail("gVariant out of 0..2: " + std::to_string(gVariant), "gVariant");
    if (gBusy != 0 && gBusy != -1) return fail("gBusy neither 0 nor -1: " + std::to_string(gBusy), "gBusy");
    if (gStep < 0) return fail("gStep negative: " + std::to_string(gStep), "gStep");

    const Forms& forms = Forms::instance();
    // What the end action reported and what Forms itself says must agree. Once the program has
    // ended there need be no screen, so the rules on the stack below are skipped.
    if (programEnded != forms.ended()) return fail("the program's end was not reported as such", "end");
    if (programEnded) return std::nullopt;
    const auto& stack = forms.stack();
    if (stack.empty()) return fail("no screen in front, yet the program has not ended", "front");
    for (std::size_t i = 0; i < stack.size(); ++i) {
        Form* f = stack[i];
        // Searching only behind position i is enough: in A, B, A the first A finds the second.
        if (std::find(stack.begin() + static_cast<std::ptrdiff_t>(i) + 1, stack.end(), f) != stack.end())
            return fail(f->name() + " lies twice in the order of screens", "stack twice");
        if (!f->isLoaded()) return fail(f->name() + " is shown but not loaded", "stack unloaded");
    }
    if (!stack.back()->isVisible())
        return fail(stack.back()->name() + " is in front but not visible", "front hidden");
    return std::nullopt;
}

// True when a fresh start was made, which play notes down. replay ignores the answer but restarts
// after the same events, so both go through the same games.
bool MonkeyTest::afterEvent() {
    if (!programEnded) return false;
    freshStart();
    return true;
}

MonkeyTest::Run MonkeyTest::play(std::uint32_t seed, std::size_t count) {
    Run run;
    const auto started = SteadyClock::now();
    // Set up before the first fresh start, so that a hang while the game opens is caught as well.
    Watchdog watchdog("seed " + std::to_string(seed));
    EventMaker maker(seed);
    freshStart();
    run.events.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        watchdog.progress(i);
        Form* f = front();
        ++run.stats.eventsOnScreen[f != nullptr ? f->name() : "(none)"];
        // Stored before it is applied, so when check finds a failure the last event in the list is
        // the one that caused it.
        run.events.push_back(maker.next(f));
        apply(run.events.back());
        ++run.stats.events;
        // The step is read after the event and credited to the screen now in front, which may be
        // another than the one the event was counted for.
        if (Form* now = front()) {
            int& deepest = run.stats.deepestStep[now->name()];
            deepest = std::max(deepest, static_cast<int>(gStep));
        }
        // Leaves before afterEvent, so a failing event is not entered as a fresh start and the
        // last fresh start lies before the failure.
        if ((run.failure = check(i))) break;
        if (afterEvent()) {
            ++run.stats.restarts;
            run.freshStarts.push_back(i);
        }
    }
    run.stats.elapsed = SteadyClock::now() - started;
    return run;
}

// Stops at the first failure of whatever kind; the caller compares signatures to see whether it is
// the one it looks for.
std::optional<MonkeyFailure> MonkeyTest::replay(const std::vector<MonkeyEvent>& events) {
    Watchdog watchdog("replay");
    freshStart();
    for (std::size_t i = 0; i < events.size(); ++i) {
        watchdog.progress(i);
        apply(events[i]);
        if (auto failure = check(i)) return failure;
        afterEvent();
    }
    return std::nullopt;
}

std::vector<MonkeyEvent> MonkeyTest::shrink(std::vector<MonkeyEvent> events, const MonkeyFailure& failure) {
    // The time is looked at between candidates, so a replay that is under way is still finished.
    const auto deadline = SteadyClock::now() + kShrinkBudget;
    // A candidate that fails the same way is kept up to the event where it fails.
    auto failsAlike = [&](std::vector<MonkeyEvent>& candidate) {
        const auto f = replay(candidate);
        if (!f || f->signature != failure.signature) return false;
        // The same failure may come earlier in a shorter list; what follows it is dropped here, on
        // top of the chunk that was removed.
        candidate.resize(f->eventIndex + 1);
        return true;
    };
    events.resize(std::min(events.size(), failure.eventIndex + 1));
    if (!failsAlike(events)) return events; // does not fail again from a fresh start: nothing to cut
    // Delta debugging by complements: remove one of n chunks; on success go on with fewer, larger
    // chunks, otherwise split finer, down to single events.
    std::size_t n = 2;
    while (events.size() >= 2 && SteadyClock::now() < deadline) {
        // Rounded up, so that n chunks cover the list: five events with n = 2 give chunks of three
        // and two.
        const std::size_t chunk = (events.size() + n - 1) / n;
        bool cut = false;
        // Eight events are tried without the first four, then without the last four; if neither
        // fails alike, chunks of two follow, then single events. After a success the loop starts
        // again on the shorter list.
        for (std::size_t start = 0; start < events.size() && SteadyClock::now() < deadline; start += chunk) {
            std::vector<MonkeyEvent> candidate(events.begin(),
                                               events.begin() + static_cast<std::ptrdiff_t>(start));
            candidate.insert(candidate.end(),
                             events.begin() +
                                 static_cast<std::ptrdiff_t>(std::min(start + chunk, events.size())),
                             events.end());
            if (failsAlike(candidate)) {
                events = std::move(candidate);
                n = std::max<std::size_t>(n - 1, 2);
                cut = true;
                break;
            }
        }
        if (!cut) {
            // Not one single event could be left out, so the list is as short as this method gets
            // it.
            if (chunk <= 1) break;
            n = std::min(events.size(), n * 2);
        }
    }
    return events;
}

std::vector<MonkeyEvent> MonkeyTest::shrink(const Run& run) {
    if (!run.failure) return {};
    // Everything before the last fresh start ahead of the failure cannot matter: begin there.
    std::vector<MonkeyEvent> events = run.events;
    MonkeyFailure failure = *run.failure;
    if (!run.freshStarts.empty()) {
        // With fresh starts after events 40 and 90 and a failure at 100, the list begins at 91 and
        // the failure moves to index 9. The game was new at that point, just as replay begins.
        const std::size_t from = run.freshStarts.back() + 1;
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(from));
        failure.eventIndex -= from;
    }
    return shrink(std::move(events), failure);
}

MonkeyStats MonkeyTest::expectNoFailure(std::uint32_t seed, std::size_t count) {
    std::printf("monkey seed %u: %zu events\n", seed, count);
    std::fflush(stdout); // in the log before anything can crash
    Run run = play(seed, count);
    std::printf("monkey seed %u: %zu events in %.1f s, %d restarts\n", seed, run.stats.events,
                run.stats.elapsed.count(), run.stats.restarts);
    // A screen can have events without an entry in deepestStep, if it was not in front after one
    // of them; the lookup then adds a 0, which is why run is not const.
    for (const auto& [screen, n] : run.stats.eventsOnScreen)
        std::printf("  %-20s %7zu events, gStep up to %d\n", screen.c_str(), n,
                    run.stats.deepestStep[screen]);
    std::fflush(stdout);
    if (!run.failure) return run.stats;

    const MonkeyFailure& failure = *run.failure;
    const auto shrinkStarted = SteadyClock::now();
    const std::vector<MonkeyEvent> shortest = shrink(run);
    const std::chrono::duration<double> shrinkTime = SteadyClock::now() - shrinkStarted;
    // The list is played once more, so that the report can say whether it fails alone or only as
    // part of the long run.
    const auto again = replay(shortest);
    const bool reproduces = again && again->signature == failure.signature;
    std::ostringstream report;
    report.setf(std::ios::fixed);
    report.precision(1);
    // The event is given as a count: a failure at index 41 needs 42 events, which is the number to
    // set for a repeat.
    report << "monkey seed " << seed << ", event " << failure.eventIndex + 1 << " of " << count << ": "
           << failure.what << "\nreproduce: cd build/release && KK_MONKEY_SEED=" << seed
           << " KK_MONKEY_EVENTS=" << failure.eventIndex + 1
           << " QT_QPA_PLATFORM=offscreen tests/kriebel_tests --gtest_filter=MonkeyTest.LongRun\n"
           << "shortest event list found (" << shortest.size() << " events, shrunk in " << shrinkTime.count()
           << " s" << (reproduces ? "" : "; it does NOT fail again from a fresh start")
           << "); replay it with parseEvents():\n"
           << toText(shortest);
    // Does not end the test function, so the statistics are still returned after a failure.
    ADD_FAILURE() << report.str();
    return run.stats;
}

} // namespace kk::test
