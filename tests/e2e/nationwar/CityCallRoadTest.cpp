// A call published from the city battle screen's call list: the list opens empty, the call
// button asks the server (0x810), whose call list (0x804) puts the call into the list with
// its city's name and background; its go button, in the city the player stands in, closes
// the list and leaves the city battle screen as it is, without asking the server.

#include "OpenWarRoadKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class CityCallRoadTest : public OpenWarRoadTest {
protected:
    void SetUp() override {
        OpenWarRoadTest::SetUp();
        // Calls are for lords above the 29th rank.
        Role lord = *peers.game.Roles().Find("demo");
        lord.lord = 30;
        peers.game.Roles().Put("demo", lord);
    }
};

TEST_F(CityCallRoadTest, APublishedCallComesBackIntoTheCitysCallList) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/city-calls.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript(
        "city-calls", kEnterTheWar +
                          "act nationwar-move 2\n"
                          "expect-shown NationWarSiege/commandButton\n"
                          "wait 0.5\n"
                          "click NationWarSiege/commandButton\n"
                          "expect-shown NationWarCallInCity/NotExistCall\n"
                          "wait 0.5\n"
                          "click NationWarCallInCity/callBtn\n"
                          "wait 1\n"
                          "expect-gone NationWarCallInCity/NotExistCall\n"
                          "expect-shown NationWarCallInCity/callList/grid/cell\n"
                          "expect-text NationWarCallInCity/callList/grid/cell/labelCityName Ruyang\n"
                          "expect-sprite NationWarCallInCity/callList/grid/cell/cityBg NW_CityBg\n"
                          "screenshot " +
                          shot +
                          "\n"
                          "click NationWarCallInCity/callList/grid/cell/GotoBtn\n"
                          "wait 0.5\n"
                          "expect-gone NationWarCallInCity/callBtn\n"
                          "expect-shown NationWarSiege/commandButton\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "city-calls");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x810), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x811), 0u) << "the call is in the player's own city" << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
