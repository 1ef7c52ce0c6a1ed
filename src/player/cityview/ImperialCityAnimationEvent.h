#pragma once
// The parade's figures (flag bearer, horse, four soldiers) and the operations that the
// events of the parade's clip call by name: each switches figures to a clip of their
// phase list (walk, walk to transition, transition to sword or idle, sword to idle), and
// two tell the soldier column to stop and to clear its pass counters.

#include "engine/scene/Component.h"
#include "player/cityview/SoldierParadeData.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Vek::Engine {
class SpriteFrameAnimation;
}

namespace Vek::Module::ImperialCity {

class ImperialCityAnimationEvent : public Engine::CloneableComponent<ImperialCityAnimationEvent> {
public:
    // The figures by child name, in the order of their clip lists.
    static constexpr std::array<const char*, 6> kFigures = {"FlagSoldier", "Horse",    "Soldier1",
                                                            "Soldier2",    "Soldier3", "Soldier4"};

    std::string_view TypeName() const override { return "ImperialCityAnimationEvent"; }

    // The figures' clip lists by figure name.
    std::map<std::string, std::vector<ImperialCityAnimData>> clips;

    void OnSoldierAnimEvent1();
    void OnSoldierAnimEvent2();
    // Runs the named operation; false for a name it does not know.
    bool Run(const std::string& operation);

protected:
    void Awake() override;

private:
    void SwitchClip(std::size_t figure, std::size_t clip);

    std::array<Engine::SpriteFrameAnimation*, kFigures.size()> figures_{};
};

} // namespace Vek::Module::ImperialCity
