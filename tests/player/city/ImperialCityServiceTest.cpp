/*
 * Runs the home city's service on small tables and hand-made server messages, with no screen
 * involved. CityBundle supplies the tables; a test then sends a structure list, calls a reply
 * handler or a tick, and reads the outcome from the structure records and the model. A new list
 * replaces the server state in the records, so tests fetch a structure again after sending one.
 * The forge fixture has smaller tables of its own, for counts that arrive before the list.
 */
#include "CityTestSupport.h"

#include "proto/S_Anniversary_Info_0x1035.h"
#include "proto/S_Manor_CollectRes_0x153.h"
#include "proto/S_Manor_UpLevelRes_0x152.h"

#include <gtest/gtest.h>

namespace Vek::Module::ImperialCity::Test {
namespace {

// Palace (0), two dwellings (1, 2; producing), a barrack (7), a gold mine (5), a
// structure granted at lord level 30 (9) and one by campaign level 1205 (20).
Bundle CityBundle(std::int32_t unitMinutes = 10) {
    // The kinds listed here are the ones the manor rows below use, with three levels each. A build
    // takes 3601 seconds, one more than an hour, so that discounts leave a fraction to round.
    std::vector<LevelConfig> levels;
    for (std::int32_t type : {0, 1, 2, 3, 5, 16})
        for (std::int32_t level = 1; level <= 3; ++level) levels.push_back(Level(type, level, 3601));
    Bundle bundle;
    // Constant 67 is the price of a speed-up unit and 68 the unit's length in minutes, as the
    // speed-up tests below show.
    bundle
        .Table("manor", RowList<InfoConfig>(Info(0, 0, 1), Info(1, 1, 1, true), Info(2, 1, 1, true),
                                            Info(5, 2, 1, true, LEVEL_UP_GOLD_TYPE), Info(7, 3, 1),
                                            Info(9, 5, 30), Info(20, 16, 1205)))
        .Table("manor_structure", levels)
        .Table("const_vars",
               RowList<Core::PB::ConstVarsConfig>(Const(67, 5), Const(68, unitMinutes), Const(20, 150),
                                                  Const(1912, 10), Const(1637, 40)));
    return bundle;
}

class ImperialCityServiceTest : public ::testing::Test, public CityFixture {
protected:
    void SetUp() override { Start(CityBundle()); }
};

// Palace and barracks are both building, which uses up the two workers. Finishing the barracks
// locally raises its level from 1 to 2, clears its countdown and frees one worker without a new
// list.
TEST_F(ImperialCityServiceTest, WorkersLimitUpgradesUntilABuildFinishesLocally) {
    List(2, Structure(0, 1, 30), Structure(7, 1, 5), Structure(1, 1));
    EXPECT_FALSE(service->IsCanUpLevel());
    service->UpLevelStructure(7);
    EXPECT_TRUE(service->IsCanUpLevel());
    EXPECT_EQ(service->BarrackLevel(), 2);
    EXPECT_EQ(service->GetStructureVO(7)->ms->buildTm, 0u);
}

// The palace still has 30 seconds on its countdown, which would occupy the single worker, but a
// structure with no next level is left out of the count.
TEST_F(ImperialCityServiceTest, AStructureAtItsHighestLevelIsNoWorker) {
    List(1, Structure(0, 3, 30)); // no row for level 4
    EXPECT_TRUE(service->IsCanUpLevel());
}

// The build to level 2 takes 3601 seconds; 20 percent off leaves 2880.8, and the countdown starts
// at 2881.
TEST_F(ImperialCityServiceTest, UpgradeReplyTakesTheVipDiscountInSinglePrecision) {
    vip.barrackAndStructureUpgradeDiscount(20);
    List(2, Structure(1, 1));
    Core::PB::S_Manor_UpLevelRes_0x152 reply;
    reply.id = 1;
    reply.result = 0;
    service->OnUpLevelRes(reply);
    EXPECT_EQ(service->GetStructureVO(1)->ms->buildTm, 2881u);
    EXPECT_EQ(service->GetStructureVO(1)->ms->level, 1u); // the level follows when the build ends
}

// A unit is 10 minutes and costs 5. With 601 seconds left a second unit has begun, so the price is
// 10; 600 seconds are exactly one unit, a single second still costs a whole one, and nothing left
// costs nothing.
TEST_F(ImperialCityServiceTest, SpeedUpChargesEveryStartedUnit) {
    const struct {
        std::uint32_t left;
        std::int32_t price;
    } cases[] = {{601, 10}, {600, 5}, {1, 5}, {0, 0}};
    for (const auto& c : cases) {
        List(2, Structure(1, 1, c.left));
        EXPECT_EQ(service->GetSpeedUpTotalPrice(1), c.price) << c.left;
    }
}

// The zero passed to CityBundle becomes constant 68, the divisor of the price. The 601 seconds
// left would otherwise cost something, so the 0 comes from the missing unit.
TEST(ImperialCitySpeedUp, AMissingTimeUnitPricesZeroInsteadOfDividingByZero) {
    CityFixture city;
    city.Start(CityBundle(0));
    city.List(2, Structure(1, 1, 601));
    EXPECT_EQ(city.service->GetSpeedUpTotalPrice(1), 0);
}

TEST_F(ImperialCityServiceTest, CollectingTakesTheProductionTimeOfTheGoods) {
    // The dwelling makes 10 goods per 60 seconds. 25 goods hold 25 / 10 = 2 whole periods, or 120
    // seconds, so 200 - 120 leaves 80. In the failed reply 130 seconds again hold 2 periods, which
    // gives 20 goods.
    const struct {
        std::uint32_t costTm, currNum, result;
        std::optional<std::uint32_t> replyCostTm, collectNum;
        std::uint32_t costAfter, numAfter, counted;
    } cases[] = {
        {200, 25, 0, {}, 7, 80, 0, 7},     // 25 goods stand for 2 periods of 60 s
        {200, 25, 0, {}, {}, 80, 0, 25},   // without collectNum the goods before the reply count
        {100, 25, 0, {}, {}, 0, 0, 25},    // less time than the goods stand for: 0, not a wrap-around
        {200, 25, 1, 130, {}, 130, 20, 0}, // a failed reply resynchronises from its costTm
    };
    for (const auto& c : cases) {
        List(2, Structure(1, 1, 0, c.costTm, c.currNum));
        // The model outlives a case, so the count is cleared to keep an earlier result from
        // showing up in the next one.
        service->Model().collectCount = 0;
        Core::PB::S_Manor_CollectRes_0x153 reply;
        reply.id = 1;
        reply.result = c.result;
        if (c.replyCostTm) reply.costTm(*c.replyCostTm);
        if (c.collectNum) reply.collectNum(*c.collectNum);
        service->OnCollectRes(reply);
        const auto& ms = *service->GetStructureVO(1)->ms;
        EXPECT_EQ(ms.costTm, c.costAfter);
        EXPECT_EQ(ms.currNum, c.numAfter);
        EXPECT_EQ(service->Model().collectCount, c.counted);
    }
}

// At level 29 the structures with open level 1 are activated, except the palace, which already has
// server state. Structure 9 follows at 30. Structure 20 needs 1205, which is a campaign level, so
// reaching lord level 2000 leaves it closed and only passing that campaign level opens it.
TEST_F(ImperialCityServiceTest, StructuresOpenByLordLevelOrOnlyByTheirCampaignLevel) {
    List(2, Structure(0, 1));
    std::vector<std::int32_t> activated;
    service->activateSignal->AddListener([&](std::int32_t id) { activated.push_back(id); });
    // This lookup is what tells the open level 1205 apart from a lord level.
    service->dungeonLevelExists = [](std::int32_t id) { return id == 1205; };
    service->OnUserLevelChange(1, 29);
    EXPECT_EQ(activated, std::vector<std::int32_t>({1, 2, 5, 7}));
    activated.clear();
    service->OnUserLevelChange(29, 2000); // a lord level never opens a campaign structure
    EXPECT_EQ(activated, std::vector<std::int32_t>({9}));
    EXPECT_EQ(service->GetStructureVO(9)->ms->level, 1u);
    EXPECT_EQ(service->GetStructureVO(9)->ms->buildTm, 0u);
    EXPECT_EQ(service->GetStructureVO(20)->ms, nullptr);
    activated.clear();
    service->OnDungeonLevelPass(1204);
    EXPECT_TRUE(activated.empty());
    service->OnDungeonLevelPass(1205);
    EXPECT_EQ(activated, std::vector<std::int32_t>({20}));
}

TEST_F(ImperialCityServiceTest, TheLastBubbleOfTheHighestPriorityIsShownLast) {
    List(2, Structure(0, 1));
    service->SetStructureBubble(0, 100, "five", 5);
    service->SetStructureBubble(0, 101, "one", 1);
    // Later bubbles cover earlier ones, so the last entry with an asset is the one the player
    // sees.
    auto shown = [this] {
        std::string last;
        for (const auto& bubble : service->GetStructureVO(0)->bubbles)
            if (!bubble.asset.empty()) last = bubble.asset;
        return last;
    };
    EXPECT_EQ(shown(), "five");
    // At equal priority the bubble set last wins. Clearing it with an empty asset brings back the
    // older one of the same priority.
    service->SetStructureBubble(0, 101, "again", 5);
    EXPECT_EQ(shown(), "again");
    service->SetStructureBubble(0, 101, "", 5);
    EXPECT_EQ(shown(), "five");
    service->SetStructureBubble(9, 100, "none", 1); // no server state: ignored
    EXPECT_TRUE(service->GetStructureVO(9)->bubbles.empty());
}

// A list of 33 counters ends at index 32, so nothing is read from it although its values are 11,
// and the days stay 0. At index 33 the value 11, binary 1011, gives the flag in its lowest bit and
// 11 >> 1 = 5 login days.
TEST_F(ImperialCityServiceTest, DayChangeReadsTheAnniversaryWordFromValue33) {
    service->OnPassDay(std::vector<std::uint64_t>(33, 11));
    EXPECT_EQ(service->Model().boolShowed, 1u);
    EXPECT_EQ(service->Model().totalLoginDays, 0);
    std::vector<std::uint64_t> counters(34, 0);
    counters[33] = 11;
    service->OnPassDay(counters);
    EXPECT_EQ(service->Model().boolShowed, 1u);
    EXPECT_EQ(service->Model().totalLoginDays, 5);
}

// The clock stands after both periods, so no term is running. The later one, season 2, still sets
// the season, and the term becomes 2 * 100 + 100 = 300. Structure 20 takes picture variant 2, and
// the signal names it once.
TEST(ImperialCitySolarTerm, ThePassedSeasonStaysAndTheTermFallsBackToSeasonTimes100Plus100) {
    CityFixture city;
    Core::PB::SolarTermsConfig spring, fall;
    spring.id(0), spring.season(0), spring.startTimeStr("2020.1.1.0.0.0"),
        spring.endTimeStr("2020.2.1.0.0.0");
    fall.id(1), fall.season(2), fall.startTimeStr("2021.1.1.0.0.0"), fall.endTimeStr("2021.2.1.0.0.0");
    Bundle bundle = CityBundle();
    bundle.Table("solarTerms", RowList<Core::PB::SolarTermsConfig>(std::move(spring), std::move(fall)));
    city.Start(bundle);
    city.service->serverNow = [] { return 1700000000u; }; // 2023
    std::vector<std::int32_t> images;
    city.service->imperialCityStructureImageChangeSignal->AddListener(
        [&](std::int32_t id) { images.push_back(id); });
    city.user->Account.level = 20;
    city.service->SetSolarTerm();
    EXPECT_EQ(city.service->Model().season, ImperialCitySeason::Fall);
    EXPECT_EQ(city.service->Model().solarTermsId, 300);
    EXPECT_EQ(city.service->Model().imageIdDict.at(20), 2);
    EXPECT_EQ(images, std::vector<std::int32_t>({20}));
}

// Repeated lists, replies and level changes could each put the same counter on the tick again. A
// second registration would show as a step of 2 instead of 1 after one second.
TEST_F(ImperialCityServiceTest, TicksKeepOneStepPerCounterAndStopForReplacedRecords) {
    List(2, Structure(1, 1, 10, 0));
    List(2, Structure(1, 1, 10, 0)); // a repeated list
    Core::PB::S_Manor_UpLevelRes_0x152 up;
    up.id = 1;
    up.result = 0;
    service->OnUpLevelRes(up);
    service->OnUpLevelRes(up);
    Core::PB::S_Manor_CollectRes_0x153 collect;
    collect.id = 1;
    collect.result = 0;
    service->OnCollectRes(collect);
    service->OnCollectRes(collect);
    service->OnUserLevelChange(1, 40);
    service->OnUserLevelChange(40, 40);
    ImperialCityStructureVO* dwelling = service->GetStructureVO(1);
    const std::uint32_t build = dwelling->ms->buildTm, cost = dwelling->ms->costTm;
    RunSecond();
    EXPECT_EQ(dwelling->ms->buildTm, build - 1);
    EXPECT_EQ(dwelling->ms->costTm, cost + 1);

    // Holding the old record lets the test see whether ticks still reach it once a new list has
    // replaced it. Its countdown has to stand still, its listener has to stay silent, and the new
    // record has to go from 10 to 9.
    auto old = dwelling->ms;
    std::vector<std::uint32_t> heard;
    dwelling->OnBuildSecond.push_back({[&](std::uint32_t left) { heard.push_back(left); }});
    List(2, Structure(1, 1, 10, 0));
    const std::uint32_t oldBuild = old->buildTm;
    RunSecond();
    EXPECT_EQ(old->buildTm, oldBuild);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(service->GetStructureVO(1)->ms->buildTm, 9u);
}

// The hooks are removed before Logout runs, so the service lets go of registrations that no longer
// exist. After the next list the countdown has to move by exactly one step, from 10 to 9.
TEST_F(ImperialCityServiceTest, DroppingTheTimeManagersHooksAtLogoutLeavesTheRecordsSafe) {
    List(2, Structure(1, 1, 10, 0));
    tick.RemoveAllListeners(); // what the logout does to the time manager's hooks
    service->Logout();
    List(2, Structure(1, 1, 10, 0)); // the next login's list puts the city back on the tick
    RunSecond();
    EXPECT_EQ(service->GetStructureVO(1)->ms->buildTm, 9u);
}

// One VIP hour makes a window of 3600 seconds, and endTm holds the seconds left in it. At 0 the
// window is over and at the full 3600 it is not running, so production stands still. At 3599, or
// with no value at all, it counts.
TEST_F(ImperialCityServiceTest, AGoldStructureCountsOnlyInsideItsWindow) {
    vip.goldStructureMaxHours(1);
    const struct {
        std::optional<std::uint32_t> endTm;
        std::uint32_t costAfter;
    } cases[] = {{{}, 1}, {0u, 0}, {3600u, 0}, {3599u, 1}};
    for (const auto& c : cases) {
        auto mine = Structure(5, 1);
        if (c.endTm) mine.endTm(*c.endTm);
        List(2, std::move(mine));
        RunSecond();
        EXPECT_EQ(service->GetStructureVO(5)->ms->costTm, c.costAfter);
    }
}

// The first second takes the countdown from 1 to 0 and reports it. The next one must neither
// report again nor step the unsigned value below zero.
TEST_F(ImperialCityServiceTest, ABuildStepOnOneSecondReachesZeroOnce) {
    List(2, Structure(1, 1, 1));
    std::vector<std::uint32_t> heard;
    service->GetStructureVO(1)->OnBuildSecond.push_back({[&](std::uint32_t left) { heard.push_back(left); }});
    RunSecond();
    RunSecond();
    EXPECT_EQ(heard, std::vector<std::uint32_t>({0}));
}

// Of the two entries for structure 1 the first, at level 2, stays. Id 77 has no table row and gets
// no record, while structure 9 has a row but no entry, so its record exists with a null ms.
TEST_F(ImperialCityServiceTest, AListDropsUnknownIdsKeepsTheFirstOfTwoAndAddsStructuresWithoutState) {
    List(3, Structure(1, 2), Structure(1, 3), Structure(77, 1));
    EXPECT_EQ(service->GetStructureVO(1)->ms->level, 2u);
    EXPECT_EQ(service->GetStructureVO(77), nullptr);
    ASSERT_NE(service->GetStructureVO(9), nullptr);
    EXPECT_EQ(service->GetStructureVO(9)->ms, nullptr);
    EXPECT_EQ(service->Model().queueCount, 3);
}

// The second add must change nothing, since a single remove has to show the menu again.
TEST_F(ImperialCityServiceTest, HiddenMenusAreListedOnce) {
    service->AddStructureHideMenu(75);
    service->AddStructureHideMenu(75);
    EXPECT_EQ(service->Model().hideMenuIdList, std::vector<std::int32_t>({75}));
    service->RemoveStructureHideMenu(75);
    EXPECT_TRUE(service->Model().hideMenuIdList.empty());
}

// A forge (12) beside the palace: the inventory tells its counts before the structure list.
class ImperialCityForgeTest : public ::testing::Test, public CityFixture {
protected:
    // The forge is structure 12 of kind 4. Nothing is listed yet, so a test can report counts
    // while the forge still has no server state.
    void SetUp() override {
        Bundle bundle;
        bundle.Table("manor", RowList<InfoConfig>(Info(0, 0, 1), Info(12, 4, 1)))
            .Table("manor_structure", RowList<LevelConfig>(Level(0, 1), Level(4, 1)));
        Start(bundle);
    }
    std::string ForgeBubble() const {
        std::string last;
        for (const auto& bubble : service->GetStructureVO(12)->bubbles)
            if (!bubble.asset.empty()) last = bubble.asset;
        return last;
    }
};

// The counts are kept by the service and put on the forge when a list gives it state. Zero counts
// clear the bubble and are kept as well. The final counts 3 and 0 would raise the bubble again if
// Logout did not drop them.
TEST_F(ImperialCityForgeTest, AssemblyCountsToldBeforeTheStructureListShowOnTheForge) {
    service->OnAssembleChange(2, 1);
    List(2, Structure(0, 1), Structure(12, 1));
    EXPECT_EQ(ForgeBubble(), "T_ImperialCity_BubbleIcon8");
    EXPECT_TRUE(service->Model().redPointDict.at(75));
    EXPECT_TRUE(service->Model().redPointDict.at(79));
    service->OnAssembleChange(0, 0);
    EXPECT_EQ(ForgeBubble(), "");
    List(2, Structure(0, 1), Structure(12, 1));
    EXPECT_EQ(ForgeBubble(), "") << "the last counts hold for a new list";
    service->OnAssembleChange(3, 0);
    service->Logout();
    List(2, Structure(0, 1), Structure(12, 1));
    EXPECT_EQ(ForgeBubble(), "") << "a logout forgets the counts of the account that left";
}

} // namespace
} // namespace Vek::Module::ImperialCity::Test
