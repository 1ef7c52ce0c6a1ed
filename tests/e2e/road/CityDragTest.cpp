// The home city's map is larger than the screen: the stud farm stands at its top edge,
// under the HUD's menu row, until a player's finger drags the map down and to the left.
// The drag starts on another structure (the tavern), which drags the map and opens
// nothing; a touch on the stud farm then offers its options, the farmland among them,
// and the farmland plants its first field through the server. Back in the city, a drag
// the other way brings out the arena at the other corner.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class CityDragTest : public DemoRoadTest {};

TEST_F(CityDragTest,
       DraggingTheMapBringsTheStudFarmAndTheArenaOutFromUnderTheHudAndATouchReachesTheFarmland) {
    const std::string cityShot = FreshShot(kBuild + "/tests/e2e/road/city-dragged.png");
    const std::string farmShot = FreshShot(kBuild + "/tests/e2e/road/city-dragged-farmland.png");
    const std::string city = "ImperialCity/Map/StructureContainer/";
    const std::string field = "Farmland/Blocks/0/";
    std::string steps;
    for (const std::string& step : {
             std::string("wait-state 17"),
             std::string("wait 1"),
             // At rest the HUD's menu row covers the stud farm: a touch there opens the mail.
             "tap " + city + "8/Image",
             std::string("expect-shown MailPanel"),
             std::string("wait 1"),
             std::string("click MailPanel/closeButton"),
             std::string("expect-gone MailPanel"),
             "drag " + city + "10/Image -300 300",
             std::string("wait 1"),
             std::string("expect-gone ImperialCity/OptionView"),
             "screenshot " + cityShot,
             "tap " + city + "8/Image",
             std::string("expect-text ImperialCity/OptionView/Cells/320/Name Farmland"),
             std::string("wait 0.5"),
             std::string("tap ImperialCity/OptionView/Cells/320"),
             "expect-text " + field + "Level/Label 1",
             std::string("expect-gone UIRoot-Mix/ImperialCity"),
             "tap " + field + "Land",
             std::string("tap Farmland/CircleMenu/PlantSupply"),
             std::string("tap FarmPoor/Plant"),
             std::string("expect-gone FarmPoor"),
             "expect-text " + field + "Timer/Label 00:01:57",
             std::string("wait 0.5"),
             "screenshot " + farmShot,
             // Back in the city the map rests again; dragged the other way it brings out the
             // arena from under the menu row's other end.
             std::string("click Farmland/Close"),
             std::string("expect-shown UIRoot-Mix/ImperialCity"),
             std::string("wait 1"),
             "drag " + city + "10/Image 300 300",
             std::string("wait 1"),
             "tap " + city + "9/Image",
             std::string("expect-text ImperialCity/OptionView/Cells/118/Name Arena"),
         })
        steps += step + "\n";
    const ClientRun run = PlayScript("city-drag", steps);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x53B), 1u) << run.output;
    for (const std::string& shot : {cityShot, farmShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
}

} // namespace
} // namespace Vek::DevServer
