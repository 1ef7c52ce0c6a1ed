// The guild war's camps with the development server, from the deployment into the
// battle: the demo leader opens the map's deployment view, an empty position of an own
// camp, and places a member from the deployment panel, whom the camp then shows; after
// the battle has begun the leader switches to the enemy half, opens the enemy's first
// camp, a known defender, and attacks: a guild-war battle, after which the map is back
// (the lord stayed on it while the battle covered it) and the defender window closed.
// The screenshots show the camp with its new defender, the clouds the map turns behind,
// and the enemy camp with its defenders.
// Once the war has ended, a held own camp's reward is claimed from the map; the war's
// result shows as the map opens, and the announcement, an enemy camp's defender and its
// reports open from it.

#include "ClientRunKit.h"
#include "proto/C_GuildWar_CampAttack_0x864.h"
#include "proto/C_GuildWar_CampSet_0x860.h"
#include "proto/C_GuildWar_Enter_0x850.h"
#include "proto/Codec.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/GuildWarDesk.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

constexpr std::uint32_t kBramble = 30002;

class GuildWarCampRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
        GameServer& game = peers.game;
        game.GuildWar().SetPhase(GuildBook::kDemoGuild, 3);
        // Leaving the map once a member was placed starts the battle: the phase change
        // is pushed with the leave's answer.
        game.SetHandler(0x850, [&game](const ClientFrame& frame) {
            const auto role = game.Roles().Find(RoleBook::kDemoUser);
            if (!role) return std::vector<Reply>{};
            std::vector<Reply> replies = game.GuildWar().Enter(*role, frame.body);
            const auto request = PB::DecodeAs<PB::C_GuildWar_Enter_0x850>(frame.body);
            if (request && request->type == 2 && game.Guilds().WarPhase(GuildBook::kDemoGuild) == 3 &&
                game.GuildWar().DefenderOf(GuildBook::kDemoGuild, 3, 0) == kBramble)
                for (Reply& change : game.GuildWar().SetPhase(GuildBook::kDemoGuild, 4))
                    replies.push_back(std::move(change));
            return replies;
        });
    }
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(GuildWarCampRoadTest, TheLeaderDeploysAMemberAndThenAttacksAnEnemyDefender) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-war-camp.png";
    const std::string enemyShot = kBuild + "/tests/e2e/road/guild-war-enemy-camp.png";
    const std::string cloudsShot = kBuild + "/tests/e2e/road/guild-war-clouds.png";
    for (const std::string& picture : {shot, enemyShot, cloudsShot}) std::filesystem::remove(picture);
    const std::string cities = "GuildWarMain/map/GWMapContainer/GWCities/";
    const std::string script = WriteScript(
        "guild-war-camp", kToGuildCampMap +
                              "click GuildWarMain/mainUIView/modelEntryBtn\n"
                              "expect-shown GuildWarMain/mainUIView/modelExitBtn\n"
                              "wait 0.5\n"
                              // Camp 3 has nobody on it yet: its first position opens the deployment panel.
                              "click " +
                              cities +
                              "City3/btn\n"
                              "expect-shown GuildWarCamp/players/Player0/shadow\n"
                              "click GuildWarCamp/players/Player0\n"
                              // The free members first (the lord, then Bramble, who guards a front camp),
                              // then those already in the rear.
                              "expect-shown GuildWarDeploy/rows/Row1/btn/btn0\n"
                              "expect-text GuildWarDeploy/rows/Row1/battle_label 39000\n"
                              "expect-shown GuildWarDeploy/rows/Row3/btn/btn1\n"
                              "click GuildWarDeploy/rows/Row1/btn\n"
                              "expect-gone GuildWarDeploy\n"
                              "expect-text GuildWarCamp/players/Player0/nameLabel Bramble\n"
                              "expect-gone GuildWarCamp/players/Player0/shadow\n"
                              "wait 0.3\n"
                              "screenshot " +
                              shot +
                              "\n"
                              "wait 0.5\n"
                              "click GuildWarCamp/CloseButton\n"
                              "expect-gone GuildWarCamp\n"
                              "wait 0.5\n"
                              // Leaving the map starts the battle; the next entry is a full one.
                              "click GuildWarMain/CloseButton\n"
                              "expect-gone GuildWarMain\n"
                              "wait 1\n"
                              "click Menu100\n"
                              "expect-shown GuildWarMain/map/toEnemyGuildBtn\n"
                              // The kept window starts out of the deployment mode.
                              "expect-gone GuildWarMain/mainUIView/BottomObject/allDeployBtn\n"
                              "click GuildWarMain/map/toEnemyGuildBtn\n"
                              // The map turns to the enemy half behind a pass of clouds.
                              "expect-shown GuildWarMain/map/smokeEffct\n"
                              "wait 0.4\n"
                              "screenshot " +
                              cloudsShot +
                              "\n"
                              "wait 1.6\n"
                              "expect-gone GuildWarMain/map/smokeEffct\n"
                              "expect-shown " +
                              cities +
                              "City14/effect/sword\n"
                              "click " +
                              cities +
                              "City14/btn\n"
                              "expect-text GuildWarCamp/players/Player0/nameLabel Tide240\n"
                              "expect-shown GuildWarCamp/players/Player3/platform/dark\n"
                              "expect-shown GuildWarCamp/players/Player0/platform/light\n"
                              "wait 0.6\n"
                              "screenshot " +
                              enemyShot +
                              "\n"
                              "click GuildWarCamp/players/Player0\n"
                              "expect-shown GuildWarPlayer/btn\n"
                              "click GuildWarPlayer/btn\n"
                              "expect-shown BattleUI/Wave\n"
                              "expect-shown BattleResult/Close\n"
                              "click BattleResult/Close\n"
                              "expect-gone BattleUI/Wave\n"
                              "expect-gone GuildWarPlayer\n"
                              "expect-shown GuildWarMain\n"
                              "wait 0.3\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-war-camp");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<PB::C_GuildWar_CampSet_0x860> placements;
    std::vector<std::uint32_t> attacks, enters;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x850)
            if (const auto request = PB::DecodeAs<PB::C_GuildWar_Enter_0x850>(frame.body))
                enters.push_back(request->type);
        if (frame.opcode == 0x860)
            if (auto request = PB::DecodeAs<PB::C_GuildWar_CampSet_0x860>(frame.body))
                placements.push_back(std::move(*request));
        if (frame.opcode == 0x864)
            if (const auto request = PB::DecodeAs<PB::C_GuildWar_CampAttack_0x864>(frame.body))
                attacks.push_back(request->pos);
    }
    ASSERT_EQ(placements.size(), 1u) << run.output;
    EXPECT_EQ(placements[0].pos, 0u | 3u << 3);
    EXPECT_EQ(placements[0].playerId, kBramble);
    EXPECT_EQ(attacks, (std::vector<std::uint32_t>{0u | 14u << 3})) << run.output;
    // The entry, the leave that starts the battle, the entry of the battle phase; the
    // battle screen only covers the map, so the lord never leaves it again.
    EXPECT_EQ(enters, (std::vector<std::uint32_t>{1, 2, 1})) << run.output;
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_TRUE(end->requested);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(enemyShot) && std::filesystem::file_size(enemyShot) > 0)
        << run.output;
    EXPECT_TRUE(std::filesystem::exists(cloudsShot) && std::filesystem::file_size(cloudsShot) > 0)
        << run.output;
}

TEST_F(GuildWarCampRoadTest, TheAdviceButtonOpensTheCardFanAndTheLeaderBuysACard) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-war-cards.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("guild-war-cards", kToGuildCampMap +
                                           "click GuildWarMain/mainUIView/adviceBtn\n"
                                           "expect-shown GuildWarCard/cards/Card6\n"
                                           "wait 0.5\n"
                                           "click GuildWarCard/cards/Card2\n"
                                           "expect-text GuildWarCard/main/costPrice 300\n"
                                           "expect-shown GuildWarCard/main/btn\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                           shot +
                                           "\n"
                                           "click GuildWarCard/main/btn\n"
                                           // The purchase closes the window a moment later.
                                           "expect-gone GuildWarCard\n"
                                           "wait 0.3\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-war-cards");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x868), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(GuildWarCampRoadTest, AtTheEndAHeldOwnCampsRewardIsClaimedFromTheMap) {
    GameServer& game = peers.game;
    const auto leader = game.Roles().Find(RoleBook::kDemoUser);
    ASSERT_TRUE(leader);
    // Bramble holds the own first camp, which has a reward, to the end.
    PB::C_GuildWar_CampSet_0x860 set;
    set.pos = 0u | 1u << 3;
    set.playerId = kBramble;
    ASSERT_FALSE(game.GuildWar().CampSet(*leader, PB::Encode(set)).empty());
    game.GuildWar().SetPhase(GuildBook::kDemoGuild, 4);
    game.GuildWar().SetPhase(GuildBook::kDemoGuild, 5);
    const std::string script =
        WriteScript("guild-war-reward", kToGuildCampMap +
                                            "wait 1\n"
                                            "click GuildWarMain/map/GWMapContainer/GWCities/City1/btn\n"
                                            "expect-shown ItemGetView/Confirm\n"
                                            "click ItemGetView/Confirm\n"
                                            "wait 0.5\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-war-reward");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(game.Count(0x870), 1u) << run.output;
}

TEST_F(GuildWarCampRoadTest, AtTheEndTheResultShowsAndTheAnnouncementAndAnEnemyCampsDefenderAndReportsOpen) {
    GameServer& game = peers.game;
    game.GuildWar().SetPhase(GuildBook::kDemoGuild, GuildWarDesk::kBattle);
    game.GuildWar().SetPhase(GuildBook::kDemoGuild, GuildWarDesk::kEnded);
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/guild-war-end-reports.png";
    const std::string result = kHere + "/guild-war-end-result.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(result);
    const std::string cities = "GuildWarMain/map/GWMapContainer/GWCities/";
    const std::string script =
        WriteScript("guild-war-end", kToGuildCampMap +
                                         "expect-shown GuildWarReward/CloseButton\n"
                                         // The result's rewards stand as item icons.
                                         "expect-shown GuildWarReward/items/Item0\n"
                                         // The opponent is named by its server and guild.
                                         "expect-text GuildWarReward/blueName S2.Azure Tide\n"
                                         "wait 0.5\n"
                                         "screenshot " +
                                         result +
                                         "\n"
                                         "click GuildWarReward/CloseButton\n"
                                         "expect-gone GuildWarReward/CloseButton\n"
                                         "wait 0.5\n"
                                         "click GuildWarMain/mainUIView/noticeBtnObj\n"
                                         "expect-shown GuildWarNotice/CloseButton\n"
                                         "wait 0.5\n"
                                         "click GuildWarNotice/CloseButton\n"
                                         "expect-gone GuildWarNotice/CloseButton\n"
                                         "wait 0.5\n"
                                         "click GuildWarMain/map/toEnemyGuildBtn\n"
                                         "wait 2\n"
                                         "click " +
                                         cities +
                                         "City14/btn\n"
                                         "expect-shown GuildWarCamp/replayBtn\n"
                                         "wait 0.6\n"
                                         // A known defender of the camp.
                                         "click GuildWarCamp/players/Player0\n"
                                         "expect-shown GuildWarPlayer/CloseButton\n"
                                         "wait 0.5\n"
                                         "click GuildWarPlayer/CloseButton\n"
                                         "expect-gone GuildWarPlayer/CloseButton\n"
                                         "wait 0.5\n"
                                         "click GuildWarCamp/replayBtn\n"
                                         "expect-shown GuildWarReplay/CloseButton\n"
                                         "expect-shown GuildWarReplay/list/grid/Row0/flagWin\n"
                                         // The lord of this server attacked the defender
                                         // of the opponent's server.
                                         "expect-text GuildWarReplay/list/grid/Row0/battleDesc "
                                         "[ffe11a]Development 1.DemoLord[-][d7bd70]刚刚[-]"
                                         "[ffe11a]S2.Tide240的守军[-][e88d21]胜利[-]\n"
                                         "wait 0.5\n"
                                         "screenshot " +
                                         shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-war-end");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(game.Count(0x85C), 1u) << "the camp's reports were asked for";
    EXPECT_TRUE(std::filesystem::exists(result) && std::filesystem::file_size(result) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
