#pragma once
// What the snatch mode tells its screen scripts: the opponent, the level with its awards,
// the awards of a fight and the fight's outcome. Single instances of the application
// context, raised by the snatch model; the Lua signal bridge forwards them.

#include "engine/inject/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Core {

// level; the awards on offer as packed item words
class SnatchLevelInfoSignl : public Engine::Signal<int, std::vector<std::uint64_t>> {};
// a player opponent: hero words; {info word, battle points}; name; refresh flag
class SnatchInfoCallBackSignal
    : public Engine::Signal<std::vector<std::uint64_t>, std::vector<std::uint64_t>, std::string, int> {};
// a computer opponent: legion id; info word; a drawn name; refresh flag
class SnatchNpcInfoSignal : public Engine::Signal<int, std::uint32_t, std::string, int> {};
// 1 won, 0 lost
class SnatchBattleResultSignal : public Engine::Signal<int> {};
// the awards of a fight as packed item words; the level
class SnatchRewardSignal : public Engine::Signal<std::vector<std::uint64_t>, int> {};

} // namespace Vek::Core
