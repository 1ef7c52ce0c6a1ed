// The developer tools in play, run as a developer would: the built client against the
// loopback peers. The switch-on code typed in chat brings up the HUD's developer
// control, which opens the developer panel on its command list; the "passday" row
// sends its game-master command and asks for the daily data, which the server answers
// with the next day; the log tab shows the log and sends its command line.

#include "proto/C_GM_GameCommand_0x40.h"
#include "proto/Codec.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Vek::DevServer {
namespace {

TEST(DevToolsRoadTest, TheSwitchOnCodeOpensTheDeveloperPanelWhosePassdayRowMovesTheServerDayOn) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/devtools/devtools.png";
    std::filesystem::remove(shot);
    const std::string row = "DebugModuleView/Pages/GMInfoView/Scroll/Row0";
    const std::string script =
        WriteScript("devtools", std::string(kOpenDeveloperPanel) + "expect-text " + row +
                                    "/Label Pass a day   passday\n"
                                    "expect-text DebugModuleView/Pages/GMInfoView/Scroll/Row9/Label "
                                    "Reset the workshop bubbles   workshopPlus\n"
                                    "click " +
                                    row +
                                    "/Button\n"
                                    "wait 1\n"
                                    "click DebugModuleView/Tabs/Log\n"
                                    "expect-gone DebugModuleView/Pages/GMInfoView\n"
                                    "type DebugModuleView/Pages/LoggerInfoView/Input addgold 5|additem 7 1\n"
                                    "click DebugModuleView/Pages/LoggerInfoView/Run\n"
                                    "wait 0.5\n"
                                    "screenshot " +
                                    shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "devtools");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The row's command goes out as its word and a blank (the row has no default
    // argument) and the daily request follows it; the log console's line goes out as
    // one command per '|' piece.
    std::vector<std::string> commands;
    bool dailyAfterCommand = false;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x40)
            if (const auto command = Core::PB::DecodeAs<Core::PB::C_GM_GameCommand_0x40>(frame.body))
                commands.push_back(command->content.value_or(""));
        if (frame.opcode == 0x29 && !commands.empty()) dailyAfterCommand = true;
    }
    EXPECT_EQ(commands, (std::vector<std::string>{"passday ", "addgold 5", "additem 7 1"})) << run.output;
    EXPECT_TRUE(dailyAfterCommand) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// The log page scrolls under a drag on the log: the shot shows later lines of the log than the
// page's first 100.
TEST(DevToolsRoadTest, TheLogPageScrollsUnderADragOnTheLog) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string top = FreshShot(kBuild + "/tests/e2e/devtools/log-console.png");
    const std::string scrolled = FreshShot(kBuild + "/tests/e2e/devtools/log-console-scrolled.png");
    const std::string script =
        WriteScript("log-console", std::string(kOpenDeveloperPanel) +
                                       "click DebugModuleView/Tabs/Log\n"
                                       "expect-shown DebugModuleView/Pages/LoggerInfoView/Log/Clip/Bg\n"
                                       "wait 0.5\n"
                                       "screenshot " +
                                       top +
                                       "\n"
                                       "drag DebugModuleView/Pages/LoggerInfoView/Log/Clip/Bg 300\n"
                                       "wait 1\n"
                                       "screenshot " +
                                       scrolled + "\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "log-console");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(top), 0u);
    EXPECT_GT(std::filesystem::file_size(scrolled), 0u);
}

// The special page's forced update leaves play for the version check, which cleans every
// service up and fetches the asset list again; the services start afresh from the tables
// read again, and the lord logs in and plays once more.
TEST(DevToolsRoadTest, TheForcedUpdateChecksTheVersionStartsTheServicesAgainAndTheLordPlaysAgain) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = FreshShot(kBuild + "/tests/e2e/devtools/forced-update.png");
    const std::string script =
        WriteScript("forced-update", std::string(kOpenDeveloperPanel) +
                                         "click DebugModuleView/Tabs/Special\n"
                                         "click DebugModuleView/Pages/SpecialControlView/"
                                         "ForceUpdate\n"
                                         "wait-state 27\n"
                                         "wait-state 17\n"
                                         "wait 2\n"
                                         "screenshot " +
                                         shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "forced-update");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.states, {17, 27, 5, 34, 9, 10, 28, 11, 13, 15, 17})) << run.output;
    // No service reads a table of the first initialisation after the second one.
    EXPECT_EQ(run.output.find("must be cleaned up already"), std::string::npos) << run.output;
    EXPECT_EQ(peers.game.Count(0x01), 2u) << "one game login before the update and one after it";
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

} // namespace
} // namespace Vek::DevServer

namespace Vek::DevServer {
namespace {

// The crawler page's main-screen run, narrowed to two HUD buttons (the mail and the
// leaderboard, the first two of the left column, after the eight of the bottom row), explores
// the window each opens one level deep and closes it, with a screenshot at every step into the
// save folder's screenshot run.
TEST(DevToolsRoadTest, TheMainScreenCrawlClicksTwoHudButtonsAndClosesWhatTheyOpen) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/devtools/crawler.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("crawler", std::string(kOpenDeveloperPanel) +
                                   "act crawler-range 8 9\n"
                                   "click DebugModuleView/Tabs/Crawler\n"
                                   "click DebugModuleView/Pages/CrawlerView/GuideMainUIView\n"
                                   "expect-gone DebugModuleView/Pages\n"
                                   "wait 30\n"
                                   "screenshot " +
                                   shot + "\n");
    const std::string name = "crawler";
    const ClientRun run = RunClient(peers, "--user demo --script " + script + " --until-state 17", name);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);

    std::size_t shots = 0;
    const std::filesystem::path folder = kBuild + "/tests/e2e/road/save-" + name + "/screenshots";
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            shots += entry.path().extension() == ".png";
    EXPECT_GE(shots, 4u) << run.output;
    EXPECT_NE(run.output.find(" hide"), std::string::npos) << run.output;
}

// The server's refusal of a feature that is not open shows its message in play, with the
// refused window's name from the menu table.
TEST(DevToolsRoadTest, TheServersNotOpenNoticeNamesTheRefusedWindow) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string shot = kBuild + "/tests/e2e/devtools/not-open.png";
    std::filesystem::remove(shot);
    const std::string script =
        WriteScript("not-open", std::string(kOpenDeveloperPanel) +
                                    "click DebugModuleView/Tabs/Log\n"
                                    "type DebugModuleView/Pages/LoggerInfoView/Input notopen 2600 96\n"
                                    "click DebugModuleView/Pages/LoggerInfoView/Run\n"
                                    "wait 0.5\n"
                                    "expect-text AlertPanelView/Tween/Label Siege is not open yet.\n"
                                    "screenshot " +
                                    shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "not-open");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

// "dumpitem" typed into a local row writes the bag to the log, one line per item, and
// runs nothing of the row itself (here no saved replay is looked for).
TEST(DevToolsRoadTest, DumpitemTypedIntoALocalRowLogsEveryItemOfTheBag) {
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
    std::string error;
    ASSERT_TRUE(peers.Start(error)) << error;
    const std::string row = "DebugModuleView/Pages/GMInfoView/Scroll/Row8";
    const std::string script =
        WriteScript("dumpitem", std::string(kOpenDeveloperPanel) + "expect-text " + row +
                                    "/Label Replay a saved battle   replay\n"
                                    "type " +
                                    row +
                                    "/Input dumpitem\n"
                                    "click " +
                                    row +
                                    "/Button\n"
                                    "wait 0.5\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "dumpitem");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t head = run.output.find(" items in the bag");
    ASSERT_NE(head, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("dumpitem: key ", head), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ReconstructBattle"), std::string::npos) << run.output;
}

} // namespace
} // namespace Vek::DevServer
