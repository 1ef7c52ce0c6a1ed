// The bag's equipment panel in play: the pack's leather armour, the newest item after the
// two pack horses and the two demo agates, shows its own panel with its battle points, grade and description
// instead of the goods panel; the pack's recruit orders show the recruiting panel.

#include "tests/e2e/road/ClientRunKit.h"

namespace Vek::DevServer {
namespace {

TEST(EquipmentInfoRoadTest, ThePacksArmourShowsTheEquipmentPanel) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/equipmentinfo.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("equipmentinfo",
                    "wait-state 17\n"
                    "wait 0.5\n"
                    "click Menu34\n"
                    "wait 0.5\n"
                    "click ItemPack/Grid/Items/IconContain/Icon4\n"
                    "expect-shown ItemPack/Info/Equipment\n"
                    "expect-gone ItemPack/Info/Common\n"
                    "expect-shown ItemPack/Info/Equipment/BtnMelt\n"
                    // Its sections open with the title piece of the
                    // description, as wide as its panel.
                    "expect-text ItemPack/Info/Equipment/Desc/Panel/TitleTemplate/Label 强化\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "equipmentinfo");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("EquipmentInfo: item 2002 shows 1 held"), std::string::npos) << run.output;
    // The enhance title, level caption and value, the health caption and value, and the
    // jewel title alone for the armour's empty socket.
    EXPECT_NE(run.output.find("EquipmentInfo: described with 6 labels"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ItemView: tab 0 of 21 items, item 2002 selected (1 held) in panel 7"),
              std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The pack's recruit orders show the recruiting panel: their price with the sell button on
// the left, the use button on the right; using one opens the tavern its row names.
TEST(EquipmentInfoRoadTest, ARecruitOrderShowsTheRecruitPanelWhoseUseOpensTheTavern) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/recruitinfo.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("recruitinfo",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "click Menu34\n"
                                           "wait 0.5\n"
                                           "click ItemPack/Grid/Items/IconContain/Icon15\n"
                                           "expect-shown ItemPack/Info/Recruit\n"
                                           "expect-gone ItemPack/Info/Common\n"
                                           "expect-text ItemPack/Info/Recruit/CostGroup/Price 50\n"
                                           "expect-shown ItemPack/Info/Recruit/BtnSell\n"
                                           "expect-gone ItemPack/Info/Recruit/BtnSrc\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click ItemPack/Info/Recruit/BtnUse\n"
                                               "expect-shown HeroGrogshop\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "recruitinfo");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("item 560 selected (3 held) in panel 8"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
