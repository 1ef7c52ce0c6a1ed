// The development game server's side of battles: requests get new numbers, a reported end
// is answered with the server's end of the same number, and the result is kept with
// whether the number was requested; a shared replay is posted to every client.

#include "tools/devserver/game/BattleDesk.h"

#include "proto/C_Battle_End_0x211.h"
#include "proto/C_Battle_ReplayLoad_0x213.h"
#include "proto/C_Battle_ReplaySave_0x212.h"
#include "proto/C_Battle_ReplayShare_0x215.h"
#include "proto/Codec.h"
#include "proto/S_Battle_End_0x211.h"
#include "proto/S_Battle_ReplayLoad_0x212.h"
#include "proto/S_System_SysMsg_0x41.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Feeds encoded client messages straight into a BattleDesk and checks both the replies it returns
// and the records it keeps, with no client or connection involved. The desk's state builds up from
// call to call, so order carries meaning: Request hands out a number that a later End can use up,
// and the replay test saves first because the id it loads by comes back in the end's answer. Each
// test builds its own desk, so no numbers, replays or shares pass between them.
TEST(BattleDeskTest, AnEndIsAnsweredWithTheSameNumberAndKept) {
    BattleDesk desk;
    Core::PB::C_Battle_End_0x211 end;
    end.battleNum = 41;
    end.result = 13;
    const std::vector<Reply> replies = desk.End("demo", Core::PB::Encode(end));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().opcode, 0x211);
    const auto kept = desk.LastEnd("demo");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->battleNum, 41u);
    EXPECT_EQ(kept->result, 13u);
    // A number that was never requested is still answered and kept; only the flag tells it apart.
    EXPECT_FALSE(kept->requested) << "41 was never handed out";
    EXPECT_FALSE(desk.LastEnd("other"));
    EXPECT_TRUE(desk.End("demo", Bytes{0xFF, 0xFF}).empty()) << "a report that does not decode";
}

TEST(BattleDeskTest, AnEndOfARequestedNumberIsMarkedOnceAndOnlyForItsUser) {
    BattleDesk desk;
    const Core::PB::S_Battle_Request_0x210 first = desk.Request("demo", 3, {1001}, 125);
    const Core::PB::S_Battle_Request_0x210 second = desk.Request("demo", 3, {}, 7);
    EXPECT_NE(first.battleNum, second.battleNum);
    EXPECT_EQ(first.battleSys, 3u);
    EXPECT_EQ(first.para, std::vector<std::uint32_t>{1001});
    EXPECT_EQ(first.randSeed, 125u);

    Core::PB::C_Battle_End_0x211 end;
    end.battleNum = first.battleNum;
    end.result = 9;
    // The other user's report is kept under that user's name and does not use up the number, so
    // demo's own end below still counts as requested.
    desk.End("other", Core::PB::Encode(end));
    EXPECT_FALSE(desk.LastEnd("other")->requested) << "another user's number";
    desk.End("demo", Core::PB::Encode(end));
    EXPECT_TRUE(desk.LastEnd("demo")->requested);
    // LastEnd gives the newest report, so the repeat replaces the record and its flag turns false.
    desk.End("demo", Core::PB::Encode(end));
    EXPECT_FALSE(desk.LastEnd("demo")->requested) << "a number ends once";
}

TEST(BattleDeskTest, AReplaySaveIsNamedByItsBattlesEndAndServedByItsId) {
    BattleDesk desk;
    Core::PB::C_Battle_ReplaySave_0x212 save;
    save.battleType = 266;
    // This 12 matches the battleNum of the end below, which lets the end's answer name this
    // replay.
    save.battleNumOrTime = 12;
    save.randSeed = 125;
    EXPECT_TRUE(desk.SaveReplay("demo", Core::PB::Encode(save)).empty()) << "a save has no answer";
    Core::PB::C_Battle_End_0x211 end;
    end.battleNum = 12;
    end.result = 13;
    const std::vector<Reply> ended = desk.End("demo", Core::PB::Encode(end));
    ASSERT_EQ(ended.size(), 1u);
    const auto answer = Core::PB::DecodeAs<Core::PB::S_Battle_End_0x211>(ended.front().body);
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->replayIdSpecified());

    Core::PB::C_Battle_ReplayLoad_0x213 load;
    load.replayId = answer->replayId();
    const std::vector<Reply> served = desk.LoadReplay(Core::PB::Encode(load));
    ASSERT_EQ(served.size(), 1u);
    // The load goes out as 0x213 but is answered as 0x212, a number the client's save also uses,
    // so an opcode has meaning only together with its direction.
    EXPECT_EQ(served.front().opcode, 0x212);
    const auto replay = Core::PB::DecodeAs<Core::PB::S_Battle_ReplayLoad_0x212>(served.front().body);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->battleType, 266u);
    EXPECT_EQ(replay->randSeed, 125u);
    load.replayId = 99;
    EXPECT_EQ(desk.LoadReplay(Core::PB::Encode(load)).front().opcode, 0x214) << "an unknown id fails";
}

// The post is the request's system message, its channel in the top byte, with the replay
// id and both names, sent to every client; the share itself is kept.
TEST(BattleDeskTest, ASharedReplayIsPostedToEveryClient) {
    BattleDesk desk;
    Core::PB::C_Battle_ReplayShare_0x215 share;
    share.msgId = 0x01000391;
    share.battleId = 7;
    // The post does not carry these five values: its iParam holds just battleId, 7, while sparam
    // is passed on unchanged.
    share.iparam = {1, 30, 3, 1, 1};
    share.sparam = {"DemoLord", "Rival"};
    const std::vector<Reply> replies = desk.ShareReplay("demo", Core::PB::Encode(share));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().opcode, 0x41);
    // One reply flagged for everyone stands for the whole broadcast, not one reply per client.
    EXPECT_TRUE(replies.front().everyone);
    const auto post = Core::PB::DecodeAs<Core::PB::S_System_SysMsg_0x41>(replies.front().body);
    ASSERT_TRUE(post);
    EXPECT_EQ(post->id, 0x01000391u);
    EXPECT_EQ(post->iParam, (std::vector<std::uint32_t>{7}));
    EXPECT_EQ(post->sParam, (std::vector<std::string>{"DemoLord", "Rival"}));
    ASSERT_EQ(desk.Shares().size(), 1u);
    EXPECT_EQ(desk.Shares().front().user, "demo");
    EXPECT_TRUE(desk.ShareReplay("demo", Bytes{0xFF, 0xFF}).empty()) << "a request that does not decode";
}

} // namespace
} // namespace Vek::DevServer
