// The home city at rest, on the screen the windows are made for and on a wide phone with a
// notch: every structure and every control of the HUD that shows takes a tap at the middle
// of what shows of it, no text of either lies under another widget and no fixed control's
// text is cut (the walk's checks); the lord's level shows on his portrait, a touch on the
// portrait opens the lord's panel, and one on the arena offers the arena's options. A
// screenshot of each screen at rest.

#include "ClientRunKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Vek::DevServer {
namespace {

class CityAtRestTest : public DemoRoadTest {};

TEST_F(CityAtRestTest, EveryStructureAndHudControlTakesItsTapAndNoTextIsCoveredOnBothScreens) {
    const auto lord = peers.game.Roles().Find("demo");
    ASSERT_TRUE(lord);
    const struct {
        const char* name;
        const char* screen;
    } screens[] = {{"plain", ""}, {"notched-wide", " --screen 2340x1080 --notch"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        const std::string shot = FreshShot(kBuild + "/tests/e2e/road/city-at-rest-" + screen.name + ".png");
        const std::string city = "ImperialCity/Map/StructureContainer/";
        const ClientRun run = PlayScript(std::string("city-at-rest-") + screen.name,
                                         "wait-state 17\n"
                                         "wait 1\n"
                                         "screenshot " +
                                             shot +
                                             "\n"
                                             "expect-layout ImperialCity\n"
                                             "expect-layout MainUI\n"
                                             "expect-text MainUI/Container/UserBoard/Level " +
                                             std::to_string(lord->level) +
                                             "\n"
                                             "tap MainUI/Container/UserBoard/Head\n"
                                             "expect-shown LordInfo\n"
                                             "wait 0.5\n"
                                             "click LordInfo/Close\n"
                                             "expect-gone LordInfo\n"
                                             "wait 1\n"
                                             "tap " +
                                             city +
                                             "9/Image\n"
                                             "expect-text ImperialCity/OptionView/Cells/118/Name Arena\n",
                                         screen.screen);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << shot;
    }
}

} // namespace
} // namespace Vek::DevServer
