#pragma once
// The soldiers behind a city-battle figure: every sprite-sheet figure below the group's
// object shares one look and one action, and mirrors what the figure does.

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Battle {
class AvatarData;
class AvatarSprite;
} // namespace Vek::Module::Battle

namespace Vek::Module::NationWar {

class SiegeSoldierGroup : public Engine::CloneableComponent<SiegeSoldierGroup> {
public:
    // The same values as the figure's states.
    enum class State : int { Idle = 0, Move = 1, Fight = 2, Die = 3, Win = 4, End = 5 };

    SiegeSoldierGroup() = default;
    SiegeSoldierGroup(const SiegeSoldierGroup& other)
        : CloneableComponent(other), speed(other.speed), avatarData(other.avatarData) {}
    std::string_view TypeName() const override { return "SiegeSoldierGroup"; }

    float speed = 2.f;
    State state = State::Idle;
    std::vector<Battle::AvatarSprite*> avatars;
    std::shared_ptr<Battle::AvatarData> avatarData;
    std::string action = "idle";

    void ChangeAvatar(std::shared_ptr<Battle::AvatarData> data);
    void SetAction(const std::string& name, bool force);
    void Fight();
    void Die();
    void FadeOut() {}
    void Win();
    void Idle();
    void End() { state = State::End; }

protected:
    void Start() override;
};

} // namespace Vek::Module::NationWar
