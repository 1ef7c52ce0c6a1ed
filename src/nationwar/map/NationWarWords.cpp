/*
 * Unpacks integers sent by the server into plain structs by shifting and masking. The functions
 * keep no state and report no errors, so an odd value yields whatever its bits say. Fields inside
 * a word go through Bits, while most fields that run to the top of a word are taken with a bare
 * shift. City lists and city changes share one owner mapping, so both name a side the same way.
 */
#include "nationwar/map/NationWarWords.h"

namespace Vek::Module::NationWar {
namespace {

constexpr std::uint32_t kCityBits = 0x7F;
constexpr std::uint64_t kPathEnd = 128;

// Takes `width` bits starting at bit `from`. The result is an int, so a width below 32 keeps it
// from turning negative; the widest field read here has 16 bits.
int Bits(std::uint64_t word, int from, int width) {
    return static_cast<int>((word >> from) & ((std::uint64_t{1} << width) - 1));
}

} // namespace

// Code 7, with all three country bits set, fits the field but falls to Neutral just as 0 does.
Country SetCountryId(std::uint32_t code) {
    switch (code) {
        case 1:
            return Country::Wei;
        case 2:
            return Country::Shu;
        case 4:
            return Country::Wu;
        case 3:
        case 5:
        case 6:
            return Country::Union;
        default:
            return Country::Neutral;
    }
}

std::vector<CityWord> DecodeCities(std::span<const std::uint32_t> words) {
    std::vector<CityWord> cities;
    // With 12 words the groups at 0 and 5 are read and the one at 10 is not, as 15 is past the
    // end. Adding to `at` instead of subtracting from the size keeps an empty list from wrapping
    // round.
    for (std::size_t at = 0; at + 5 <= words.size(); at += 5) {
        const std::uint32_t w0 = words[at];
        CityWord city;
        // For example, w0 = 9859 gives id 3, owner bits 5 (Union), ruin set, surrounded clear and
        // burn 2.
        city.id = Bits(w0, 0, 7);
        city.owner = SetCountryId(static_cast<std::uint32_t>(Bits(w0, 7, 3)));
        city.ruin = Bits(w0, 10, 1) != 0;
        city.surrounded = Bits(w0, 11, 1) != 0;
        city.burn = static_cast<int>(w0 >> 12);
        for (int i = 0; i < 3; ++i) city.heads[i] = static_cast<int>(words[at + 1 + i]);
        city.npc = Bits(words[at + 4], 0, 7);
        city.barbarians = static_cast<int>(words[at + 4] >> 7);
        cities.push_back(city);
    }
    return cities;
}

CityChangeWord DecodeCityChange(std::uint32_t status) {
    return {SetCountryId(status & 7u), Bits(status, 3, 1) != 0, Bits(status, 4, 1) != 0,
            static_cast<int>(status >> 5)};
}

std::vector<PlayerNumWord> DecodePlayerNums(std::span<const std::uint32_t> words) {
    std::vector<PlayerNumWord> groups;
    for (std::size_t at = 0; at + 4 <= words.size(); at += 4) {
        PlayerNumWord group;
        group.id = Bits(words[at], 0, 7);
        group.npc = Bits(words[at], 7, 7);
        group.barbarians = static_cast<int>(words[at] >> 14);
        for (int i = 0; i < 3; ++i) group.heads[i] = static_cast<int>(words[at + 1 + i]);
        groups.push_back(group);
    }
    return groups;
}

// Values below 128 are cities on the way; the first larger one gives the last city and the marcher
// and closes the path. So 5, 12, 78868 is the path 5, 12, 20 of player 77. An anonymous march
// needs one of the bits 7 to 9 set to close: 148 ends at city 20 with player 0. Cities after the
// last closing value are not returned.
std::vector<MarchPath> DecodeMoves(std::span<const std::uint64_t> moves) {
    std::vector<MarchPath> paths;
    MarchPath path;
    for (const std::uint64_t value : moves) {
        if (value < kPathEnd) {
            path.cities.push_back(static_cast<int>(value));
            continue;
        }
        path.cities.push_back(Bits(value, 0, 7));
        path.playerId = static_cast<std::uint32_t>(value >> 10);
        paths.push_back(std::move(path));
        // The move leaves playerId as it was and the list in no promised state, so the path is
        // reset before the next march.
        path = {};
    }
    return paths;
}

JumpWord DecodeJump(std::uint64_t jump) { return {Bits(jump, 0, 7), static_cast<std::uint32_t>(jump >> 7)}; }

LordWord DecodeLord(std::uint64_t word) {
    LordWord lord;
    lord.playerId = static_cast<std::uint32_t>(word & 0xFFFFFFFFu);
    lord.sex = static_cast<std::uint32_t>(Bits(word, 32, 1));
    lord.faction = static_cast<std::uint32_t>(Bits(word, 33, 2));
    lord.kind = static_cast<std::uint32_t>(Bits(word, 35, 2));
    lord.champion = Bits(word, 37, 1) != 0;
    lord.city = static_cast<int>(word >> 38);
    return lord;
}

CallWord DecodeCall(std::uint32_t word) {
    return {Bits(word, 0, 7), Bits(word, 7, 3), Bits(word, 10, 2), static_cast<int>(word >> 12)};
}

EnvoyWord DecodeEnvoy(std::uint32_t word) {
    return {Bits(word, 0, 4), Bits(word, 4, 1) != 0, Bits(word, 5, 7), static_cast<int>(word >> 12)};
}

BKingWord DecodeBKingInfo(std::uint64_t word) {
    BKingWord king{Bits(word, 0, 7), Bits(word, 7, 7), Bits(word, 14, 7), Bits(word, 21, 7)};
    // The state is not sent but derived: next city 0 means the king stands still.
    king.state = king.nextCity != 0 ? BKingState::Moving : BKingState::InCity;
    return king;
}

BKingWord DecodeBKingEvent(std::uint32_t info) {
    // This word carries no health, so the 0 for hp is a filler and not a reading.
    BKingWord king{Bits(info, 0, 7), Bits(info, 7, 7), 0, Bits(info, 14, 7)};
    king.state = king.nextCity != 0 ? BKingState::Moving : BKingState::InCity;
    return king;
}

// The cast to a signed type comes before the shift, so the sign is kept: 0xFFFFFB05 is hero 5 with
// health -5.
HeroWord DecodeHero(std::uint32_t word) {
    // The health is signed from bit 8 on.
    return {Bits(word, 0, 8), static_cast<std::int32_t>(word) >> 8};
}

CountAndCd DecodeSevenBits(std::uint32_t word) {
    return {static_cast<int>(word & kCityBits), static_cast<int>(word >> 7)};
}

// The flag is set only when the upper half is exactly 1: 65596 gives a time of 60 and protected,
// while an upper half of 2 gives false.
ConditionWord DecodeCondition(std::uint32_t word) { return {Bits(word, 0, 16), (word >> 16) == 1}; }

} // namespace Vek::Module::NationWar
