// The forge's rebirth and break windows in play, run as a player would: the built client
// against the loopback peers. The rebirth window lists the grown idle hero; reborn, the
// server takes its growth back, refunds tickets and the item-get window shows them. The
// heritage window picks a derived hero and checks the choice. The furnace's rebirth tab
// switches its rebirth panel's mode. An assembled sword is broken on the break window and
// melted on the furnace. The home city's forge shows its
// assembly bubble and red point while the pack holds shards enough for a recipe. The
// "assemble all" question names the tab's kind, and the pellet tab's energy bar fills by the
// chosen material before the assembly plays its effect and sound and sends the whole stack.
// The select button shows the first listed shard's recipe, and on the pellet tab the hint.

#include "proto/C_Hero_Revive_0x12C.h"
#include "proto/C_Item_Break_0x3A.h"
#include "proto/C_Item_DarkHeroPellet_0x5A.h"
#include "proto/C_Squad_Inherit_0x12D.h"
#include "proto/Codec.h"
#include "proto/MessageDescriptor.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ItemBook.h"

#include <fstream>
#include <iterator>

namespace Vek::DevServer {
namespace {

constexpr std::uint32_t kRefundTicket = 504;

template <class M>
std::vector<std::unique_ptr<M>> ForgeRequests(DevPeers& peers) {
    std::vector<std::unique_ptr<M>> requests;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == M::kDescriptor.opcode) requests.push_back(Core::PB::DecodeAs<M>(frame.body));
    return requests;
}

TEST(ForgeRoadTest, ARebirthRefundsTheHeroGrowthAndShowsIt) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/rebirth.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("rebirth",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "open-menu 81\n"
                                           "wait 0.5\n"
                                           "click RebirthView/BtnRebirth\n"
                                           "click RebirthView/Grid/Items/IconContain/Icon0\n"
                                           "expect-shown RebirthView/Left/IconCircle\n"
                                           "click RebirthView/BtnRebirth\n"
                                           "wait 1\n"
                                           "expect-shown ItemGetView\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "rebirth");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto revived = ForgeRequests<Core::PB::C_Hero_Revive_0x12C>(peers);
    ASSERT_EQ(revived.size(), 1u) << "nothing goes without a selection";
    EXPECT_EQ(revived[0]->id, 7007u) << "the one idle hero with growth";
    EXPECT_EQ(peers.game.Items().Of("demo").stacks.at(kRefundTicket), 1) << "one step taken back";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The heritage window, the legend hall's heritage option: the derived picker offers the
// heroes of the derived list as head icons, a touch checks the head, and the chosen hero stands in his slot
// as his figure; with no base hero chosen the heritage is refused before any request.
TEST(ForgeRoadTest, TheHeritageWindowPicksADerivedHeroAndRefusesWithoutABase) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/heritage.png";
    const std::string figureShot = kBuild + "/tests/e2e/items/heritage-figure.png";
    const std::string pickShot = kBuild + "/tests/e2e/items/heritage-pick.png";
    for (const std::string& file : {shot, figureShot, pickShot}) std::filesystem::remove(file);
    const std::string script =
        WriteScript("heritage",
                    "wait-state 17\n"
                    "wait 0.5\n"
                    "click ImperialCity/Map/StructureContainer/15/Image\n"
                    "click ImperialCity/OptionView/Cells/270\n"
                    "wait 0.5\n"
                    "expect-text HeritageView/FreeTimesPanel/Label 3\n"
                    "click HeritageView/Derive\n"
                    "expect-shown HeritageView/DerivePanel\n"
                    "expect-text HeritageView/DerivePanel/Grid/Head0/content/nameLabel Mei\n"
                    "expect-gone HeritageView/DerivePanel/Grid/Head0/select/check\n"
                    "click HeritageView/DerivePanel/Grid/Head0\n"
                    "expect-shown HeritageView/DerivePanel/Grid/Head0/select/check\n"
                    "screenshot " +
                        pickShot +
                        "\n"
                        "click HeritageView/DerivePanel/BtnConfirm\n"
                        "expect-gone HeritageView/DerivePanel\n"
                        "expect-text HeritageView/Derive/Selected/Name Mei\n"
                        "expect-sprite HeritageView/Derive/Selected/Avatar hero_102_stand_0\n"
                        "screenshot " +
                        figureShot +
                        "\n"
                        "click HeritageView/HeritageBtn\n"
                        "expect-text AlertWithButtonView/Label Choose both heroes first.\n"
                        "screenshot " +
                        shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "heritage");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(ForgeRequests<Core::PB::C_Squad_Inherit_0x12D>(peers).empty());
    for (const std::string& file : {shot, figureShot, pickShot})
        EXPECT_GT(std::filesystem::file_size(file), 0u);
}

// The forge's disruption option opens the furnace at its rebirth panel in the disruption
// mode; the rebirth tab's mode buttons switch that panel, and a hero reborn there is sent.
TEST(ForgeRoadTest, TheFurnacesRebirthTabSwitchesModesAndRevivesAHero) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string disruptShot = kBuild + "/tests/e2e/items/furnace-disrupt.png";
    const std::string heroShot = kBuild + "/tests/e2e/items/furnace-heroes.png";
    for (const std::string& file : {disruptShot, heroShot}) std::filesystem::remove(file);
    const std::string panel = "SeikoFurnaceView/Panels/Panel4/";
    std::string steps;
    for (const std::string& step : {std::string("wait-state 17"),
                                    std::string("wait 0.5"),
                                    std::string("tap ImperialCity/Map/StructureContainer/12/Image"),
                                    std::string("wait 0.5"),
                                    std::string("click ImperialCity/OptionView/Cells/630"),
                                    std::string("wait 0.5"),
                                    "expect-text " + panel + "BtnRebirth/Label 拆解",
                                    std::string("expect-shown SeikoFurnaceView/Tabs/Tab0/Selected"),
                                    "screenshot " + disruptShot,
                                    std::string("click SeikoFurnaceView/Tabs/Tab1"),
                                    std::string("expect-gone SeikoFurnaceView/Panels/Panel4"),
                                    std::string("expect-gone SeikoFurnaceView/Tabs/Tab0/Selected"),
                                    std::string("click SeikoFurnaceView/Tabs/Tab0"),
                                    std::string("click SeikoFurnaceView/Panels/Panel0/Mode0"),
                                    std::string("wait 0.3"),
                                    std::string("expect-shown SeikoFurnaceView/Panels/Panel4"),
                                    "click " + panel + "Grid/Items/IconContain/Icon0",
                                    "expect-shown " + panel + "Left/IconCircle",
                                    "expect-text " + panel + "BtnRebirth/Label 重生",
                                    std::string("wait 0.5"),
                                    "screenshot " + heroShot,
                                    "click " + panel + "BtnRebirth",
                                    std::string("wait 1"),
                                    std::string("expect-shown ItemGetView")})
        steps += step + "\n";
    const std::string script = WriteScript("furnace-rebirth", steps);
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "furnace-rebirth");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto revived = ForgeRequests<Core::PB::C_Hero_Revive_0x12C>(peers);
    ASSERT_EQ(revived.size(), 1u);
    EXPECT_EQ(revived[0]->id, 7007u) << "the one idle hero with growth";
    for (const std::string& file : {disruptShot, heroShot}) EXPECT_GT(std::filesystem::file_size(file), 0u);
}

// A sword assembled from shards, then broken on the break window's equipment tab or
// melted on the furnace's melt panel; the server answers either branch with its gains.
TEST(ForgeRoadTest, AnAssembledSwordIsBrokenOrMelted) {
    struct Case {
        const char* name;
        std::string steps;
        std::uint32_t branch;
    };
    const std::string assemble =
        "wait-state 17\n"
        "wait 0.5\n"
        "open-menu 75\n"
        "wait 0.5\n"
        "click AssembleView/Grid/Items/IconContain/Icon0\n"
        "click AssembleView/BtnAssemble\n"
        "wait 2\n"
        "expect-shown ItemGetView\n"
        "wait 1.5\n"
        "click ItemGetView/Confirm\n"
        "wait 0.5\n";
    const Case cases[] = {{"break",
                           "click AssembleView/BtnToBreak\n"
                           "wait 0.5\n"
                           "expect-shown BreakView/Tabs/Tab0/Selected\n"
                           "click BreakView/Tabs/Tab1\n"
                           "expect-shown BreakView/Tabs/Tab1/Selected\n"
                           "expect-gone BreakView/Tabs/Tab0/Selected\n"
                           "click BreakView/Grid/Items/IconContain/Icon0\n"
                           "expect-shown BreakView/Left/ItemIcon\n"
                           "click BreakView/BtnBreak\n",
                           0},
                          {"melt",
                           "open-menu 792\n"
                           "wait 0.5\n"
                           "expect-shown SeikoFurnaceView/Panels/Panel1\n"
                           "click SeikoFurnaceView/Panels/Panel1/Grid/Items/IconContain/Icon0\n"
                           "click SeikoFurnaceView/Panels/Panel1/BtnBreak\n",
                           1}};
    for (const Case& c : cases) {
        DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
        const std::string shot = kBuild + "/tests/e2e/items/" + c.name + ".png";
        std::filesystem::remove(shot);
        const std::string script = WriteScript(
            c.name, assemble + c.steps + "wait 1\nexpect-shown ItemGetView\nscreenshot " + shot + "\n");
        const ClientRun run =
            RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", c.name);
        ASSERT_EQ(run.exitCode, 0) << c.name << run.output;
        const auto broken = ForgeRequests<Core::PB::C_Item_Break_0x3A>(peers);
        ASSERT_EQ(broken.size(), 1u) << c.name;
        ASSERT_EQ(broken[0]->itemlist.size(), 1u) << c.name;
        EXPECT_EQ(broken[0]->itemlist[0] >> 48, c.branch) << c.name;
        const Book book = peers.game.Items().Of("demo");
        const auto swords = std::count_if(book.separate.begin(), book.separate.end(), [](const auto& entry) {
            // The demo heroes wear swords of their own.
            return entry.second.id == ItemBook::kIronSword && entry.second.position == 0;
        });
        EXPECT_EQ(swords, 0) << c.name << ": no sword is left in the pack";
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << c.name;
    }
}

// The demo pack holds sword shards for two swords: the home city's forge shows the assembly
// bubble once the inventory and the structures are in, and a tap on the forge shows the
// assembly option with its red point.
TEST(ForgeRoadTest, TheForgeShowsItsAssemblyBubbleAndRedPointWhenShardsSuffice) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string cityShot = kBuild + "/tests/e2e/items/forge-bubble.png";
    const std::string optionShot = kBuild + "/tests/e2e/items/forge-options.png";
    for (const std::string& shot : {cityShot, optionShot}) std::filesystem::remove(shot);
    const std::string forge = "ImperialCity/Map/StructureContainer/12/";
    std::string steps;
    for (const std::string& step :
         {std::string("wait-state 17"), std::string("wait 1"),
          "expect-shown " + forge + "ImperialCityStructureEffect/Bubble", "screenshot " + cityShot,
          "tap " + forge + "Image", std::string("wait 0.5"),
          std::string("expect-shown ImperialCity/OptionView/Cells/75/RedPoint"), "screenshot " + optionShot})
        steps += step + "\n";
    const std::string script = WriteScript("forge-bubble", steps);
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "forge-bubble");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& shot : {cityShot, optionShot})
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

// The break window's pick by quality: its dialog's buttons tick the colours their event
// parameters name, the common and fine ones (2 and 3) ticked when it opens.
TEST(ForgeRoadTest, TheQualityDialogTicksTheColoursItsButtonsName) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/items/break-quality.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("break-quality",
                                           "wait-state 17\n"
                                           "wait 0.5\n"
                                           "open-menu 75\n"
                                           "wait 0.5\n"
                                           "click AssembleView/BtnToBreak\n"
                                           "wait 0.5\n"
                                           "click BreakView/Tabs/Tab1\n"
                                           "click BreakView/BtnAuto\n"
                                           "expect-shown BreakView/Batch/Button0/Select\n"
                                           "expect-shown BreakView/Batch/Button1/Select\n"
                                           "expect-gone BreakView/Batch/Button2/Select\n"
                                           "click BreakView/Batch/Button0\n"
                                           "click BreakView/Batch/Button2\n"
                                           "expect-gone BreakView/Batch/Button0/Select\n"
                                           "expect-shown BreakView/Batch/Button2/Select\n"
                                           "expect-gone BreakView/Batch/Button3/Select\n"
                                           "wait 0.3\n"
                                           "screenshot " +
                                               shot + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "break-quality");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("carries no event parameter"), std::string::npos) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// From the home city's forge: "assemble all" on the equipment tab asks with the tab's kind
// in its text; the pellet tab's bar fills to the chosen material's share of one pellet, and
// the assembly plays its effect and sound before the request carries the whole stack (three
// energy, short of a pellet: the server keeps it as stored energy).
TEST(ForgeRoadTest, TheBatchNamesItsKindAndThePelletTabFillsItsBarAndSendsTheStack) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string batchShot = FreshShot(kBuild + "/tests/e2e/items/forge-batch-question.png");
    const std::string pelletShot = FreshShot(kBuild + "/tests/e2e/items/forge-pellet-bar.png");
    const std::string sounds = kBuild + "/tests/e2e/items/forge-pellet-sounds.txt";
    std::filesystem::remove(sounds);
    const std::string script =
        WriteScript("forge-pellet",
                    "wait-state 17\n"
                    "wait 1\n"
                    "tap ImperialCity/Map/StructureContainer/12/Image\n"
                    "wait 0.5\n"
                    "click ImperialCity/OptionView/Cells/75\n"
                    "wait 1\n"
                    "click AssembleView/BtnBatch\n"
                    "expect-text AlertWithButtonView/Label Assemble every \u88c5\u5907\u788e\u7247 you can?\n"
                    "screenshot " +
                        batchShot +
                        "\n"
                        "click AlertWithButtonView/Buttons/CancelButton\n"
                        "wait 0.3\n"
                        "click AssembleView/Tabs/Tab3\n"
                        "wait 0.5\n"
                        "click AssembleView/Grid/Items/IconContain/Icon0\n"
                        "expect-shown AssembleView/Group/ProBar/Fill\n"
                        "wait 0.5\n"
                        "screenshot " +
                        pelletShot +
                        "\n"
                        "click AssembleView/BtnAssemble\n"
                        "expect-shown AssembleView/Effect\n"
                        "wait 2\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info --sound-log " + sounds,
        "forge-pellet");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& shot : {batchShot, pelletShot}) EXPECT_GT(std::filesystem::file_size(shot), 0u);
    std::ifstream heard(sounds);
    const std::string log((std::istreambuf_iterator<char>(heard)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("audio_item_assemble"), std::string::npos) << log;
    const auto requests = ForgeRequests<Core::PB::C_Item_DarkHeroPellet_0x5A>(peers);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0]->item.size(), 1u);
    EXPECT_EQ(requests[0]->item[0] >> 16, 3u) << "the whole stack of three goes";
}

TEST(ForgeRoadTest, TheSelectButtonShowsTheFirstShardAndOnThePelletTabTheHint) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = FreshShot(kBuild + "/tests/e2e/items/forge-select.png");
    const std::string script = WriteScript("forge-select",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "tap ImperialCity/Map/StructureContainer/12/Image\n"
                                           "wait 0.5\n"
                                           "click ImperialCity/OptionView/Cells/75\n"
                                           "wait 1\n"
                                           "expect-gone AssembleView/Group\n"
                                           "click AssembleView/BtnSelect\n"
                                           "expect-shown AssembleView/Group/ShardIcon\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click AssembleView/Tabs/Tab3\n"
                                               "wait 0.5\n"
                                               "click AssembleView/BtnSelect\n"
                                               "expect-text AssembleView/Nonselected "
                                               "\u8bf7\u9009\u62e9\u8981\u8f6c\u5316\u7684\u6750\u6599\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "forge-select");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer
