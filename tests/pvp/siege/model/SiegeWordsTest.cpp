// The siege's packed words and the parsers of invitation texts and chat links.

#include "pvp/siege/model/SiegeWords.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// Pins the bit layouts of the siege's packed words and the rules of its two text parsers. Each
// layout test unpacks a literal whose fields hold different values, so swapped or shifted fields
// show up at once. The parser tests pair accepted input with near misses, which must give an empty
// result and not a half-filled one.
TEST(SiegeWordsTest, SiegeAndPlotIdsPackCityIdPositionAndNumber) {
    const SiegeId id = SiegeId::Of(0x00070003u);
    EXPECT_EQ(id.cityId, 3u);
    EXPECT_EQ(id.cityNumber, 7u);
    EXPECT_EQ(id.Word(), 0x00070003u);
    EXPECT_EQ(PlotId(3, 5, 7), 0x00070503u);
    // The largest values fill their fields without spilling: city id in the low byte, position in
    // the next, city number in the upper sixteen bits.
    EXPECT_EQ(PlotId(255, 9, 0xFFFF), 0xFFFF09FFu);
}

TEST(SiegeWordsTest, TheEnterStateWordSplitsCityStateAndFlagState) {
    const EnterState state = EnterState::Of(1u << 16 | 3u);
    EXPECT_EQ(state.cityState, 3);
    EXPECT_EQ(state.flagState, 1);
    const CollectedItem item = CollectedItem::Of(std::uint64_t{1500} << 16 | 20002u);
    EXPECT_EQ(item.itemId, 20002u);
    EXPECT_EQ(item.count, 1500u);
    const ReportLoot loot = ReportLoot::Of(std::uint64_t{20005} << 32 | 500u);
    EXPECT_EQ(loot.amount, 500u);
    EXPECT_EQ(loot.itemId, 20005u);
}

TEST(SiegeWordsTest, TheInvitationWordCarriesTheInvitersFigureAndTheTime) {
    // Faction takes bits 0 and 1, sex bit 2, lord bits 3 to 9, level starts at bit 10 and time at
    // bit 20, so the time needs a 64-bit shift.
    const std::uint64_t word = 2u | 1u << 2 | 17u << 3 | 63u << 10 | std::uint64_t{1'700'000'000} << 20;
    const InviteWord bits = InviteWord::Of(word);
    EXPECT_EQ(bits.faction, 2u);
    EXPECT_EQ(bits.sex, 1u);
    EXPECT_EQ(bits.lord, 17u);
    EXPECT_EQ(bits.level, 63u);
    EXPECT_EQ(bits.time, 1'700'000'000u);
}

TEST(SiegeWordsTest, OfflineInvitationsParseOnlyWhenWhole) {
    const auto invite = OfflineInvite::Parse("458753,,12345,S1%Ada,1");
    ASSERT_TRUE(invite) << "an empty piece is dropped";
    EXPECT_EQ(invite->siegeId, 458753u);
    EXPECT_EQ(invite->info, 12345u);
    EXPECT_EQ(invite->name, "S1%Ada");
    EXPECT_EQ(invite->type, 1u);
    // In turn: empty, too few pieces, a non-numeric id, a non-numeric type, a negative number and
    // one beyond 32 bits.
    for (const char* bad :
         {"", "1,2,S1%Ada", "x,2,S1%Ada,0", "1,2,S1%Ada,guild", "1,-2,S1%Ada,0", "99999999999,2,S1%Ada,0"})
        EXPECT_FALSE(OfflineInvite::Parse(bad)) << bad;
}

TEST(SiegeWordsTest, AChatLinkNamesASiegeOnlyForTheTwoInvitationMessages) {
    using Args = ChatLinkArgs;
    EXPECT_EQ(SiegeIdOfChatLink(Args{904, std::string("pre"), 0x10002u}), 0x10002u);
    EXPECT_EQ(SiegeIdOfChatLink(Args{905, std::string("pre"), 77}), 77u);
    // The id may come as unsigned, int or decimal text; 65539 is city 3, number 1.
    EXPECT_EQ(SiegeIdOfChatLink(Args{905, std::string("pre"), std::string("65539")}), 65539u);
    EXPECT_FALSE(SiegeIdOfChatLink(Args{906, std::string("pre"), 1u}));
    EXPECT_FALSE(SiegeIdOfChatLink(Args{904, std::string("pre")}));
    EXPECT_FALSE(SiegeIdOfChatLink(Args{904u, std::string("pre"), 1u})) << "the message id is a signed int";
    EXPECT_FALSE(SiegeIdOfChatLink(Args{904, std::string("pre"), -4}));
    EXPECT_FALSE(SiegeIdOfChatLink(Args{904, std::string("pre"), std::string("12ab")}));
}

} // namespace
} // namespace Vek::Module::NationWar
