// The triones ladder as a player meets it: the home city's triones option opens the tier
// list, which asks for the ladder's state; the open tiers show their progress, the
// closed one opens tomorrow, and the tries left stand below. On a tier's map each boss
// stands as its hero (the first one Yun) among its troop of soldiers (Yun's archers), and
// the boss window shows the boss's card picture with the edges its card row fades.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/TrionesDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// The closed tier's text depends on the day (Sunday's closed tiers open later, not
// tomorrow), so the server's clock stands on a Wednesday noon of the server's zone.
class TrionesRoadTest : public DemoRoadTest {
protected:
    // Walks the client through the triones ladder on a server whose clock stands still at a known
    // weekday: the tier list, one boss fight and one sweep of a tier. SetUp lets the base fixture
    // set itself up, then sets the game peer's time, and this happens before a test starts its
    // client, so the first state the client asks for already belongs to that day. The tests share
    // the way in, through structure 14 and option 185 of the home city, and each ends by checking
    // the exit code, one message count and its pictures.
    void SetUp() override {
        DemoRoadTest::SetUp();
        peers.game.SetNow(kWednesdayNoon);
    }

    // Seconds since the Unix epoch: 20817 whole days plus 14400 seconds, which is noon in a zone
    // eight hours ahead of UTC. Day 0 was a Thursday and 20817 leaves 6 when divided by 7, which
    // gives the Wednesday. Another value must also fall on a day whose closed tier opens on the
    // next one, or the label 明日开启 in the tier list test no longer matches.
    static constexpr std::uint32_t kWednesdayNoon = 1798603200; // 2026-12-30 04:00 UTC
};

// Reads an untouched ladder: no boss of the first tier beaten out of 5, and all 5 tries left. The
// two fives are separate numbers, one the tier's length and the other the day's tries.
TEST_F(TrionesRoadTest, TheTierListShowsTheLaddersState) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/triones-tiers.png";
    std::filesystem::remove(shot);
    // card0 stands for an open tier and card2 for a closed one, so both kinds of card are covered
    // by one opening of the list. The labels are compared as whole texts, punctuation included.
    const std::string script =
        WriteScript("triones",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click ImperialCity/Map/StructureContainer/14/Image\n"
                    "click ImperialCity/OptionView/Cells/185\n"
                    "expect-text TrionesTier/itemContain/card0/passObj/passLabel 试炼进度:0/5\n"
                    "expect-text TrionesTier/itemContain/card2/closeObj/closeLabel 明日开启\n"
                    "expect-text TrionesTier/timelabel 剩余次数：5\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "triones");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The script opens the list a single time, so a second request would mean that the client asks
    // again while the window is merely shown.
    EXPECT_EQ(peers.game.Count(0x1D0), 1u) << "the ladder's state was asked once";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(TrionesRoadTest, TheFirstBossOfATierIsFoughtAndTheNextOneSelected) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/triones-map.png";
    const std::string bossShot = kHere + "/triones-boss.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(bossShot);
    // The common start of the map's widget paths. It ends in a slash because the steps append
    // names straight to it, as in unit0/select, and the bare unit0 is the one that is clicked.
    const std::string units = "TrionesView/container/TrionesMap0/mapwidget/";
    // What the map shows is checked before unit0 is clicked, while the boss window is not yet
    // open. The first boss has its selection mark and the second has no title, which together show
    // that the ladder stands at its start. The boss window is then pictured before btnNormal, as
    // the battle takes over the screen. Closing the result and seeing BattleUI/Wave gone makes
    // sure the client has left the battle before the script ends.
    const std::string script = WriteScript("triones-map",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/14/Image\n"
                                           "click ImperialCity/OptionView/Cells/185\n"
                                           "click TrionesTier/itemContain/card0/enter\n"
                                           // The first boss is the next one; the bosses ahead show no title.
                                           "expect-shown " +
                                               units +
                                               "unit0/select\n"
                                               "expect-gone " +
                                               units +
                                               "unit1/titleBack\n"
                                               "expect-sprite " +
                                               units +
                                               "unit0/hero hero_201_stand_0\n"
                                               "expect-sprite " +
                                               units +
                                               "unit0/soldiers/2 archer_stand_0\n"
                                               "expect-text TrionesView/timesLabel 剩余次数：5\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click " +
                                               units +
                                               "unit0\n"
                                               "expect-text TrionesStep/descLabel The star's first guard.\n"
                                               "expect-shown TrionesStep/dark\n"
                                               "expect-sprite TrionesStep/texture Hero_FullBody_hero_201\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               bossShot +
                                               "\n"
                                               "click TrionesStep/btnNormal\n"
                                               "expect-shown BattleUI/Wave\n"
                                               "expect-shown BattleResult/Close\n"
                                               "click BattleResult/Close\n"
                                               "expect-gone BattleUI/Wave\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "triones-map");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // One click on btnNormal must send one message, and the script fights only once.
    EXPECT_EQ(peers.game.Count(0x1D1), 1u) << run.output;
    const auto end = peers.game.Battles().LastEnd("demo");
    // Fatal, because the next line reads through end, which is empty when the server has no
    // finished battle for this user.
    ASSERT_TRUE(end) << run.output;
    EXPECT_TRUE(end->requested);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(bossShot), 0u);
}

// The effect's widget TrionesView/pa is expected gone before the sweep and shown after it, so the
// test proves that the sweep brought it up and not that it was there from the start.
TEST_F(TrionesRoadTest, ASweptTierPlaysItsCompletionEffect) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/triones-passed.png";
    std::filesystem::remove(shot);
    // The effect is looked for while the reward list is still open, as it starts with the sweep's
    // result. The list is then confirmed and seen gone before the picture, so that the effect is
    // not hidden behind it.
    const std::string script = WriteScript("triones-sweep",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/14/Image\n"
                                           "click ImperialCity/OptionView/Cells/185\n"
                                           "click TrionesTier/itemContain/card0/enter\n"
                                           "expect-gone TrionesView/pa\n"
                                           "click TrionesView/btnWipeAll\n"
                                           "expect-shown TrialRewardList/btnConfirm\n"
                                           "expect-shown TrionesView/pa\n"
                                           "click TrialRewardList/btnConfirm\n"
                                           "expect-gone TrialRewardList/btnConfirm\n"
                                           "wait 0.2\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "triones-sweep");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // btnWipeAll sweeps the tier with one message, not with one for each boss.
    EXPECT_EQ(peers.game.Count(0x1D4), 1u) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
