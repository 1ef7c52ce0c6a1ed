// The guild clash with the development server, entered from the camp map's clash camp.
// Boss phase: entering shows the boss screen in place of the camp map, under the clash's
// main bar; the attack runs the own figure to the boss, sends the attack and plays the
// boss battle, after which the bar is back on its boss panel with the new damage; the
// rank button opens the guild's ranking and the reward button the rewards by damage.
// Deployment: entering shows the guild's eleven carts on two pages; a cart's crew
// window boards its empty slot, and the cart then carries the own mark. Transport:
// entering shows the nine carts of the map; robbing a rival crew member plays the rob
// battle (type 24), after which the map is back with the loot; the rob's replay then
// plays from the replay window and is shared. The screenshots show the boss screen, its
// reward list, the deployment screen and the cart map.

#include "ClientRunKit.h"
#include "proto/C_GuildClash_Rank_0x4D5.h"
#include "proto/Codec.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/GuildClashDesk.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Runs the real client against a development server held by the fixture, with one test for each
// part of the clash. A test first sets the demo guild's phase on the server's clash desk, then
// writes a client script that starts with the shared way to the entry window, and then runs the
// client. The phase has to be set before the run, because it decides which screen the entry button
// leads to. Inside the script the expect steps check what the player sees; after the run the C++
// checks look at the exit code, the screenshots and, in most tests, the frames and battles the
// server recorded.
class GuildClashRoadTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no client is started
    // against peers that did not come up, and the reason in error is printed instead.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(peers.Start(error)) << error;
    }
    // The script's steps from the login to the clash's entry window.
    static std::string ToEntry() {
        // The steps end with a newline, so a test can append its own first step directly. They
        // stop at the entry window without pressing its button, which lets a test look at that
        // window before it goes on. City10 is the clash camp on the camp map.
        return kToGuildCampMap +
               "wait 0.5\n"
               "click GuildWarMain/map/GWMapContainer/GWCities/City10/btn\n"
               "expect-shown GuildPldEntry/EnterBtn\n";
    }
    // GoogleTest builds a new fixture for each test, so the phase, the received frames, the
    // battles and the shared replays start afresh. The exact counts below depend on this: with
    // peers shared between tests, a count of one would also take in the requests of earlier runs.
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

// Follows one visit to the boss from the entry window to the ranking. The bar's label is expected
// twice, once on entering and once after the battle's result is closed, because the battle takes
// over the screen in between and the bar has to come back.
TEST_F(GuildClashRoadTest, TheBossPhaseIsEnteredFromTheCampMapAttackedAndRanked) {
    // The literal 1 is the boss phase here, while the later phases go by the desk's constants.
    // SetStatus also returns replies for the client; they are dropped because no client is
    // connected yet, and the one started below meets the phase as already set.
    peers.game.GuildClash().SetStatus(GuildBook::kDemoGuild, 1, 3600);
    const std::string shot = kBuild + "/tests/e2e/road/guild-clash-boss.png";
    // A picture left by an earlier run would satisfy the file check at the end even if this run
    // took none. Removing a file that does not exist is no error, so the first run in a new build
    // directory passes here too.
    std::filesystem::remove(shot);
    // The steps run in order, and the waits between them give figures and windows time to settle.
    // The own figure and its name are looked for after three seconds, and the screenshot comes
    // after that so both are in it. The battle's result has to be closed before the boss screen
    // and its rank button can be expected again.
    const std::string script =
        WriteScript("guild-clash", ToEntry() +
                                       "expect-gone GuildPldEntry/btns/btn0\n"
                                       "click GuildPldEntry/EnterBtn\n"
                                       "expect-shown GuildPldBoss/attackBtn\n"
                                       "expect-shown GuildPldMainUI/Info/label1\n"
                                       // The boss screen stands in for the camp map and its
                                       // clash dialog, which do not show around it.
                                       "expect-gone GuildPldEntry\n"
                                       "expect-gone GuildWarMain\n"
                                       "expect-gone GuildPldBoss/robLabel\n"
                                       "expect-sprite GuildPldBoss/anm/bossAvatar zuocistandidle_0\n"
                                       "wait 3\n"
                                       "expect-shown GuildPldBoss/anm/myAvatar\n"
                                       "expect-text GuildPldBoss/anm/myAvatar/myName DemoLord\n"
                                       "screenshot " +
                                       shot +
                                       "\n"
                                       "click GuildPldBoss/attackBtn\n"
                                       "expect-shown BattleUI/Wave\n"
                                       "expect-shown BattleResult/Close\n"
                                       "click BattleResult/Close\n"
                                       "expect-gone BattleUI/Wave\n"
                                       "expect-shown GuildPldMainUI/Info/label1\n"
                                       "expect-shown GuildPldBoss/RankBtn\n"
                                       "wait 0.5\n"
                                       "click GuildPldBoss/RankBtn\n"
                                       "expect-shown GuildPldRank/list/grid/Row0\n"
                                       "wait 0.3\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-clash");
    // This check is fatal and comes first: after a failed run the counts below would add failures
    // that merely follow from it. The client's output goes with the message, as it does for the
    // later checks, since the cause is most likely to be found there.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The script enters the boss screen once and attacks once, so both counts must be exactly one.
    // A missing request fails the check, and so does one sent again when the boss screen returns
    // after the battle.
    EXPECT_EQ(peers.game.Count(0x4D1), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x4D3), 1u) << run.output;
    // Gathers the ver of the rank requests in the order they arrived. A frame whose body does not
    // decode adds nothing, so it shows up below as a missing entry.
    std::vector<std::uint32_t> versions;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x4D5)
            if (const auto request = PB::DecodeAs<PB::C_GuildClash_Rank_0x4D5>(frame.body))
                versions.push_back(request->ver);
    // Comparing the whole list checks number and value together: {0} passes, while an empty list,
    // {0, 0} and {1} all fail. From the boss screen the ranking is asked for with ver 0; the cart
    // map's test expects 1.
    EXPECT_EQ(versions, (std::vector<std::uint32_t>{0})) << run.output;
    // Asks the server, not the screen, whether the battle came to an end for this user. The script
    // has already seen the result window, but that alone would not show that the end was recorded
    // on the server.
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    // The order of the two conditions matters: file_size throws for a missing file, and the &&
    // keeps it from being called then. An empty file fails as well, so a picture that was created
    // but never written does not count.
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Cell0 to Cell4 are the table's rows and a missing Cell5 shows that it ends there. Of the two
// amounts read, 1500 is written out, while 2,000,000 / 10,000 = 200 appears as 200 with the sign
// for ten thousand. The bracketed colour codes belong to the expected text, so a change of colour
// in the label needs a change here. Closing the list must lead back to the boss screen.
TEST_F(GuildClashRoadTest, TheBossScreensRewardButtonListsTheRewardTableByDamage) {
    peers.game.GuildClash().SetStatus(GuildBook::kDemoGuild, 1, 3600);
    const std::string shot = kBuild + "/tests/e2e/road/guild-clash-boss-rewards.png";
    std::filesystem::remove(shot);
    // One row per row of the demo table, top down; the last reward, two million, is
    // written in tens of thousands.
    const std::string script =
        WriteScript("guild-clash-rewards", ToEntry() +
                                               "click GuildPldEntry/EnterBtn\n"
                                               "expect-shown GuildPldBoss/RewardBtn\n"
                                               "wait 0.5\n"
                                               "click GuildPldBoss/RewardBtn\n"
                                               "expect-shown GuildPldReward/cells/Cell0/hurtLabel\n"
                                               "expect-text GuildPldReward/cells/Cell0/rewardLabel "
                                               "[d7bd70]1500[-][e88d21]个[-]\n"
                                               "expect-text GuildPldReward/cells/Cell4/rewardLabel "
                                               "[d7bd70]200万[-][e88d21]个[-]\n"
                                               "expect-gone GuildPldReward/cells/Cell5\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click GuildPldReward/CloseButton\n"
                                               "expect-gone GuildPldReward/cells\n"
                                               "expect-shown GuildPldBoss/RewardBtn\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-clash-rewards");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// Starts in the boss phase and has the server end it while the boss screen is open. No step of the
// script brings up the alert: the expect-text step has to last until the server's push arrives.
// The boss screen and the bar are expected gone after the alert's button is pressed.
TEST_F(GuildClashRoadTest, TheEndOfTheBossPhaseTellsThePlayerAndClosesTheBossScreen) {
    peers.game.GuildClash().SetStatus(GuildBook::kDemoGuild, 1, 3600);
    const std::string shot = kBuild + "/tests/e2e/road/guild-clash-boss-over.png";
    std::filesystem::remove(shot);
    const std::string script = WriteScript("guild-clash-boss-over",
                                           ToEntry() +
                                               "click GuildPldEntry/EnterBtn\n"
                                               "expect-shown GuildPldBoss/attackBtn\n"
                                               "expect-text AlertWithButtonView/Label The boss challenge is "
                                               "over; the deployment has begun.\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click AlertWithButtonView/Buttons/OkButton\n"
                                               "expect-gone GuildPldBoss/attackBtn\n"
                                               "expect-gone GuildPldMainUI/Info/label1\n"
                                               "wait 0.3\n");
    // Keeps the watch from being set twice if state 17 is reported more than once; a second watch
    // would push the change of phase again. It lives outside the callback because it must keep its
    // value from one call to the next.
    bool watching = false;
    // The server moves the guild on to the deployment a moment after the boss screen opened.
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17", "guild-clash-boss-over",
        [&](int state) {
            if (state != 17 || watching) return;
            watching = true;
            // State 17 comes before the script has clicked its way to the clash, so a push at that
            // point would reach a client without a boss screen. The request 0x4D1 is the sign that
            // the screen is being entered.
            peers.clock.When([&] { return peers.game.Count(0x4D1) > 0; },
                             [&] {
                                 // The count rises as soon as the server has the request, before
                                 // the client has shown the answer. The extra delay lets the
                                 // script find the attack button first. These nested callbacks run
                                 // after the state callback has returned; they use nothing but
                                 // peers, a member of the fixture, and none of that callback's
                                 // locals.
                                 peers.clock.After(1.0, [&] {
                                     // Setting the status changes the server's side and hands back
                                     // the frames that announce it. They must be pushed to the
                                     // connected client, or it would stay on the boss screen and
                                     // the alert would never come.
                                     for (const Reply& reply : peers.game.GuildClash().SetStatus(
                                              GuildBook::kDemoGuild, GuildClashDesk::kDeployPhase, 3600))
                                         peers.game.PushRaw(reply.opcode, reply.body);
                                 });
                             });
        });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

// The cells are numbered by their place on the page, not by cart. The first page has cell0 to
// cell5 and the second has cell4 but no cell5, so 6 + 5 = 11 carts. The first cart shows no
// playerIcon at the start and shows one after its slot is boarded; both checks are needed, as the
// second alone would also pass if the mark had been there all along.
TEST_F(GuildClashRoadTest, TheDeploymentPagesTheCartsAndACrewSlotIsBoarded) {
    peers.game.GuildClash().SetStatus(GuildBook::kDemoGuild, GuildClashDesk::kDeployPhase, 3600);
    const std::string shot = kBuild + "/tests/e2e/road/guild-clash-deploy.png";
    const std::string playerShot = kBuild + "/tests/e2e/road/guild-clash-crew-player.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(playerShot);
    const std::string script =
        WriteScript("guild-clash-deploy", ToEntry() +
                                              "click GuildPldEntry/EnterBtn\n"
                                              "expect-shown GuildPldReady/cells/cell5/hit\n"
                                              "expect-shown GuildPldMainUI/Info/label1\n"
                                              "expect-gone GuildPldReady/cells/cell0/playerIcon\n"
                                              "click GuildPldReady/NextBtn\n"
                                              "expect-shown GuildPldReady/cells/cell4/hit\n"
                                              "expect-gone GuildPldReady/cells/cell5\n"
                                              "click GuildPldReady/LastBtn\n"
                                              "expect-shown GuildPldReady/cells/cell5/hit\n"
                                              "click GuildPldReady/cells/cell0/hit\n"
                                              "expect-shown GuildPldDeploy/DeployUI\n"
                                              "wait 1\n"
                                              "expect-shown GuildPldDeploy/cells/cell0/playerContainer\n"
                                              "expect-shown GuildPldDeploy/cells/cell1/shadow\n"
                                              "click GuildPldDeploy/cells/cell1/hit\n"
                                              "expect-shown GuildPldDeploy/cells/cell1/playerContainer\n"
                                              "expect-shown GuildPldReady/cells/cell0/playerIcon\n"
                                              "wait 0.5\n"
                                              // The first member's window, its icon with the level.
                                              "click GuildPldDeploy/cells/cell0/hit\n"
                                              "expect-text GuildPldPlayer/playerIcon/levelLabel 28\n"
                                              "wait 0.3\n"
                                              "screenshot " +
                                              playerShot +
                                              "\n"
                                              "click GuildPldPlayer/CloseButton\n"
                                              "expect-gone GuildPldPlayer/Btn\n"
                                              "wait 0.5\n"
                                              "click GuildPldDeploy/CloseButton\n"
                                              "expect-gone GuildPldDeploy/DeployUI\n"
                                              "screenshot " +
                                              shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-clash-deploy");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Between entering and the end the script turns the page forward and back, boards a slot and
    // opens a member's window. The exact counts make sure that none of these steps sends either
    // request a second time.
    EXPECT_EQ(peers.game.Count(0x4D8), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x4DA), 1u) << run.output;
    for (const std::string& picture : {shot, playerShot})
        EXPECT_TRUE(std::filesystem::exists(picture) && std::filesystem::file_size(picture) > 0)
            << run.output;
}

// One client run covers all of this because the later steps live on the rob: it brings the loot,
// starts the cool-down, adds the newest report and moves the player up in the ranking. A step
// taken out or moved can therefore break checks much further down.
TEST_F(GuildClashRoadTest, TheCartMapShowsNineCartsAndARobReturnsToItWithTheLoot) {
    peers.game.GuildClash().SetStatus(GuildBook::kDemoGuild, GuildClashDesk::kFirstRound, 3600);
    const std::string shot = kBuild + "/tests/e2e/road/guild-clash-carts.png";
    const std::string replayShot = kBuild + "/tests/e2e/road/guild-clash-replays.png";
    const std::string coolDownShot = kBuild + "/tests/e2e/road/guild-clash-cooldown.png";
    const std::string rankShot = kBuild + "/tests/e2e/road/guild-clash-rob-rank.png";
    const std::string ownHiddenShot = kBuild + "/tests/e2e/road/guild-clash-own-hidden.png";
    const std::string robPlayerShot = kBuild + "/tests/e2e/road/guild-clash-rob-player.png";
    const std::string questShot = kBuild + "/tests/e2e/road/guild-clash-quests.png";
    const std::string mapCrewShot = kBuild + "/tests/e2e/road/guild-clash-map-crew.png";
    // The same pictures are listed again in the check at the end, and the two lists must stay
    // alike. A picture missing here could pass on an old file, and one missing there would not be
    // checked at all.
    for (const std::string& picture :
         {shot, replayShot, coolDownShot, rankShot, ownHiddenShot, robPlayerShot, questShot, mapCrewShot})
        std::filesystem::remove(picture);
    // Builds one expect step for each cart, from Cart0 to Cart8, to be placed in the script right
    // after the map has opened. The names count from zero, so the fourth cart, the first one left
    // when the own country's are hidden, is Cart3.
    std::string carts;
    for (int k = 0; k < 9; ++k)
        carts += "expect-shown GuildPldCart/map/carts/Cart" + std::to_string(k) + "/hit\n";
    // The country button is pressed twice so that the map is whole again before the rob. The loot
    // window is closed before the bar is used, and the cool-down is cleared before the replay
    // window is opened. After the replay no loot window may appear, since watching a rob must not
    // pay for it again. Playing a replay leaves the replay window, which is why the script opens
    // it a second time, and chooses its tab again, to share the row.
    const std::string script = WriteScript(
        "guild-clash-carts", ToEntry() +
                                 "click GuildPldEntry/EnterBtn\n"
                                 "expect-shown GuildPldCart/Panel/ReplayBtn\n" +
                                 carts +
                                 "expect-shown GuildPldCart/map/carts/Cart8/fire\n"
                                 "expect-shown GuildPldMainUI/Info/label1\n"
                                 "screenshot " +
                                 shot +
                                 "\n"
                                 // The own country's carts (the first three, the own
                                 // guild's) hide and come back.
                                 "click GuildPldCart/Panel/CountryBtn\n"
                                 "expect-text GuildPldCart/Panel/CountryBtn/BtnLabel 显示本国\n"
                                 "expect-gone GuildPldCart/map/carts/Cart0\n"
                                 "expect-gone GuildPldCart/map/carts/Cart2\n"
                                 "expect-shown GuildPldCart/map/carts/Cart3/hit\n"
                                 "wait 0.3\n"
                                 "screenshot " +
                                 ownHiddenShot +
                                 "\n"
                                 "click GuildPldCart/Panel/CountryBtn\n"
                                 "expect-text GuildPldCart/Panel/CountryBtn/BtnLabel 隐藏本国\n"
                                 "expect-shown GuildPldCart/map/carts/Cart0/hit\n"
                                 "click GuildPldCart/map/carts/Cart3/hit\n"
                                 "expect-shown GuildPldDeploy/CartUI\n"
                                 "wait 1\n"
                                 "screenshot " +
                                 mapCrewShot +
                                 "\n"
                                 "click GuildPldDeploy/cells/cell0/hit\n"
                                 "expect-shown GuildPldPlayer/Btn\n"
                                 // The rival's heroes as heads, over the cart's crew
                                 // with its country's flag.
                                 "expect-shown GuildPldPlayer/heroIconList\n"
                                 "wait 0.3\n"
                                 "screenshot " +
                                 robPlayerShot +
                                 "\n"
                                 "click GuildPldPlayer/Btn\n"
                                 "expect-shown BattleUI/Wave\n"
                                 "expect-shown BattleResult/Close\n"
                                 "click BattleResult/Close\n"
                                 "expect-gone BattleUI/Wave\n"
                                 "expect-shown GuildPldCart/Panel/ReplayBtn\n"
                                 "expect-shown ItemGetView/Confirm\n"
                                 "click ItemGetView/Confirm\n"
                                 // The rob started the battle cool-down: the bar
                                 // counts it down and clears it for gold.
                                 "expect-shown GuildPldMainUI/Info/timeBg/timevalue\n"
                                 "expect-shown GuildPldMainUI/Info/ClearBtn\n"
                                 "wait 0.5\n"
                                 "screenshot " +
                                 coolDownShot +
                                 "\n"
                                 "click GuildPldMainUI/Info/ClearBtn\n"
                                 "expect-text AlertWithButtonView/Label Clear the cool-down for 50 gold?\n"
                                 "click AlertWithButtonView/Buttons/OkButton\n"
                                 "expect-gone GuildPldMainUI/Info/ClearBtn\n"
                                 "expect-gone GuildPldMainUI/Info/timeBg\n"
                                 "wait 0.5\n"
                                 "click GuildPldCart/Panel/ReplayBtn\n"
                                 "expect-shown GuildPldReplay/replayList/grid/Row1\n"
                                 "click GuildPldReplay/tabList/tab1\n"
                                 "expect-shown GuildPldReplay/replayList/grid/Row2\n"
                                 "expect-gone GuildPldCart/Panel/ReplayBtn/ReportRedPoint\n"
                                 // The newest row is the rob just fought: it plays
                                 // and goes to the world channel.
                                 "wait 0.3\n"
                                 "screenshot " +
                                 replayShot +
                                 "\n"
                                 "click GuildPldReplay/replayList/grid/Row0/PlayBtn\n"
                                 "expect-shown BattleUI/Wave\n"
                                 "expect-shown BattleResult/Close\n"
                                 "click BattleResult/Close\n"
                                 "expect-gone BattleUI/Wave\n"
                                 "expect-gone ItemGetView/Confirm\n"
                                 "expect-shown GuildPldCart/Panel/ReplayBtn\n"
                                 "wait 0.5\n"
                                 "click GuildPldCart/Panel/ReplayBtn\n"
                                 "click GuildPldReplay/tabList/tab1\n"
                                 "wait 0.3\n"
                                 "expect-shown GuildPldReplay/replayList/grid/Row0/ShareBtn\n"
                                 "click GuildPldReplay/replayList/grid/Row0/ShareBtn\n"
                                 "expect-shown ShareReplay/Channel0\n"
                                 "click ShareReplay/Channel0\n"
                                 "expect-gone ShareReplay/Channel0\n"
                                 "expect-text AlertWithButtonView/Label The replay was shared.\n"
                                 "click AlertWithButtonView/Buttons/OkButton\n"
                                 "expect-gone AlertWithButtonView/Buttons/OkButton\n"
                                 "wait 0.5\n"
                                 "click GuildPldReplay/CloseButton\n"
                                 "expect-gone GuildPldReplay/tabList\n"
                                 "wait 0.5\n"
                                 "click GuildPldCart/Panel/QuestBtn\n"
                                 "expect-shown GuildPldQuest/itemParent/Quest1/getRewardButton\n"
                                 "wait 0.3\n"
                                 "screenshot " +
                                 questShot +
                                 "\n"
                                 "click GuildPldQuest/itemParent/Quest1/getRewardButton\n"
                                 "expect-shown ItemGetView/Confirm\n"
                                 "click ItemGetView/Confirm\n"
                                 "wait 0.5\n"
                                 "click GuildPldQuest/CloseButton\n"
                                 "wait 0.5\n"
                                 "click GuildPldCart/Panel/RanktButton\n"
                                 // The rob put the player ahead of the other
                                 // member who robbed.
                                 "expect-shown GuildPldRank/list/grid/Row1\n"
                                 "expect-text GuildPldRank/selfRankValue 1\n"
                                 "expect-text GuildPldRank/selfHurtValue 2200\n"
                                 "wait 0.3\n"
                                 "screenshot " +
                                 rankShot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-clash-carts");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The cart map comes back twice, once after the rob and once after its replay, yet both
    // requests are expected just once in the whole run.
    EXPECT_EQ(peers.game.Count(0x4E0), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x4E1), 1u) << run.output;
    // Each of the replay window's two openings asks for the reports after the newest held.
    EXPECT_EQ(peers.game.Count(0x4E8), 2u) << run.output;
    EXPECT_EQ(peers.game.Count(0x4EA), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x4E3), 1u) << run.output;
    // The rob's replay was saved under the id its report names, loaded back and shared.
    const std::vector<SavedReplay> replays = peers.game.Battles().Replays();
    // Two battles are shown in this run, the rob and its replay, but one is saved: playing a
    // replay must not store a new one. The check is fatal because front() is called on this list
    // below, which is undefined for an empty vector.
    ASSERT_EQ(replays.size(), 1u) << run.output;
    EXPECT_EQ(peers.game.Count(0x213), 1u) << run.output;
    const std::vector<SharedReplay> shares = peers.game.Battles().Shares();
    // Fatal for the same reason as the size check on the saved replays. One press on the channel
    // must give one share.
    ASSERT_EQ(shares.size(), 1u) << run.output;
    // Ties the two lists together: the id that was shared has to be the id under which the rob was
    // saved, so sharing some other row of the list fails even though the counts are right.
    EXPECT_EQ(shares.front().battleId, replays.front().id) << run.output;
    std::vector<std::uint32_t> versions;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x4D5)
            if (const auto request = PB::DecodeAs<PB::C_GuildClash_Rank_0x4D5>(frame.body))
                versions.push_back(request->ver);
    // The cart map's rank button opens the same window as the boss screen's but must ask with ver
    // 1. A request with 0 would fail here, even if the rows on the screen looked right.
    EXPECT_EQ(versions, (std::vector<std::uint32_t>{1})) << run.output;
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    for (const std::string& picture :
         {shot, replayShot, coolDownShot, rankShot, ownHiddenShot, robPlayerShot, questShot, mapCrewShot})
        EXPECT_TRUE(std::filesystem::exists(picture) && std::filesystem::file_size(picture) > 0)
            << run.output;
}

} // namespace
} // namespace Vek::DevServer
