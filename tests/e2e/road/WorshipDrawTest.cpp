// A free worship draw as a player would make it: the worship window opened from the
// home city's worship hall (structure 11), the carousel turned by a drag, the free-draw
// button, the server's draw result and the reward window.

#include "ClientRunKit.h"
#include "proto/C_Worship_Request_0x901.h"
#include "proto/Codec.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Works the worship window through scripted clicks and drags and checks which requests reach the
// game server. Each test opens the window by a click on structure 11, acts on it and requires exit
// code 0 before it looks at the received frames: 0x901 for a draw, 0x902 for the choice of a hero.
// The two carousel tests decode the draw requests, because the type in them tells which card was
// in front when the button was clicked. From the opening position, one turn to the left brings
// type 3 to the front and two bring type 2.
class WorshipDrawTest : public DemoRoadTest {};

// The script never names the card it draws from: the type in the request is what proves the turn.
// The button is clicked only after a wait of 1, which gives the carousel time to finish turning.
TEST_F(WorshipDrawTest, ADragTurnsTheCarouselAndTheFrontCardDrivesTheButtons) {
    const std::string window = kBuild + "/tests/e2e/road/worship-window.png";
    const std::string turned = kBuild + "/tests/e2e/road/worship-turned.png";
    // Files of an earlier run would let the check at the end pass without a new screenshot.
    std::filesystem::remove(window);
    std::filesystem::remove(turned);
    // Dragging half a card to the left brings the right-hand card, the soul type, to the
    // front, and the free-draw button then draws that type.
    const std::string script = WriteScript("worshipdrag",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/11/Image\n"
                                           "expect-shown Worship/BtnBar/FreeBtn\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               window +
                                               "\n"
                                               "drag Worship/drags -200 0\n"
                                               "wait 1\n"
                                               "screenshot " +
                                               turned +
                                               "\n"
                                               "click Worship/BtnBar/FreeBtn\n"
                                               "expect-text ItemGetView/Confirm/Label OK\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "worshipdrag");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Collecting the types instead of counting frames lets one comparison cover both how many
    // draws were sent and which card each was for.
    std::vector<std::uint32_t> drawn;
    // The opcode is checked before decoding because other frames carry other messages. A draw
    // request that does not decode is left out, so if it was the only one the list stays empty and
    // the comparison below fails.
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x901)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Worship_Request_0x901>(frame.body))
                drawn.push_back(request->worshipType);
    // A draw sent twice would give {3, 3}, and a drag that did not turn the carousel would give
    // the type of the opening card.
    EXPECT_EQ(drawn, std::vector<std::uint32_t>{3}) << run.output;
    for (const std::string& file : {window, turned})
        EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0) << run.output;
}

// The screenshot is taken before the free-draw click, so it shows the stone card and not the
// reward window that the draw opens.
TEST_F(WorshipDrawTest, TwoTurnsBringTheStoneCardWithItsHerosGoodsToTheFront) {
    const std::string shot = kBuild + "/tests/e2e/road/worship-stone.png";
    std::filesystem::remove(shot);
    // The stone card starts at the back; each half-card drag to the left turns the
    // carousel once. Its goods are the chosen hero's items in item icons.
    const std::string goods = "Worship/gridContainer/2/thirdInfo/";
    // The wait after each drag keeps the two as separate turns. The goods are looked up under cell
    // 2, the same number that the draw request must carry as its type.
    const std::string script = WriteScript("worship-stone",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/11/Image\n"
                                           "drag Worship/drags -200 0\n"
                                           "wait 1\n"
                                           "drag Worship/drags -200 0\n"
                                           "wait 1\n"
                                           "expect-shown " +
                                               goods +
                                               "item0/Style0/Icon\n"
                                               "expect-shown " +
                                               goods +
                                               "item1/Style0/Icon\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click Worship/BtnBar/FreeBtn\n"
                                               "expect-text ItemGetView/Confirm/Label OK\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "worship-stone");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint32_t> drawn;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x901)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Worship_Request_0x901>(frame.body))
                drawn.push_back(request->worshipType);
    // One turn leads to type 3 and two lead to type 2, so a lost second drag would show up here as
    // {3}.
    EXPECT_EQ(drawn, std::vector<std::uint32_t>{2}) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The label with the free draws is read before the click, so 2 is the count the window opens with.
// The screenshot follows half a second after the reward window's button has shown its text.
TEST_F(WorshipDrawTest, AFreeDrawShowsTheRewardWindow) {
    const std::string shot = kBuild + "/tests/e2e/road/worship-draw.png";
    std::filesystem::remove(shot);
    // The demo VIP level grants one free silver draw a day, counted twice.
    const std::string script =
        WriteScript("worship",
                    "wait-state 17\n"
                    "wait 1\n"
                    "expect-text ImperialCity/Map/StructureContainer/11/Title/Name Worship Hall\n"
                    "click ImperialCity/Map/StructureContainer/11/Image\n"
                    "expect-text Worship/BtnBar/laveNumBg/oneLaveNumLabel 2\n"
                    "click Worship/BtnBar/FreeBtn\n"
                    "expect-text ItemGetView/Confirm/Label OK\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot + "\n");
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", "worship");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The carousel is not turned in this test, so the number of requests is enough and the type is
    // not decoded.
    EXPECT_EQ(peers.game.Count(0x901), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The choice takes two steps, a click on the hero's cell and then ConfirmBtn. The screenshot has
// to come between them, because the window must be gone after the second.
TEST_F(WorshipDrawTest, TheStoneHeroIsChosenInTheSelectionWindow) {
    const std::string shot = kBuild + "/tests/e2e/road/worship-select.png";
    std::filesystem::remove(shot);
    // The name in cell 1 is checked before the cell is clicked, so a change in the order of the
    // heroes shows up as a wrong name instead of a different hero being chosen unnoticed.
    const std::string grid = "WorshipSelect/gridContainer/";
    const std::string script = WriteScript("worship-select",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/11/Image\n"
                                           "click Worship/SelectBtn\n"
                                           "expect-text " +
                                               grid +
                                               "1/heroName Mei\n"
                                               "click " +
                                               grid +
                                               "1\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click WorshipSelect/ConfirmBtn\n"
                                               "expect-gone WorshipSelect\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "worship-select");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The cell click and the confirmation together must send a single 0x902; a count of two would
    // mean that both steps send one.
    EXPECT_EQ(peers.game.Count(0x902), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
