// The war situation from the world's main interface: the window opens with the cities
// each country holds and the hottest cities, the war city first.

#include "OpenWarRoadKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Goes into the war with the shared entry steps, moves the own unit to city 2 and then opens the
// situation window from the main interface. The fixture opens the normal war before the client
// starts, which the entry steps rely on. The first cell must name Ruyang, the city the unit has
// just moved to.
class WarSituationRoadTest : public OpenWarRoadTest {};

TEST_F(WarSituationRoadTest, TheMainInterfaceOpensTheSituationWithTheWarCityFirst) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/war-situation.png";
    std::filesystem::remove(shot);
    // The move brings up the siege window, which is closed before the situation button on the main
    // interface is clicked.
    const std::string script =
        WriteScript("war-situation", kEnterTheWar +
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
    // A non-empty picture is required, since the file's mere existence would also accept an empty
    // one.
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
