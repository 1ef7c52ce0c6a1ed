/*
 * Holds work back until game time has passed, either in a routine that shows hidden children again
 * or in a list of due times polled each frame.
 */
#include "widgets/effects/DelayOrOnDisable.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <any>

namespace Vek::Module::Effects {

void Delay::Start() {
    hidden_.clear();
    for (Engine::GameObject* child : GetGameObject()->Children()) {
        if (!child->ActiveSelf()) continue;
        child->SetActive(false);
        hidden_.emplace_back(child);
    }
    StartRoutine(ShowAfterDelay());
}

Engine::Routine Delay::ShowAfterDelay() {
    co_await Engine::WaitSeconds(delayTime);
    // The children are looked up again after the wait, and one that no longer resolves is skipped.
    for (const auto& child : hidden_)
        if (Engine::GameObject* object = child.Get()) object->SetActive(true);
    hidden_.clear();
}

// Stores an absolute due time: 2 seconds asked for at game time 10 is due at 12, and runs in the
// first update past 12.
void DelayOrOnDisable::Exec(float seconds, std::function<void()> action) {
    actions.emplace_back(static_cast<float>(Engine::Time::GameTime()) + seconds, std::move(action));
}

void DelayOrOnDisable::Update() {
    const float now = static_cast<float>(Engine::Time::GameTime());
    // Actions may queue more actions while they run; those wait for a later frame.
    for (std::size_t i = 0; i < actions.size();) {
        if (actions[i].first >= now) {
            ++i;
            continue;
        }
        // Taken out and erased before the call, since an action that queues another may reallocate
        // the list. The index stays, as the next entry has moved into this place.
        auto action = std::move(actions[i].second);
        actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
        if (action) action();
    }
}

void DelayOrOnDisable::OnDisable() {
    // Runs in queue order, whatever the due times; an action queued meanwhile lands in the emptied
    // member, not in the list being walked.
    auto pending = std::move(actions);
    actions.clear();
    for (auto& [due, action] : pending)
        if (action) action();
}

void AutoInactive::Awake() {
    RegisterMessage("Inactive", [this](const std::any&) { Inactive(); });
}

void AutoInactive::Inactive() { GetGameObject()->SetActive(false); }

} // namespace Vek::Module::Effects
