// The legend equipment's mould as a player meets it: the legend hall of the home city
// offers the mould window, which lists the heroes that reach the mould's bounds, Yun
// before Tor; Tor's equipment is unsealed, so the panel offers the quench, whose request
// the server answers with a hero change raising the elements. Metal is full: a tap opens the element
// refine window with the lighting's cost, and the refine request comes back as a hero
// change that lights Metal, whose bar then gives way.

#include "proto/C_Legend_Build_0x510.h"
#include "proto/C_Legend_Quench_0x516.h"
#include "proto/C_Legend_Refine_0x517.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"

namespace Vek::DevServer {
namespace {

constexpr std::uint32_t kTor = 7003, kYun = 7005;

TEST(LegendMouldRoadTest, TorIsQuenchedAndHisFullElementLit) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/legend-mould.png";
    std::filesystem::remove(shot);
    const std::string mould = "LegendEqMold/";
    const std::string metal = mould + "quenchView/element0/";
    const std::string script = WriteScript(
        "legend-mould",
        "wait-state 17\n"
        "wait 1\n"
        "click ImperialCity/Map/StructureContainer/15/Image\n"
        "click ImperialCity/OptionView/Cells/195\n"
        "wait 1\n"
        "expect-text " +
            mould + "headList/grid/head0/head/heroName [e88d21]Yun[-]\n" + "expect-text " + mould +
            "headList/grid/head1/head/heroName [806949]Tor[-]\n" + "click " + mould +
            "headList/grid/head1\n"
            "expect-gone " +
            mould + "leftView/left_parent\n" + "expect-text " + mould + "rightView/btn_sp/btn_label 升级\n" +
            "click " + mould +
            "rightView/btn_sp\n"
            "wait 1.5\n"
            "expect-text " +
            metal + "labelName Metal Spark阶\n" + "expect-shown " + metal + "arrow\n" + "click " + metal +
            "ElementImage\n"
            "expect-shown LegendEqRefine/refineBtn\n"
            "wait 0.5\n"
            "click LegendEqRefine/refineBtn\n"
            "expect-gone LegendEqRefine\n"
            "wait 1\n"
            "expect-text " +
            metal + "labelName Metal Flame阶\n" + "expect-gone " + metal +
            "elementProgressBar\n"
            "screenshot " +
            shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "legend-mould");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(peers.game.Count(0x516), 1u) << run.output;
    ASSERT_EQ(peers.game.Count(0x517), 1u) << run.output;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x516) {
            const auto sent = Core::PB::DecodeAs<Core::PB::C_Legend_Quench_0x516>(frame.body);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->uid, kTor);
            EXPECT_EQ(sent->type, 0u) << "a plain quench";
        }
        if (frame.opcode == 0x517) {
            const auto sent = Core::PB::DecodeAs<Core::PB::C_Legend_Refine_0x517>(frame.body);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->uid, kTor);
            EXPECT_EQ(sent->pos, 1u) << "Metal, counted from 1";
        }
    }
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// Yun's bow is not built yet: the mould opens on him, names his bow and offers its build for
// its one material; his step column lists the bow's step skills, and a tap on the first opens its skill
// window. After Tor, whose column gives way to his elements, the panel and column are Yun's again.
TEST(LegendMouldRoadTest, YunsBowOffersItsBuildAndItsStepSkills) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/legend-skill-info.png";
    const std::string mouldShot = kBuild + "/tests/e2e/items/legend-mould-yun.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(mouldShot);
    const std::string mould = "LegendEqMold/";
    const std::string cells = mould + "leftView/left_parent/cellList/";
    const std::string costs = mould + "rightView/materialContainer/itemContainer/";
    const std::string script = WriteScript(
        "legend-mould-yun",
        "wait-state 17\n"
        "wait 1\n"
        "click ImperialCity/Map/StructureContainer/15/Image\n"
        "click ImperialCity/OptionView/Cells/195\n"
        "wait 1\n"
        "expect-text " +
            mould + "rightView/equip_name Yun's Bow\n" + "expect-text " + mould +
            "rightView/btn_sp/btn_label 打造\n" + "expect-shown " + costs + "item0\n" + "expect-gone " +
            costs + "item1\n" + "expect-text " + cells + "cell0/name Yun's Volley\n" + "expect-text " +
            cells + "cell1/level 2阶\n" + "screenshot " + mouldShot + "\n" + "click " + cells +
            "cell0\n"
            "wait 0.5\n"
            "expect-text LegendEqSkillInfo/skill_name Yun's Volley\n"
            "expect-text LegendEqSkillInfo/skill_step_level 阶数：1\n"
            "expect-text LegendEqSkillInfo/skill_oepn 锻造0级开启\n"
            "screenshot " +
            shot +
            "\n"
            "click LegendEqSkillInfo/closeBtn\n"
            "click " +
            mould +
            "headList/grid/head1\n"
            "wait 0.5\n"
            "expect-text " +
            mould +
            "rightView/equip_name Tor's Blade 1阶\n"
            "click " +
            mould +
            "headList/grid/head0\n"
            "wait 0.5\n"
            "expect-text " +
            mould + "rightView/equip_name Yun's Bow\n" + "expect-shown " + mould + "leftView/left_parent\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "legend-mould-yun");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(mouldShot), 0u);
}

// The build of Yun's bow: the server's hero change activates his equipment, whose level-up
// effect plays once over the bow; Yun is no legend yet, so the panel keeps its button and
// tells him to become one before the forge, and a tap on that line opens his legend tasks in
// the hero window.
TEST(LegendMouldRoadTest, YunsBuiltBowSendsHimToHisLegendTasks) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/legend-mould-built.png";
    const std::string taskShot = kBuild + "/tests/e2e/items/legend-mould-tasks.png";
    for (const std::string& file : {shot, taskShot}) std::filesystem::remove(file);
    const std::string mould = "LegendEqMold/";
    const std::string script = WriteScript("legend-mould-build",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/15/Image\n"
                                           "click ImperialCity/OptionView/Cells/195\n"
                                           "wait 1\n"
                                           "click " +
                                               mould +
                                               "rightView/btn_sp\n"
                                               "wait 0.5\n"
                                               "expect-shown " +
                                               mould +
                                               "centerView/lvUpEf\n"
                                               "expect-gone " +
                                               mould +
                                               "rightView/btn_sp\n"
                                               "expect-text " +
                                               mould +
                                               "rightView/tip_label 武将成为传奇后方可强化\n"
                                               "wait 1.5\n"
                                               "expect-gone " +
                                               mould +
                                               "centerView/lvUpEf\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click " +
                                               mould +
                                               "rightView/tip_label\n"
                                               "wait 1\n"
                                               "expect-shown HeroView/legendPanel\n"
                                               "expect-text HeroView/card/cardFront/heroName Yun\n"
                                               "screenshot " +
                                               taskShot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "legend-mould-build");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(peers.game.Count(0x510), 1u) << run.output;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x510) {
            const auto sent = Core::PB::DecodeAs<Core::PB::C_Legend_Build_0x510>(frame.body);
            ASSERT_TRUE(sent);
            EXPECT_EQ(sent->uid, kYun);
        }
    for (const std::string& file : {shot, taskShot}) EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
}

// Another player's mould: from the leaderboard's first row his panel offers the legend mould,
// which lists his heroes; his legend Tor's unsealed equipment is named and drawn with its
// legend's glow, the panel keeps no button, cost or tip, and his five elements show without
// bars or full marker and open nothing, as nothing of another player's equipment is the
// lord's to grow.
TEST(LegendMouldRoadTest, AnotherPlayersMouldShowsHisHeroesEquipmentReadOnly) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/legend-mould-other.png";
    std::filesystem::remove(shot);
    const std::string row = "RnakList/rightList/scroll/grid/Slot1/Row/playerRankCell";
    const std::string right = "LegendEqMold/rightView/";
    const std::string elements = "LegendEqMold/quenchView/";
    const std::string script =
        WriteScript("legend-mould-other",
                    "wait-state 17\n"
                    "click Menu95\n"
                    "expect-shown " +
                        row + "\nclick " + row +
                        "\n"
                        "expect-shown OtherPlayerPanel/buttonList/Menu195\n"
                        "click OtherPlayerPanel/buttonList/Menu195\n"
                        "wait 1\n"
                        "expect-shown LegendEqMold/headList/grid/head2\n"
                        "click LegendEqMold/headList/grid/head2\n"
                        "wait 0.5\n"
                        "expect-text " +
                        right +
                        "equip_name Tor's Blade 1阶\n"
                        "expect-gone " +
                        right +
                        "btn_sp\n"
                        "expect-gone " +
                        right +
                        "materialContainer\n"
                        "expect-gone " +
                        right +
                        "autoBtn\n"
                        "expect-shown LegendEqMold/centerView/effect/legend_equip_103/EffectContainer\n"
                        // His elements show, none of them his lord's to refine.
                        "expect-text " +
                        elements +
                        "element0/labelName Metal Flame阶\n"
                        "expect-gone " +
                        elements +
                        "element1/elementProgressBar\n"
                        "expect-gone " +
                        elements +
                        "element3/arrow\n"
                        "click " +
                        elements +
                        "element3/ElementImage\n"
                        "wait 0.5\n"
                        "expect-gone LegendEqRefine\n"
                        "screenshot " +
                        shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "legend-mould-other");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("LegendEqMold: another player's 3 heroes, read-only"), std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
