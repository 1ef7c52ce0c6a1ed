// The camp map's derivations on the model and the phase count-down: which camps can be
// attacked, which have fallen and whose reward is due, the sides' scores, the raid
// targets, and the remaining seconds of the deployment and battle days.

#include "GuildWarTestKit.h"
#include "guild/war/model/GWPathSearch.h"
#include "guild/war/view/GuildCraftMapTest.h"

#include <chrono>

namespace Vek::Module::GuildWar::Testing {
namespace {

using namespace std::chrono;

class GWModelTest : public GuildWarFixture {
protected:
    void SetUp() override {
        GuildWarFixture::SetUp();
        service.writeInitData();
    }
    // Living defenders per camp; every other camp keeps two.
    void Alive(std::map<int, int> alive) {
        for (int camp = 1; camp <= 32; ++camp) {
            const auto it = alive.find(camp);
            model().Camp(camp)->aliveNum = it == alive.end() ? 2 : it->second;
        }
    }
    GWModel& model() { return service.Model(); }
    GWPathSearch search;
};

TEST_F(GWModelTest, TheSearchPassesCampsWithAtMostOneDefenderAndStopsAtTwo) {
    model().guildState = Battle;
    // Red camp 14 has one defender (attackable, the way goes on to 12 and 9), camp 12
    // none (fallen, on to 9), 9 two (attackable, the way stops); 15 and 16 hold.
    Alive({{14, 1}, {12, 0}});
    ASSERT_TRUE(search.updatePath(model()));
    for (const int camp : {14, 9, 15, 16}) EXPECT_TRUE(Contains(model().allowAttackList, camp)) << camp;
    EXPECT_FALSE(Contains(model().allowAttackList, 12));
    EXPECT_FALSE(Contains(model().allowAttackList, 5)) << "behind a held camp";
    EXPECT_EQ(model().failList, (std::vector<int>{12}));
    EXPECT_TRUE(search.visited().contains(9));
    EXPECT_FALSE(search.visited().contains(5));
}

TEST_F(GWModelTest, RewardsAreDueOnFallenEnemyCampsAndOnHeldOwnCampsAtTheEnd) {
    struct Case {
        int state, camp, alive;
        bool due;
    } const cases[] = {
        {Battle, 14, 0, false},                        // own camp (side 0) fallen in the battle
        {Battle, 30, 0, true},                         // enemy camp fallen in the battle
        {Battle, 30, 2, false}, {Ended, 14, 2, true},  // own camp held to the end
        {Ended, 14, 0, false},                         // own camp fallen: no reward
        {Ended, 30, 0, true},   {Ended, 31, 0, false}, // row 15 has no reward
    };
    for (const Case& c : cases) {
        model().guildState = c.state;
        Alive({{c.camp, c.alive}});
        search.updatePath(model());
        EXPECT_EQ(Contains(model().rewardList, c.camp), c.due) << c.state << " " << c.camp << " " << c.alive;
    }
}

TEST_F(GWModelTest, BeforeTheBattleThePathsStayEmptyAndTheScoresCountFallenCamps) {
    model().guildState = Deploying;
    model().canRaidList = {3};
    Alive({{14, 0}});
    EXPECT_FALSE(search.updatePath(model()));
    EXPECT_TRUE(model().failList.empty());
    EXPECT_EQ(model().canRaidList, (std::vector<int>{3}));

    model().guildState = Battle;
    // Red 14 (score 140) and blue 30 and 31 (rows 14 and 15: 140 + 150) fall.
    Alive({{14, 0}, {30, 0}, {31, 0}});
    search.updatePath(model());
    GWPathSearch::caculateScore(model());
    EXPECT_EQ(model().redScore, 140);
    EXPECT_EQ(model().blueScore, 290);
    Alive({});
    search.updatePath(model());
    GWPathSearch::caculateScore(model());
    EXPECT_EQ(model().redScore, 0);
    EXPECT_EQ(model().blueScore, 0);
}

TEST_F(GWModelTest, ASearchFromOneCampSkipsWhatThePathsReachedAndCountsTheScoresAgain) {
    model().guildState = Battle;
    Alive({});
    search.updatePath(model());
    // Camp 14 was reached by the path update: its fall is not seen by a search from it.
    Alive({{14, 0}, {12, 0}, {28, 0}});
    search.updateOnePath(model(), 14, 0);
    EXPECT_TRUE(model().failList.empty());
    // Camp 12 is new: it falls and the way goes on to 9, which holds and can be attacked.
    search.updateOnePath(model(), 12, 0);
    EXPECT_EQ(model().failList, (std::vector<int>{12}));
    EXPECT_TRUE(Contains(model().allowAttackList, 9));
    EXPECT_EQ(model().redScore, 120);
    // With the blue half shown, blue camp 28 is searched from its red twin 12, already seen.
    search.updateOnePath(model(), 28, 1);
    EXPECT_EQ(model().blueScore, 0);
    search.updateOnePath(model(), 28, 0);
    EXPECT_EQ(model().failList, (std::vector<int>{12, 28}));
    EXPECT_EQ(model().blueScore, 120);
}

TEST_F(GWModelTest, RaidTargetsNeedACardAndLieOnTheShownHalfBehindAttackableCamps) {
    model().guildState = Battle;
    Alive({{30, 1}});
    search.updatePath(model());
    search.searchRaided(model());
    GWPathSearch::collectRaidTargets(model(), 1);
    EXPECT_TRUE(model().canRaidList.empty()) << "no raid card";
    model().raidBuffNum = 1;
    GWPathSearch::collectRaidTargets(model(), 1);
    // Attackable: 30 (one defender, so the way goes on), 28 and 25 behind it, 31 and 32.
    // Their neighbours that are neither attackable nor fallen, in that order: 25's 21
    // and 22, 31's 29 and 26, 32's 27.
    EXPECT_EQ(model().canRaidList, (std::vector<int>{21, 22, 29, 26, 27}));
    model().canRaidList.clear();
    GWPathSearch::collectRaidTargets(model(), 0);
    for (const int camp : model().canRaidList) EXPECT_LE(camp, 16);
}

TEST_F(GWModelTest, TheCountDownCountsFromThePhaseRowsOfTheServerDay) {
    // 2026-12-25 is a Friday (row 8, the first deployment day), the 26th a Saturday.
    sys_days friday = year{2026} / December / 25;
    struct Case {
        int state;
        sys_seconds at;
        int seconds, total;
    } const cases[] = {
        {Deploying, friday + hours{6}, 6 * 3600, 86400},
        {Deploying, friday + days{1}, 86400, 86400}, // row B's opening: A's whole day
        {Deploying, friday + days{1} + hours{2} + minutes{30}, 86400 + 9000, 86400},
        {Battle, friday + days{2} + hours{20} + minutes{10}, 600, 3600},
    };
    for (const Case& c : cases) {
        model().guildState = c.state;
        model().serverNow = [at = c.at] { return at; };
        model().calculateTime();
        EXPECT_EQ(model().seconds, c.seconds) << c.state;
        EXPECT_EQ(model().totalSeconds, c.total) << c.state;
        EXPECT_EQ(model().lave_time, std::max(c.total - c.seconds, 0));
    }
    // Another weekday keeps the values; without the rows nothing changes.
    model().guildState = Battle;
    model().serverNow = [friday] { return sys_seconds{friday}; };
    model().calculateTime();
    EXPECT_EQ(model().seconds, 600);
    model().battleActConfig = nullptr;
    model().seconds = 1;
    model().calculateTime();
    EXPECT_EQ(model().seconds, 1);
}

TEST_F(GWModelTest, TheCountDownTicksToZeroAndLetsGoOfTheCounter) {
    Engine::Signal<std::uint32_t> counter;
    model().counter = [&counter] { return &counter; };
    std::vector<std::uint32_t> told;
    model().onSecond = [&told](std::uint32_t left) { told.push_back(left); };
    model().lave_time = 3;
    model().AttachCountdown();
    model().AttachCountdown();
    EXPECT_EQ(counter.ListenerCount(), 1u);
    counter.Dispatch(2);
    counter.Dispatch(2);
    EXPECT_EQ(told, (std::vector<std::uint32_t>{1, 0}));
    EXPECT_FALSE(model().CountdownAttached());
    EXPECT_EQ(counter.ListenerCount(), 0u);
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing

namespace Vek::Module::GuildWar::Testing {
namespace {

TEST(GuildCraftMapTestRange, TheTilesWithinOneTileOfTheWindowStayOn) {
    // A 1280 by 720 window over a map moved 300 left and 100 up.
    const GuildCraftMapTest::Range range = GuildCraftMapTest::RangeOf(-300, 100, 1280, 720);
    EXPECT_EQ(range.min_x, -3);
    EXPECT_EQ(range.max_x, 4);
    EXPECT_EQ(range.min_y, -3);
    EXPECT_EQ(range.max_y, 2);
    struct Case {
        int tile;
        bool on;
    } const cases[] = {{0, true}, {4, true}, {5, false}, {34 * 2 + 3, true}, {34 * 3, false}};
    for (const Case& c : cases) EXPECT_EQ(range.Holds(c.tile), c.on) << c.tile;
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing
