#pragma once
// The program's forms: one instance of each, created on first use; the order in which the shown
// forms lie on the screen; the end of the program; and the kinds of control that higher layers add.

#include "platform/Layout.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace kk {

class Control;
class Form;

class Forms {
  public:
    static Forms& instance();

    template <class F> F& get() {
        auto& slot = instances_[std::type_index(typeid(F))];
        if (!slot) slot = std::make_unique<F>();
        return static_cast<F&>(*slot);
    }
    // Destroys every form instance without running any handler (tests start afresh with it).
    void reset();

    // The shown forms, bottom first; the last one is in front and active.
    [[nodiscard]] const std::vector<Form*>& stack() const { return stack_; }
    [[nodiscard]] Form* active() const { return stack_.empty() ? nullptr : stack_.back(); }
    [[nodiscard]] std::vector<Form*> loaded() const;
    // Brings a form to the front; runs its Form_Activate when it was not the active one.
    void bringToFront(Form& form);
    void remove(Form& form);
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
    std::map<std::type_index, std::unique_ptr<Form>> instances_;
    std::vector<Form*> stack_;
    std::vector<Form*> loaded_;
    bool ended_ = false;
    std::function<void()> endAction_;
    std::function<void(const std::string&)> faultHandler_;
    std::map<ControlKind, ControlFactory> factories_;
};

} // namespace kk
