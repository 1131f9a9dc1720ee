#pragma once
// The program's forms: one instance of each, created on first use; the order in which the shown
// forms lie on the screen; the end of the program; and the kinds of control that higher layers add.

#include "platform/Layout.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kk {

class Control;
class Form;

using FormFactory = std::unique_ptr<Form> (*)();
template <class F> std::unique_ptr<Form> makeForm() {
    return std::make_unique<F>();
}

class Forms {
  public:
    static Forms& instance();

    // The one instance of the form of that name, made on first use. Every screen's accessor
    // (frmOPSTART() and the like) is this with its own class and name.
    template <class F> F& get(std::string_view name) { return dynamic_cast<F&>(get(name, makeForm<F>)); }
    Form& get(std::string_view name, FormFactory make);
    // Destroys every form instance without running any handler (tests start afresh with it).
    void reset();

    // The shown forms, bottom first; the last one is in front and active.
    [[nodiscard]] const std::vector<Form*>& stack() const { return stack_; }
    [[nodiscard]] Form* active() const { return stack_.empty() ? nullptr : stack_.back(); }
    [[nodiscard]] std::vector<Form*> loaded() const;
    // Brings a form to the front; runs its Form_Activate when it was not the active one.
    void bringToFront(Form& form);
    void remove(Form& form);
    // Before the form in front goes: the one beneath it gets its window's content back.
    void uncoverBeneath(const Form& form);
    // Before a new window comes over the one in front.
    void coverFront();
    // Each shown form's window lets go of its buffer when the one in front covers it.
    void coverAllButFront();
    void loadedChanged(Form& form);

    // Ends the program at once: every window goes, no unload handler runs.
    void endProgram();
    [[nodiscard]] bool ended() const { return ended_; }
    // What ending does besides closing the windows (the program quits its event loop).
    void setEndAction(std::function<void()> action) { endAction_ = std::move(action); }

    // A handler that fails is reported here and the program goes on; tests make it fail the test.
    void setFaultHandler(std::function<void(const std::string&)> handler) {
        faultHandler_ = std::move(handler);
    }
    void reportFault(const std::string& what);

    using ControlFactory = std::function<std::unique_ptr<Control>(Form&, const ControlSpec&)>;
    void registerKind(ControlKind kind, ControlFactory factory) { factories_[kind] = std::move(factory); }
    [[nodiscard]] const ControlFactory* factoryFor(ControlKind kind) const;

  private:
    Forms() = default;
    std::map<std::string, std::unique_ptr<Form>, std::less<>> instances_;
    std::vector<Form*> stack_;
    std::vector<Form*> loaded_;
    bool ended_ = false;
    std::function<void()> endAction_;
    std::function<void(const std::string&)> faultHandler_;
    std::map<ControlKind, ControlFactory> factories_;
};

} // namespace kk
