// The development game server's race cycle: betting with a reminder at login, the bet
// that uses the player's last bet closing the betting (Matching), the race detail asked
// for while it runs ending it (End), and bets refused once the betting has closed.

#include "tests/e2e/road/DeskReplies.h"
#include "tools/devserver/game/RaceDesk.h"

#include "proto/C_Race_Bet_0x643.h"
#include "proto/Codec.h"
#include "proto/S_Race_Bet_0x643.h"
#include "proto/S_Race_Detail_0x641.h"
#include "proto/S_Race_Info_0x640.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// The tests call the race desk directly, with no client and no connection, and read its replies in
// order, first their opcodes and then their contents. This helper encodes a bet as the bytes the
// desk takes, with the lane as the one thing that varies. The desk keeps a phase for each player
// name, so the order of calls matters: every call meets the phase the earlier ones left.
Bytes RaceBet(std::uint32_t lane) {
    PB::C_Race_Bet_0x643 bet;
    bet.lane = lane;
    bet.type = 0;
    return PB::Encode(bet);
}

TEST(RaceDeskTest, TheLastBetClosesTheBettingAndTheRaceAskedForWhileItRunsEndsIt) {
    RaceDesk desk;
    const std::vector<Reply> login = desk.LoginReplies("demo");
    EXPECT_EQ(Opcodes(login), (std::vector<int>{0x26, 0x640, 0x9C8, 0x645})) << "a reminder while betting";
    EXPECT_EQ(As<PB::S_Race_Info_0x640>(login[1])->status, RaceDesk::kBetting);

    EXPECT_EQ(desk.RaceDetail("demo").size(), 1u) << "while betting, the race alone";
    // The first two bets bring one reply each. The third, on lane 2, also brings the race's new
    // status.
    EXPECT_EQ(desk.Bet("demo", RaceBet(0)).size(), 1u);
    EXPECT_EQ(desk.Bet("demo", RaceBet(1)).size(), 1u);
    const std::vector<Reply> last = desk.Bet("demo", RaceBet(2));
    ASSERT_EQ(Opcodes(last), (std::vector<int>{0x643, 0x640}));
    EXPECT_EQ(As<PB::S_Race_Bet_0x643>(last[0])->result, 0u);
    EXPECT_EQ(As<PB::S_Race_Info_0x640>(last[1])->status, RaceDesk::kMatching);
    // A fourth bet still gets an answer, but one whose result says that the betting is closed.
    EXPECT_EQ(As<PB::S_Race_Bet_0x643>(desk.Bet("demo", RaceBet(3)).front())->result, RaceDesk::kBetClosed);
    EXPECT_EQ(desk.Phase("other"), RaceDesk::kBetting) << "each player's race is their own";

    const std::vector<Reply> race = desk.RaceDetail("demo");
    // Both replies are read by index below, so a different list stops the test here.
    ASSERT_EQ(Opcodes(race), (std::vector<int>{0x641, 0x640}));
    const auto detail = As<PB::S_Race_Detail_0x641>(race[0]);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->horses.size(), 6u);
    // The ranks hold each number from 0 to 5 once, one for each of the six horses.
    EXPECT_EQ(detail->ranks, (std::vector<std::uint32_t>{1, 3, 0, 5, 2, 4}));
    EXPECT_EQ(As<PB::S_Race_Info_0x640>(race[1])->status, RaceDesk::kEnded);
    EXPECT_EQ(desk.RaceDetail("demo").size(), 1u) << "a replay changes no phase";
    EXPECT_EQ(As<PB::S_Race_Info_0x640>(desk.LoginReplies("demo")[1])->status, RaceDesk::kEnded);
}

TEST(RaceDeskTest, ARaceSetToItsEndLogsInDecidedAndReplaysItsResult) {
    RaceDesk desk;
    // Setting the phase skips the bets, so the replay must work for a player who placed none.
    desk.SetPhase("demo", RaceDesk::kEnded);
    const std::vector<Reply> login = desk.LoginReplies("demo");
    EXPECT_EQ(Opcodes(login), (std::vector<int>{0x26, 0x640, 0x9C8})) << "no reminder once run";
    EXPECT_EQ(As<PB::S_Race_Info_0x640>(login[1])->status, RaceDesk::kEnded);
    const std::vector<Reply> replay = desk.RaceDetail("demo");
    ASSERT_EQ(Opcodes(replay), std::vector<int>{0x641}) << "the replay changes no phase";
    EXPECT_EQ(As<PB::S_Race_Detail_0x641>(replay[0])->ranks.size(), 6u);
    EXPECT_EQ(As<PB::S_Race_Bet_0x643>(desk.Bet("demo", RaceBet(0)).front())->result, RaceDesk::kBetClosed);
    EXPECT_EQ(desk.Phase("other"), RaceDesk::kBetting);
}

} // namespace
} // namespace Vek::DevServer
