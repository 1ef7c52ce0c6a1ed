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
#include <vector>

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
constexpr std::uint32_t kSoulPurple = 0xBF73FF;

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
    // Every reference the walk handed out took the object that arrived for it.
    EXPECT_NE(run.output.find("LoadAsset "), std::string::npos) << "the walk ran";
    EXPECT_EQ(run.output.find("; not used"), std::string::npos) << run.output;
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

// A moment of a skill's delivery the player sees: once `shown` is on the screen (and `wait`
// seconds after), the screenshot `shot` holds at least `least` pixels of `colour` (none
// asked when `least` is 0).
struct DeliverySight {
    const char* shown;
    double wait;
    const char* shot;
    std::uint32_t colour;
    int least;
    const char* what;
};

struct DeliveryCase {
    const char* name;
    std::vector<DeliverySight> sights;
};

class DeliveryRoadTest : public ::testing::TestWithParam<DeliveryCase> {};

// Each kind of delivery in a battle against the demo legion: the ranged heroes mark their
// target with the aim marker and their arrow flies to it; a hero's chain lightning jumps
// through the nearest enemies, who fall beneath the living; a hero's summoned totem stands at
// its target for its time; an enemy's channel links it to each hero it holds; the chain
// lightning's soul chain links its caster to the enemies it struck, whose hits it then shares.
TEST_P(DeliveryRoadTest, TheBattleShowsIt) {
    const DeliveryCase& c = GetParam();
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    std::string script;
    for (const DeliverySight& sight : c.sights) {
        const std::string shot = kHere + "/" + sight.shot;
        std::filesystem::remove(shot);
        if (*sight.shown) script += std::string("expect-shown ") + sight.shown + "\n";
        if (sight.wait > 0) script += "wait " + std::to_string(sight.wait) + "\n";
        script += "screenshot " + shot + "\n";
    }
    const ClientRun run = FightAgainst(peers, kEnemyLegion, std::string("battle_") + c.name, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const DeliverySight& sight : c.sights) {
        const auto picture = Engine::ReadPng(kHere + "/" + sight.shot);
        ASSERT_NE(picture, nullptr) << sight.shot;
        if (sight.least > 0) {
            EXPECT_GT(CountColour(*picture, sight.colour), sight.least) << sight.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DeliveryRoadTest,
    ::testing::Values(
        DeliveryCase{
            "arrow",
            {{"l_aim", 0, "battle-aim.png", kAimRed, 20, "the aim marker under the target"},
             {"fx_arrow/u_flying", 0, "battle-arrow.png", kFlyingOrange, 20, "the arrow in flight"}}},
        DeliveryCase{"chain",
                     {{"t_lightning", 0, "battle-chain.png", kLightningBlue, 10, "the lightning's bolt"},
                      {"", 1, "battle-fallen.png", 0, 0, "the struck lying beneath the living"}}},
        DeliveryCase{
            "totem",
            {{"fx_totem/u_flying", 0.5, "battle-totem.png", kFlyingOrange, 20, "the totem's figure"}}},
        DeliveryCase{"channel",
                     {{"fx_lightning", 0.2, "battle-channel.png", kGuideBlue, 10, "the channel's line"}}},
        DeliveryCase{
            "soulchain",
            {{"fx_soulchain", 0.7, "battle-soulchain.png", kSoulPurple, 10, "the soul chain's line"}}}),
    [](const ::testing::TestParamInfo<DeliveryCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace Vek::DevServer
