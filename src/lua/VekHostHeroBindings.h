#pragma once
// The host API's reads of items, heroes and the battle data, and its battle and scenario
// starts: coloured item and hero names, step-up cards, the formation's battle points,
// random role names, nobility step names, a legion's hero ids, the player's guild job
// and level, replays, scripted previews and scenarios.

#include <string>

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module::Battle {
class LegionData;
}

namespace Vek::Module {

class LuaBridgeManager;

void BindVekHostHeroAPI(Engine::LuaState& state, LuaBridgeManager& manager);

// The hero ids of a legion as script table text ("return {3 , 7 , 9}"): its own hero id
// list, or the heroes of its troops in troop order when that list is empty; "return {}"
// without a legion.
std::string LegionHeroIdsText(const Battle::LegionData* legion);

} // namespace Vek::Module
