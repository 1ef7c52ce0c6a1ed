// The worship service: allowances, the day's data, draw and gem results, the bubble.

#include "WorshipTestKit.h"

#include "player/city/ImperialCitySignals.h"
#include "proto/S_Worship_Aword_0x901.h"
#include "proto/S_Worship_ChangeRes_0x902.h"
#include "proto/S_Worship_InfoRes_0x900.h"

namespace Vek::Module::Worship::Testing {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class WorshipManagerTest : public WorshipFixture {};

TEST_F(WorshipManagerTest, AllowancesFromTheVipRowAndTheCountWord) {
    // The first half of the count is the free draws used, the second the paid ones: 6 allowed less
    // 4 used leaves 2. The paid allowance of 5 is the full one, with the 2 paid draws not taken
    // off.
    SetCounts({Word(4, 2), 0, 0, 0});
    EXPECT_EQ(manager.getVipFreeNum(0), 6);
    EXPECT_EQ(manager.LaveFreeNum(0), 2);
    EXPECT_EQ(manager.getVipGoldNum(0), 5);
    // There are four types, 0 to 3, so type 4 is out of range and gets no allowance.
    EXPECT_EQ(manager.getVipFreeNum(4), 0);
    SetCounts({Word(9, 0), 0, 0, 0});
    EXPECT_EQ(manager.LaveFreeNum(0), -3) << "more used than allowed counts as none left";
}

TEST_F(WorshipManagerTest, BubbleShowsTheFirstTypeWithFreeDrawsAndSkipsSoulBelowItsLevel) {
    SetCounts({Word(4, 2), 0, 0, 0});
    manager.updateLaveNum();
    // The old bubble is cleared first with an empty icon, then the new one is set, so a type with
    // free draws gives two entries.
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0].icon, "");
    EXPECT_EQ(bubbles[1].icon, "T_ImperialCity_BubbleIcon7");
    EXPECT_EQ(bubbles[1].structure, 11);
    EXPECT_EQ(bubbles[1].menu, 131);
    bubbles.clear();
    // The first three types are used up. Soul still has draws, but is skipped below level 30, so
    // just the clearing entry comes out until the level is raised.
    SetCounts({Word(6, 0), Word(2, 0), Word(2, 0), 0});
    manager.updateLaveNum();
    ASSERT_EQ(bubbles.size(), 1u) << "soul below level 30 is not looked at";
    EXPECT_EQ(bubbles[0].icon, "");
    bubbles.clear();
    user->Account.level = 30;
    manager.updateLaveNum();
    EXPECT_EQ(bubbles.back().icon, "T_ImperialCity_BubbleIcon7");
}

TEST_F(WorshipManagerTest, StructureElevenShowsTheBubbleAtOnceOthersNothing) {
    manager.imperialCityStructureActivateSignal->Dispatch(12);
    EXPECT_TRUE(bubbles.empty());
    manager.imperialCityStructureActivateSignal->Dispatch(11);
    // One entry: activating the structure shows the icon without the clearing step that
    // updateLaveNum makes.
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0].icon, "T_ImperialCity_BubbleIcon7");
}

TEST_F(WorshipManagerTest, DailyDataReadsItsEntriesAndIgnoresShortLists) {
    int passDays = 0;
    const int id = WorshipSignal::worshipPassDay.AddListener([&passDays] { ++passDays; });
    // The highest entry read is number 24, so 24 entries are one too few, and the whole list is
    // ignored rather than read in part.
    std::vector<std::uint64_t> data(24, 0);
    manager.OnDailyData(data);
    EXPECT_EQ(passDays, 0);
    EXPECT_TRUE(manager.model().countNum.empty() || manager.model().CountWord(0) == 0);
    data.resize(25);
    // The low 32 bits hold the stone in the upper half and the hero in the lower: 7 and 101.
    data[5] = 0xABCD00000000ull | (7u << 16) | 101u; // the high half is not read
    data[13] = Word(1, 2);
    data[22] = Word(0, 1);
    data[23] = 3;
    data[24] = Word(2, 0);
    manager.OnDailyData(data);
    // The signal is static and the listener refers to a local counter, so it has to be removed
    // before the test returns.
    WorshipSignal::worshipPassDay.RemoveListener(id);
    EXPECT_EQ(passDays, 1);
    EXPECT_EQ(manager.model().stoneId, 7u);
    EXPECT_EQ(manager.model().heroId, 101u);
    EXPECT_EQ(manager.model().CountWord(0), Word(1, 2));
    EXPECT_EQ(manager.model().CountWord(1), Word(0, 1));
    EXPECT_EQ(manager.model().CountWord(2), 3u);
    EXPECT_EQ(manager.model().CountWord(3), Word(2, 0));
}

TEST_F(WorshipManagerTest, InfoReplySetsOnlyTheTypesItLists) {
    SetCounts({9, 9, 9, 9});
    Core::PB::S_Worship_InfoRes_0x900 info;
    // Two counts for four types: types 2 and 3 are not listed and keep their 9.
    info.worshipNum = {1, 2};
    info.gemId = (3u << 16) | 105u;
    manager.OnInfo(info);
    EXPECT_EQ(manager.model().CountWord(0), 1u);
    EXPECT_EQ(manager.model().CountWord(1), 2u);
    EXPECT_EQ(manager.model().CountWord(2), 9u);
    EXPECT_EQ(manager.model().heroId, 105u);
}

TEST_F(WorshipManagerTest, DrawResultsStoreTheDrawOrShowTheirMessages) {
    int draws = 0;
    const int id = WorshipSignal::worshipSignal.AddListener([&draws] { ++draws; });
    Core::PB::S_Worship_Aword_0x901 reply;
    reply.result = 0;
    reply.worshipType = 2;
    reply.worshipCount = Word(1, 0);
    reply.crit = {1, 3};
    reply.items = {501u | (2ull << 16)};
    manager.OnAword(reply);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(manager.model().curType, 2);
    EXPECT_EQ(manager.model().CountWord(2), Word(1, 0));
    EXPECT_EQ(manager.model().items, reply.items);
    for (std::uint32_t result : {1u, 2u, 3u, 5u}) {
        reply.result = result;
        // A count that must not be stored; the check after the loop still expects the one from the
        // accepted draw.
        reply.worshipCount = 77;
        manager.OnAword(reply);
    }
    WorshipSignal::worshipSignal.RemoveListener(id);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(manager.model().CountWord(2), Word(1, 0)) << "a refusal keeps the counts";
    using Msgs = std::vector<std::pair<int, std::vector<std::string>>>;
    // Four refusals give three messages, so one of the results is silent.
    EXPECT_EQ(messages, (Msgs{{406, {}}, {340, {"1"}}, {7, {}}}));
}

TEST_F(WorshipManagerTest, FailedGemChangeKeepsTheHeroAndRaisesNothing) {
    int selects = 0;
    const int id = WorshipSignal::selectSignal.AddListener([&selects] { ++selects; });
    manager.model().heroId = 101;
    Core::PB::S_Worship_ChangeRes_0x902 reply;
    reply.result = 1;
    reply.gemId = 102;
    manager.OnChangeRes(reply);
    EXPECT_EQ(manager.model().heroId, 101u);
    // The same reply with result 0 is accepted, which shows that the result alone held back the
    // hero and the signal.
    reply.result = 0;
    manager.OnChangeRes(reply);
    WorshipSignal::selectSignal.RemoveListener(id);
    EXPECT_EQ(manager.model().heroId, 102u);
    EXPECT_EQ(selects, 1);
}

TEST_F(WorshipManagerTest, HeroGroupsAndGoodsSkipEmptyPieces) {
    WorshipConfig row;
    row.id(1);
    // Has an empty piece in the middle and another after the last comma; neither may turn into a
    // hero id. Group 2 has no row and gives an empty list.
    row.idstr("101,,102,105,");
    manager.worshipConfigSet->Add(1, std::move(row));
    EXPECT_EQ(manager.parseWorshipConfig(1), (std::vector<int>{101, 102, 105}));
    EXPECT_TRUE(manager.parseWorshipConfig(2).empty());
}

} // namespace
} // namespace Vek::Module::Worship::Testing
