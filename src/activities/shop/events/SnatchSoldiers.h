#pragma once
// The idle enemy troop of the snatch screens: when the component starts, every figure of
// `enemyTroop` shows the snatch soldier (hero record 10015) idling at 270 degrees, looping,
// drawn above its backdrop. A template leaves the troop empty and carries the figures as
// children of the component's object instead; they are taken in order at the start.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Vek::Module::CommonUI {
class AvatarAnimation;
}

namespace Vek::Module::Snatch {

// The hero record whose soldiers the troop shows.
inline constexpr int kSnatchSoldierHero = 10015;

class SnatchSolider : public Engine::CloneableComponent<SnatchSolider> {
public:
    std::vector<Engine::Ref<CommonUI::AvatarAnimation>> enemyTroop;
    std::string_view TypeName() const override { return "SnatchSolider"; }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
};

} // namespace Vek::Module::Snatch
