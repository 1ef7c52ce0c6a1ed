// The hero service in play, run as a player would: the built client against the
// loopback peers. The demo lord's twelve heroes arrive at login with the squad
// counters; a growth slot opened on the server comes back with the hero change, and
// an idle Tor bound to Liang's bond joins it.

#include "proto/C_Hero_Growup_0x124.h"
#include "proto/C_Hero_LightYoke_0x12B.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/DemoHeroes.h"
#include "tools/devserver/game/HeroGrowthDesk.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace Vek::DevServer {
namespace {

// Hero 7002 (step 2, no slot open) opens slot 0; idle Tor 7010 joins bond 1 of Liang 7001.
constexpr const char* kGrowthSteps = "growup 7002 0\nbond 7001 7010 1\n";
// Rin's twin 7011 lights the last star of its third training module.
constexpr const char* kTrainingSteps = "train 7011 5\n";
// Then, red, its second-floor treasure 2 (level 2, rune 3) steps to rune 4 in one key.
constexpr const char* kTreasureSteps = "train 7011 5\nwait 1\nact precious-upgrade 7011 2 2\n";

std::optional<std::string> Play(DevPeers& peers, const std::string& name, const std::string& steps,
                                const std::string& shot) {
    return PlayAsDemo(peers, name, "wait-state 17\n" + steps + "wait 1\nscreenshot " + shot + "\n");
}

TEST(HeroServiceRoadTest, AnOpenedSlotAndABoundHeroComeBackWithTheHeroChange) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kHere + "/hero_service.png";
    std::filesystem::remove(shot);
    const auto played = Play(peers, "hero_service", kGrowthSteps, shot);
    ASSERT_TRUE(played);
    const std::string& output = *played;

    EXPECT_NE(output.find("HeroRoster: " + std::to_string(DemoHeroList().size()) + " heroes, 5 fighting"),
              std::string::npos)
        << output;
    ASSERT_EQ(peers.game.Count(0x124), 1u) << output;
    ASSERT_EQ(peers.game.Count(0x12B), 1u) << output;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x124) {
            const auto sent = Core::PB::DecodeAs<Core::PB::C_Hero_Growup_0x124>(frame.body);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->uid, 7002u);
            EXPECT_EQ(sent->pos, 0u);
        }
        if (frame.opcode == 0x12B) {
            const auto sent = Core::PB::DecodeAs<Core::PB::C_Hero_LightYoke_0x12B>(frame.body);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->heroUidA, 7001u);
            EXPECT_EQ(sent->uidB, 7010u);
            EXPECT_EQ(sent->yokeId, 1u << 16 | 1u);
        }
    }
    EXPECT_NE(output.find("uid = 7002 at step 2, slots 1,"), std::string::npos) << output;
    EXPECT_NE(output.find("Hero: bond 1 of hero 7001 holds hero 7010, activated yes"), std::string::npos)
        << output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST(HeroServiceRoadTest, RefusedRequestsChangeNoHero) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    peers.game.HeroGrowth().Refuse(0x124);
    peers.game.HeroGrowth().Refuse(0x12B);
    const auto played =
        Play(peers, "hero_service_refused", kGrowthSteps, kHere + "/hero_service_refused.png");
    ASSERT_TRUE(played);
    EXPECT_NE(played->find("hero growth request refused with result 0"), std::string::npos) << *played;
    EXPECT_EQ(played->find("Hero: Update"), std::string::npos) << *played;
    EXPECT_EQ(played->find("Hero: bond"), std::string::npos) << *played;
}

TEST(HeroServiceRoadTest, ARedHeroTrainingStarMakesTheTwinRed) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kHere + "/red_hero.png";
    std::filesystem::remove(shot);
    const auto played = Play(peers, "red_hero", kTrainingSteps, shot);
    ASSERT_TRUE(played);
    ASSERT_EQ(peers.game.Count(0x240), 1u) << *played;
    // Three modules of six stars: their 18 attributes, the fourth module not yet lit.
    EXPECT_NE(played->find("RedHero: hero 7011 trains at state 4, stars 0, red yes, red attributes 18"),
              std::string::npos)
        << *played;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST(HeroServiceRoadTest, AOneKeyTreasureStepReachesTheRedHerosNextRune) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kHere + "/treasure.png";
    std::filesystem::remove(shot);
    const auto played = Play(peers, "treasure", kTreasureSteps, shot);
    ASSERT_TRUE(played);
    ASSERT_EQ(peers.game.Count(0x992), 1u) << *played;
    EXPECT_NE(played->find("PreciousService OnPreciousUpgrade : heroUid = 7011   preciousId = 2   "
                           "preciousLevel = 2   runeId = 4"),
              std::string::npos)
        << *played;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
