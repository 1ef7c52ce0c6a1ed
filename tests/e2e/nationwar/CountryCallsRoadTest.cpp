// The country's call list from the world's main interface: a fellow lord's call on the war
// city stands in it; its go-to button answers the call (0x811), which takes the own lord
// there and opens the city battle screen in place of the list.

#include "OpenWarRoadKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class CountryCallsRoadTest : public OpenWarRoadTest {
protected:
    void SetUp() override {
        OpenWarRoadTest::SetUp();
        peers.game.NationWar().ListFellowCall(true);
    }
};

TEST_F(CountryCallsRoadTest, AnsweringAFellowsCallTakesTheLordToItsCity) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/country-calls.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript(
        "country-calls", kEnterTheWar +
                             "expect-shown NationWar/mainUI/callBtn/redPoint\n"
                             "click NationWar/mainUI/callBtn\n"
                             "expect-shown NationWarCallOutCity/callList/grid/cell\n"
                             "expect-gone NationWarCallOutCity/NotExistCall\n"
                             "expect-text NationWarCallOutCity/callList/grid/cell/labelCityName Ruyang\n"
                             "wait 0.5\n"
                             "screenshot " +
                             shot +
                             "\n"
                             "click NationWarCallOutCity/callList/grid/cell/GotoBtn\n"
                             "expect-shown NationWarSiege/CloseButton\n"
                             "expect-gone NationWarCallOutCity\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "country-calls");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x811), 1u) << run.output;
    EXPECT_EQ(peers.game.NationWar().CityOf("demo"), NationWarDesk::kWarCity);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Answered, the call leads into the city's battle, with the duel of the way in in its
// report and the city's calls beside it, whose match the lord wins: the last defenders
// fall and the city passes to his country, which the taken-city notice tells; the last city
// at war taken, the war's result shows its win.
TEST_F(CountryCallsRoadTest, AWonMatchInTheCalledCityTakesItForTheCountry) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/city-taken.png";
    std::filesystem::remove(shot);
    const std::string reportShot = kHere + "/city-report.png";
    std::filesystem::remove(reportShot);
    const std::string script =
        WriteScript("city-taken", kEnterTheWar +
                                      "click NationWar/mainUI/callBtn\n"
                                      "expect-shown NationWarCallOutCity/callList/grid/cell\n"
                                      "wait 0.5\n"
                                      "click NationWarCallOutCity/callList/grid/cell/GotoBtn\n"
                                      "expect-shown NationWarSiege/randomButton\n"
                                      "# the duel's line rolls into the report, marked by its red point\n"
                                      "wait 1.5\n"
                                      "expect-shown NationWarSiege/battleRoller/report/redPoint\n"
                                      "screenshot " +
                                      reportShot +
                                      "\n"
                                      "click NationWarSiege/battleRoller/openButton\n"
                                      "expect-shown NationWarMatchBattle/CloseButton\n"
                                      "wait 0.5\n"
                                      "expect-shown NationWarMatchBattle/panel/grid/template\n"
                                      "screenshot " +
                                      kHere +
                                      "/match-report.png\n"
                                      "click NationWarMatchBattle/CloseButton\n"
                                      "expect-gone NationWarMatchBattle/CloseButton\n"
                                      "wait 0.5\n"
                                      "click NationWarSiege/commandButton\n"
                                      "expect-shown NationWarCallInCity\n"
                                      "wait 0.5\n"
                                      "click NationWarSiege/randomButton\n"
                                      "expect-shown NationWarTakeCity\n"
                                      "expect-shown NationWarResult/winGO\n"
                                      "wait 0.5\n"
                                      "screenshot " +
                                      shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "city-taken");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x816), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x211), 1u) << "the match reports once";
    for (const std::string& picture : {reportShot, shot})
        EXPECT_TRUE(std::filesystem::exists(picture) && std::filesystem::file_size(picture) > 0)
            << run.output;
}

} // namespace
} // namespace Vek::DevServer
