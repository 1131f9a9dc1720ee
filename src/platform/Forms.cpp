#include "platform/Forms.h"

#include "platform/Form.h"

#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace kk {

Forms& Forms::instance() {
    static Forms forms;
    return forms;
}

Form& Forms::get(std::string_view name, FormFactory make) {
    auto it = instances_.find(name);
    if (it == instances_.end()) {
        std::unique_ptr<Form> form = make();
        if (form->name() != name)
            throw std::logic_error("the form made for " + std::string(name) + " is called " + form->name());
        it = instances_.emplace(std::string(name), std::move(form)).first;
    }
    return *it->second;
}

void Forms::reset() {
    for (auto& [type, form] : instances_)
        if (form->isLoaded()) form->destroy();
    instances_.clear();
    stack_.clear();
    loaded_.clear();
    ended_ = false;
}

std::vector<Form*> Forms::loaded() const {
    return loaded_;
}

void Forms::loadedChanged(Form& form) {
    const auto it = std::find(loaded_.begin(), loaded_.end(), &form);
    if (form.isLoaded() && it == loaded_.end()) loaded_.push_back(&form);
    if (!form.isLoaded() && it != loaded_.end()) loaded_.erase(it);
}

void Forms::bringToFront(Form& form) {
    if (ended_) return;
    const bool wasActive = active() == &form;
    stack_.erase(std::remove(stack_.begin(), stack_.end(), &form), stack_.end());
    stack_.push_back(&form);
    coverAllButFront();
    if (!wasActive) form.raiseActivate();
}

void Forms::remove(Form& form) {
    const bool wasActive = active() == &form;
    stack_.erase(std::remove(stack_.begin(), stack_.end(), &form), stack_.end());
    coverAllButFront();
    // The form beneath becomes the active one again, for the keyboard too (without a window
    // manager nothing else would activate its window).
    if (wasActive && !stack_.empty() && !ended_) {
        Form* next = stack_.back();
        if (QWidget* w = next->window()) w->activateWindow();
        next->raiseActivate();
    }
}

void Forms::uncoverBeneath(const Form& form) {
    if (stack_.size() >= 2 && stack_.back() == &form) stack_[stack_.size() - 2]->setCovered(false);
}

void Forms::coverFront() {
    if (!stack_.empty()) stack_.back()->setCovered(true);
}

void Forms::coverAllButFront() {
    // Every window fills the screen: only the one in front can be seen, unless the user has moved
    // or shrunk it. The one that comes to the front is painted before the window over it goes.
    for (Form* form : stack_)
        form->setCovered(form != stack_.back() && form->coveredByFront());
}

void Forms::endProgram() {
    if (ended_) return;
    ended_ = true;
    for (Form* form : std::vector<Form*>(loaded_))
        form->destroy();
    stack_.clear();
    loaded_.clear();
    if (endAction_) endAction_();
}

void Forms::reportFault(const std::string& what) {
    if (faultHandler_) {
        faultHandler_(what);
        return;
    }
    std::fprintf(stderr, "kriebelklas: %s\n", what.c_str());
}

const Forms::ControlFactory* Forms::factoryFor(ControlKind kind) const {
    const auto it = factories_.find(kind);
    return it == factories_.end() ? nullptr : &it->second;
}

} // namespace kk
