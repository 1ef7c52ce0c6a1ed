// The stage-2, stage-3 and support rules: which players the group map shows, the button
// row, the overview cells' clicks, the clocks, the tip's flags by stage, round and group,
// the final's partners and layout, report ages, notices, pop-up order and support counts.

#include "pvp/tournament/model/GlobalPVPModel.h"
#include "pvp/tournament/view/TournamentStageRules.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using StageRules = TournamentStageRules;

// The rules are static calls on plain numbers or on a GlobalPVPModel that the test fills itself,
// so no scene or window is needed. What the tests share is the dictionary of texts, read in again
// before each of them.
class StageRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One text per line, the id before the semicolon. The blank after CD belongs to the text,
        // since the cool-down is expected as "CD 02:05"; 653 to 655 are the unit letters of a
        // report's age.
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               std::string("175;CD \n653;d\n654;h\n655;m\n"));
    }
};

TEST_F(StageRulesTest, TheGroupMapEndsWithTheOwnPlayerWhenHeIsAmongTheLast) {
    struct Case {
        // Players count from 0 and own is -1 when he is absent; first is the player the first slot
        // gets. When he is among the last ten, the rule is own + 1 - slots, so that he fills the
        // last slot: 29 + 1 - 10 = 20 shows players 20 to 29.
        int slots, players, own, first;
    } const cases[] = {
        {10, 30, 12, 0},  // not among the last ten: the top of the list, without him
        {10, 30, 25, 16}, // players 16 to 25
        {10, 30, -1, 0},  // not in the list
        {10, 12, 5, 0},   // 5 + 1 - 10 is below 0
        {10, 30, 29, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StageRules::FirstShownPlayer(c.slots, c.players, c.own), c.first)
            << c.players << "/" << c.own;
}

TEST_F(StageRulesTest, ButtonsStandInARowFromTheRightEdge) {
    EXPECT_FLOAT_EQ(StageRules::ButtonX(0, 80.f), -40.f);
    // Half a width from the edge, then 90 for each further place, the width of 80 and 10 more:
    // button 2 stands at -40 - 180 = -220.
    EXPECT_FLOAT_EQ(StageRules::ButtonX(2, 80.f), -40.f - 2 * 90.f);
}

TEST_F(StageRulesTest, OverviewCellClicksByStageAndRound) {
    using Click = StageRules::CellClick;
    struct Case {
        const char* what;
        // stage and running describe the tournament, cellStage and cellRound the tapped cell. The
        // final's cell carries round 0, so its click has to be decided by its stage and not by
        // comparing rounds.
        std::uint32_t stage, running, cellStage, cellRound;
        Click click;
    } const cases[] = {
        {"the final during stage 2", 2, 1, 3, 0, Click::FinalClosed},
        {"a round-2 group during round 1", 2, 1, 2, 2, Click::RoundClosed},
        {"a group of the running round", 2, 2, 2, 2, Click::RequestGroup},
        {"a group of an earlier round", 2, 2, 2, 1, Click::RequestGroup},
        {"a group during stage 3", 3, 2, 2, 2, Click::RequestGroup},
        {"the final during stage 3", 3, 2, 3, 0, Click::OpenFinal},
        {"stage 1", 1, 1, 2, 1, Click::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StageRules::Stage2CellClick(c.stage, c.running, c.cellStage, c.cellRound), c.click)
            << c.what;
}

TEST_F(StageRulesTest, ClocksUseTwoDigits) {
    EXPECT_EQ(StageRules::Stage2CoolDown(125), "CD 02:05");
    EXPECT_EQ(StageRules::Clock(3725), "01:02:05");
    EXPECT_EQ(StageRules::MinutesSeconds(0), "00:00");
}

TEST_F(StageRulesTest, TheTipShowsItsButtonsOnlyForAnotherPlayerOfTheOwnRunningGroup) {
    GlobalPVPModel model;
    model.currentStage = GlobalPVPModel::STAGE2;
    model.stage2_round = 2;
    model.stage2_selectRound = 2;
    model.stage2_group = 1;
    model.stage2_selectGroup = 1;
    auto other = std::make_shared<CommonUI::CommonPlayer>();
    other->playerId = 7;
    const std::uint32_t own = 9;
    struct Case {
        const char* what;
        std::uint32_t stage, selectRound, group, selectGroup;
        std::uint32_t tapped;
        std::size_t size; // 2: the tip's buttons, 3: no challenge, 4: no buttons at all
    } const cases[] = {
        {"another of the own running group", 2, 2, 1, 1, 7, 2},
        {"the own player", 2, 2, 1, 1, 9, 3},
        {"another group", 2, 2, 1, 2, 7, 3},
        {"no stage-2 group", 2, 2, 0, 0, 7, 3},
        {"an earlier round", 2, 1, 1, 1, 7, 4},
        {"stage 3", 3, 2, 1, 1, 7, 4},
    };
    for (const Case& c : cases) {
        model.currentStage = c.stage;
        model.stage2_selectRound = c.selectRound;
        model.stage2_group = c.group;
        model.stage2_selectGroup = c.selectGroup;
        other->playerId = c.tapped;
        const auto parameters = StageRules::Stage2TipParameters(model, other, 3, own);
        // The checks below index into the list, so a wrong size ends the test here. A shorter list
        // leaves the later flags out: entry 2 is false from size 3 on, entry 3 is true at size 4.
        ASSERT_EQ(parameters.size(), c.size) << c.what;
        EXPECT_EQ(std::any_cast<int>(parameters[1]), 3) << c.what;
        if (c.size > 2) {
            EXPECT_FALSE(std::any_cast<bool>(parameters[2])) << c.what;
        }
        if (c.size > 3) {
            EXPECT_TRUE(std::any_cast<bool>(parameters[3])) << c.what;
        }
    }
}

TEST_F(StageRulesTest, FinalistsAttackTheOtherOfTheirPairAndTheLastOfAnOddCountNobody) {
    // Finalists pair up as neighbours counted from 0: 0 with 1, 4 with 5. The partner must also
    // exist: of 7 finalists the last is 6, whose partner would be 7, so the answer is -1.
    EXPECT_EQ(StageRules::Stage3Partner(5, 8), 4);
    EXPECT_EQ(StageRules::Stage3Partner(4, 8), 5);
    EXPECT_EQ(StageRules::Stage3Partner(0, 8), 1);
    EXPECT_EQ(StageRules::Stage3Partner(6, 7), -1) << "no seventh partner";
    EXPECT_EQ(StageRules::Stage3Partner(5, 7), 4);
    EXPECT_TRUE(StageRules::UsesRound1Slots(8, 4));
    EXPECT_FALSE(StageRules::UsesRound1Slots(4, 4));
}

TEST_F(StageRulesTest, AReportsAgeTakesItsLargestUnit) {
    const std::int64_t now = 1'000'000;
    struct Case {
        // Ages in seconds, cut down to whole units: 3700 is one hour and 100 seconds and reads 1h,
        // 130 reads 2m. Below a minute, and for a report stamped later than now, the text is
        // empty, and the caller has to supply a word of its own.
        std::int64_t age;
        const char* text;
    } const cases[] = {{90000, "1d"}, {3700, "1h"}, {130, "2m"}, {30, ""}, {-50, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(StageRules::ReportAge(static_cast<std::uint32_t>(now - c.age), now), c.text) << c.age;
}

TEST_F(StageRulesTest, NoticeKindsAndTheirButtons) {
    struct Case {
        int kind;
        long long text;
        bool blue, registers;
    } const cases[] = {{1, 180, true, true},
                       {2, 181, false, false},
                       {3, 182, false, false},
                       {4, 183, false, false},
                       {5, 184, false, false}};
    for (const Case& c : cases) {
        const auto notice = StageRules::RegisterNotice(c.kind);
        ASSERT_TRUE(notice) << c.kind;
        EXPECT_EQ(notice->text, c.text);
        EXPECT_EQ(notice->blueShown, c.blue);
        EXPECT_EQ(notice->redRegisters, c.registers);
    }
    EXPECT_FALSE(StageRules::RegisterNotice(0));
    EXPECT_FALSE(StageRules::RegisterNotice(6));
}

TEST_F(StageRulesTest, PopUpsComeChampionFirstAndEachOnlyOnce) {
    GlobalPVPModel model;
    auto champion = std::make_shared<CommonUI::CommonPlayer>();
    champion->playerId = 42;
    // The champion stands second, so he has to be found by stage3_championPlayerId and not by his
    // place.
    model.stage3_players = {std::make_shared<CommonUI::CommonPlayer>(), champion};
    model.stage3_championPlayerId = 42;
    model.stage3_isShowResult = model.stage3_isShowRound1 = model.stage3_isShowRound2 = true;
    // The call takes the model by reference and clears the three flags, which is why the second
    // call below returns nothing.
    const auto popups = StageRules::TakeStage3Popups(model);
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[0].kind, 3);
    EXPECT_EQ(popups[0].champion, champion);
    EXPECT_EQ(popups[1].kind, 1);
    EXPECT_EQ(popups[2].kind, 2);
    EXPECT_TRUE(StageRules::TakeStage3Popups(model).empty());
    // Only the result flag is raised again, so entry 0 is the champion's pop-up. With an id that
    // no finalist has it still comes, with a null champion.
    model.stage3_isShowResult = true;
    model.stage3_championPlayerId = 5;
    EXPECT_EQ(StageRules::TakeStage3Popups(model)[0].champion, nullptr) << "no such finalist";
}

TEST_F(StageRulesTest, SupportCountsAndTheSupportsLeft) {
    EXPECT_EQ(StageRules::SupportCount(9999), "9999");
    EXPECT_EQ(StageRules::SupportCount(12345), "9999+");
    // Different limits show which constant is read: 521 gives 4 in round 1 of stage 2, so 4 - 1 =
    // 3 are left; in round 0 of stage 3 an id other than 521 and 522 gives 2, so 2 - 1 = 1 is
    // left.
    const auto constant = [](int id) {
        return id == 521 ? std::vector<int>{4} : id == 522 ? std::vector<int>{3} : std::vector<int>{2};
    };
    GlobalPVPModel model;
    model.supportPlayerIds = {1, 2, 3, 4, 5};
    struct Case {
        const char* what;
        std::uint32_t stage, round2, round3;
        std::size_t supported;
        std::uint32_t left;
    } const cases[] = {
        {"stage 2 round 1", 2, 1, 0, 1, 3}, {"stage 2 round 2, more than the limit", 2, 2, 0, 5, 0},
        {"stage 3 round 0", 3, 2, 0, 1, 1}, {"stage 3 round 1", 3, 2, 1, 0, 0},
        {"stage 1", 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        model.currentStage = c.stage;
        model.stage2_round = c.round2;
        model.stage3_round = c.round3;
        // The same id several times over: entries are counted, not different players. Five entries
        // against a smaller limit stop at 0, where an unsigned subtraction would wrap round.
        model.supportPlayerIds.assign(c.supported, 1u);
        EXPECT_EQ(StageRules::SupportsLeft(model, constant), c.left) << c.what;
    }
    EXPECT_EQ(StageRules::SupportsLeft(model, {}), 0u) << "no constant reads as a limit of 0";
}

} // namespace
} // namespace Vek::Module::NationWar
