// The walk through every window a player's taps reach, run as two lords side by side (the
// demo lord, of level 30 with a guild and a nation, whose guild he also walks in its war's
// deployment, and a new lord): every row of the shipped menu table is reached by taps,
// except the windows that only a push, a battle, a script or another window's data opens,
// and the walks meet nothing a player should never meet.

#include "tests/e2e/horses/GoldAwakeKit.h"
#include "tests/e2e/items/SealWakeKit.h"
#include "tests/e2e/road/ClientRunKit.h"
#include "tools/devserver/game/ArenaDesk.h"
#include "tools/devserver/game/GuildBook.h"
#include "tools/devserver/game/GuildTrialDesk.h"
#include "tools/devserver/game/GuildWarDesk.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/LegendDesk.h"
#include "tools/devserver/game/NationWarDesk.h"
#include "tools/devserver/game/RaceDesk.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Vek::DevServer {
namespace {

// Windows the two walked lords do not open by taps: what opens each, walked by the road
// test named.
const std::map<int, std::string> kOpenedOtherwise = {
    {2, "the login flow (RoadToPlayTest.AnAccountWithALordLogsInAndPlays)"},
    {3, "the role creation of a new account (RoadToPlayTest.AnAccountWithoutALordCreatesOneAndPlays)"},
    {21, "the loading after the login (RoadToPlayTest.AnAccountWithALordLogsInAndPlays)"},
    {25,
     "the win of a chapter's last level "
     "(CampaignRoadTest.TheDemoLordClaimsAGiftSweepsPassesAChapterAndBuysTries)"},
    {60,
     "the newbie guide's first dialogue, before play "
     "(GuideRoadTest.ANewLordIsLedThroughTheFirstDialogueToThePalaceHighlight)"},
    {67,
     "the newbie guide's faction choice "
     "(GuideRoadTest.ANewLordIsLedThroughTheFirstDialogueToThePalaceHighlight)"},
    {93,
     "the lord's rise of a level after a won battle "
     "(CampaignRoadTest.ANewLordWinsTheFirstLevelAndRisesALevel)"},
    {94,
     "the lord panel's rename button, shown to a lord whose name carries the rename mark "
     "(RoadToPlayTest.TheLordPanelFromTheHudRenamesTheLordThroughTheServer)"},
    {142,
     "the end of a hero-soul boss battle "
     "(HeroSoulRoadTest.TheAttacksDamageComesUpInTheRewardWindow)"},
    {171,
     "a lost match of the nation war's city battle "
     "(WarEndRoadTest.AMatchFoughtWithWornHeroesIsLostAndTheLordsDefeatBoardShows)"},
    {179,
     "a won match of the nation war's city battle "
     "(WarEndRoadTest.AWonMatchTakesTheLastCityAtWarAndEndsTheWarWithItsWin)"},
    {188,
     "the login press before the agreement is ticked "
     "(LoginScreensTest.TheLoginPressBeforeTheAgreementShowsTheNoticeWhoseAgreeTicksTheBox)"},
    {189,
     "the data initialisation, when the content's agreement is newer than the one agreed to "
     "(LoginScreensTest.TheAgreementUpdateNoticeShowsItsTextAndItsOkClosesIt)"},
    {243,
     "the end of a tournament final's fight "
     "(TournamentStagesRoadTest.TheFinalIsFoughtFromTheOwnPairAndShowsItsReportsAndSupports)"},
    {355, "the end of a red-hero trial's battle (TrialDupRoadTest.TheFirstUnitIsFoughtAndItsRewardsListed)"},
};

// What one rune of the demo treasures asks for (content/config/precious_rune.json).
constexpr std::uint32_t kRuneMaterials[] = {504, 507, 508};
// The shards one lord avatar takes (content/config/item_assemble.json).
constexpr std::int64_t kAvatarShards = 10;

// Each lord's walk is shared among walks side by side (vek-client --crawl-part), as the
// lord's share list deals the home city's buttons (walk/shares-<account>.txt): as many
// walks as the list names.
const std::vector<std::string> kLords = {RoleBook::kDemoUser, "fresh"};

// Every walk plays at one time of day, a Monday's morning (UTC): the activities that open and
// close by the hour, and the resets, fall on the same taps in every run, whenever it runs.
constexpr double kWalkStartsAt = 1799056800; // 2027-01-04 10:00:00 UTC

std::string SharesOf(const std::string& account) {
    return std::string(VEK_SOURCE_DIR) + "/tests/e2e/devtools/walk/shares-" + account + ".txt";
}

int WalksIn(const std::string& shares) {
    int walks = 1;
    std::ifstream in(shares);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') walks = std::max(walks, std::atoi(line.c_str()));
    return walks;
}

// The walk the share list deals the button at `path` to, 0 when it names none.
int WalkDealt(const std::string& shares, const std::string& path) {
    std::ifstream in(shares);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#' && line.substr(line.find(' ') + 1) == path)
            return std::atoi(line.c_str());
    return 0;
}

// The HUD's guild button, which leads the demo lord to his guild's camp map.
constexpr const char* kGuildButton = "MainUI/Container/MenuBoard/Left/Menu100";

struct Walk {
    std::string name;
    std::string account;
    int part = 1;
    int parts = 1;
    // The lord's guild war stands in its deployment instead of at its end.
    bool warDeploying = false;
    std::string folder;
    ClientRun run;
};

// walk/not-reached.txt: one menu id a line, then what the row lacks for taps to reach it.
// Blank lines and lines starting with '#' are skipped.
std::map<std::string, std::string> NotReachedYet() {
    std::map<std::string, std::string> entries;
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/tests/e2e/devtools/walk/not-reached.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t cut = line.find(' ');
        entries.emplace(line.substr(0, cut), cut == std::string::npos ? "" : line.substr(cut + 1));
    }
    return entries;
}

std::set<int> MenuRows() {
    std::set<int> rows;
    std::ifstream table(std::string(VEK_SOURCE_DIR) + "/content/config/menu.csv");
    for (std::string line; std::getline(table, line);)
        if (!line.empty() && line[0] != '#') rows.insert(std::atoi(line.c_str()));
    return rows;
}

// The menu ids of report.tsv, each with the taps that reached it.
std::map<int, std::string> Reached(const std::string& folder) {
    std::map<int, std::string> reached;
    std::ifstream report(folder + "/report.tsv");
    for (std::string line; std::getline(report, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        if (cells.size() >= 5 && std::atoi(cells[0].c_str()) > 0)
            reached.emplace(std::atoi(cells[0].c_str()), cells[4]);
    }
    return reached;
}

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The entry of `known` that lists `finding`: the same line, or an entry ending in " *" that
// the line starts with (one entry for a family of lines told apart by an id).
const std::string* Listing(const std::set<std::string>& known, const std::string& finding) {
    if (const auto same = known.find(finding); same != known.end()) return &*same;
    for (const std::string& entry : known)
        if (entry.ends_with(" *") && finding.starts_with(entry.substr(0, entry.size() - 1))) return &entry;
    return nullptr;
}

// Log lines a player's walk must never cause: errors, null lookups, missing translations.
std::vector<std::string> BadLogLines(const std::string& output) {
    std::vector<std::string> bad;
    std::stringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("[error]") || line.starts_with("[exception]") || line.starts_with("[assert]") ||
            line.find("is NULL") != std::string::npos || line.find("no translation") != std::string::npos)
            bad.push_back(line);
    return bad;
}

TEST(InterfaceWalkTest, EveryWindowOfTheMenuTableIsReachedByTapsAndNothingAPlayerShouldNeverMeetShows) {
    // Each lord's walk is shared among walks side by side, each against peers of its own so
    // that what one does to the lord's state does not change what another meets. The walks
    // leave their screenshots, contact sheets and index pages beside where scripts/crawl.sh
    // leaves its own.
    // VEK_WALKS ("demo-1 fresh-2") runs only the walks it names, to look into one window's
    // way in: their findings are checked, and the rows they reach are printed instead of
    // the menu table's being checked.
    const char* only = std::getenv("VEK_WALKS");
    const std::string chosen = only ? " " + std::string(only) + " " : "";
    std::vector<Walk> walks;
    auto add = [&](Walk walk) {
        if (!chosen.empty() && chosen.find(" " + walk.name + " ") == std::string::npos) return;
        walk.folder = kBuild + "/crawl/" + walk.name;
        walks.push_back(std::move(walk));
    };
    for (const std::string& account : kLords)
        for (int part = 1, parts = WalksIn(SharesOf(account)); part <= parts; ++part)
            add({.name = account + "-" + std::to_string(part),
                 .account = account,
                 .part = part,
                 .parts = parts});
    // The demo lord walks the share that holds his guild once more while the guild's war
    // stands in its deployment, as the other walks meet it at its end: the camps' empty
    // positions then take members from the deployment panel.
    if (const int guild = WalkDealt(SharesOf(RoleBook::kDemoUser), kGuildButton); guild > 0)
        add({.name = "deploying-" + std::to_string(guild),
             .account = RoleBook::kDemoUser,
             .part = guild,
             .parts = WalksIn(SharesOf(RoleBook::kDemoUser)),
             .warDeploying = true});
    std::vector<std::thread> running;
    for (Walk& walk : walks) {
        std::filesystem::remove_all(walk.folder);
        running.emplace_back([&walk] {
            DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
            peers.clock.StartAt(kWalkStartsAt);
            std::string error;
            if (!peers.Start(error)) {
                walk.run = {.exitCode = -1, .output = "the peers did not start: " + error};
                return;
            }
            // The demo guild's war has been fought to its end (or, for the walk that deploys,
            // stands in its deployment): the result, the announcement and the camps'
            // defenders and reports show; the demo lord's horse race has run,
            // its result shows and its replay runs; his arena is in its finals; the nation
            // war is open, so that its entry's enter button leads into the world, a fellow
            // lord's call on the border city stands in the country's call list, and the
            // lord stands in a guild trial team of his own, whose first battle he may fight.
            if (walk.account == RoleBook::kDemoUser) {
                if (const auto lord = peers.game.Roles().Find(RoleBook::kDemoUser))
                    peers.game.GuildTrial().PlaceInTeam(*lord, ItemBook::kDemoRider, ItemBook::kStripeBearer);
                peers.game.NationWar().SetStatus(NationWarDesk::kDefaultStatus | NationWarDesk::kOpened);
                peers.game.NationWar().ListFellowCall(true);
                peers.game.Arena().SetState(RoleBook::kDemoUser, ArenaDesk::kFinals);
                peers.game.Race().SetPhase(RoleBook::kDemoUser, RaceDesk::kEnded);
                if (walk.warDeploying) {
                    peers.game.GuildWar().SetPhase(GuildBook::kDemoGuild, GuildWarDesk::kDeploying);
                } else {
                    peers.game.GuildWar().SetPhase(GuildBook::kDemoGuild, GuildWarDesk::kBattle);
                    peers.game.GuildWar().SetPhase(GuildBook::kDemoGuild, GuildWarDesk::kEnded);
                }
            }
            // The first demo walk's lord, whose share holds the legend hall, has won the
            // first boss of the second difficulty, the one the walk turns the boss window to
            // last, so that the boss's info offers the sweep.
            if (walk.account == RoleBook::kDemoUser && walk.part == 1)
                peers.game.Legend().SetPassed(RoleBook::kDemoUser, LegendDesk::kSecondDifficultyBoss);
            // The first demo walk's lord, whose share holds the seal hall, has risen to level
            // 50 with a full amber seal, whose awakening, above the level-30 lord's reach, is
            // allowed, and its first announcement is still to come.
            if (walk.account == RoleBook::kDemoUser && walk.part == 1) PrepareSealWake(peers.game);
            // The third demo walk's lord, whose share holds the treasure window, holds the
            // materials of Yun's sixth rune, whose activation completes the rune group and
            // shows the treasure's result.
            if (walk.account == RoleBook::kDemoUser && walk.part == 3)
                peers.game.Items().PrepareBook(RoleBook::kDemoUser, [](Book& book) {
                    for (const std::uint32_t material : kRuneMaterials) ++book.stacks[material];
                });
            // The fourth demo walk's lord, whose share holds the bag, holds the shards of a
            // lord avatar, whose assembly gives him the avatar and shows it.
            if (walk.account == RoleBook::kDemoUser && walk.part == 4)
                peers.game.Items().PrepareBook(RoleBook::kDemoUser, [](Book& book) {
                    book.stacks[ItemBook::kAutumnRobeShard] = kAvatarShards;
                });
            // The sixth demo walk's lord, whose share holds the horse window, is ready for the
            // gold awakening of his rider's horse.
            if (walk.account == RoleBook::kDemoUser && walk.part == 6) PrepareGoldAwake(peers.game);
            walk.run = RunClientSaving(peers,
                                       "--user " + walk.account + " --role-name Walker --server 1 --crawl " +
                                           walk.folder + " --crawl-part " + std::to_string(walk.part) + "/" +
                                           std::to_string(walk.parts) + " --crawl-shares " +
                                           SharesOf(walk.account) + " --log-level info",
                                       kHere + "/save-walk-" + walk.name);
            // The client's log beside its report, where one reads why a walk took long or
            // missed a window.
            std::ofstream(walk.folder + "/client.log") << walk.run.output;
        });
    }
    for (std::thread& thread : running) thread.join();

    // What the walks met that a player should never meet, and the log lines they caused; those
    // the client meets by its own design are listed in walk/findings.txt, each with its reason.
    std::set<std::string> known;
    for (const std::string& line :
         Lines(std::string(VEK_SOURCE_DIR) + "/tests/e2e/devtools/walk/findings.txt"))
        if (line[0] != '#') known.insert(line);
    std::set<std::string> met;
    std::map<int, std::string> reached;
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        if (walk.run.exitCode != 0) {
            ADD_FAILURE() << "the walk ended with " << walk.run.exitCode << ":\n"
                          << walk.run.output.substr(
                                 walk.run.output.size() > 20000 ? walk.run.output.size() - 20000 : 0);
            continue;
        }
        for (const auto& [menuId, taps] : Reached(walk.folder))
            reached.emplace(menuId, walk.name + ": " + taps);
        EXPECT_TRUE(std::filesystem::exists(walk.folder + "/contact.png"));
        EXPECT_TRUE(std::filesystem::exists(walk.folder + "/index.html"));
        std::vector<std::string> seen = Lines(walk.folder + "/findings.txt");
        for (const std::string& line : BadLogLines(walk.run.output)) seen.push_back("log\t" + line);
        for (const std::string& finding : seen) {
            const std::string* listed = Listing(known, finding);
            if (listed) met.insert(*listed);
            if (!listed) ADD_FAILURE() << walk.name << " met: " << finding;
        }
    }
    for (const std::string& finding : known)
        if (!met.count(finding))
            std::cout << "walk/findings.txt: no longer met, take it off: " << finding << "\n";

    if (!chosen.empty()) {
        for (const auto& [row, taps] : reached) std::cout << "menu " << row << ": " << taps << "\n";
        return;
    }
    // Rows no taps reach yet, with what they lack, are listed in walk/not-reached.txt.
    const std::map<std::string, std::string> notYet = NotReachedYet();
    for (int row : MenuRows()) {
        const bool byTaps = reached.count(row) > 0;
        const bool otherwise = kOpenedOtherwise.count(row) > 0;
        const bool listed = notYet.count(std::to_string(row)) > 0;
        if (!byTaps && !otherwise && !listed) ADD_FAILURE() << "menu " << row << " is reached by no taps";
        if (byTaps && otherwise)
            ADD_FAILURE() << "menu " << row << " is listed as opened by " << kOpenedOtherwise.at(row)
                          << " but taps reach it: " << reached.at(row);
        if (byTaps && listed)
            std::cout << "walk/not-reached.txt: menu " << row
                      << " is reached now, take it off: " << reached.at(row) << "\n";
    }
}

} // namespace
} // namespace Vek::DevServer
