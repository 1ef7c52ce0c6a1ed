// The war situation from the world's main interface: the window opens with the cities
// each country holds and the hottest cities, the war city first.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/NationWarDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class WarSituationRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
        peers.game.NationWar().SetStatus(NationWarDesk::kDefaultStatus | NationWarDesk::kOpened);
    }
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(WarSituationRoadTest, TheMainInterfaceOpensTheSituationWithTheWarCityFirst) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/war-situation.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("war-situation",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "open-menu 174\n"
                                           "expect-shown NationWarEntry/enterBtn\n"
                                           "wait 0.5\n"
                                           "click NationWarEntry/enterBtn\n"
                                           "expect-shown NationWar/mainUI\n"
                                           "wait 0.5\n"
                                           "act nationwar-move 2\n"
                                           "expect-shown NationWarSiege/CloseButton\n"
                                           "wait 0.5\n"
                                           "click NationWarSiege/CloseButton\n"
                                           "wait 0.5\n"
                                           "click NationWar/mainUI/warSituationBtn\n"
                                           "expect-shown NationWarWarSituation/cells/cell0\n"
                                           "expect-text NationWarWarSituation/cells/cell0/cityName Ruyang\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "war-situation");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
