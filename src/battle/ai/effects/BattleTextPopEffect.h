#pragma once
// Floats the skill text of a hero's soldier card over the hero, on the soldier-skill text
// channel of the battle screen. Nothing in the battle reads it: a headless battle has no
// screen and shows nothing, and no number is drawn either way.

#include "engine/scene/Vector.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vek::Core::PB {
class MinionCardsConfig;
}

namespace Vek::Module::Battle {

class BattleTextPopData;
class HeroAI;

class BattleTextPopEffect {
public:
    static void Start(const BattleTextPopData& data, const HeroAI* caster);
    // Where the text floats: above the caster's head by the offset, mirrored for side 1.
    static Engine::Vector3 TextPosition(const BattleTextPopData& data, const HeroAI& caster);
    // The card row of a hero's soldier card; the configuration table unless replaced.
    static std::function<const Core::PB::MinionCardsConfig*(std::uint64_t card)> cardOf;
};

} // namespace Vek::Module::Battle
