/*
 * Runs the short pause between two formations with one timer. Play hides the avatars and shows the
 * effect, and the timer then hides the effect and draws the field; a call_ of -1 means that no
 * timer is pending.
 */
#include "heroes/formationview/FormationSwitch.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "heroes/formationview/FieldAvatars.h"
#include "heroes/formationview/FormationAvatar.h"
#include "heroes/window/HeroViewKit.h"

#include <utility>

namespace Vek::Module::UIFormation {

namespace {
constexpr const char* kAlter = "field/alter";
}

void FormationSwitch::Play(Engine::GameObject& window, int avatars, std::function<void()> appear) {
    // A second Play during the pause restarts it, so appear runs once, for the latest layout.
    Cancel();
    window_ = &window;
    Hero::ShowChild(&window, kAlter, true);
    for (int i = 0; i < avatars; ++i)
        if (FormationAvatar* view = FieldAvatar(window, i)) view->GetGameObject()->SetActive(false);
    call_ = Core::CallUtil::Instance().SetTimeOut(
        [this, &window, appear = std::move(appear)] {
            // Cleared first, so running() is already false while appear draws.
            call_ = -1;
            Hero::ShowChild(&window, kAlter, false);
            if (appear) appear();
        },
        kSwitchSeconds);
}

void FormationSwitch::Stop() {
    if (running() && window_) Hero::ShowChild(window_, kAlter, false);
    Cancel();
}

void FormationSwitch::Cancel() {
    if (call_ != -1) Core::CallUtil::Instance().ClearTimeOut(call_);
    call_ = -1;
}

} // namespace Vek::Module::UIFormation
