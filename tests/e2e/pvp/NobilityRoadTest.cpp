// The nobility ladder as a player meets it: the arena structure's nobility option opens
// the city, which asks for the own counts; a house opens with its holders (0x401); the
// first houses are held by computer holders, and attacking one is a type-3 battle on
// the kernel, after which the attempts count down; the report and the country's
// ranking follow. The iron salary of the lord's house is paid every ten minutes from its
// last payment, which the server gives after the login. The king sees his portrait on
// the highest house and writes from it to his country.

#include "../road/ClientRunKit.h"
#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/ItemBook.h"
#include "tools/devserver/game/NobilityDesk.h"
#include "tools/devserver/game/RoleBook.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

class NobilityRoadTest : public DemoRoadTest {};

TEST_F(NobilityRoadTest, AComputerHolderOfAHouseIsAttacked) {
    std::filesystem::create_directories(kHere);
    const std::string shot = kHere + "/nobility-house.png";
    const std::string reportShot = kHere + "/nobility-reports.png";
    const std::string rankShot = kHere + "/nobility-ranks.png";
    std::filesystem::remove(shot);
    std::filesystem::remove(reportShot);
    std::filesystem::remove(rankShot);
    const std::string script =
        WriteScript("nobility",
                    "wait-state 17\n"
                    "wait 1\n"
                    "click ImperialCity/Map/StructureContainer/9/Image\n"
                    "click ImperialCity/OptionView/Cells/68\n"
                    "expect-text NobilityCity/panel/timesLabel 5/5\n"
                    "click NobilityCity/map/houses/house1\n"
                    "expect-shown NobilityView/playerList/player3\n"
                    "expect-text NobilityView/playerList/player0/nameLabel Guard of house 2\n"
                    "expect-shown NobilityView/refreshButton\n"
                    "wait 0.5\n"
                    "screenshot " +
                        shot +
                        "\n"
                        "click NobilityView/playerList/player0\n"
                        "expect-shown NobilityView/playerTip/attackButton\n"
                        "click NobilityView/playerTip/attackButton\n"
                        "expect-shown BattleUI/Wave\n"
                        "expect-shown BattleResult/Close\n"
                        "click BattleResult/Close\n"
                        "expect-gone BattleUI/Wave\n"
                        "expect-text NobilityCity/panel/timesLabel 4/5\n"
                        // The won house is the new rank; its report is an attack (tab 1).
                        "click NobilityCity/replayBtn\n"
                        // The window selects its first tab when it is shown.
                        "wait 0.5\n"
                        "expect-shown NobilityReplayView/tab0/selected\n"
                        "click NobilityReplayView/tab1\n"
                        "expect-shown NobilityReplayView/tab1/selected\n"
                        "expect-gone NobilityReplayView/tab0/selected\n"
                        "expect-shown NobilityReplayView/list/grid/row0/item/flagWin\n"
                        "expect-text NobilityReplayView/list/grid/row0/item/nameLabel Holder 2\n"
                        "wait 0.5\n"
                        "screenshot " +
                        reportShot +
                        "\n"
                        "click NobilityReplayView/closeBtn\n"
                        "wait 0.5\n"
                        "click NobilityCity/rankBtn\n"
                        "expect-text NobilityRank/list/grid/row0/item/nameLabel Noble 32\n"
                        "expect-shown NobilityRank/list/grid/row0/item/crownSprite\n"
                        "expect-gone NobilityRank/list/grid/row0/item/titleLabel\n"
                        "expect-shown NobilityRank/list/grid/row5/item/titleLabel\n"
                        "wait 0.5\n"
                        "screenshot " +
                        rankShot +
                        "\n"
                        // The shown country's tab is marked, and the mark follows the tap.
                        "click NobilityRank/tab2\n"
                        "expect-shown NobilityRank/tab2/selected\n"
                        "expect-gone NobilityRank/tab0/selected\n"
                        "expect-gone NobilityRank/tab1/selected\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17 --log-level info", "nobility");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(peers.game.Count(0x400), 1u) << "the city asked for the counts once";
    EXPECT_EQ(peers.game.Count(0x401), 1u);
    EXPECT_EQ(peers.game.Count(0x402), 1u);
    EXPECT_EQ(peers.game.Nobility().LordOf("demo"), 2u) << "the won house is the new rank";
    const auto end = peers.game.Battles().LastEnd("demo");
    ASSERT_TRUE(end) << run.output;
    EXPECT_TRUE(end->requested);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    EXPECT_GT(std::filesystem::file_size(reportShot), 0u);
    EXPECT_GT(std::filesystem::file_size(rankShot), 0u);
}

// The demo lord holds house 1 (5 iron every ten minutes) and 40 iron; the last salary was
// paid 590 seconds before the login, so the next comes some ten seconds into play.
TEST_F(NobilityRoadTest, TheIronSalaryIsPaidTenMinutesAfterItsLastPayment) {
    std::filesystem::create_directories(kHere);
    const std::string shot = FreshShot(kHere + "/nobility-salary.png");
    const std::string iron = "MainUI/Container/MoneyBoard/Container/Iron/Count ";
    const std::string script = WriteScript("nobility-salary",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "expect-text " +
                                               iron + std::to_string(ItemBook::kDemoIron) +
                                               "\n"
                                               "wait 12\n"
                                               "expect-text " +
                                               iron + std::to_string(ItemBook::kDemoIron + 5) +
                                               "\n"
                                               "screenshot " +
                                               shot + "\n");
    const ClientRun run =
        RunClient(peers, "--user demo --script " + script + " --until-state 17", "nobility-salary");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot) && std::filesystem::file_size(shot) > 0) << run.output;
}

TEST_F(NobilityRoadTest, TheKingWritesToHisCountryFromHisHouse) {
    auto role = peers.game.Roles().Find(RoleBook::kDemoUser);
    ASSERT_TRUE(role);
    role->lord = NobilityDesk::kHouses;
    peers.game.Roles().Put(RoleBook::kDemoUser, *role);
    std::filesystem::create_directories(kHere);
    const std::string city = FreshShot(kHere + "/nobility-king-city.png");
    const std::string house = FreshShot(kHere + "/nobility-king-house.png");
    const std::string script = WriteScript("nobility-king",
                                           "wait-state 17\n"
                                           "wait 1\n"
                                           "click ImperialCity/Map/StructureContainer/9/Image\n"
                                           "click ImperialCity/OptionView/Cells/68\n"
                                           "expect-shown NobilityCity/map/playerIcon\n"
                                           "wait 0.5\n"
                                           "screenshot " +
                                               city +
                                               "\n"
                                               "click NobilityCity/map/houses/house31\n"
                                               "expect-shown NobilityView/sendMailBtn\n"
                                               "wait 0.5\n"
                                               "screenshot " +
                                               house +
                                               "\n"
                                               "click NobilityView/sendMailBtn\n"
                                               "expect-shown SendMail/uiInput\n");
    const ClientRun run = RunClient(
        peers, "--user demo --script " + script + " --until-state 17 --log-level info", "nobility-king");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(city) && std::filesystem::file_size(city) > 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(house) && std::filesystem::file_size(house) > 0) << run.output;
}

} // namespace
} // namespace Vek::DevServer
