// The development game server's snatch mode: the record's version is named once and then
// answered with 0, a challenge hands out a type-5 battle whose won end brings the awards
// and the next level, and a story squad is kept as sent.

#include "tests/e2e/road/DeskReplies.h"
#include "tools/devserver/game/SnatchDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Nsnatch_Info_0x554.h"
#include "proto/C_Snatch_Request_0x552.h"
#include "proto/C_Story_Squad_0xA43.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Nsnatch_RequestRes_0x556.h"
#include "proto/S_Nsnatch_Res_0x554.h"
#include "proto/S_Nsnatch_Reward_0x557.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// The same request is sent three times to one desk: holding no version, holding the current one,
// and unreadable.
TEST(SnatchDeskTest, TheVersionIsNamedUntilTheClientHoldsIt) {
    BattleDesk battles;
    SnatchDesk desk(battles);
    PB::C_Nsnatch_Info_0x554 info;
    info.heroVer = 0;
    const std::vector<Reply> first = desk.Info("demo", PB::Encode(info));
    ASSERT_EQ(first.size(), 1u);
    const auto record = As<PB::S_Nsnatch_Res_0x554>(first.front());
    ASSERT_TRUE(record && record->snatchInfos);
    EXPECT_EQ(record->heroVer, SnatchDesk::kVersion);
    EXPECT_TRUE(record->snatchInfos->isNpc);
    info.heroVer = SnatchDesk::kVersion;
    // Sending back the version just received must give 0, which tells the client that the record
    // it holds still stands.
    EXPECT_EQ(As<PB::S_Nsnatch_Res_0x554>(desk.Info("demo", PB::Encode(info)).front())->heroVer, 0u);
    // An unreadable request gets no reply at all, not even a refusal.
    EXPECT_TRUE(desk.Info("demo", Bytes{0xFF}).empty()) << "a request that does not decode";
}

TEST(SnatchDeskTest, AWonChallengeBringsTheAwardsAndTheNextLevel) {
    BattleDesk battles;
    SnatchDesk desk(battles);
    PB::C_Snatch_Request_0x552 challenge;
    challenge.para = 0;
    const std::vector<Reply> replies = desk.Challenge("demo", PB::Encode(challenge));
    // The order is part of the contract: 0x552, then 0x556, then the battle's 0x210. The battle is
    // read first below only because 0x556 must carry the same battle number.
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[0].opcode, 0x552);
    const auto battle = As<PB::S_Battle_Request_0x210>(replies[2]);
    ASSERT_TRUE(battle);
    const auto taken = As<PB::S_Nsnatch_RequestRes_0x556>(replies[1]);
    ASSERT_TRUE(taken) << "the answer the client's snatch follows";
    EXPECT_EQ(taken->result, 0u);
    EXPECT_EQ(taken->battleNum, battle->battleNum);
    EXPECT_EQ(battle->battleSys, SnatchDesk::kBattleType);
    PB::C_Battle_End_0x211 end;
    // One past the number handed out is a battle this desk never started. The result is the same
    // 13 in both ends, so the number alone decides. The unknown end must also leave the real
    // battle open, since its reward is still expected afterwards.
    end.battleNum = battle->battleNum + 1;
    end.result = 13;
    EXPECT_TRUE(desk.BattleEnded("demo", PB::Encode(end)).empty()) << "not a snatch battle";
    end.battleNum = battle->battleNum;
    const std::vector<Reply> reward = desk.BattleEnded("demo", PB::Encode(end));
    ASSERT_EQ(reward.size(), 1u);
    const auto awards = As<PB::S_Nsnatch_Reward_0x557>(reward.front());
    ASSERT_TRUE(awards && awards->info);
    // The demo starts at level 0, so the first win brings 1. The reply and the desk's own record,
    // read through Level below, must agree.
    EXPECT_EQ(awards->level, 1u);
    EXPECT_EQ(awards->items.size(), 2u);
    EXPECT_EQ(desk.Level("demo"), 1u);

    PB::C_Story_Squad_0xA43 squad;
    squad.mapId = 1;
    squad.squads = 28867;
    // The squad is acknowledged with one reply, then read back from the desk to show the number
    // was stored unchanged.
    ASSERT_EQ(desk.StorySquad("demo", PB::Encode(squad)).size(), 1u);
    EXPECT_EQ(desk.Squad("demo"), 28867u);
}

} // namespace
} // namespace Vek::DevServer
