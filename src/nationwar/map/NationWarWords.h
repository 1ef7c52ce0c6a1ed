#pragma once
// The server's packed nation-war words, decoded where they arrive. Bit 0 is the least
// significant bit; a field "from bit n" is the word shifted right by n with no mask.
// Grouped lists (five words a city, four a head-count entry) are read in whole groups
// only: a short last group is dropped, never read past the list's end.

#include "nationwar/map/NationWarTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vek::Module::NationWar {

// The 3-bit owner code (a set of country bits: 1 Wei, 2 Shu, 4 Wu): 1, 2, 4 the
// country, 3, 5 and 6 Union, anything else Neutral.
Country SetCountryId(std::uint32_t code);

struct CityWord { // five words of S_NationWar_Cities_0x833
    int id = 0;
    Country owner = Country::Neutral;
    bool ruin = false;
    bool surrounded = false;
    int burn = 0;
    std::array<int, 3> heads{}; // Wei, Shu, Wu
    int npc = 0;
    int barbarians = 0;
};
std::vector<CityWord> DecodeCities(std::span<const std::uint32_t> words);

struct CityChangeWord { // `status` of S_NationWar_CityChange_0x802
    Country owner = Country::Neutral;
    bool ruin = false;
    bool surrounded = false;
    int burn = 0;
};
CityChangeWord DecodeCityChange(std::uint32_t status);

struct PlayerNumWord { // four words of S_NationWar_PlayerNum_0x803
    int id = 0;
    int npc = 0;
    int barbarians = 0;
    std::array<int, 3> heads{};
};
std::vector<PlayerNumWord> DecodePlayerNums(std::span<const std::uint32_t> words);

// One march of S_NationWar_PlayerMove_0x809: the cities in order and the marcher (0 an
// anonymous soldier). Paths without a city are kept; the service drops them.
struct MarchPath {
    std::vector<int> cities;
    std::uint32_t playerId = 0;
};
std::vector<MarchPath> DecodeMoves(std::span<const std::uint64_t> moves);
struct JumpWord {
    int city = 0;
    std::uint32_t playerId = 0;
};
JumpWord DecodeJump(std::uint64_t jump);

struct LordWord { // S_NationWar_Lords_0x80B, S_NationWar_NewLord_0x80C
    std::uint32_t playerId = 0;
    std::uint32_t sex = 0;
    std::uint32_t faction = 0;
    std::uint32_t kind = 0;
    bool champion = false;
    int city = 0;
    // Lord value: 32 for kind 0 (the king), else 31.
    std::uint32_t lordValue() const { return kind == 0 ? 32u : 31u; }
};
LordWord DecodeLord(std::uint64_t word);

struct CallWord { // `cities` of S_NationWar_NewCalls_0x804
    int city = 0;
    int type = 0;
    int country = 0;
    int rank = 0;
};
CallWord DecodeCall(std::uint32_t word);

struct EnvoyWord {
    int pathId = 0;
    bool paused = false;
    int city = 0;
    int leaveTime = 0;
};
EnvoyWord DecodeEnvoy(std::uint32_t word);

struct BKingWord {
    int currCity = 0;
    int nextCity = 0;
    int hp = 0;
    int moveTime = 0;
    BKingState state = BKingState::InCity;
};
// `bkingInfo` of the information message: health in bits 14-20, move time in 21-27.
BKingWord DecodeBKingInfo(std::uint64_t word);
// `info` of S_NationWar_BKingChange_0x80E events 0 and 2: move time in bits 14-20.
BKingWord DecodeBKingEvent(std::uint32_t info);

struct HeroWord {
    int heroId = 0;
    int hpPercent = 0;
};
HeroWord DecodeHero(std::uint32_t word);

struct CountAndCd { // cards, the free-call word, treasure boxes
    int low = 0;
    int cd = 0;
};
CountAndCd DecodeSevenBits(std::uint32_t word);

struct ConditionWord {
    int tiredTime = 0;
    bool protectedFlag = false;
};
ConditionWord DecodeCondition(std::uint32_t word);

// The entry at `index` of a parallel list, or the default where the list is short.
template <class T>
T AtOr(std::span<const T> list, std::size_t index, T fallback = T{}) {
    return index < list.size() ? list[index] : fallback;
}

} // namespace Vek::Module::NationWar
