// The development game server's tournament: the status and the stage-1 words, the refused
// and accepted purchase, a challenge's type-25 battle whose one end brings the items, the
// report and the raised score, the group rise at the up-level score, the refresh and the
// hall of kings; the stage a lord's level holds him in, and the final's rounds.

#include "tests/e2e/road/DeskReplies.h"
#include "tools/devserver/game/TournamentDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_GlobalPVP_Battle_0x703.h"
#include "proto/C_GlobalPVP_BuyCount_0x708.h"
#include "proto/C_GlobalPVP_Stage2Group_0x721.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_GlobalPVP_BuyCount_0x708.h"
#include "proto/S_GlobalPVP_History_0x706.h"
#include "proto/S_GlobalPVP_Stage1Info_0x710.h"
#include "proto/S_GlobalPVP_Stage1Opponent_0x711.h"
#include "proto/S_GlobalPVP_Stage2Group_0x721.h"
#include "proto/S_GlobalPVP_Stage2Info_0x720.h"
#include "proto/S_GlobalPVP_Stage2RankChange_0x722.h"
#include "proto/S_GlobalPVP_Stage3Info_0x730.h"
#include "proto/S_GlobalPVP_Stage3Report_0x732.h"
#include "proto/S_GlobalPVP_Stage3Result_0x733.h"
#include "proto/S_GlobalPVP_Status_0x700.h"

#include <gtest/gtest.h>

#include <optional>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Runs a stage-1 tournament desk for the demo user. Tests that need another lord or stage build a
// desk of their own on the same battle desk.
class TournamentDeskTest : public ::testing::Test {
protected:
    // Challenges a slot and reports the fight with `result`; the end's replies.
    std::vector<Reply> Fight(std::uint32_t slot, std::uint32_t result) {
        // A fight takes three steps: the challenge names a slot, the reply gives a battle number,
        // and the end reports its result under that number.
        PB::C_GlobalPVP_Battle_0x703 challenge;
        challenge.index = slot;
        const std::vector<Reply> replies = desk.Battle("demo", PB::Encode(challenge));
        EXPECT_EQ(Opcodes(replies), (std::vector<int>{0x703, 0x210}));
        // Reads with at(), so a challenge answered by a single reply throws and fails the test
        // instead of reading past the end. The opcode check above does not stop the helper.
        const auto battle = As<PB::S_Battle_Request_0x210>(replies.at(1));
        EXPECT_EQ(battle->battleSys, TournamentDesk::kBattleType);
        EXPECT_FALSE(battle->enemyHeroAttrs.empty());
        PB::C_Battle_End_0x211 end;
        end.battleNum = battle->battleNum;
        end.result = result;
        // The replies are stored before the same end is sent again. The second sending must find
        // the fight already closed, or its points and items would be given twice.
        std::vector<Reply> ended = desk.BattleEnded("demo", PB::Encode(end));
        EXPECT_TRUE(desk.BattleEnded("demo", PB::Encode(end)).empty()) << "one end per fight";
        return ended;
    }

    BattleDesk battles;
    TournamentDesk desk{battles};
};

TEST_F(TournamentDeskTest, TheStatusAndTheStageOneWords) {
    desk.SetStage(2);
    const auto status = As<PB::S_GlobalPVP_Status_0x700>(desk.Status("demo").front());
    ASSERT_TRUE(status);
    EXPECT_EQ(status->stage(), 2u);
    EXPECT_TRUE(status->perticipate());
    desk.SetStage(1); // the information answers by stage
    const auto info = As<PB::S_GlobalPVP_Stage1Info_0x710>(desk.Info("demo").front());
    // Two numbers share one word: the score in the low 16 bits and the up-level score above them.
    // A score of 45 with a limit of 100 would read 45 + 100 * 65536 = 6553645. The challenge word
    // below is packed the same way, with the challenges left under their maximum.
    EXPECT_EQ(info->score(), TournamentDesk::kStartScore | (TournamentDesk::kUpLevelScore << 16));
    EXPECT_EQ(info->challenge(), TournamentDesk::kStartLeft | (TournamentDesk::kChallenges << 16));
    const auto opponents = As<PB::S_GlobalPVP_Stage1Opponent_0x711>(desk.Opponents("demo").front());
    ASSERT_EQ(opponents->opponents.size(), TournamentDesk::kOpponents);
    // Slots count from 0, so this is the second opponent. The fourth, in slot 3, is the promotion
    // fight, marked in the low byte of its third word.
    EXPECT_EQ(opponents->opponents[1].params2(), 1u) << "already beaten";
    EXPECT_EQ(opponents->opponents[3].params3() & 0xFF, 4u) << "the promotion fight";
    EXPECT_EQ(As<PB::S_GlobalPVP_History_0x706>(desk.History().front())->list.size(), 9u);
}

TEST_F(TournamentDeskTest, APurchaseIsRefusedByItsReplyAloneWhileNoChallengeIsUsed) {
    PB::C_GlobalPVP_BuyCount_0x708 buy;
    buy.count = 1;
    // An accepted purchase is followed by fresh stage-1 information, so the client sees the new
    // count; a refused one changes nothing and sends its result alone.
    EXPECT_EQ(Opcodes(desk.BuyCount("demo", PB::Encode(buy))), (std::vector<int>{0x708, 0x710}));
    EXPECT_EQ(desk.ChallengesLeft("demo"), TournamentDesk::kStartLeft + 1);
    buy.count = 1;
    // This reply is not checked. The call only brings the desk to the point where one more
    // purchase must be refused.
    desk.BuyCount("demo", PB::Encode(buy));
    const std::vector<Reply> refused = desk.BuyCount("demo", PB::Encode(buy));
    ASSERT_EQ(Opcodes(refused), std::vector<int>{0x708});
    EXPECT_EQ(As<PB::S_GlobalPVP_BuyCount_0x708>(refused.front())->result, TournamentDesk::kBuyRefused);
}

TEST_F(TournamentDeskTest, AWonFightBringsItemsAReportAndTheScoreUntilTheGroupRises) {
    // The result 5 is a win here, as is the 9 further down; 0 is a loss. A win brings the items,
    // the report and the new information, in that order.
    const std::vector<Reply> won = Fight(0, 5);
    EXPECT_EQ(Opcodes(won), (std::vector<int>{0x715, 0x704, 0x710}));
    // The points depend on the slot fought, so slot 0 adds the first entry of the table.
    EXPECT_EQ(desk.Score("demo"), TournamentDesk::kStartScore + TournamentDesk::kSlotPoints[0]);
    EXPECT_EQ(desk.ChallengesLeft("demo"), TournamentDesk::kStartLeft - 1);
    Fight(2, 0); // lost: the challenge is used, nothing is won
    // 45 is the start score plus the points of slot 0, the same as before the lost fight.
    EXPECT_EQ(desk.Score("demo"), 45u);
    Fight(3, 9); // the promotion fight reaches the up-level score
    // The rise also clears the score: the new group starts from 0, and points beyond the limit are
    // not carried over.
    EXPECT_EQ(desk.Group("demo"), 1u);
    EXPECT_EQ(desk.Score("demo"), 0u);
    const auto refreshed = desk.Refresh("demo");
    EXPECT_EQ(Opcodes(refreshed), (std::vector<int>{0x712, 0x711}));
}

TEST_F(TournamentDeskTest, AWonStageTwoFightSwapsThePlacesAndSaysSo) {
    // This desk gets a function that names the lord for a user, so the group can list him under id
    // 10002, which the checks below look for.
    TournamentDesk groups{battles, [](const std::string&) {
                              return TournamentDesk::Lord{10002, "DemoLord"};
                          }};
    groups.SetStage(2);
    const auto info = As<PB::S_GlobalPVP_Stage2Info_0x720>(groups.Info("demo").front());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->group(), TournamentDesk::kOwnGroup);
    EXPECT_EQ(info->challenge(), TournamentDesk::kStartLeft | (TournamentDesk::kChallenges << 16));
    PB::C_GlobalPVP_Stage2Group_0x721 ask;
    ask.stage = 1;
    ask.group = TournamentDesk::kOwnGroup;
    const auto group =
        As<PB::S_GlobalPVP_Stage2Group_0x721>(groups.Stage2Group("demo", PB::Encode(ask)).front());
    // The size is asserted first because the checks below index the list at the lord's own place.
    ASSERT_EQ(group->players.size(), TournamentDesk::kGroupPlayers);
    EXPECT_EQ(group->players[TournamentDesk::kOwnPlace].userId, 10002u);
    EXPECT_EQ(group->players[TournamentDesk::kOwnPlace].name(), "DemoLord");
    EXPECT_FALSE(group->players[0].heroes.empty());
    // A group that is not the lord's own must not list him, or he would stand in two groups at
    // once.
    ask.group = 3;
    const auto other =
        As<PB::S_GlobalPVP_Stage2Group_0x721>(groups.Stage2Group("demo", PB::Encode(ask)).front());
    for (const PB::CommonPlayerInfo& player : other->players) EXPECT_NE(player.userId, 10002u);

    // The fixture's helper fights on its own desk and expects the stage-1 course, so this one
    // drives the stage-2 desk and returns the end's replies unchecked.
    const auto fight = [&](std::uint32_t slot, std::uint32_t result) {
        PB::C_GlobalPVP_Battle_0x703 challenge;
        challenge.index = slot;
        const auto battle =
            As<PB::S_Battle_Request_0x210>(groups.Battle("demo", PB::Encode(challenge)).at(1));
        PB::C_Battle_End_0x211 end;
        end.battleNum = battle->battleNum;
        end.result = result;
        return groups.BattleEnded("demo", PB::Encode(end));
    };
    EXPECT_EQ(Opcodes(fight(5, 0)), std::vector<int>{0x720}) << "a lost fight swaps nothing";
    // The same place is attacked again after the loss, so the swap can come only from the changed
    // result.
    const std::vector<Reply> won = fight(5, 5);
    ASSERT_EQ(Opcodes(won), (std::vector<int>{0x722, 0x720}));
    const auto change = As<PB::S_GlobalPVP_Stage2RankChange_0x722>(won.front());
    // The first number is the place attacked and the second the place the lord came from; after
    // the swap he stands in place 5 of the group order.
    EXPECT_EQ(change->player1, 5u);
    EXPECT_EQ(change->player2, TournamentDesk::kOwnPlace);
    EXPECT_EQ(groups.GroupOrder("demo")[5], 10002u);
    // The mask drops the maximum from the high half. Two challenges are gone because the lost
    // fight used one as well as the won one.
    EXPECT_EQ(As<PB::S_GlobalPVP_Stage2Info_0x720>(won.back())->challenge() & 0xFFFF,
              TournamentDesk::kStartLeft - 2);
}

TEST_F(TournamentDeskTest, ALordStandsInTheStageHisLevelFoughtHimToUnlessAStageIsSet) {
    // One row of the table: an empty `set` leaves the stage to the level, while a value is set on
    // the desk and must win over it.
    struct Case {
        std::uint32_t level;
        std::optional<std::uint32_t> set;
        std::uint32_t stage;
    };
    // The rows stand on both sides of the finalist level: one below it gives stage 1, the level
    // itself already gives stage 3. The last two show that a set stage overrides the level both
    // downwards and upwards.
    const Case cases[] = {
        {1, std::nullopt, 1},
        {TournamentDesk::kFinalistLevel - 1, std::nullopt, 1},
        {TournamentDesk::kFinalistLevel, std::nullopt, 3},
        {60, std::nullopt, 3},
        {TournamentDesk::kFinalistLevel, 2, 2},
        {1, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Each row gets a new desk, so a stage set for one cannot reach the next. The function
        // holds the row by reference, which is sound because the desk ends with its turn of the
        // loop.
        TournamentDesk byLevel{battles, [&c](const std::string&) {
                                   return TournamentDesk::Lord{10002, "DemoLord", c.level};
                               }};
        if (c.set) byLevel.SetStage(*c.set);
        EXPECT_EQ(As<PB::S_GlobalPVP_Status_0x700>(byLevel.Status("demo").front())->stage(), c.stage);
        // The information opcode follows the stage: 0x730 for 3, 0x720 for 2 and 0x710 otherwise.
        const int info = c.stage == 3 ? 0x730 : c.stage == 2 ? 0x720 : 0x710;
        EXPECT_EQ(Opcodes(byLevel.Info("demo")), std::vector<int>{info});
    }
}

TEST_F(TournamentDeskTest, TheFinalListsEightFinalistsAndItsRoundsLastAttackOpensRoundTwo) {
    // No stage is set here: the finalist level alone puts the lord in the final. The name is
    // allowed because `final` is a keyword only in certain places.
    TournamentDesk final{battles, [](const std::string&) {
                             return TournamentDesk::Lord{10002, "DemoLord", TournamentDesk::kFinalistLevel};
                         }};
    const auto info = As<PB::S_GlobalPVP_Stage3Info_0x730>(final.Info("demo").front());
    ASSERT_TRUE(info);
    ASSERT_EQ(info->players.size(), TournamentDesk::kFinalists);
    EXPECT_EQ(info->scores.size(), TournamentDesk::kFinalists);
    EXPECT_EQ(info->players[TournamentDesk::kOwnFinalPlace].userId, 10002u);
    EXPECT_EQ(info->stage(), TournamentDesk::kFinalRound);
    EXPECT_EQ(info->attackcount(), TournamentDesk::kStartAttacks);

    // Each attack of the round brings its result; the round's last one opens round 2.
    for (std::uint32_t left = TournamentDesk::kStartAttacks; left > 0; --left) {
        SCOPED_TRACE("attacks left " + std::to_string(left));
        PB::C_GlobalPVP_Battle_0x703 attack;
        attack.index = 4;
        const auto battle = As<PB::S_Battle_Request_0x210>(final.Battle("demo", PB::Encode(attack)).at(1));
        EXPECT_EQ(battle->battleSys, TournamentDesk::kBattleType);
        PB::C_Battle_End_0x211 end;
        end.battleNum = battle->battleNum;
        end.result = 5;
        const std::vector<Reply> ended = final.BattleEnded("demo", PB::Encode(end));
        ASSERT_EQ(Opcodes(ended), (std::vector<int>{0x733, 0x730}));
        const auto result = As<PB::S_GlobalPVP_Stage3Result_0x733>(ended.front());
        EXPECT_EQ(result->stage, TournamentDesk::kFinalRound);
        EXPECT_TRUE(result->win);
        const auto after = As<PB::S_GlobalPVP_Stage3Info_0x730>(ended.back());
        // The turn with one attack left closes the round: the round number rises by one and the
        // count starts again at the full number. If a round began with 2 attacks, the expected
        // counts would be 1 and then the full number.
        EXPECT_EQ(after->stage(), left == 1 ? TournamentDesk::kFinalRound + 1 : TournamentDesk::kFinalRound);
        EXPECT_EQ(after->attackcount(), left == 1 ? TournamentDesk::kAttacks : left - 1);
    }

    const auto reports = As<PB::S_GlobalPVP_Stage3Report_0x732>(final.Stage3Reports("demo").front());
    ASSERT_EQ(reports->attacker.size(), 2u);
    ASSERT_EQ(reports->defender.size(), 2u);
    // Above the low 20 bits stands the round shifted left by one, with the win in the lowest bit.
    // Round 1, won, is (1 << 1) | 1 = 3; the same round lost would be 2, and round 2 won would be
    // 5.
    EXPECT_EQ((reports->attacker[0].info >> 20) & 0xFFFFFFFFu, (1u << 1) | 1u) << "round 1, won";
}

} // namespace
} // namespace Vek::DevServer
