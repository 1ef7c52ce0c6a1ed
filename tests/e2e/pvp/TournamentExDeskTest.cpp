// The development game server's second tournament: the pushed status words and the one a
// login hears by the lord's level, the own
// sub-group with the lord in it, an attack's type-30 battle whose one end updates the
// sub-group, the recorded bets and flowers, and the fixed lists.

#include "tests/e2e/road/DeskReplies.h"
#include "tools/devserver/game/TournamentExDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Globalpvpex_AddSupport_0x752.h"
#include "proto/C_Globalpvpex_Attack_0x748.h"
#include "proto/C_Globalpvpex_SubGroupInfo_0x746.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Globalpvpex_History_0x755.h"
#include "proto/S_Globalpvpex_SubGroupInfo_0x746.h"
#include "proto/S_Globalpvpex_SupportList_0x752.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;
// The id the fixture's lookup hands out. The tests search brackets and sub-groups for it to tell
// the lord from the other players.
constexpr std::uint32_t kExLord = 5001;

// Calls the desk directly with encoded messages and decodes its replies, with no client or network
// between. The desk keeps fights, scores and support from call to call, so the order of calls
// inside a test matters, while a new fixture gives the next test an empty record.
class TournamentExDeskTest : public ::testing::Test {
protected:
    // Must stay above desk: members are built in declaration order, and desk takes battles in its
    // constructor.
    BattleDesk battles;
    // The lookup ignores the user name and leaves the level at its default; the login test builds
    // its own desks where the level counts.
    TournamentExDesk desk{battles, [](const std::string&) {
                              return TournamentExDesk::Lord{kExLord, "Demo"};
                          }};
};

TEST_F(TournamentExDeskTest, TheStatusCarriesStageRoundTermAndTheOwnSubGroup) {
    const PB::S_Globalpvpex_Status_0x740 status = TournamentExDesk::Status(0x0101, 3);
    EXPECT_EQ(status.stage, 0x0101u);
    EXPECT_EQ(status.groupId(), TournamentExDesk::kOwnGroupWord);
    EXPECT_EQ(status.period(), 3u);
    EXPECT_TRUE(status.perticipate());
    // The places count from one, so {2, 10} puts the lord at indexes 1 and 9. Index 3 was not
    // asked for and must hold someone else.
    const PB::S_Globalpvpex_Stage2Info_0x745 bracket = TournamentExDesk::FinalBracket(kExLord, {2, 10});
    ASSERT_EQ(bracket.playerIds.size(), 15u);
    EXPECT_EQ(bracket.playerIds[1], kExLord);
    EXPECT_EQ(bracket.playerIds[9], kExLord);
    EXPECT_NE(bracket.playerIds[3], kExLord);
}

TEST_F(TournamentExDeskTest, ALoginHearsStageOneRoundOneInTheBattlePhaseFromTheBattlingLevelOn) {
    // Tests both sides of the threshold: one level below kBattlingLevel is still betting, and the
    // level itself already battles. Level 1 stands for a new lord.
    for (const auto& [level, battling] :
         std::vector<std::pair<std::uint32_t, bool>>{{1, false},
                                                     {TournamentExDesk::kBattlingLevel - 1, false},
                                                     {TournamentExDesk::kBattlingLevel, true}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The level is copied into the lookup, so the desk does not depend on the loop's binding.
        const TournamentExDesk byLevel{battles, [lordLevel = level](const std::string&) {
                                           return TournamentExDesk::Lord{kExLord, "Demo", lordLevel};
                                       }};
        const auto status = As<PB::S_Globalpvpex_Status_0x740>(byLevel.LoginStatus("demo"));
        ASSERT_TRUE(status);
        EXPECT_EQ(status->stage, TournamentExDesk::kStageWord);
        EXPECT_EQ(status->period(), TournamentExDesk::kTerm);
        EXPECT_EQ(status->groupId(), TournamentExDesk::kOwnGroupWord);
        EXPECT_EQ(status->battlestatus(), battling);
    }
}

TEST_F(TournamentExDeskTest, AnAttackIsAType30BattleWhoseOneEndUpdatesTheSubGroup) {
    PB::C_Globalpvpex_SubGroupInfo_0x746 look;
    look.groupId = TournamentExDesk::kOwnGroupWord;
    // The full list is read before the attack to learn a valid target; at(0) throws on an empty
    // answer instead of reading past the end.
    const auto full = As<PB::S_Globalpvpex_SubGroupInfo_0x746>(desk.SubGroup("demo", PB::Encode(look)).at(0));
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->isInit);
    // Fatal because the lines below index players up to 2.
    ASSERT_EQ(full->players.size(), TournamentExDesk::kPlayers);
    EXPECT_EQ(full->players[0].userId, kExLord);
    EXPECT_EQ(full->players[0].params3(), 0u) << "the lord cannot attack himself";
    const std::uint32_t target = full->players[2].userId;
    // Here params3 is 1 for a player who can be attacked; after the win the same entry must read
    // 0.
    EXPECT_EQ(full->players[2].params3(), 1u);
    EXPECT_FALSE(full->players[2].heroes.empty());

    PB::C_Globalpvpex_Attack_0x748 attack;
    attack.targetId = target;
    const std::vector<Reply> replies = desk.Attack("demo", PB::Encode(attack));
    // Checks the order as well as the opcodes: the attack's answer comes first, then the battle,
    // which is read from index 1.
    ASSERT_EQ(Opcodes(replies), (std::vector<int>{0x748, 0x210}));
    const auto battle = As<PB::S_Battle_Request_0x210>(replies[1]);
    EXPECT_EQ(battle->battleSys, TournamentExDesk::kBattleType);
    PB::C_Battle_End_0x211 end;
    // The number ties the end to the fight just started; result 1 reports a win, which earns
    // kWinPoints.
    end.battleNum = battle->battleNum;
    end.result = 1;
    const std::vector<Reply> ended = desk.BattleEnded("demo", PB::Encode(end));
    // The same end is sent twice before the score is read. Had the repeat counted, Score below
    // would be twice kWinPoints.
    EXPECT_TRUE(desk.BattleEnded("demo", PB::Encode(end)).empty()) << "one end per fight";
    ASSERT_EQ(Opcodes(ended), std::vector<int>{0x746});
    const auto update = As<PB::S_Globalpvpex_SubGroupInfo_0x746>(ended[0]);
    // False marks an update to a list already held, unlike the first answer, yet the players keep
    // their indexes.
    EXPECT_FALSE(update->isInit);
    EXPECT_EQ(update->players[2].params3(), 0u) << "the beaten target";
    EXPECT_EQ(update->players[0].params2(), TournamentExDesk::kWinPoints);
    EXPECT_EQ(desk.Score("demo", kExLord), TournamentExDesk::kWinPoints);
}

TEST_F(TournamentExDeskTest, BetsAndFlowersAreRecordedAndTheHallHoldsTwoTerms) {
    PB::C_Globalpvpex_AddSupport_0x752 bet;
    bet.targetId = 40511;
    bet.type = 0;
    // This reply is not read: the second one must carry both lists, which proves that the bet was
    // kept when the flower came.
    desk.AddSupport("demo", PB::Encode(bet));
    bet.type = 1;
    const auto lists =
        As<PB::S_Globalpvpex_SupportList_0x752>(desk.AddSupport("demo", PB::Encode(bet)).at(0));
    EXPECT_EQ(lists->result(), TournamentExDesk::kSupportBoth);
    EXPECT_EQ(lists->supportList, std::vector<std::uint32_t>{40511});
    EXPECT_EQ(lists->flowerList, std::vector<std::uint32_t>{40511});
    // Entering again returns the recorded bet, so support outlives the reply that confirmed it.
    const auto entered = As<PB::S_Globalpvpex_SupportList_0x752>(desk.Enter("demo").at(0));
    EXPECT_EQ(entered->supportList, std::vector<std::uint32_t>{40511});
    const auto hall = As<PB::S_Globalpvpex_History_0x755>(desk.History().at(0));
    // Eight entries over two terms make four a term.
    EXPECT_EQ(hall->list.size(), 8u);
}

} // namespace
} // namespace Vek::DevServer
