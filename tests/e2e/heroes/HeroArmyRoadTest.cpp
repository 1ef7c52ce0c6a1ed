// The account's hero services in play, run as a player would: the built client
// against the loopback peers. The login fills the barracks, the formation and the
// lord skills; a team change and a barracks level-up make their round trips.

#include "proto/C_Barracktech_LevelUp_0x161.h"
#include "proto/C_Formation_IntoBattle_0x223.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/HeroArmyDesk.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace Vek::DevServer {
namespace {

// Two of the demo lord's fighters stay and idle hero 7006 joins; the vanguard armour
// (technology 3) goes from level 0 to 1. Null when the client did not end well.
std::optional<std::string> PlayArmy(DevPeers& peers, const std::string& name, const std::string& shot) {
    return PlayAsDemo(peers, name,
                      "wait-state 17\n"
                      "team 7001,7002,7006 1\n"
                      "wait 1\n"
                      "tech-up 3\n"
                      "wait 1\n"
                      "screenshot " +
                          shot + "\n");
}

TEST(HeroArmyRoadTest, LoginFillsTheServicesAndATeamChangeAndALevelUpRoundTrip) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kHere + "/army.png";
    std::filesystem::remove(shot);
    const auto played = PlayArmy(peers, "army", shot);
    ASSERT_TRUE(played);
    const std::string& output = *played;

    // The login's state: formation 1 at its drill's level 1 with the five fighters, five
    // of the eight lord skills with two in the two open slots, an idle research pool.
    EXPECT_NE(output.find("Formation: formation 1 at level 1, 5 heroes in the team"), std::string::npos)
        << output;
    EXPECT_NE(output.find("MasterSkill: 5 of 8 skills unlocked, 2 slots open, 2 equipped"), std::string::npos)
        << output;
    EXPECT_NE(output.find("BarrackTechService onBarrackTechInfo model.leftTime : 0"), std::string::npos)
        << output;

    // The team change: the new hero joins, three fighters leave, the server confirms it.
    ASSERT_EQ(peers.game.Count(0x223), 1u) << output;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x223) {
            const auto sent = Core::PB::DecodeAs<Core::PB::C_Formation_IntoBattle_0x223>(frame.body);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->flag, 1u);
            EXPECT_EQ(sent->onList, (std::vector<std::uint32_t>{7006}));
            EXPECT_EQ(sent->offList, (std::vector<std::uint32_t>{7003, 7004, 7005}));
            EXPECT_FALSE(sent->formationIdSpecified());
        }
        if (frame.opcode == 0x161) {
            const auto sent = Core::PB::DecodeAs<Core::PB::C_Barracktech_LevelUp_0x161>(frame.body);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->id, 3u);
        }
    }
    EXPECT_NE(output.find("Formation: team change 1 answered 1; formation 1, 3 heroes in the team"),
              std::string::npos)
        << output;
    // The binding description ran the confirmed change's command, which kept the avatars of
    // the team's heroes that have battle data loaded.
    EXPECT_NE(output.find("Formation: the battle avatars of "), std::string::npos) << output;
    // The level-up: level 1 adds its research time to the pool.
    EXPECT_EQ(peers.game.Count(0x161), 1u) << output;
    EXPECT_NE(output.find("BarrackTechService onBarrackTechLevelUpRes model.leftTime : " +
                          std::to_string(HeroArmyDesk::UpLevelTime(1))),
              std::string::npos)
        << output;
    // The demo tables hold every row the services look up.
    for (const char* fault : {"No formation config", "in formationDatas", "has no level", "Cannot Find"})
        EXPECT_EQ(output.find(fault), std::string::npos) << fault << "\n" << output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST(HeroArmyRoadTest, TheGameStartKeepsTheFightingHeroesBattleAvatarsLoaded) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const auto played = PlayAsDemo(peers, "army_start", "wait-state 17\nwait 1\n");
    ASSERT_TRUE(played);
    // Without a team change: the login's game start itself keeps the five fighters' avatars.
    EXPECT_NE(played->find("Formation: the battle avatars of 5 fighting heroes stay loaded"),
              std::string::npos)
        << *played;
}

TEST(HeroArmyRoadTest, ARefusedTeamChangeKeepsTheTeamAndARefusedLevelUpTheLevel) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    peers.game.HeroArmy().Refuse(0x223);
    peers.game.HeroArmy().Refuse(0x161);
    const auto played = PlayArmy(peers, "army_refused", kHere + "/army_refused.png");
    ASSERT_TRUE(played);
    EXPECT_NE(played->find("Formation: team change 1 answered 0; formation 1, 5 heroes in the team"),
              std::string::npos)
        << *played;
    EXPECT_NE(played->find("BarrackTechService onBarrackTechLevelUpRes model.leftTime : 0"),
              std::string::npos)
        << *played;
}

} // namespace
} // namespace Vek::DevServer
