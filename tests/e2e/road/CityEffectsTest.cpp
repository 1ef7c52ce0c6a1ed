// The home city as a player sees it in winter: each structure drawn by its own winter
// picture on the season's map, chimneys smoking. The map dragged down brings out the palace
// from under the HUD's menu row. The dwelling's bubble shows its waiting silver; a touch on
// it collects the goods: its collect effect plays and the number rises over it. The palace's upgrade starts a
// build, whose cell shows the countdown, the progress bar and the hammer above its plate; finished at once
// with gold, the palace plays its level-up effect and shows level 2.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class CityEffectsTest : public DemoRoadTest {};

TEST_F(CityEffectsTest, StructuresShowTheirWinterPicturesAndTheirCollectBuildAndLevelUpEffects) {
    const std::string goodsShot = FreshShot(kBuild + "/tests/e2e/road/city-effects-goods.png");
    const std::string buildShot = FreshShot(kBuild + "/tests/e2e/road/city-effects-build.png");
    const std::string levelShot = FreshShot(kBuild + "/tests/e2e/road/city-effects-levelup.png");
    const std::string city = "ImperialCity/Map/StructureContainer/";
    const std::string palace = city + "0/ImperialCityStructureEffect/";
    std::string steps;
    for (const std::string& step : {
             std::string("wait-state 17"),
             std::string("wait 1"),
             std::string("expect-shown ImperialCity/Map/MapImage"),
             "drag " + city + "10/Image 0 260",
             std::string("wait 1"),
             // The dwelling's bubble shows its waiting silver.
             "expect-shown " + city + "1/ImperialCityStructureEffect/Bubble",
             "screenshot " + goodsShot,
             "tap " + city + "1/Image",
             std::string("expect-text ImperialCity/PopUpTextContainer/Pop12 20"),
             "expect-shown " + city + "1/ImperialCityStructureEffect/Dwellings",
             "tap " + city + "0/Image",
             std::string("click ImperialCity/OptionView/Cells/18"),
             std::string("click ImperialCityUpLevel/UpLevel"),
             std::string("expect-gone ImperialCityUpLevel"),
             "expect-shown " + palace + "Hammer",
             "expect-shown " + palace + "Progress",
             "expect-shown " + palace + "UpLeveling",
             std::string("wait 0.5"),
             "screenshot " + buildShot,
             std::string("wait 1"),
             "tap " + city + "0/Image",
             // The buttons rise into place before they take a touch.
             std::string("wait 0.5"),
             std::string("click ImperialCity/OptionView/Cells/18"),
             std::string("click ImperialCityUpLevel/SpeedUp"),
             std::string("click AlertWithButtonView/Buttons/OkButton"),
             "expect-shown " + palace + "UpLeveled",
             "expect-text " + city + "0/Title/Level 2",
             "expect-gone " + palace + "Hammer",
             std::string("wait 0.3"),
             "screenshot " + levelShot,
         })
        steps += step + "\n";
    const ClientRun run = PlayScript("city-effects", steps);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x153), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x154), 1u) << run.output;
    // The map's and every structure's picture come with the demo content, none missing.
    EXPECT_EQ(run.output.find("asset_list missing :T_ImperialCity_"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ui/T_ImperialCity_Structure_Map_3"), std::string::npos) << run.output;
    for (const std::string& shot : {goodsShot, buildShot, levelShot})
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
}

} // namespace
} // namespace Vek::DevServer
