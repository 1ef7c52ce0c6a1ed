#pragma once
// The lord figures of the tournament's stage maps: the shared lord avatar made on a figure
// object of the window's template ("heroContainer/nameLabel", "serverContainer/serverLabel",
// "rankContainer/rankLabel", "body", "countryIcon"), whose click raises the avatar's own
// click event; and the per-second hook the stage windows count down with.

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

// A per-second handler on the time manager, registered at most once.
class SecondHook {
public:
    void Start(std::function<void()> tick);
    void Stop() { subscription_.Remove(); }

private:
    Engine::Subscription subscription_;
};

} // namespace Vek::Module::NationWar
