// One battle in play, run as a player would meet it: the built client against the
// loopback peers. At play the game server pushes a battle request of a type the
// generic handler shows; the battle screen opens over the home city, the battle is
// fought, its end goes to the server with the request's number and a valid result,
// the server answers, the player closes the result and the client is back in the home city.

#include "../road/ClientRunKit.h"
#include "../road/ShotColours.h"
#include "DemoBattle.h"
#include "engine/render/UIRenderer.h"
#include "proto/S_Battle_Request_0x210.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

// Colours of the demo battle's drawing: the map's ground, a hero tunic of each side (the
// figures' sheets), the HP bars' fills and a hit's flash.
constexpr std::uint32_t kGround = 0x5C7340;
constexpr std::uint32_t kSideABlue = 0x285AC8;
constexpr std::uint32_t kSideBRed = 0xC83228;
constexpr std::uint32_t kBarGreen = 0x21CC21;
constexpr std::uint32_t kBarRed = 0xD91F1F;
constexpr std::uint32_t kHitFlash = 0xFFFFFF;
// The aim marker, a flying arrow or standing totem (the tracked visuals) and a chain's bolt.
constexpr std::uint32_t kAimRed = 0xDE4A35; // over the ground
constexpr std::uint32_t kFlyingOrange = 0xFF8C19;
constexpr std::uint32_t kLightningBlue = 0x99D9FF;
constexpr std::uint32_t kGuideBlue = 0x8CCCFF;

TEST(BattleRoadTest, APushedBattleIsShownReportedAnsweredAndLeavesForTheHomeCity) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string screen = kHere + "/battle-screen.png";
    const std::string home = kHere + "/battle-home.png";
    const std::string drawn = kHere + "/battle-drawn.png";
    std::filesystem::remove(screen);
    std::filesystem::remove(drawn);
    std::filesystem::remove(home);
    const std::string script = WriteScript("battle_road",
                                           "wait-state 17\n"
                                           "expect-shown BattleUI/Wave\n"
                                           "expect-text BattleUI/Wave 1/1\n"
                                           "wait 1\n"
                                           "screenshot " +
                                               screen +
                                               "\n"
                                               "wait 4\n"
                                               // The shield buff of the heroes' basic hit
                                               // shows its glow while the hero wears it.
                                               "expect-shown fx_buff_guard/l_glow\n"
                                               "screenshot " +
                                               drawn +
                                               "\n"
                                               // The player closes the result window.
                                               "expect-shown BattleResult/Close\n"
                                               "click BattleResult/Close\n"
                                               "expect-gone BattleUI/Wave\n"
                                               "expect-shown ImperialCity\n"
                                               "wait 1\n"
                                               "screenshot " +
                                               home + "\n");
    const Core::PB::S_Battle_Request_0x210 request =
        peers.game.Battles().Request("demo", kShownType, {kEnemyLegion}, 0);
    bool pushed = false;
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "battle",
                  [&](int state) {
                      if (state != 17 || pushed) return;
                      pushed = true;
                      peers.clock.After(1.5, [&] { peers.game.Push(request); });
                  });
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_EQ(end->battleNum, request.battleNum);
    EXPECT_TRUE(end->requested) << "the number of the pushed request";
    // A loss reports 0, a win stars x 4 + 1 with one to three stars.
    EXPECT_TRUE(end->result == 0 || end->result == 5 || end->result == 9 || end->result == 13) << end->result;
    EXPECT_NE(run.output.find("BattleManager BattleState = 5"), std::string::npos)
        << "completed by the answer";
    EXPECT_NE(run.output.find("BattleManager BattleState = 0"), std::string::npos) << run.output;
    // The demo battle's buffs, heals, shields, stacks and purges all have their start routines.
    EXPECT_EQ(run.output.find("EffectStart doesn't ContainsKey"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("without a carrying buff"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Failed to Load Battle audio"), std::string::npos)
        << "the battle sounds arrived";
    // The type keeps replays: the server got this battle's replay, of the demo bundle's version.
    const std::vector<SavedReplay> replays = peers.game.Battles().Replays();
    ASSERT_EQ(replays.size(), 1u) << run.output;
    EXPECT_EQ(replays.front().battleNum, request.battleNum);
    EXPECT_EQ(replays.front().user, "demo");
    EXPECT_GT(std::filesystem::file_size(screen), 0u);
    EXPECT_GT(std::filesystem::file_size(home), 0u);
    // Mid-battle the battle camera's view lies beneath the screen: the map's ground, the
    // figures of both sides and the heroes that were hit.
    const auto picture = Engine::ReadPng(drawn);
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(CountColour(*picture, kGround), picture->width() * picture->height() / 4) << "the map";
    EXPECT_GT(CountColour(*picture, kSideABlue), 50) << "side A's figures";
    EXPECT_GT(CountColour(*picture, kSideBRed), 50) << "side B's figures";
    // A hit shows as the figure's white flash, and as its HP bar once the hit passed the
    // shields the demo heroes wear.
    EXPECT_GT(
        CountColour(*picture, kBarGreen) + CountColour(*picture, kBarRed) + CountColour(*picture, kHitFlash),
        10)
        << "hit heroes";
}

// A battle pushed against an enemy legion, the player's taps limited to waiting: the script
// stops at each moment it names and writes its picture.
ClientRun FightAgainst(DevPeers& peers, std::uint32_t legion, const std::string& name,
                       const std::string& steps) {
    const std::string script = WriteScript(name, "wait-state 17\n" + steps);
    const Core::PB::S_Battle_Request_0x210 request =
        peers.game.Battles().Request("demo", kShownType, {legion}, 0);
    bool pushed = false;
    return RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", name,
                     [&](int state) {
                         if (state != 17 || pushed) return;
                         pushed = true;
                         peers.clock.After(1.5, [&] { peers.game.Push(request); });
                     });
}

// The ranged heroes shoot: the wind-up marks the target with the aim marker, the arrow flies
// to it, and the hit lands with the arrow.
TEST(BattleRoadTest, ARangedHeroMarksItsTargetAndItsArrowFliesToIt) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string aim = kHere + "/battle-aim.png";
    const std::string arrow = kHere + "/battle-arrow.png";
    std::filesystem::remove(aim);
    std::filesystem::remove(arrow);
    const ClientRun run = FightAgainst(peers, kEnemyLegion, "battle_arrow",
                                       "expect-shown l_aim\n"
                                       "screenshot " +
                                           aim +
                                           "\n"
                                           "expect-shown fx_arrow/u_flying\n"
                                           "screenshot " +
                                           arrow + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto marked = Engine::ReadPng(aim);
    ASSERT_NE(marked, nullptr);
    EXPECT_GT(CountColour(*marked, kAimRed), 20) << "the aim marker under the target";
    const auto flying = Engine::ReadPng(arrow);
    ASSERT_NE(flying, nullptr);
    EXPECT_GT(CountColour(*flying, kFlyingOrange), 20) << "the arrow in flight";
}

// A hero of the player's team casts its chain lightning on auto-play: the bolt jumps from the
// hero through the nearest enemies.
TEST(BattleRoadTest, AHerosChainLightningJumpsThroughTheNearestEnemies) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string chain = kHere + "/battle-chain.png";
    const std::string fallen = kHere + "/battle-fallen.png";
    std::filesystem::remove(chain);
    std::filesystem::remove(fallen);
    const ClientRun run = FightAgainst(peers, kEnemyLegion, "battle_chain",
                                       "expect-shown t_lightning\n"
                                       "screenshot " +
                                           chain +
                                           "\n"
                                           // The struck fall: their figures lie beneath the living.
                                           "wait 1\n"
                                           "screenshot " +
                                           fallen + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto struck = Engine::ReadPng(chain);
    ASSERT_NE(struck, nullptr);
    EXPECT_GT(CountColour(*struck, kLightningBlue), 10) << "the lightning's bolt";
    EXPECT_GT(std::filesystem::file_size(fallen), 0u);
}

// A hero of the player's team summons its totem at its target: the totem stands there for its
// time and then strikes.
TEST(BattleRoadTest, AHerosSummonedTotemStandsAtItsTarget) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string totem = kHere + "/battle-totem.png";
    std::filesystem::remove(totem);
    const ClientRun run = FightAgainst(peers, kEnemyLegion, "battle_totem",
                                       "expect-shown fx_totem/u_flying\n"
                                       "wait 0.5\n"
                                       "screenshot " +
                                           totem + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto standing = Engine::ReadPng(totem);
    ASSERT_NE(standing, nullptr);
    EXPECT_GT(CountColour(*standing, kFlyingOrange), 20) << "the totem's figure";
}

// An enemy hero channels its guide skill: a line links it to each struck player hero while the
// channel holds them.
TEST(BattleRoadTest, AnEnemysChannelLinksItToTheHeroesItHolds) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string channel = kHere + "/battle-channel.png";
    std::filesystem::remove(channel);
    const ClientRun run = FightAgainst(peers, kEnemyLegion, "battle_channel",
                                       "expect-shown fx_lightning\n"
                                       "wait 0.2\n"
                                       "screenshot " +
                                           channel + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto linked = Engine::ReadPng(channel);
    ASSERT_NE(linked, nullptr);
    EXPECT_GT(CountColour(*linked, kGuideBlue), 10) << "the channel's line";
}

} // namespace
} // namespace Vek::DevServer
