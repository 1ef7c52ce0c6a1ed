// A call published from the city battle screen's call list: the list opens empty, the call
// button asks the server (0x810), whose call list (0x804) puts the call into the list.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/NationWarDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class CityCallRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
        peers.game.NationWar().SetStatus(NationWarDesk::kDefaultStatus | NationWarDesk::kOpened);
        // Calls are for lords above the 29th rank.
        Role lord = *peers.game.Roles().Find("demo");
        lord.lord = 30;
        peers.game.Roles().Put("demo", lord);
    }
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(CityCallRoadTest, APublishedCallComesBackIntoTheCitysCallList) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/city-calls.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("city-calls",
                    "wait-state 17\n"
                    "wait 1\n"
                    "open-menu 174\n"
                    "expect-shown NationWarEntry/enterBtn\n"
                    "wait 0.5\n"
                    "click NationWarEntry/enterBtn\n"
                    "expect-shown NationWar/mainUI\n"
                    "wait 0.5\n"
                    "act nationwar-move 2\n"
                    "expect-shown NationWarSiege/callButton\n"
                    "wait 0.5\n"
                    "click NationWarSiege/callButton\n"
                    "expect-shown NationWarCallInCity/NotExistCall\n"
                    "wait 0.5\n"
                    "click NationWarCallInCity/callBtn\n"
                    "wait 1\n"
                    "expect-gone NationWarCallInCity/NotExistCall\n"
                    "expect-shown NationWarCallInCity/callList/grid/cell\n"
                    "expect-text NationWarCallInCity/callList/grid/cell/labelCityName Ruyang\n"
                    "screenshot " +
                        shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "city-calls");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x810), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
