// The jewel devour window as a player reaches it: the HUD's equipment button, the demo
// rider's head and his sword, whose second socket holds a ruby, drawn with its picture, the
// border of its colour and its level; the socket opens the jewel's detail, which draws the
// ruby's picture and what its next level gives, and its devour button the devour window,
// whose summary panel, above the candidates, shows the ruby with its level and the
// next-level labels.

#include "tests/e2e/road/ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class JewelDevourRoadTest : public DemoRoadTest {};

TEST_F(JewelDevourRoadTest, TheSwordsRubyLeadsThroughItsDetailToTheDevourWindowAndItsSummary) {
    const std::string shot = FreshShot(kHere + "/jewel-devour.png");
    const std::string sockets = FreshShot(kHere + "/jewel-sockets.png");
    const std::string detail = FreshShot(kHere + "/jewel-detail.png");
    const std::string equipment = "EquipmentWrapper/Equipment/";
    std::string steps;
    for (const std::string& step : {
             std::string("wait-state 17"),
             std::string("wait 1"),
             std::string("click Menu36"),
             "click " + equipment + "Heads/Head7001",
             std::string("wait 0.5"),
             "click " + equipment + "Slots/Slot0",
             "expect-shown " + equipment + "Pages/Page0/Sockets/Socket1/Icon",
             "expect-sprite " + equipment + "Pages/Page0/Sockets/Socket1/Back T_JW_Border3",
             "expect-text " + equipment + "Pages/Page0/Sockets/Socket1/Level +3",
             "expect-sprite " + equipment + "Pages/Page0/Sockets/Socket0/Back T_JW_Empty",
             std::string("wait 0.5"),
             "screenshot " + sockets,
             "click " + equipment + "Pages/Page0/Sockets/Socket1",
             std::string("expect-text JewelDetail/Name [10AFEA]Ruby[-]"),
             std::string("expect-text JewelDetail/Desc/Type1 HP"),
             std::string("expect-text JewelDetail/Desc/Value1 +80"),
             std::string("wait 0.5"),
             "screenshot " + detail,
             std::string("click JewelDetail/BtnDevour"),
             std::string("expect-text JewelDevour/Summary/Name [10AFEA]Ruby[-]"),
             std::string("expect-text JewelDevour/Summary/Level 等级：[47AF2F]3[-]"),
             std::string("expect-shown JewelDevour/Summary/rightLabel1"),
             std::string("expect-text JewelDevour/Summary/Attr [D7BD70]HP[-][47AF2F]+60[-]"),
             std::string("expect-text JewelDevour/LevelValue0 3"),
             std::string("expect-text JewelDevour/PropText0 HP"),
             std::string("expect-text JewelDevour/PropValue0 +60"),
             std::string("expect-sprite JewelDevour/JewelBorder T_JW_Border3"),
             std::string("expect-text JewelDevour/PropText1 HP"),
             std::string("expect-text JewelDevour/PropValue1 +60"),
             std::string("wait 0.5"),
             "screenshot " + shot,
         })
        steps += step + "\n";
    const ClientRun run = PlayScript("jewel-devour", steps);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(sockets) && std::filesystem::file_size(sockets) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(detail) && std::filesystem::file_size(detail) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
