#pragma once
// The lord figures of the tournament's stage maps: the shared lord avatar made on a figure
// object of the window's template ("heroContainer/nameLabel", "serverContainer/serverLabel",
// "rankContainer/rankLabel", "body", "countryIcon"), whose click raises the avatar's own
// click event; the slot's mirroring of its sprite; and the per-second hook the stage windows count down with.

#include "engine/inject/Signal.h"

#include <functional>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::CommonUI {
class MasterUIAvatar;
}

namespace Vek::Module::NationWar {

// The figure's avatar, made on first use.
CommonUI::MasterUIAvatar* LordAvatarOn(Engine::GameObject* figure);

// Mirrors the figure's sprite as a slot of the template asks: 0 not at all, 1 left to
// right, 2 upside down, 3 both.
void FlipAvatarSprite(CommonUI::MasterUIAvatar* avatar, int flip);

// A per-second handler on the time manager, registered at most once.
class SecondHook {
public:
    void Start(std::function<void()> tick);
    void Stop() { subscription_.Remove(); }

private:
    Engine::Subscription subscription_;
};

} // namespace Vek::Module::NationWar
