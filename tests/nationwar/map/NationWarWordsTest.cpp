// The server's packed nation-war words: owner codes, the city, head-count, march, lord,
// call, envoy, king and hero words, with the grouped lists read in whole groups only.

#include "nationwar/map/NationWarWords.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

TEST(NationWarWords, OwnerCodesAreSetsOfCountryBits) {
    // The code is the index. Bit 1 is Wei, 2 is Shu and 4 is Wu; two bits together (3, 5, 6) mean
    // the union, while none or all three mean neutral.
    const Country expected[] = {Country::Neutral, Country::Wei,   Country::Shu,   Country::Union,
                                Country::Wu,      Country::Union, Country::Union, Country::Neutral};
    for (std::uint32_t code = 0; code < 8; ++code) EXPECT_EQ(SetCountryId(code), expected[code]) << code;
    // 9 is 8 + 1. Cutting it to three bits would give Wei, so a code beyond the table has to be
    // caught as a whole.
    EXPECT_EQ(SetCountryId(9), Country::Neutral);
}

TEST(NationWarWords, CityGroupsOfFiveAreReadWholeAndAShortGroupIsDropped) {
    // City 9 owned by Shu (code 2), ruined, surrounded, burn 3; 4, 5, 6 players; 7 NPC and 2 barbarians.
    const std::uint32_t w0 = 9u | (2u << 7) | (1u << 10) | (1u << 11) | (3u << 12);
    // Eight words make one group of five; the remaining 10, 1, 2 would start a city 10 and must
    // not produce a half-filled record.
    const std::vector<std::uint32_t> words{w0, 4, 5, 6, 7u | (2u << 7), 10u, 1, 2};
    const std::vector<CityWord> cities = DecodeCities(words);
    ASSERT_EQ(cities.size(), 1u);
    const CityWord& city = cities.front();
    EXPECT_EQ(city.id, 9);
    EXPECT_EQ(city.owner, Country::Shu);
    EXPECT_TRUE(city.ruin);
    EXPECT_TRUE(city.surrounded);
    EXPECT_EQ(city.burn, 3);
    EXPECT_EQ(city.heads, (std::array<int, 3>{4, 5, 6}));
    EXPECT_EQ(city.npc, 7);
    EXPECT_EQ(city.barbarians, 2);
}

TEST(NationWarWords, CityChangeAndHeadCountWords) {
    // This word carries no city id, so the owner code starts at bit 0, followed by ruin at bit 3,
    // surrounded at bit 4 and burn from bit 5: 4 + 8 + 0 + 192 = 204.
    const CityChangeWord change = DecodeCityChange(4u | (1u << 3) | (0u << 4) | (6u << 5));
    EXPECT_EQ(change.owner, Country::Wu);
    EXPECT_TRUE(change.ruin);
    EXPECT_FALSE(change.surrounded);
    EXPECT_EQ(change.burn, 6);
    // Unlike the city list, NPC and barbarians sit in the first word beside the id, seven bits
    // each: 3 + 640 + 131072 = 131715. The three head counts follow.
    const std::vector<std::uint32_t> nums{3u | (5u << 7) | (8u << 14), 1, 2, 3, 4u};
    const std::vector<PlayerNumWord> groups = DecodePlayerNums(nums);
    ASSERT_EQ(groups.size(), 1u) << "four words a city; the fifth begins a group that never ends";
    EXPECT_EQ(groups[0].id, 3);
    EXPECT_EQ(groups[0].npc, 5);
    EXPECT_EQ(groups[0].barbarians, 8);
    EXPECT_EQ(groups[0].heads, (std::array<int, 3>{1, 2, 3}));
}

TEST(NationWarWords, MarchesEndAtAValueOf128OrMoreAndJumpsCarryTheirPlayer) {
    // 5 and 6 are below 128, so the march goes on. The third value is 7 + 128 + 43008 = 43143:
    // city 7, the end mark, and player 42 from bit 10 up. 131 is a whole march by itself, with
    // player 0.
    const std::vector<std::uint64_t> moves{5, 6, 7 + 128 + 42 * 1024, 3 + 128};
    const std::vector<MarchPath> paths = DecodeMoves(moves);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].cities, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(paths[0].playerId, 42u);
    EXPECT_EQ(paths[1].cities, (std::vector<int>{3}));
    EXPECT_EQ(paths[1].playerId, 0u) << "an anonymous soldier";
    // A jump has no end mark, so the player follows directly after the seven city bits: 4 + 77 *
    // 128 = 9860.
    const JumpWord jump = DecodeJump(4 | (std::uint64_t{77} << 7));
    EXPECT_EQ(jump.city, 4);
    EXPECT_EQ(jump.playerId, 77u);
}

TEST(NationWarWords, LordCallEnvoyKingAndHeroWords) {
    // Fields above the 32-bit player id need 64-bit operands, because shifting a 32-bit value by
    // 32 or more is undefined in C++.
    const std::uint64_t lordWord = 1234u | (std::uint64_t{1} << 32) | (std::uint64_t{2} << 33) |
                                   (std::uint64_t{1} << 35) | (std::uint64_t{1} << 37) |
                                   (std::uint64_t{15} << 38);
    const LordWord lord = DecodeLord(lordWord);
    EXPECT_EQ(lord.playerId, 1234u);
    EXPECT_EQ(lord.sex, 1u);
    EXPECT_EQ(lord.faction, 2u);
    EXPECT_EQ(lord.lordValue(), 31u) << "kind 1 is not the king";
    EXPECT_TRUE(lord.champion);
    EXPECT_EQ(lord.city, 15);
    // Only the player id is set here, so the kind is 0 and gives 32, where kind 1 above gave 31.
    EXPECT_EQ(DecodeLord(7).lordValue(), 32u);

    // The country has the two bits between type and rank: 12 + 256 + 1024 + 20480 = 21772.
    const CallWord call = DecodeCall(12u | (2u << 7) | (1u << 10) | (5u << 12));
    EXPECT_EQ(call.city, 12);
    EXPECT_EQ(call.type, 2);
    EXPECT_EQ(call.country, 1);
    EXPECT_EQ(call.rank, 5);

    const EnvoyWord envoy = DecodeEnvoy(0xBu | (1u << 4) | (20u << 5) | (90u << 12));
    EXPECT_EQ(envoy.pathId, 11);
    EXPECT_TRUE(envoy.paused);
    EXPECT_EQ(envoy.city, 20);
    EXPECT_EQ(envoy.leaveTime, 90);

    // Four fields of seven bits each start at 0, 7, 14 and 21. With a next city of 4 the king
    // counts as moving.
    const BKingWord info = DecodeBKingInfo(3u | (4u << 7) | (50u << 14) | (std::uint64_t{9} << 21));
    EXPECT_EQ(info.currCity, 3);
    EXPECT_EQ(info.nextCity, 4);
    EXPECT_EQ(info.hp, 50);
    EXPECT_EQ(info.moveTime, 9);
    EXPECT_EQ(info.state, BKingState::Moving);
    // The event word holds the time at bit 14, where the info word holds the health. Its next-city
    // bits are 0, and the king is in a city although the time is 7.
    const BKingWord event = DecodeBKingEvent(3u | (7u << 14));
    EXPECT_EQ(event.moveTime, 7);
    EXPECT_EQ(event.state, BKingState::InCity);

    // -5 shifted by eight leaves 0xFFFFFB00, and with hero 17 the word is 0xFFFFFB11. Only a
    // sign-keeping shift back by eight returns -5.
    const HeroWord hero = DecodeHero(17u | (static_cast<std::uint32_t>(-5) << 8));
    EXPECT_EQ(hero.heroId, 17);
    EXPECT_EQ(hero.hpPercent, -5) << "the health is signed";
    // 0x285 is 645 = 5 * 128 + 5, so the low seven bits and the rest are both 5.
    const CountAndCd freeCalls = DecodeSevenBits(0x285);
    EXPECT_EQ(freeCalls.low, 5);
    EXPECT_EQ(freeCalls.cd, 5);
}

TEST(NationWarWords, ShortParallelListsGiveTheirDefaults) {
    const std::vector<std::string> names{"a"};
    EXPECT_EQ(AtOr(std::span<const std::string>(names), 0), "a");
    // Index 3 lies past the single entry and gives an empty string instead of reading out of
    // range.
    EXPECT_EQ(AtOr(std::span<const std::string>(names), 3), "");
    const std::vector<std::uint32_t> times;
    EXPECT_EQ(AtOr(std::span<const std::uint32_t>(times), 0), 0u);
}

} // namespace
} // namespace Vek::Module::NationWar
