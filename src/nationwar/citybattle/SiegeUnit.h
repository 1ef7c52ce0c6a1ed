#pragma once
// One figure of a city-battle stage: a player's lord with an optional group of soldiers
// behind it, its name plate, its state with the animations of each step, and the routine
// that walks it to a scene point. The scene that owns it decides who stands where.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector.h"

#include <memory>
#include <string>

namespace Vek::Engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::Battle {
class AvatarSprite;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
class PlayerAvatar;
} // namespace Vek::Module::CommonUI
namespace Vek::Module::Effects {
class ParticleAndAnimation;
}

namespace Vek::Module::NationWar {

class SiegeSoldierGroup;

class SiegeUnit : public Engine::CloneableComponent<SiegeUnit> {
public:
    enum class State : int { Idle = 0, Move = 1, Fight = 2, Die = 3, Win = 4, End = 5 };
    static constexpr int kAttackColour = 7, kDefenceColour = 4;
    // The figures face the other side: the attackers on the left to the right, the
    // defenders on the right to the left (figure angles).
    static constexpr float kAttackFacing = 90.f, kDefenceFacing = 270.f;
    // Where the template's parts sit when it does not name them.
    static constexpr const char* kPlatePath = "playerAvatar";
    static constexpr const char* kNamePath = "nameLabel"; // below the plate
    static constexpr const char* kFlagPath = "factionSprite";
    static constexpr const char* kWinEffectPath = "winEffect";
    static constexpr const char* kCirclePath = "circleEffect";
    static constexpr const char* kFxPath = "fxContainer";

    SiegeUnit() = default;
    SiegeUnit(const SiegeUnit& other);
    std::string_view TypeName() const override { return "SiegeUnit"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    float speed = 2.f;
    State state = State::Idle;
    std::string sprite_flag = "T_CommonUI_SmallCountryFlag";
    // Kept for the scripts; the compiled stage does not read them.
    int sideNum = 0, rowNum = 0, anchorNum = 0;
    Engine::Vector3 moveDst;
    // The unit's own figure, taken from its object when it wakes.
    Battle::AvatarSprite* avatar = nullptr;
    // The name plate: the player's name, coloured by side, and the faction flag.
    CommonUI::PlayerAvatar* playerAvatar = nullptr;
    SiegeSoldierGroup* soldierGroup = nullptr;
    Effects::ParticleAndAnimation* winEffect = nullptr;
    Engine::GameObject* circleEffect = nullptr;
    Engine::GameObject* fxContainer = nullptr;

    const std::shared_ptr<CommonUI::CommonPlayer>& player() const { return player_; }
    // Shows the name plate of the player, or hides it for none.
    void player(std::shared_ptr<CommonUI::CommonPlayer> value);
    // A name and a flag without a player record (the city's guard).
    void SetNPC(const std::string& name, int faction);
    int side() const { return side_; }
    // Stores the side, colours the name (7 for the attackers, 4 for the defenders) and
    // turns the lord and the soldiers towards the other side.
    void side(int value);

    void ShowCircle();
    void Fight();
    void Die();
    void FadeOut();
    void Win();
    void Idle();
    void End();
    // Walks to `dest` in a straight line at `speed`; `dest` is read again on every frame,
    // so a moving point is followed, in the time the distance at the start asked for.
    Engine::Routine MoveTo(Engine::Ref<Engine::GameObject> dest);

protected:
    void Awake() override;

private:
    void Trace(const char* operation) const;
    void PlainAction(const char* action);
    // Shows the flag sprite of that name, or hides the flag for none.
    void ShowName(bool shown, const std::string& name);
    void ShowFlag(const std::string& sprite);
    std::shared_ptr<CommonUI::CommonPlayer> player_;
    int side_ = 0;
};

} // namespace Vek::Module::NationWar
