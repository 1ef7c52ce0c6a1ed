// The leaderboard in play, run as a player would: the built client against the
// loopback peers. The HUD's leaderboard button opens the window on the power list,
// which the server sends with the player's own entry; a click on the first ranked row
// asks for that player and opens his panel, whose equipment button fetches his gear
// and opens the equipment window on his first hero's sword: its two sockets, then its
// tempered attributes, then his ring's refine words and its three sockets. Closed and
// opened again from the HUD, the same window shows the player's own equipment.

#include "proto/C_Leadboard_Req_0x600.h"
#include "proto/C_Player_OtherInfo_0x28.h"
#include "proto/Codec.h"
#include "proto/S_Item_Relocate_0x32.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Vek::DevServer {
namespace {

// Drives the built client through the ranking window with written click scripts and checks the
// outcome from two sides. Inside the client, the script steps look for widgets by path and text,
// and the run's exit code tells how they went. Afterwards the test reads the frames that the game
// peer received, decodes the requests and compares their types and order. Tests that must know
// whose seal or horse a view chose also search the client's output for its log line. Each test
// starts its own DevPeers before the client, so requests from one test are not counted in another.
TEST(LeaderboardRoadTest, ARowOfThePowerListOpensThePlayersPanelAndHisEquipment) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    // The peers must be up before RunClient starts the client that talks to them. A failed start
    // ends the test here with the peers' own error text.
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/social/leaderboard.png";
    const std::string panelShot = kBuild + "/tests/e2e/social/other-player.png";
    const std::string gearShot = kBuild + "/tests/e2e/social/other-equipment.png";
    const std::string temperShot = kBuild + "/tests/e2e/social/other-accessory-temper.png";
    // Pictures of an earlier run are deleted first. Otherwise the size checks at the end would
    // pass on old files even if this run took no screenshot.
    std::filesystem::remove(shot);
    std::filesystem::remove(temperShot);
    std::filesystem::remove(panelShot);
    std::filesystem::remove(gearShot);
    // This path is used three times in the script: for the name under the cell, for the first-rank
    // mark and for the click itself, so all three concern the same row.
    const std::string row = "RnakList/rightList/scroll/grid/Slot1/Row/playerRankCell";
    // Socket icons count from 0: on the sword's page icon 1 is shown and icon 2 is gone, which
    // means two sockets, while the ring's page shows icon 2, its third. Pages 0 and 1 belong to
    // the sword and pages 2 and 3 to the ring. Picking icon 6 while tab 1 is selected lands on
    // page 3, the ring's second page, and tab 0 then leads to page 2. Changing the order of these
    // clicks changes which page the next steps must name.
    const std::string script =
        WriteScript("leaderboard",
                    "wait-state 17\n"
                    "click Menu95\n"
                    "expect-text " +
                        row +
                        "/palyerName Guan Yu\n"
                        "expect-shown RnakList/rightList/myContainer/MyRow/myRankCell\n"
                        "expect-shown " +
                        row +
                        "/rankNumControler/T_TrialRank_Rank1\n"
                        "click " +
                        row +
                        "\n"
                        "expect-shown OtherPlayerPanel/buttonList/Menu36\n"
                        "expect-text OtherPlayerPanel/buttonList/Menu36/Label Equipment\n"
                        "expect-gone OtherPlayerPanel/sackButton\n"
                        "wait 0.5\n"
                        "screenshot " +
                        panelShot +
                        "\n"
                        "click OtherPlayerPanel/buttonList/Menu36\n"
                        "expect-text EquipmentWrapper/OtherEquip/pages/0/itemName [10AFEA]Iron sword[-]\n"
                        // His sword's full picture, with its signet's effect under it.
                        "expect-sprite EquipmentWrapper/OtherEquip/pages/0/itemImage Equip_2001\n"
                        "expect-shown EquipmentWrapper/OtherEquip/pages/0/itemImage/Fx_Signet_Equip_2\n"
                        // His sword's battle points count the two jewels its words name.
                        "expect-text EquipmentWrapper/OtherEquip/pages/0/battle/battlePoint 114\n"
                        "wait 0.5\n"
                        "screenshot " +
                        gearShot +
                        "\n"
                        "expect-gone EquipmentWrapper/Equipment\n"
                        "expect-shown OtherEquip/pages/0/jewelIcons/1\n"
                        "expect-gone OtherEquip/pages/0/jewelIcons/2\n"
                        "click OtherEquip/tabList/1\n"
                        "expect-shown OtherEquip/pages/1/container/Row1\n"
                        "click OtherEquip/equipTransform/eqIcons/6\n"
                        "expect-shown OtherEquip/pages/3/propObj\n"
                        // His ring's battle points count his refining.
                        "expect-shown OtherEquip/pages/3/battle/battlePoint\n"
                        "wait 0.5\n"
                        "screenshot " +
                        temperShot +
                        "\n"
                        "click OtherEquip/tabList/0\n"
                        "expect-shown OtherEquip/pages/2/jewelIcons/2\n"
                        "wait 0.5\n"
                        "screenshot " +
                        shot +
                        "\n"
                        // The same window without another player's record shows the
                        // player's own equipment.
                        "click OtherEquip/closeButton\n"
                        "wait 0.5\n"
                        "expect-gone EquipmentWrapper\n"
                        "click Menu36\n"
                        "expect-shown EquipmentWrapper/Equipment/Heads/Head7001\n"
                        "expect-gone EquipmentWrapper/OtherEquip\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "leaderboard");
    // A failed run stops the test here, since the frames of a half-played script would only add
    // misleading failures below. The client's output is printed as the explanation.
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::uint32_t> lists;
    // The peer keeps the frames in the order they came, so the first type collected is the one
    // asked for when the window opened. Frames that do not decode are passed over.
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x600)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Leadboard_Req_0x600>(frame.body))
                lists.push_back(request->type);
    // Calling front() on an empty vector is undefined, so an empty list has to end the test before
    // the next check.
    ASSERT_FALSE(lists.empty()) << run.output;
    EXPECT_EQ(lists.front(), 3u) << "the window opens on the power list";
    std::vector<std::uint32_t> kinds;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x28)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Player_OtherInfo_0x28>(frame.body)) {
                // Both requests, the summary and the later one from the equipment button, must
                // name the player of the clicked row. The check does not stop the loop, so the
                // types are still collected after a mismatch.
                EXPECT_EQ(request->id, 30001u);
                kinds.push_back(request->type);
            }
    // The comparison covers number and order: one summary request of type 1, then one of type 76.
    // The seal and horse test below expects 64 and 8 for single views, and 76 is 64 + 8 + 4, so
    // one request here brings all three kinds. Coming back to the player's own equipment must add
    // no further request.
    EXPECT_EQ(kinds, (std::vector<std::uint32_t>{1, 76})) << "the summary, then gear, horses and seals";
    // The file_size call throws when the file does not exist, so a screenshot that was never
    // written fails the test just as an empty one does.
    for (const std::string& file : {panelShot, gearShot, temperShot, shot})
        EXPECT_GT(std::filesystem::file_size(file), 0u);
}

// The court entry unfolds one button per country and shows the first, Shu's court; the
// guild entry folds it again and shows the guilds, whose own row opens the member window
// on the guild's own members and whose other rows ask the server for theirs.
TEST(LeaderboardRoadTest, TheCourtEntryUnfoldsItsCountriesAndAGuildRowOpensItsMembers) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string courtShot = kBuild + "/tests/e2e/social/leaderboard-court.png";
    const std::string membersShot = kBuild + "/tests/e2e/social/guild-members.png";
    std::filesystem::remove(courtShot);
    std::filesystem::remove(membersShot);
    const std::string entries = "RnakList/leftList/entries/";
    // The country buttons sit inside the court entry, so these paths can be shown only while
    // Entry1 is unfolded.
    const std::string countries = entries + "Entry1/pullDownPanel/panel/";
    const std::string grid = "RnakList/rightList/scroll/grid/";
    const std::string members = "RankListFamily/list/grid/";
    // Item2 shown after the click on Entry1 proves the unfolding, and Item0 gone after the click
    // on Entry3 proves the folding. The member window is closed before Slot2 is clicked, so the
    // rows seen in the last step belong to the second guild and not to the list opened from Slot1.
    const std::string script = WriteScript("leaderboard-guilds",
                                           "wait-state 17\n"
                                           "click Menu95\n"
                                           "click " +
                                               entries +
                                               "Entry1\n"
                                               "wait 0.5\n"
                                               "expect-shown " +
                                               countries + "Item2\nexpect-shown " + entries +
                                               "Entry1/rollSp\n"
                                               "screenshot " +
                                               courtShot + "\nclick " + entries +
                                               "Entry3\n"
                                               "wait 0.5\n"
                                               "expect-gone " +
                                               countries + "Item0\nexpect-text " + grid +
                                               "Slot1/Row/playerRankCell/palyerName Iron Banner Lv4\n"
                                               "click " +
                                               grid + "Slot1/Row/playerRankCell\nexpect-text " + members +
                                               "Slot1/Row/familyNameLabel Ardent\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               membersShot +
                                               "\n"
                                               "click RankListFamily/closeButton\n"
                                               "wait 0.5\n"
                                               "click " +
                                               grid + "Slot2/Row/playerRankCell\nexpect-shown " + members +
                                               "Slot0/Row/familyNameLabel\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "leaderboard-guilds");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint32_t> lists;
    int guildRanks = 0, otherMembers = 0;
    // One pass gathers all three kinds of request. Only the ranking requests are decoded, because
    // their type matters; for the other two the opcode is enough.
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x600)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Leadboard_Req_0x600>(frame.body))
                lists.push_back(request->type);
        // The comparison yields 0 or 1, so adding it counts the matching frames.
        guildRanks += frame.opcode == 0x602;
        otherMembers += frame.opcode == 0x48F;
    }
    // Exactly two requests may carry this opcode. Selecting the guild entry asks through 0x602
    // instead, so a third value here would mean that some click asked for a ranking again.
    EXPECT_EQ(lists, (std::vector<std::uint32_t>{3, 1})) << "the power list, then Shu's court";
    EXPECT_GE(guildRanks, 1) << "the guild list is asked for";
    // The script opens two member lists but only the one from Slot2 may cause this request. A
    // count of 2 would mean that the own guild's members were fetched as well, and 0 that the
    // other guild's never were.
    EXPECT_EQ(otherMembers, 1) << "only another guild's members are asked for";
    for (const std::string& file : {courtShot, membersShot}) EXPECT_GT(std::filesystem::file_size(file), 0u);
}

// The panel's seal and horse buttons ask for the player's seals or horses and open the
// seal or horse window on his heroes: his first hero's seal or horse is shown without the
// buttons of the own seals' or horses' actions.
TEST(LeaderboardRoadTest, ThePanelsSealAndHorseButtonsShowThePlayersSealsAndHorsesReadOnly) {
    // One row of the table describes one pass of the loop. The menu number picks the panel's
    // button and also names the script and the picture, so it has to differ between rows or the
    // passes would overwrite each other's files.
    struct View {
        int menu;
        const char* shown;
        // A widget that belongs to the actions on one's own seals or horses; it must be absent
        // while another player's are shown.
        const char* hidden;
        std::uint32_t requestType;
        // Only the beginning of the log line: the search is for a substring, so whatever the
        // client prints after these words does not matter.
        const char* log;
    };
    const View views[] = {
        {220, "SealView/Content", "SealView/Bar", 64, "SealView: the other player's hero 1 wears seal"},
        {71, "HorseView/BasicInfo", "HorseView/BtnPacket", 8,
         "HorseView: the other player's hero 1 rides horse"},
    };
    for (const View& view : views) {
        // The peers are made anew inside the loop. The exact comparison of request types below
        // would otherwise also see the frames of the previous view.
        DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
        const std::string name = "otherview" + std::to_string(view.menu);
        const std::string shot = kBuild + "/tests/e2e/social/" + name + ".png";
        std::filesystem::remove(shot);
        const std::string row = "RnakList/rightList/scroll/grid/Slot1/Row/playerRankCell";
        const std::string button = "OtherPlayerPanel/buttonList/Menu" + std::to_string(view.menu);
        const std::string script =
            WriteScript(name,
                        "wait-state 17\n"
                        "click Menu95\n"
                        "expect-shown " +
                            row + "\nclick " + row + "\nexpect-shown " + button + "\nclick " + button +
                            "\nwait 0.5\n"
                            "expect-shown " +
                            view.shown + "\nexpect-gone " + view.hidden + "\nscreenshot " + shot + "\n");
        // The log level is set to info here because a log line is searched for in the output
        // afterwards.
        const ClientRun run =
            RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", name);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::vector<std::uint32_t> kinds;
        for (const ClientFrame& frame : peers.game.Received())
            if (frame.opcode == 0x28)
                if (const auto request = Core::PB::DecodeAs<Core::PB::C_Player_OtherInfo_0x28>(frame.body))
                    kinds.push_back(request->type);
        // For the seal button this expects 1 and then 64, for the horse button 1 and then 8.
        // Opening one view must not ask for the other's data.
        EXPECT_EQ(kinds, (std::vector<std::uint32_t>{1, view.requestType}))
            << "the summary, then the view's data";
        // The widgets alone do not tell whose seal or horse is drawn. The log line does, as it
        // names the other player's hero.
        EXPECT_NE(run.output.find(view.log), std::string::npos) << run.output;
        EXPECT_GT(std::filesystem::file_size(shot), 0u);
    }
}

// Another player's hero who rides no horse: the horse window shows neither his horse nor
// the empty place that would open the own horse pack.
TEST(LeaderboardRoadTest, AnotherPlayersHeroWithoutAHorseShowsNoEmptyPlace) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    // The suffix keeps this picture apart from otherview71.png, which the horse pass of the test
    // above writes.
    const std::string shot = kBuild + "/tests/e2e/social/otherview71-nohorse.png";
    std::filesystem::remove(shot);
    const std::string row = "RnakList/rightList/scroll/grid/Slot1/Row/playerRankCell";
    // The window opens on the first hero, who has a horse, so the script has to select Head2
    // before it looks for the missing widgets.
    const std::string script = WriteScript("otherview71-nohorse",
                                           "wait-state 17\n"
                                           "click Menu95\n"
                                           "expect-shown " +
                                               row + "\nclick " + row +
                                               "\nexpect-shown OtherPlayerPanel/buttonList/Menu71\n"
                                               "click OtherPlayerPanel/buttonList/Menu71\n"
                                               "wait 0.5\n"
                                               "click HorseView/Heads/grid/Head2\n"
                                               "expect-gone HorseView/BasicInfo\n"
                                               "expect-gone HorseView/HorseNotExist\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                  "otherview71-nohorse");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Two absent widgets would also fit a window that had closed or never opened. The log line
    // ties their absence to hero 2 being shown without a horse.
    EXPECT_NE(run.output.find("HorseView: the other player's hero 2 rides no horse"), std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The own items change while another player's horses are shown: the server moves the
// player's ridden horse into the pack. The window keeps showing the other player's horse.
TEST(LeaderboardRoadTest, TheOwnHorseChangingLeavesAnotherPlayersHorsesAsShown) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string row = "RnakList/rightList/scroll/grid/Slot1/Row/playerRankCell";
    // The wait of 1.5 seconds leaves room for the push, which goes out half a second after the
    // horse request. With a shorter wait the script could end before the own horse has changed.
    const std::string script = WriteScript("otherview71-ownchange",
                                           "wait-state 17\n"
                                           "click Menu95\n"
                                           "expect-shown " +
                                               row + "\nclick " + row +
                                               "\nexpect-shown OtherPlayerPanel/buttonList/Menu71\n"
                                               "click OtherPlayerPanel/buttonList/Menu71\n"
                                               "wait 1.5\n"
                                               "expect-shown HorseView/BasicInfo\n");
    bool pushed = false;
    // The callbacks are registered before RunClient, which returns only when the client is done.
    // They hold peers and pushed by reference, so both must live until that call has returned.
    peers.clock.When(
        [&peers] {
            // The summary request has the same opcode but type 1, so the type is checked too.
            // Reacting to the opcode alone would push the change before the horse window had asked
            // for anything.
            for (const ClientFrame& frame : peers.game.Received())
                if (frame.opcode == 0x28)
                    if (const auto request =
                            Core::PB::DecodeAs<Core::PB::C_Player_OtherInfo_0x28>(frame.body);
                        request && request->type == 8)
                        return true;
            return false;
        },
        [&] {
            // The delay lets the reply reach the client and the window draw the other player's
            // horse first, so that the change meets an open view.
            peers.clock.After(0.5, [&] {
                pushed = true;
                Core::PB::S_Item_Relocate_0x32 move;
                move.target = {90002};
                move.position = {0};
                peers.game.Push(move);
            });
        });
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info",
                  "otherview71-ownchange");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Without this check the test could pass although the own horse never moved, since an
    // undisturbed window also logs its horse once.
    EXPECT_TRUE(pushed);
    const std::string shown = "HorseView: the other player's hero 1 rides horse";
    const std::size_t first = run.output.find(shown);
    // Needed before the next search as well: npos + 1 wraps round to 0, which would start that
    // search from the beginning.
    ASSERT_NE(first, std::string::npos) << run.output;
    // Starting one character after the first hit finds any later one. A second line would mean
    // that the change of the own items made the window show its horse anew.
    EXPECT_EQ(run.output.find(shown, first + 1), std::string::npos) << "shown once: " << run.output;
}

} // namespace
} // namespace Vek::DevServer
