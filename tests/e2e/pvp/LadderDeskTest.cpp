// The development game server's arena and nobility desks: a won challenge ends with
// its item word and swaps the ranks, a lost one costs a challenge; the stored rank
// version is answered without players; a computer holder's house fights type 3 and a
// player's house type 4, and only the nobility leaderboards are the nobility desk's.

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Contest_Challenge_0x411.h"
#include "proto/C_Contest_Rank_0x415.h"
#include "proto/C_Leadboard_Req_0x600.h"
#include "proto/C_Nobility_Attack_0x402.h"
#include "proto/C_Nobility_List_0x401.h"
#include "proto/Codec.h"
#include "proto/S_Battle_End_0x211.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Contest_Info_0x410.h"
#include "proto/S_Contest_Rank_0x415.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "proto/S_Nobility_AttackResult_0x403.h"
#include "tests/e2e/road/DeskReplies.h"
#include "tools/devserver/game/ArenaDesk.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/NobilityDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// The battle request among the replies, or none.
std::unique_ptr<PB::S_Battle_Request_0x210> BattleOf(const std::vector<Reply>& replies) {
    // The replies are scanned in order and the first battle request is decoded. Without one the
    // result is null, so the tests assert on the pointer before they read the battle number from
    // it.
    for (const Reply& reply : replies)
        if (reply.opcode == 0x210) return As<PB::S_Battle_Request_0x210>(reply);
    return nullptr;
}

Bytes End(std::uint32_t battleNum, std::uint32_t result) {
    // The same body serves the battle desk, the arena desk and the nobility desk. These tests pass
    // 13 for a won battle and 0 for a lost one.
    PB::C_Battle_End_0x211 end;
    end.battleNum = battleNum;
    end.result = result;
    return PB::Encode(end);
}

TEST(LadderDeskTest, AWonChallengeCarriesItsItemAndSwapsTheRanks) {
    // Declared before the desk that is built on it, so it is destroyed after that desk. The other
    // tests keep this order too.
    BattleDesk battles;
    ArenaDesk desk(battles);
    const auto info = As<PB::S_Contest_Info_0x410>(desk.Info("demo").front());
    ASSERT_TRUE(info);
    ASSERT_GE(info->players.size(), 2u);
    EXPECT_TRUE(info->players[0].name().empty()) << "the first place is vacant";
    PB::C_Contest_Challenge_0x411 challenge;
    challenge.playerId = info->players[1].userId;
    const auto battle = BattleOf(desk.Challenge("demo", PB::Encode(challenge)));
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->battleSys, ArenaDesk::kBattleType);
    // The encoded end is kept because two desks take it: the battle desk answers with the item
    // list, then the arena desk gets the same bytes and moves the rank.
    const Bytes won = End(battle->battleNum, 13);
    const auto end = As<PB::S_Battle_End_0x211>(battles.End("demo", won).front());
    ASSERT_TRUE(end);
    EXPECT_EQ(end->items, (std::vector<std::uint64_t>{ArenaDesk::kWinItem}));
    const std::vector<Reply> after = desk.BattleEnded("demo", won);
    ASSERT_EQ(after.size(), 2u) << "the new report, then the info";
    EXPECT_EQ(desk.RankOf("demo"), 102u);

    challenge.playerId = info->players[2].userId;
    const auto second = BattleOf(desk.Challenge("demo", PB::Encode(challenge)));
    ASSERT_TRUE(second);
    EXPECT_TRUE(
        As<PB::S_Battle_End_0x211>(battles.End("demo", End(second->battleNum, 0)).front())->items.empty());
    // The info is read as the last reply, since it follows the report when there is one. The rank
    // must still be the 102 that the won challenge brought.
    const auto lost =
        As<PB::S_Contest_Info_0x410>(desk.BattleEnded("demo", End(second->battleNum, 0)).back());
    EXPECT_EQ(lost->count, 4u);
    EXPECT_EQ(desk.RankOf("demo"), 102u);
}

TEST(LadderDeskTest, TheStoredRankVersionIsAnsweredWithoutPlayers) {
    BattleDesk battles;
    ArenaDesk desk(battles);
    PB::C_Contest_Rank_0x415 request;
    request.lastVer = 0;
    const auto first = As<PB::S_Contest_Rank_0x415>(desk.Rank("demo", PB::Encode(request)).front());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->players.size(), 75u);
    // Sending back the version just received marks the client's list as current, so the second
    // answer carries no players, where version 0 brought all 75.
    request.lastVer = first->ver;
    EXPECT_TRUE(
        As<PB::S_Contest_Rank_0x415>(desk.Rank("demo", PB::Encode(request)).front())->players.empty());
}

TEST(LadderDeskTest, ComputerHousesFightTypeThreeAndPlayersTypeFour) {
    BattleDesk battles;
    NobilityDesk desk(battles);
    // Both houses are fought on one desk by one user, so the second turn starts from the rank won
    // in the first: house 2, then house 20.
    for (const auto& [lord, type] : {std::pair<std::uint32_t, std::uint32_t>{2, 3}, {20, 4}}) {
        PB::C_Nobility_List_0x401 list;
        list.lord = lord;
        // The house is opened before the attack because the attack filled in below gives only a
        // position; the lord number is set in this request alone.
        ASSERT_EQ(desk.List("demo", 0, PB::Encode(list)).size(), 1u);
        PB::C_Nobility_Attack_0x402 attack;
        attack.position = 0;
        const auto battle = BattleOf(desk.Attack("demo", PB::Encode(attack)));
        ASSERT_TRUE(battle) << lord;
        EXPECT_EQ(battle->battleSys, type) << lord;
        const std::vector<Reply> result = desk.BattleEnded("demo", End(battle->battleNum, 13));
        ASSERT_FALSE(result.empty());
        EXPECT_EQ(As<PB::S_Nobility_AttackResult_0x403>(result.front())->newLord(), lord);
        // Runs between the two attacks, so that the second house is attacked on the same desk
        // straight after the first.
        desk.ResetCD("demo");
    }
    // The last house won is the one that counts: 20 has replaced 2.
    EXPECT_EQ(desk.LordOf("demo"), 20u);
}

TEST(LadderDeskTest, OnlyTheCountriesNobilityBoardsAreAnswered) {
    BattleDesk battles;
    NobilityDesk desk(battles);
    PB::C_Leadboard_Req_0x600 request;
    request.ver = 0;
    request.type = 0x101;
    const std::vector<Reply> board = desk.Rank(PB::Encode(request));
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(As<PB::S_Leadboard_Rank_0x600>(board.front())->type, 0x101u);
    // 0x103 shares the high byte 0x01 with the accepted 0x101 and is still left unanswered, so
    // that byte alone does not make a board the nobility desk's.
    for (std::uint32_t other : {3u, 0x103u, 0x200u}) {
        request.type = other;
        EXPECT_TRUE(desk.Rank(PB::Encode(request)).empty()) << other;
    }
}

} // namespace
} // namespace Vek::DevServer
