// The nation war's world: from the entry window the world window opens, asks the server
// for the player's state once, loads the demo world's cities, the own unit, the three
// countries' carts and the barbarian king, ends its loading and shows its main interface
// over the map; a war that ends before the cities arrive returns to the entry. Leaving the
// world returns to the entry, and closing the entry to the home city.

#include "ClientRunKit.h"
#include "tools/devserver/game/NationWarDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

// Each test starts a new set of loopback peers with the war already opened, writes a client
// script, runs the built client on it and then checks both sides. The script holds the window
// checks, so a window that fails to show or to go turns up as an exit code other than 0. The code
// after the run looks at the log, the pictures and the game server's request counts. Server
// settings that shape a run are made before RunClient, because that call returns the finished run.
class NationWarRoadTest : public ::testing::Test {
protected:
    // GoogleTest calls this before each test body. A fatal failure here makes it skip the body, so
    // no client is run against peers that did not start, and the error text names the cause.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
        // The ordinary war is open from the login's status on.
        peers.game.NationWar().SetStatus(NationWarDesk::kDefaultStatus | NationWarDesk::kOpened);
    }
    // GoogleTest builds a new fixture object for each test, and the peers with it. The request
    // counts below therefore begin at zero and can be compared with exact numbers.
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(NationWarRoadTest, TheEntryOpensTheWorldWhichLoadsItsCitiesAndShowsTheMainInterface) {
    const std::string shot = kBuild + "/tests/e2e/road/nation-war-world.png";
    // A picture left by an earlier run would satisfy the file check at the end, so it goes first.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(shot);
    // This prefix is the map prefix with "cities/" added. A step built from it reads, for example,
    // "expect-shown NationWar/world/map/cities/City8".
    const std::string cities = "NationWar/world/map/cities/";
    const std::string map = "NationWar/world/map/";
    // Neighbouring literals are joined before any plus sign applies, so each plus has a
    // std::string on one side. A piece that ends a step must carry its newline, or the next
    // command would run into the path before it.
    const std::string script = WriteScript("nation-war",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "open-menu 174\n"
                                           "expect-shown NationWarEntry/NormalEnterBtn\n"
                                           "wait 0.5\n"
                                           "click NationWarEntry/NormalEnterBtn\n"
                                           "expect-shown NationWar/mainUI\n"
                                           "expect-text NationWar/mainUI/food/value 120\n"
                                           "expect-text NationWar/mainUI/honor/value 340\n"
                                           "expect-text NationWar/mainUI/city/value Xuchang\n"
                                           "expect-shown " +
                                               cities +
                                               "City8\n"
                                               "expect-text " +
                                               cities +
                                               "City2/name Ruyang\n"
                                               "expect-shown " +
                                               map +
                                               "envoyPanel/envoy0\n"
                                               "expect-shown " +
                                               map +
                                               "envoyPanel/envoy3\n"
                                               "expect-shown " +
                                               map +
                                               "envoyPanel/envoy4/pauseEffect\n"
                                               "expect-shown " +
                                               map +
                                               "bKingPanel/bKing\n"
                                               "expect-shown " +
                                               map +
                                               "cities/City4/bNPC_Xiangyang\n"
                                               "expect-shown NationWar/miniMap/Mini_Boss\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot + "\n");
    // The script's steps go on well after state 17 is reached, and the picture they end with is
    // checked below, so reaching the state named on the command line must not by itself end the
    // run.
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "nation-war");
    // The checks below mean little once the client has failed, so this one stops the test and
    // prints the client's whole output.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The server counts the frames it received and the desk counts the requests it handled. Both
    // must say one, so a world that asked again while loading its cities would fail here.
    EXPECT_EQ(peers.game.Count(0x801), 1u) << run.output;
    EXPECT_EQ(peers.game.NationWar().InfoRequests(), 1);
    EXPECT_NE(run.output.find("nationwar master load panel hide"), std::string::npos)
        << "the counter reached 0";
    // The order matters: file_size throws for a missing file, and the exists test before it turns
    // that case into an ordinary failure.
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(NationWarRoadTest, AWarEndingBeforeTheCitiesArriveReturnsToTheEntry) {
    // The switch must be set before the client starts, because the click in the script leads
    // straight to the request whose answer it changes.
    peers.game.NationWar().EndBeforeCities(true);
    // The second of waiting after the click gives the world time to open and close again. Without
    // it, "expect-gone NationWar" could be met by a window that has not opened yet.
    const std::string script = WriteScript("nation-war-over",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "open-menu 174\n"
                                           "expect-shown NationWarEntry/NormalEnterBtn\n"
                                           "wait 0.5\n"
                                           "click NationWarEntry/NormalEnterBtn\n"
                                           "wait 1\n"
                                           "expect-gone NationWar\n"
                                           "expect-shown NationWarEntry/NormalEnterBtn\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "nation-war-over");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // One request shows that the world was really entered and then left. The window checks alone
    // would also pass if the click had never led out of the entry.
    EXPECT_EQ(peers.game.Count(0x801), 1u) << run.output;
}

TEST_F(NationWarRoadTest, LeavingTheWorldReturnsToTheEntryAndClosingTheEntryToTheHomeCity) {
    // Two pictures are taken, one at each stop of the way back: the entry after the world, then
    // the home city after the entry.
    const std::string leftShot = kBuild + "/tests/e2e/road/nation-war-left.png";
    const std::string homeShot = kBuild + "/tests/e2e/road/nation-war-home.png";
    std::filesystem::remove(leftShot);
    std::filesystem::remove(homeShot);
    // Each change of screen is checked from both sides, the new window shown and the old one gone.
    // The home city must still be away after the world closes, which tells a return to the entry
    // from a return that went one screen too far.
    const std::string script = WriteScript("nation-war-leave",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "open-menu 174\n"
                                           "expect-shown NationWarEntry/NormalEnterBtn\n"
                                           // The entry is a screen of its own: the home city is put away.
                                           "expect-gone UIRoot-Mix/ImperialCity\n"
                                           "expect-gone UIRoot-Mix/MainUI\n"
                                           "wait 0.5\n"
                                           "click NationWarEntry/NormalEnterBtn\n"
                                           "expect-shown NationWar/mainUI\n"
                                           "expect-gone NationWarEntry\n"
                                           "wait 0.5\n"
                                           "click NationWar/CloseButton\n"
                                           "expect-text AlertWithButtonView/Label Leave the nation war?\n"
                                           "click AlertWithButtonView/Buttons/OkButton\n"
                                           "expect-gone NationWar\n"
                                           "expect-shown NationWarEntry/NormalEnterBtn\n"
                                           "expect-gone UIRoot-Mix/ImperialCity\n"
                                           "expect-gone UIRoot-Mix/MainUI\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               leftShot +
                                               "\n"
                                               "click NationWarEntry/CloseButton\n"
                                               "expect-gone NationWarEntry\n"
                                               "expect-shown UIRoot-Mix/ImperialCity\n"
                                               "expect-shown UIRoot-Mix/MainUI\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               homeShot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "nation-war-leave");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The entry has been shown twice by now and the world once, so a count of 2 would mean that
    // the return had asked for the state again.
    EXPECT_EQ(peers.game.Count(0x801), 1u) << "the reopened entry asks nothing of the world" << run.output;
    // This check wants the line to be missing: find gives npos when the text is nowhere in the
    // output.
    EXPECT_EQ(run.output.find("The MenuConfig is NULL"), std::string::npos)
        << "leaving closes only windows of the menu table" << run.output;
    EXPECT_TRUE(std::filesystem::exists(leftShot) && std::filesystem::file_size(leftShot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(homeShot) && std::filesystem::file_size(homeShot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
