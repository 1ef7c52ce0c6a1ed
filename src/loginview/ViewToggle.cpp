/*
 * Keeps a process-wide list of toggles, through which one toggle finds the others of its group.
 * Clicks and value() both lead to Set, which stores the state, updates the checkmark, switches the
 * group's others off and then runs the callbacks.
 */
#include "loginview/ViewToggle.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Vek::Core {

namespace {
std::vector<ViewToggle*>& Toggles() {
    static std::vector<ViewToggle*> toggles;
    return toggles;
}
} // namespace

ViewToggle* ViewToggle::current = nullptr;

ViewToggle::ViewToggle(const ViewToggle& other)
    : CloneableComponent(other), group(other.group), value_(other.value_) {
    Toggles().push_back(this);
}

ViewToggle::~ViewToggle() { std::erase(Toggles(), this); }

void ViewToggle::Awake() {
    // A copied toggle registered itself in its constructor, so the search prevents a second entry.
    if (std::find(Toggles().begin(), Toggles().end(), this) == Toggles().end()) Toggles().push_back(this);
    RegisterMessage("OnClick", [this](const std::any&) {
        if (group != 0 && value_) return;
        value(!value_);
    });
    ShowCheckmark();
}

void ViewToggle::value(bool on) { Set(on, true); }

void ViewToggle::Set(bool on, bool notify) {
    if (on == value_) return;
    value_ = on;
    ShowCheckmark();
    // OnInGroup returns a separate list, so the nested Set calls can change states during the
    // loop. They pass false and therefore never reach this branch themselves.
    if (on && group != 0)
        for (ViewToggle* other : OnInGroup(group))
            if (other != this) other->Set(false, notify);
    if (!notify) return;
    // Restoring the previous value keeps current right when a callback changes another toggle.
    ViewToggle* previous = current;
    current = this;
    Engine::ExecuteAll(onChange);
    current = previous;
}

std::vector<ViewToggle*> ViewToggle::OnInGroup(int groupId) {
    std::vector<ViewToggle*> on;
    for (ViewToggle* toggle : Toggles())
        if (toggle->group == groupId && toggle->value_ && !toggle->IsDestroying()) on.push_back(toggle);
    return on;
}

void ViewToggle::AllOff(int groupId) {
    for (ViewToggle* toggle : OnInGroup(groupId)) toggle->value(false);
}

void ViewToggle::ShowCheckmark() {
    if (Engine::GameObject* self = GetGameObject())
        if (Engine::GameObject* mark = self->FindChild(kCheckmark)) mark->SetActive(value_);
}

} // namespace Vek::Core
