// The home city's map is larger than the screen and rests with every structure in the open
// between the HUD's boards: a touch on the stud farm offers its options, the farmland among
// them, and the farmland plants its first field through the server. Back in the city a
// finger's drag that starts on another structure (the tavern) drags the map and opens
// nothing, and the arena, moved with the map, still takes its touch.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class CityDragTest : public DemoRoadTest {};

TEST_F(CityDragTest, AtRestTheStudFarmLeadsToTheFarmlandAndADragMovesTheMapWithItsStructures) {
    const std::string cityShot = FreshShot(kBuild + "/tests/e2e/road/city-dragged.png");
    const std::string farmShot = FreshShot(kBuild + "/tests/e2e/road/city-dragged-farmland.png");
    const std::string city = "ImperialCity/Map/StructureContainer/";
    const std::string field = "Farmland/Blocks/0/";
    std::string steps;
    for (const std::string& step : {
             std::string("wait-state 17"),
             std::string("wait 1"),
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
             std::string("click Farmland/Close"),
             std::string("expect-shown UIRoot-Mix/ImperialCity"),
             std::string("wait 1"),
             "drag " + city + "10/Image 200 150",
             std::string("wait 1"),
             std::string("expect-gone ImperialCity/OptionView"),
             "screenshot " + cityShot,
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
