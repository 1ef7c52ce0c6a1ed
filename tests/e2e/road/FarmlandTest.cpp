// The farmland as a player reaches it: the stud farm's option opens the farm, an
// empty field's side menu leads to the planting window, the planting goes to the
// server and the field counts its crop down; the crop that ripens during the run
// shows its bubble and a press harvests it, its goods popping up at the field; a batch
// of two plants the next fields. The farm is a screen of its own in place of the home
// city, which comes back when it closes.

#include "ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class FarmlandTest : public DemoRoadTest {};

TEST_F(FarmlandTest, AnEmptyFieldIsPlantedAndCountsDownARipeCropIsHarvestedAndABatchPlantsTwoMore) {
    const std::string shot = kBuild + "/tests/e2e/road/farmland.png";
    const std::string menu = kBuild + "/tests/e2e/road/farmland-side-menu.png";
    const std::string harvest = kBuild + "/tests/e2e/road/farmland-harvest.png";
    for (const std::string& file : {shot, menu, harvest}) std::filesystem::remove(file);
    const std::string field = "Farmland/Blocks/";
    const std::string script = WriteScript("farmland",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/320\n"
                                           "expect-text " +
                                               field +
                                               "0/Level/Label 1\n"
                                               // The farm is a screen of its own: the home city
                                               // and its HUD are put away.
                                               "expect-gone UIRoot-Mix/ImperialCity\n"
                                               "expect-gone UIRoot-Mix/MainUI\n"
                                               "click " +
                                               field +
                                               "0/Land\n"
                                               // The side menu's entries come in one after another.
                                               "wait 0.12\n"
                                               "screenshot " +
                                               menu +
                                               "\n"
                                               "click Farmland/CircleMenu/PlantSupply\n"
                                               "expect-text FarmPoor/Left 今日剩余次数：1\n"
                                               "click FarmPoor/Plant\n"
                                               "expect-gone FarmPoor\n"
                                               "expect-text " +
                                               field +
                                               "0/Timer/Label 00:01:57\n"
                                               "expect-shown " +
                                               field +
                                               "1/Bubble\n"
                                               "click " +
                                               field +
                                               "1/Land\n"
                                               "expect-gone " +
                                               field +
                                               "1/Bubble\n"
                                               // The harvested goods pop up at the field with
                                               // their picture, and the farm counts them.
                                               "expect-text Farmland/Results/ResultTemplate/Label "
                                               "Army munitions×60\n"
                                               "expect-shown Farmland/Results/ResultTemplate/Icon\n"
                                               "expect-text Farmland/Armory 军械×60\n"
                                               // The harvest's sparks burst at the field.
                                               "wait 0.2\n"
                                               "screenshot " +
                                               harvest +
                                               "\n"
                                               "click " +
                                               field +
                                               "2/Land\n"
                                               "click Farmland/CircleMenu/PlantArmory\n"
                                               "click FarmPoor/Batch\n"
                                               "expect-text FarmBatch/Info 今日已种植1次\n"
                                               "click FarmBatch/Count/Plus\n"
                                               "expect-text FarmBatch/Cost/Label 6000\n"
                                               "click FarmBatch/Plant\n"
                                               "expect-gone FarmBatch\n"
                                               "expect-gone FarmPoor\n"
                                               "expect-shown " +
                                               field +
                                               "2/Timer\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               // Leaving the farm brings the home city back.
                                               "click Farmland/Close\n"
                                               "expect-gone Farmland\n"
                                               "expect-shown UIRoot-Mix/ImperialCity\n"
                                               "expect-shown UIRoot-Mix/MainUI\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "farmland");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The home city the run plays in was built by the pre-load, before its first open.
    EXPECT_NE(run.output.find("Instantiate ImperialCityPanelView Finish"), std::string::npos) << run.output;
    EXPECT_EQ(peers.game.Count(0x53B), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x53C), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x53E), 1u) << run.output;
    // The first planting of the day is free, the batch of two costs 2000 + 4000 silver,
    // and the ripe armory crop of field 1 adds 60 goods.
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.currencies.at(ItemBook::kSilver), 64000 - 6000);
    EXPECT_EQ(book.stacks.at(21001), 60);
    for (const std::string& file : {shot, menu, harvest})
        EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0)
            << file << run.output;
}

TEST_F(FarmlandTest, AGrowingCropIsFinishedForGoldAndAFieldShortOfExperienceIsNotLevelledUp) {
    const std::string instant = kBuild + "/tests/e2e/road/farmland-instant.png";
    const std::string levup = kBuild + "/tests/e2e/road/farmland-levup.png";
    for (const std::string& file : {instant, levup}) std::filesystem::remove(file);
    const std::string field = "Farmland/Blocks/";
    // Field 6 grows supply for three hours: 180 started minutes at 2.5 gold finish it for
    // 450. Field 2 has no experience yet against the 50 its level asks.
    const std::string script = WriteScript("farmland-fields",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/320\n"
                                           "expect-text " +
                                               field +
                                               "0/Level/Label 1\n"
                                               "click " +
                                               field +
                                               "6/Land\n"
                                               "expect-text FarmInst/Cost/Label 450\n"
                                               "screenshot " +
                                               instant +
                                               "\n"
                                               "click FarmInst/Finish\n"
                                               "click AlertWithButtonView/Buttons/OkButton\n"
                                               "expect-gone FarmInst\n"
                                               "expect-gone " +
                                               field +
                                               "6/Timer\n"
                                               "expect-shown " +
                                               field +
                                               "6/Level\n"
                                               "click " +
                                               field +
                                               "2/Land\n"
                                               "click Farmland/CircleMenu/LevelUp\n"
                                               "expect-text FarmLevup/Exp/Label 0/50\n"
                                               "screenshot " +
                                               levup +
                                               "\n"
                                               "click FarmLevup/Upgrade\n"
                                               "wait 0.5\n"
                                               "expect-shown FarmLevup\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "farmland-fields");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x53C), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x53D), 0u) << "the upgrade is refused before any request" << run.output;
    const Book book = peers.game.Items().Of("demo");
    EXPECT_EQ(book.currencies.at(ItemBook::kGold), 1288 - 450);
    EXPECT_EQ(book.stacks.at(21000), 100);
    for (const std::string& file : {instant, levup})
        EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0)
            << file << run.output;
}

TEST_F(FarmlandTest, TheRuleButtonOpensTheFarmsRules) {
    const std::string shot = kBuild + "/tests/e2e/road/farmland-rules.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("farmland-rules",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/8/Image\n"
                                           "click ImperialCity/OptionView/Cells/320\n"
                                           "click Farmland/Rule\n"
                                           "expect-text RulePanel/Title Farmland\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "farmland-rules");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
