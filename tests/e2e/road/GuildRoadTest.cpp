// The guild as a new lord finds it: the HUD's guild button opens the guild list, a drag
// to its end brings the next page, an application marks its row, and founding a guild
// with a typed name closes both windows once the new guild's record arrives and opens
// the guild's home, the camp map, whose members' camp leads to the member window.

#include "ClientRunKit.h"
#include "ShotColours.h"
#include "proto/C_Guild_ChangeJob_0x494.h"
#include "proto/C_Guild_Found_0x490.h"
#include "proto/C_Guild_List_0x480.h"
#include "proto/C_Guild_TreasureTake_0x49D.h"
#include "proto/C_Guild_TrialBattle_0x4CB.h"
#include "proto/Codec.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/GuildTrialDesk.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class GuildRoadTest : public DemoRoadTest {};

// The member list's online and offline dots, as the guild's picture sheet draws them.
constexpr std::uint32_t kOnlineDot = 0x3cc846, kOfflineDot = 0x787878;
// The sheet's coins, the raid's team banners, the banner of faction 0, and the lock of a
// shut chest and the inside of an opened one.
constexpr std::uint32_t kGoldCoin = 0xecbe30, kSilverCoin = 0xc8ccd6;
constexpr std::uint32_t kGoldBanner = 0xd6a224, kSilverBanner = 0xaab0bc;
constexpr std::uint32_t kFirstFactionBanner = 0xc43a32;
constexpr std::uint32_t kChestLock = 0xfade6e, kOpenedChest = 0x241a14;
// The head frame of hero colour 3 and a star of star colour 1, as the head frames' sheet
// draws them.
constexpr std::uint32_t kPurpleHeadFrame = 0xaa5cde, kRedStar = 0xf0483e;

// How many pixels of the screenshot at `file` have the colour; -1 when it cannot be read.
int PixelsOf(const std::string& file, std::uint32_t rgb) {
    const auto picture = Engine::ReadPng(file);
    return picture ? CountColour(*picture, rgb) : -1;
}

TEST_F(GuildRoadTest, ANewLordPagesTheListAppliesAndFoundsAGuild) {
    const std::string list = kBuild + "/tests/e2e/road/guild-list.png";
    const std::string members = kBuild + "/tests/e2e/road/guild-members.png";
    std::filesystem::remove(list);
    std::filesystem::remove(members);
    const std::string rows = "GuildList/panel/itemList/grid/";
    // The search spacing keeps the next page back for two seconds after the first.
    const std::string script = WriteScript(
        "guild",
        "wait-state 17\n"
        "wait 1\n"
        "click Menu100\n"
        "expect-shown " +
            rows +
            "Row5\n"
            "expect-text " +
            rows +
            "Row0/row/name Iron Banner\n"
            "expect-gone " +
            rows +
            "Row6\n"
            "click " +
            rows +
            "Row1/row/request\n"
            "expect-shown " +
            rows +
            "Row1/row/requesting\n"
            "expect-gone " +
            rows +
            "Row1/row/request\n"
            "wait 2.1\n"
            "drag GuildList/panel 400\n"
            // The next page's slots below, whose rows are made as they scroll into view.
            "expect-shown " +
            rows +
            "Row8\n"
            "expect-gone " +
            rows +
            "Row8/row\n"
            "drag GuildList/panel 300\n"
            "expect-shown " +
            rows +
            "Row8/row/name\n"
            // The row scrolled away and made again for the same guild keeps its mark.
            "drag GuildList/panel -1200\n"
            "expect-shown " +
            rows +
            "Row1/row/requesting\n"
            "expect-gone " +
            rows +
            "Row1/row/request\n"
            "wait 0.3\n"
            "screenshot " +
            list +
            "\n"
            "click GuildList/CreateButton\n"
            "type GuildFound/uiInput Night Owls!\n"
            "expect-text GuildFound/nameLabel NightOwls\n"
            "click GuildFound/ConfirmButton\n"
            "expect-gone GuildList\n"
            "expect-gone GuildFound\n"
            // The new guild's home: its camp map, whose members' camp opens the member window.
            "click GuildWarMain/map/GWMapContainer/GWCities/City2/btn\n"
            "expect-text GuildMember/pages/Page0/panel/itemContainer/Member0/body/nameLabel Guildlord\n"
            "wait 0.3\n"
            "screenshot " +
            members + "\n");
    const ClientRun run = RunClient(
        peers, "--user founder --role-name Guildlord --script " + script + " --until-state 17", "guild");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::uint32_t> counts;
    std::string founded;
    for (const ClientFrame& frame : peers.game.Received()) {
        if (frame.opcode == 0x480)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Guild_List_0x480>(frame.body))
                counts.push_back(request->count);
        if (frame.opcode == 0x490)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Guild_Found_0x490>(frame.body))
                founded = request->name.value_or("");
    }
    // The first page, then the next one from the sixth guild on.
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{6, (6 << 4) | 6})) << run.output;
    EXPECT_EQ(peers.game.Count(0x482), 1u) << run.output;
    EXPECT_EQ(founded, "NightOwls");
    const auto role = peers.game.Roles().Find("founder");
    ASSERT_TRUE(role);
    EXPECT_NE(peers.game.Guilds().GuildOf(role->playerId), 0u);
    EXPECT_TRUE(std::filesystem::exists(list) && std::filesystem::file_size(list) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(members) && std::filesystem::file_size(members) > 0) << run.output;
    // Each row carries the banner of the lord's faction.
    EXPECT_GT(PixelsOf(list, kFirstFactionBanner), 5 * 500) << "no guild banner on the rows";
}

TEST_F(GuildRoadTest, TheDemoLeaderSeesMembersHappeningsAndAcceptsAnApplicant) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-happenings.png";
    const std::string unfolding = kBuild + "/tests/e2e/road/guild-member-unfolding.png",
                      unfolded = kBuild + "/tests/e2e/road/guild-member-unfolded.png",
                      applications = kBuild + "/tests/e2e/road/guild-applications.png";
    for (const std::string& file : {shot, unfolding, unfolded, applications}) std::filesystem::remove(file);
    const std::string page = "GuildMember/pages/";
    // The newest happening first: the guild reached level 4.
    const std::string script =
        WriteScript("guild-demo",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click Menu100\n"
                    "click GuildWarMain/map/GWMapContainer/GWCities/City2/btn\n"
                    "expect-text " +
                        page +
                        "Page0/panel/itemContainer/Member0/body/nameLabel DemoLord\n"
                        "expect-shown " +
                        page +
                        "Page0/panel/itemContainer/Member4\n"
                        // Each portrait carries the member's level.
                        "expect-text " +
                        page +
                        "Page0/panel/itemContainer/Member1/body/playerIcon/levelLabel 28\n"
                        "expect-shown GuildMember/dotApply\n"
                        // Each showing selects the member page once the window has opened.
                        "wait 0.5\n"
                        "click GuildMember/tabList/Tab1\n"
                        "expect-text " +
                        page +
                        "Page1/itemList/grid/Line0/line/contentLabel The guild reached level 4.\n"
                        "wait 0.3\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "click GuildMember/tabList/Tab2\n"
                        "expect-shown " +
                        page +
                        "Page2/container/Apply1\n"
                        "expect-text " +
                        page +
                        "Page2/container/Apply0/playerIcon/levelLabel 18\n"
                        "wait 0.3\n"
                        "screenshot " +
                        applications +
                        "\n"
                        "click " +
                        page +
                        "Page2/container/Apply0/AcceptButton\n"
                        "expect-gone " +
                        page +
                        "Page2/container/Apply1\n"
                        "click GuildMember/tabList/Tab0\n"
                        "expect-shown " +
                        page +
                        "Page0/panel/itemContainer/Member0\n"
                        // A member's row unfolds its actions over its animation, pushing the
                        // rows below down as it goes.
                        "click " +
                        page +
                        "Page0/panel/itemContainer/Member1/body/foldBtn\n"
                        "wait 0.08\n"
                        "screenshot " +
                        unfolding +
                        "\n"
                        "wait 0.4\n"
                        "expect-shown " +
                        page +
                        "Page0/panel/itemContainer/Member1/extend/Button0\n"
                        "screenshot " +
                        unfolded + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-demo");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x491), 1u) << run.output;
    EXPECT_EQ(peers.game.Guilds().GuildOf(30101), GuildBook::kDemoGuild) << "the first applicant joined";
    for (const std::string& file : {shot, unfolding, unfolded, applications})
        EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0)
            << file << run.output;
    // Online members show the green dot, the member away for 45 minutes the grey one.
    const auto picture = Engine::ReadPng(unfolded);
    ASSERT_TRUE(picture);
    EXPECT_GT(CountColour(*picture, kOnlineDot), 50) << "no online dot";
    EXPECT_GT(CountColour(*picture, kOfflineDot), 50) << "no offline dot";
}

TEST_F(GuildRoadTest, TheDemoLeaderDonatesAndTakesAChestInTheMainWindow) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-main.png";
    const std::string entryShot = kBuild + "/tests/e2e/road/guild-clash-entry.png";
    const std::string donateShot = kBuild + "/tests/e2e/road/guild-donate.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(donateShot);
    std::filesystem::remove(entryShot);
    // The guild's hall (the camp map's first camp) opens the main window; the newest
    // closed chest comes first.
    const std::string cell = "GuildMain/pages/Page0/table/TreasureCell1";
    const std::string donate = "GuildDonate/donate_items/Item0/";
    const std::string script =
        WriteScript("guild-main",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click Menu100\n"
                    "click GuildWarMain/map/GWMapContainer/GWCities/City1/btn\n"
                    "expect-text GuildMain/labelName Iron Banner  Lv 4\n"
                    "expect-text GuildMain/labelCount 6/28\n"
                    "expect-shown GuildMain/pages/Page0/table/TreasureCell3\n"
                    // The check box's tap clears its mark.
                    "expect-shown GuildMain/checkBox/mark\n"
                    "click GuildMain/checkBox\n"
                    "expect-gone GuildMain/checkBox/mark\n"
                    "click GuildMain/checkBox\n"
                    "expect-shown GuildMain/checkBox/mark\n"
                    // Before another window closed over it: a closing one brings the HUD on top.
                    "wait 0.3\n"
                    "screenshot " +
                        shot +
                        "\n"
                        "click GuildMain/tabList/Tab1\n"
                        // The guild war's and the guild clash's entries open their windows.
                        "click GuildMain/pages/Page1/actions/War/Button\n"
                        "expect-shown GuildWarEntry\n"
                        "wait 0.6\n"
                        "click GuildWarEntry/CloseButton\n"
                        "expect-gone GuildWarEntry\n"
                        "wait 0.6\n"
                        "click GuildMain/pages/Page1/actions/Plunder/Button\n"
                        "expect-shown GuildPldEntry\n"
                        "wait 0.6\n"
                        "screenshot " +
                        entryShot +
                        "\n"
                        "click GuildPldEntry/CloseButton\n"
                        "expect-gone GuildPldEntry\n"
                        "wait 0.6\n"
                        "expect-shown GuildMain/pages/Page1/actions/Donate/Mole\n"
                        "click GuildMain/pages/Page1/actions/Donate/Button\n"
                        "expect-text GuildDonate/exp_label 4200/5000\n"
                        "click " +
                        donate +
                        "donateButton\n"
                        // The server's answer raises the guild's experience and marks today's donation.
                        "expect-text GuildDonate/exp_label 4300/5000\n"
                        "expect-shown " +
                        donate +
                        "complete\n"
                        "wait 0.2\n"
                        "screenshot " +
                        donateShot +
                        "\n"
                        // Windows take one close a moment apart.
                        "wait 0.6\n"
                        "click GuildDonate/CloseButton\n"
                        "expect-gone GuildDonate\n"
                        "expect-gone GuildMain/pages/Page1/actions/Donate/Mole\n"
                        "click GuildMain/tabList/Tab0\n"
                        "expect-text " +
                        cell +
                        "/statusLabel 点击领取\n"
                        "click " +
                        cell +
                        "\n"
                        "expect-shown ItemGetView/Confirm\n"
                        "expect-text " +
                        cell +
                        "/statusLabel 已领取\n"
                        "click ItemGetView/Confirm\n"
                        "expect-gone ItemGetView\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-main");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::uint64_t> taken;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x49D)
            if (const auto request = Core::PB::DecodeAs<Core::PB::C_Guild_TreasureTake_0x49D>(frame.body))
                taken.push_back(request->uid);
    EXPECT_EQ(taken, (std::vector<std::uint64_t>{0x70})) << run.output;
    EXPECT_EQ(peers.game.Count(0x4A0), 1u) << run.output;
    for (const std::string& picture : {shot, entryShot, donateShot})
        EXPECT_TRUE(std::filesystem::exists(picture) && std::filesystem::file_size(picture) > 0)
            << run.output;
    // The guild's banner, two shut chests and an opened one; the common donation priced in
    // silver, the senior one in gold.
    EXPECT_GT(PixelsOf(shot, kFirstFactionBanner), 2000) << "no guild banner";
    EXPECT_GT(PixelsOf(shot, kChestLock), 50) << "no shut chest";
    EXPECT_GT(PixelsOf(shot, kOpenedChest), 500) << "no opened chest";
    EXPECT_GT(PixelsOf(donateShot, kSilverCoin), 100) << "no silver coin";
    EXPECT_GT(PixelsOf(donateShot, kGoldCoin), 100) << "no gold coin";
}

TEST_F(GuildRoadTest, TheDemoLeaderOpensAGoldRaidTeamAttacksAndIsOfferedTheReward) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-raid.png";
    std::filesystem::remove(shot);
    const std::string rows = "GuildRaid/itemContain/";
    const std::string script = WriteScript("guild-raid",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu100\n"
                                           "click GuildWarMain/map/GWMapContainer/GWCities/City1/btn\n"
                                           "click GuildMain/tabList/Tab1\n"
                                           "click GuildMain/pages/Page1/actions/Raid/Button\n"
                                           // The silver team of two takes the lord.
                                           "expect-shown " +
                                               rows +
                                               "Group0/btnJoin\n"
                                               "expect-text " +
                                               rows +
                                               "Group0/Slot0/icon/levelLabel 28\n"
                                               // Each opening price stands by its coin.
                                               "expect-text GuildRaid/fireGroup/txtCopperCost ×2000\n"
                                               "expect-shown GuildRaid/wineGroup/coin\n"
                                               "click GuildRaid/btnWine\n"
                                               // The own gold team comes first, with the attack.
                                               "expect-shown " +
                                               rows +
                                               "Group0/btnAttack\n"
                                               "expect-gone " +
                                               rows +
                                               "Group1/btnJoin\n"
                                               "expect-gone GuildRaid/btnWine\n"
                                               // With the openings their prices go.
                                               "expect-gone GuildRaid/wineGroup/txtGoldCost\n"
                                               "expect-gone GuildRaid/fireGroup/txtCopperCost\n"
                                               "wait 0.3\n"
                                               "screenshot " +
                                               shot +
                                               "\n"
                                               "click " +
                                               rows +
                                               "Group0/btnAttack\n"
                                               "expect-shown BattleUI/Wave\n"
                                               // The player closes the battle's result.
                                               "expect-shown BattleResult/Close\n"
                                               "click BattleResult/Close\n"
                                               "expect-gone BattleUI/Wave\n"
                                               "wait 1\n"
                                               "open-menu 107\n"
                                               "expect-shown GuildRaid/joined\n"
                                               "expect-shown TrialRewardList/btnConfirm\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-raid");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_TRUE(end->requested);
    EXPECT_EQ(peers.game.Count(0x4C3), 1u) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
    // The own gold team and the silver team of two, each under its banner.
    EXPECT_GT(PixelsOf(shot, kGoldBanner), 2000) << "no gold team banner";
    EXPECT_GT(PixelsOf(shot, kSilverBanner), 2000) << "no silver team banner";
}

TEST_F(GuildRoadTest, TheDemoLeaderFoundsATrialTeamAndFightsTheFirstLevel) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-trial.png";
    const std::string joinShot = kBuild + "/tests/e2e/road/guild-trial-join.png";
    const std::string formationShot = kBuild + "/tests/e2e/road/guild-trial-formation.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(joinShot);
    std::filesystem::remove(formationShot);
    const std::string teams = "Retrial/scroll_panel/teamList/grid/";
    const std::string script =
        WriteScript("guild-trial",
                    "wait-state 17\n"
                    "wait 1\n"
                    // The HUD's guild button opens the camp map, with the new announcement over it.
                    "click Menu100\n"
                    "expect-shown GuildMain\n"
                    "wait 0.5\n"
                    "click GuildMain/CloseButton\n"
                    // The guild's home: the camp map's trial camp opens the trial hall.
                    "expect-shown GuildWarMain/map/GWMapContainer/GWCities/City11/btn\n"
                    "click GuildWarMain/map/GWMapContainer/GWCities/City11/btn\n"
                    "expect-text Retrial/header_group/label_level 第1关\n"
                    // The two members' team, which the lord may join.
                    "expect-shown " +
                        teams +
                        "Team0/row/btnJoin\n"
                        "click Retrial/btnCreate\n"
                        // The heroes the guild sent today are not offered.
                        "expect-shown RetrialJoin/heroList/grid/Head101/head\n"
                        "expect-gone RetrialJoin/heroList/grid/Head102\n"
                        "click RetrialJoin/heroList/grid/Head101/head\n"
                        "click RetrialJoin/heroList/grid/Head103/head\n"
                        // Windows take one close a moment apart.
                        "wait 0.6\n"
                        "screenshot " +
                        joinShot +
                        "\n"
                        "click RetrialJoin/btnConfirm\n"
                        "expect-gone RetrialJoin\n"
                        // The own new team comes first, with the level's first battle to fight.
                        "expect-shown " +
                        teams +
                        "Team0/row/btnFight\n"
                        "expect-shown " +
                        teams +
                        "Team1/row/btnJoin\n"
                        "wait 0.3\n"
                        "screenshot " +
                        shot +
                        "\n"
                        "click " +
                        teams +
                        "Team0/row/btnFight\n"
                        "expect-shown RetrialFormation/heroList/grid/Head103/head\n"
                        "click RetrialFormation/heroList/grid/Head103/head\n"
                        "click RetrialFormation/heroList/grid/Head101/head\n"
                        // Both chosen heroes stand on the field.
                        "expect-shown RetrialFormation/field/heroes/hero1\n"
                        "expect-gone RetrialFormation/field/heroes/hero2\n"
                        "wait 0.6\n"
                        "screenshot " +
                        formationShot +
                        "\n"
                        "click RetrialFormation/btnConfirm\n"
                        "expect-shown BattleUI/Wave\n"
                        "expect-shown BattleResult/Close\n"
                        "click BattleResult/Close\n"
                        "expect-gone BattleUI/Wave\n"
                        "wait 1\n"
                        // The won battle's reward waits for the hall's next showing.
                        "open-menu 160\n"
                        "expect-shown TrialRewardList/btnConfirm\n"
                        "wait 0.6\n"
                        "click TrialRewardList/btnConfirm\n"
                        "expect-gone TrialRewardList\n"
                        "expect-shown Retrial/header_group\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-trial");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::unique_ptr<Core::PB::C_Guild_TrialBattle_0x4CB>> fights;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x4CB)
            if (auto request = Core::PB::DecodeAs<Core::PB::C_Guild_TrialBattle_0x4CB>(frame.body))
                fights.push_back(std::move(request));
    ASSERT_EQ(fights.size(), 1u) << run.output;
    // The own heroes by uid in list order, no teammate's, the new team's id above the formation's.
    EXPECT_EQ(fights[0]->heroselect, 0u);
    EXPECT_EQ(fights[0]->info >> 16, 1u);
    EXPECT_EQ(fights[0]->heroself.size(), 2u);
    EXPECT_EQ(peers.game.Count(0x4C9), 1u) << run.output;
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_TRUE(end->requested);
    for (const std::string& picture : {shot, joinShot, formationShot})
        EXPECT_TRUE(std::filesystem::exists(picture) && std::filesystem::file_size(picture) > 0)
            << run.output;
    // The boss in the frame of its colour (3), a teammate's hero under a star of colour 1.
    EXPECT_GT(PixelsOf(shot, kPurpleHeadFrame), 300) << "no boss frame of its colour";
    EXPECT_GT(PixelsOf(shot, kRedStar), 30) << "no star of its colour";
}

TEST_F(GuildRoadTest, TheDemoLeaderSweepsALevelPassedBeforeAndTheHallMovesOn) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-trial-sweep.png";
    const std::string nextShot = kBuild + "/tests/e2e/road/guild-trial-next.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(nextShot);
    // The lord stands in a team of his own, and the guild passed its first level in an
    // earlier round: today's battle is that level's sweep.
    const auto lord = peers.game.Roles().Find("demo");
    ASSERT_TRUE(lord);
    peers.game.GuildTrial().PlaceInTeam(*lord, ItemBook::kDemoRider, ItemBook::kStripeBearer);
    peers.game.GuildTrial().SetPassedBefore(GuildBook::kDemoGuild, true);
    const std::string own = "Retrial/scroll_panel/teamList/grid/Team0/row/";
    const std::string script =
        WriteScript("guild-sweep", kToGuildCampMap +
                                       "click GuildWarMain/map/GWMapContainer/GWCities/City11/btn\n"
                                       "expect-shown " +
                                       own +
                                       "btnRaid\n"
                                       "expect-gone " +
                                       own +
                                       "btnFight\n"
                                       "wait 0.5\n"
                                       "screenshot " +
                                       shot +
                                       "\n"
                                       "click " +
                                       own +
                                       "btnRaid\n"
                                       // The sweep's reward at once; the row says today's battle is done.
                                       "expect-shown TrialRewardList/btnConfirm\n"
                                       "expect-shown " +
                                       own +
                                       "fighted\n"
                                       "expect-gone " +
                                       own +
                                       "btnRaid\n"
                                       "wait 0.6\n"
                                       "click TrialRewardList/btnConfirm\n"
                                       "expect-gone TrialRewardList\n"
                                       // The next level's header slides in under the locker.
                                       "expect-shown Retrial/locker\n"
                                       "expect-gone Retrial/locker\n"
                                       "expect-text Retrial/header_group/label_level 第2关\n"
                                       "wait 0.3\n"
                                       "screenshot " +
                                       nextShot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-sweep");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::unique_ptr<Core::PB::C_Guild_TrialBattle_0x4CB>> sweeps;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x4CB)
            if (auto request = Core::PB::DecodeAs<Core::PB::C_Guild_TrialBattle_0x4CB>(frame.body))
                sweeps.push_back(std::move(request));
    // The sweep names no hero and no formation.
    ASSERT_EQ(sweeps.size(), 1u) << run.output;
    EXPECT_TRUE(sweeps[0]->heroself.empty());
    EXPECT_EQ(sweeps[0]->info, 0u);
    for (const std::string& picture : {shot, nextShot})
        EXPECT_TRUE(std::filesystem::exists(picture) && std::filesystem::file_size(picture) > 0)
            << run.output;
}

TEST_F(GuildRoadTest, TheDemoLeaderManagesAMemberAndMakesHimAnElder) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-manage.png";
    std::filesystem::remove(shot);
    const std::string rows = "GuildMember/pages/Page0/panel/itemContainer/";
    // Ardent, the vice leader, stands second; the leader may expel him, make him a member
    // or an elder, or hand him the leadership.
    const std::string script =
        WriteScript("guild-manage", kToGuildCampMap +
                                        "click GuildWarMain/map/GWMapContainer/GWCities/City2/btn\n"
                                        "expect-text " +
                                        rows +
                                        "Member1/body/nameLabel Ardent\n"
                                        "click " +
                                        rows +
                                        "Member1/body/foldBtn\n"
                                        "expect-shown " +
                                        rows +
                                        "Member1/extend/Button2\n"
                                        "wait 0.4\n"
                                        "click " +
                                        rows +
                                        "Member1/extend/Button2\n"
                                        "expect-shown GuildManage/buttons/Button0\n"
                                        "expect-shown GuildManage/buttons/Button1\n"
                                        "expect-shown GuildManage/buttons/Button2\n"
                                        "expect-gone GuildManage/buttons/Button3\n"
                                        "expect-shown GuildManage/buttons/Button4\n"
                                        "wait 0.5\n"
                                        "screenshot " +
                                        shot +
                                        "\n"
                                        "click GuildManage/buttons/Button2\n"
                                        "expect-gone GuildManage\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-manage");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::unique_ptr<Core::PB::C_Guild_ChangeJob_0x494>> changes;
    for (const ClientFrame& frame : peers.game.Received())
        if (frame.opcode == 0x494)
            if (auto request = Core::PB::DecodeAs<Core::PB::C_Guild_ChangeJob_0x494>(frame.body))
                changes.push_back(std::move(request));
    ASSERT_EQ(changes.size(), 1u) << run.output;
    EXPECT_EQ(changes[0]->newJob, 1u);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(GuildRoadTest, TheDemoLeaderChallengesAnOutpostsDefender) {
    const std::string shot = kBuild + "/tests/e2e/road/guild-outpost.png";
    const std::string backShot = kBuild + "/tests/e2e/road/guild-outpost-back.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(backShot);
    const std::string script = WriteScript("guild-outpost",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click Menu100\n"
                                           "expect-shown GuildMain\n"
                                           "wait 0.5\n"
                                           "click GuildMain/CloseButton\n"
                                           // The first outpost, held by the vice leader: 3 wins, 1 loss.
                                           "click GuildWarMain/map/GWMapContainer/GWCities/City12/btn\n"
                                           "expect-text GuildDefence/playerObj/nameLabel Ardent\n"
                                           "expect-text GuildDefence/loseCountLabel 1\n"
                                           "wait 0.3\n"
                                           "screenshot " +
                                               shot +
                                               "\n"
                                               "click GuildDefence/challengeBtn\n"
                                               "expect-shown BattleUI/Wave\n"
                                               "expect-shown BattleResult/Close\n"
                                               "click BattleResult/Close\n"
                                               "expect-gone BattleUI/Wave\n"
                                               // The battle covered the camp map, which comes back
                                               // after it without the home city's main screen.
                                               "expect-shown GuildWarMain/map\n"
                                               "expect-gone UIRoot-Mix/MainUI\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               backShot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "guild-outpost");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x4A2), 1u) << run.output;
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_TRUE(end->requested);
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(backShot) && std::filesystem::file_size(backShot) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
