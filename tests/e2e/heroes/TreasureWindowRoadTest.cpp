// The treasure window as a player meets it, from the Legend Hall's options: Kai, red and
// without a treasure (Yun before it has forged one), shows an empty first floor; its image
// opens the choice list, whose chosen treasure goes to the server after the confirmation and
// comes back on the floor, with its forge materials in the slots; the second material (the
// demo lord holds enough of it) goes in from the item detail window, whose pay button puts it.
// Yun's forged treasure opens its tips from its image and the activation of its waiting
// sixth rune from that rune's slot, and the recast button lists the floor's other treasures.

#include "../road/ClientRunKit.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// The player's way in: the Legend Hall's options hold the treasure window.
const std::string kOpenFromLegendHall =
    "click ImperialCity/Map/StructureContainer/15/Image\n"
    "expect-shown ImperialCity/OptionView/Cells/400\n"
    "wait 1\n"
    "click ImperialCity/OptionView/Cells/400\n";

TEST(TreasureWindowRoadTest, ATreasureIsChosenForAnEmptyFloor) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    std::filesystem::create_directories(kHere);
    const std::string window = kHere + "/treasure-window.png", list = kHere + "/treasure-choice.png",
                      chosen = kHere + "/treasure-chosen.png";
    for (const std::string& shot : {window, list, chosen}) std::filesystem::remove(shot);
    const std::string script = WriteScript(
        "treasure_window", std::string("wait-state 17\n"
                                       "wait 1\n") +
                               kOpenFromLegendHall +
                               // The red heroes are head icons; the first is selected until Kai is picked.
                               "expect-shown PreciousView/leftUIObj/headList/grid/head0/head/select\n"
                               "click PreciousView/leftUIObj/headList/grid/head1\n"
                               "expect-shown PreciousView/leftUIObj/headList/grid/head1/head/select\n"
                               "expect-gone PreciousView/leftUIObj/headList/grid/head0/head/select\n"
                               "expect-text PreciousView/scrollView/floor1/nameLabel First floor\n"
                               "expect-shown PreciousView/piCell1/preciousHint\n"
                               "expect-gone PreciousView/piCell1/runeContainer\n"
                               "screenshot " +
                               window +
                               "\n"
                               "click PreciousView/piCell1/preciousIcon\n"
                               "expect-text PreciousList/titleLabel First floor\n"
                               "expect-gone PreciousList/actBtn\n"
                               // Yun's Dragon Seal is not offered: the Tiger Tally is the only cell.
                               "expect-gone PreciousList/scrollView/cell1\n"
                               "click PreciousList/scrollView/cell0/preciousIcon\n"
                               "expect-shown PreciousList/actBtn\n"
                               "screenshot " +
                               list +
                               "\n"
                               "click PreciousList/actBtn\n"
                               "click AlertWithButtonView/Buttons/OkButton\n"
                               "expect-gone PreciousList/actBtn\n"
                               "expect-shown PreciousView/piCell1/runeContainer\n"
                               "click PreciousView/piCell1/runeContainer/rune1/icon\n"
                               "expect-shown ItemDetailPanel/BtnPay\n"
                               "click ItemDetailPanel/BtnPay\n"
                               "expect-shown PreciousView/piCell1/runeEffect\n"
                               "wait 0.5\n"
                               "screenshot " +
                               chosen + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "treasure");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x991), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x990), 1u) << "the second slot's material went in";
    EXPECT_NE(run.output.find("PreciousService OnPreciousForge : heroUid = 7012   preciousId = 3   type = 0"),
              std::string::npos)
        << run.output;
    for (const std::string& shot : {window, list, chosen})
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

// On a notched screen the window's side blocks stand clear of the notch; the close
// button, moved in from the right edge, still takes the player's tap where it shows.
TEST(TreasureWindowRoadTest, TheSideBlocksStandClearOfANotch) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/treasure-window-notched.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript(
        "treasure_window_notched", std::string("wait-state 17\n"
                                               "wait 1\n") +
                                       kOpenFromLegendHall +
                                       "expect-shown PreciousView/leftUIObj/headList/grid/head0/head/select\n"
                                       "wait 0.5\n"
                                       "screenshot " +
                                       shot +
                                       "\n"
                                       "tap PreciousView/rightBtn3/closeBtn\n"
                                       "expect-gone PreciousView/leftUIObj\n");
    const ClientRun run = RunClient(
        peers, "--user demo --screen notched --script " + script + " --until-state 17 --log-level info",
        "treasure-notched");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// Yun's forged treasure: its image opens the tips, the slot of its waiting sixth rune the
// rune's activation, and the recast button the floor's other treasures.
TEST(TreasureWindowRoadTest, AForgedTreasureShowsItsTipsItsWaitingRuneAndItsRecast) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    std::filesystem::create_directories(kHere);
    const std::string tips = kHere + "/treasure-tips.png", rune = kHere + "/treasure-rune-activate.png",
                      recast = kHere + "/treasure-recast.png",
                      recastDone = kHere + "/treasure-recast-done.png";
    for (const std::string& shot : {tips, rune, recast, recastDone}) std::filesystem::remove(shot);
    const std::string script = WriteScript(
        "treasure_forged", std::string("wait-state 17\n"
                                       "wait 1\n") +
                               kOpenFromLegendHall +
                               "expect-shown PreciousView/leftUIObj/headList/grid/head0/head/select\n"
                               "expect-shown PreciousView/piCell1/runeContainer\n"
                               "expect-gone PreciousView/piCell1/preciousHint\n"
                               "click PreciousView/piCell1/preciousIcon\n"
                               "expect-shown PreciousTips/bg/runePropos\n"
                               "wait 0.5\n"
                               "screenshot " +
                               tips +
                               "\n"
                               "click PreciousTips/closeBtn\n"
                               "expect-gone PreciousTips/bg\n"
                               "click PreciousView/piCell1/runeContainer/rune5/icon\n"
                               // Its level is reached: the activation button shows.
                               "expect-shown PreciousRuneActivate/button\n"
                               "wait 0.5\n"
                               "screenshot " +
                               rune +
                               "\n"
                               "click PreciousRuneActivate/closeBtn\n"
                               "expect-gone PreciousRuneActivate/button\n"
                               "click PreciousView/rightBtn1/recastBtn\n"
                               "expect-text PreciousList/titleLabel 宝物重铸\n"
                               "expect-shown PreciousList/scrollView/cell0\n"
                               "expect-gone PreciousList/actBtn\n"
                               "wait 0.5\n"
                               "screenshot " +
                               recast +
                               "\n"
                               // The Tiger Tally, held by no one, takes the Dragon Seal's place.
                               "click PreciousList/scrollView/cell0/preciousIcon\n"
                               "click PreciousList/actBtn\n"
                               "click AlertWithButtonView/Buttons/OkButton\n"
                               "expect-text PreciousEffect/titleLabel 宝物重铸成功\n"
                               "wait 0.5\n"
                               "screenshot " +
                               recastDone + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "treasure-forged");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x993), 1u) << run.output;
    for (const std::string& shot : {tips, rune, recast, recastDone})
        EXPECT_GT(std::filesystem::file_size(shot), 0u) << shot;
}

} // namespace
} // namespace Vek::DevServer
