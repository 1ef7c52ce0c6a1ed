/*
 * Checks how the schedule service turns packed time words into open and close signals, and how it
 * registers push tags. A test delivers ids and time words as one packet, then moves the minute and
 * dispatches the counter; the service reads the clock during that tick and raises changes, which
 * the fixture collects. Nothing opens at the moment of scheduling, so a test has to tick before it
 * asks whether an activity is open. The change signal is static and shared between tests, which is
 * why the fixture removes its listener at the end.
 */
#include "activities/schedule/ActControlService.h"
#include "activities/schedule/ActControlSignal.h"
#include "proto/S_Player_ActCtr_0x27.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <tuple>

using namespace Vek;
using Module::Activity::ActControlConfig;
using Module::Activity::ActControlConfigSet;
using Module::Activity::ActControlService;
using Module::Activity::ActControlSignal;

namespace {

using Change = std::tuple<int, int, bool>;

class ScheduleTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    ScheduleTest() {
        service.packetManager = &pm;
        service.timeManager = &time;
        // The service's clock is just the minute of the day: 1200 is 20:00 and 1439 is 23:59. The
        // date never advances by itself.
        service.now = [this] { return Core::DateTime{std::chrono::minutes{minute}}; };
        service.actControlConfigSet = std::make_shared<ActControlConfigSet>();
        // The menu id is 100 plus the activity id, so activity 5 signals menu 105 and the two
        // cannot be mixed up in an expectation.
        for (int id : {5, 6, 7}) AddRow(id, 100 + id);
        listener = ActControlSignal::actStateChangeSignal.AddListener(
            [this](int act, int menu, bool open) { changes.emplace_back(act, menu, open); });
        service.Initialize();
    }
    ~ScheduleTest() override {
        // The listener captures this fixture; left in the static signal it would be called by the
        // next test after the fixture is gone.
        ActControlSignal::actStateChangeSignal.RemoveListener(listener);
        service.Cleanup();
    }

    void AddRow(int id, int menu, bool push = false) {
        ActControlConfig row;
        row.actId(id);
        row.menuId(menu);
        row.isPush(push);
        row.pushShowType(push ? 1 : 0);
        service.actControlConfigSet->Add(id, std::move(row));
    }
    // The two lists run in parallel: time word k belongs to id k.
    void Schedule(std::vector<std::uint32_t> ids, std::vector<std::uint32_t> times) {
        Core::PB::S_Player_ActCtr_0x27 message;
        message.id = std::move(ids);
        message.time = std::move(times);
        Deliver(std::move(message));
    }
    // The minute is set before the dispatch, because the service asks for the time while it
    // handles the tick.
    void TickAt(int at) {
        minute = at;
        time.OnCounter.Dispatch(1);
    }

    Core::TimeManager time;
    ActControlService service;
    int minute = 0;
    int listener = 0;
    std::vector<Change> changes;
};

struct TickCase {
    const char* name;
    std::uint32_t word;
    std::vector<std::pair<int, std::vector<Change>>> ticks; // minute, changes raised at that tick
    std::size_t hooksAfter;
};

TEST_F(ScheduleTest, EntriesOpenAndCloseByTheirTimeWords) {
    // The low 12 bits hold the opening minute and the bits above them the length in minutes.
    // 0x1E4B0 splits into 0x4B0 = 1200, which is 20:00, and 0x1E = 30, so it closes at 1230. 0x4B0
    // alone has no length and never closes. In 0x3000 the minute is 0, and the upper part, 3,
    // counts the days until opening.
    const std::vector<TickCase> cases{
        {"20:00 for 30 minutes",
         0x1E4B0u,
         {{1199, {}}, {1200, {{5, 105, true}}}, {1229, {}}, {1230, {{5, 105, false}}}, {1231, {}}},
         0},
        {"dormant, opening in 3 days", 0x3000u, {{0, {}}, {1200, {}}}, 0},
        {"from 20:00 without a close", 0x4B0u, {{1199, {}}, {1200, {{5, 105, true}}}, {1439, {}}}, 0},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        changes.clear();
        Schedule({5}, {c.word});
        for (const auto& [at, expected] : c.ticks) {
            // Cleared before each tick, so a change counts only for the minute that raised it and
            // a repeated signal would show up.
            changes.clear();
            TickAt(at);
            EXPECT_EQ(changes, expected) << "at minute " << at;
        }
        // Once no entry has a change left to wait for, the service has to let go of the counter:
        // after the close in the first case, and after the opening in the case without a close.
        EXPECT_EQ(time.OnCounter.ListenerCount(), c.hooksAfter);
    }
    Schedule({5}, {0x3000u});
    EXPECT_EQ(service.FindActVOByID(5)->toOpenDay, 3u);
    EXPECT_FALSE(service.CheckActOpenByActId(5));
}

// A new schedule builds the entries afresh as closed. No close signal is raised, but the activity
// counts as closed until the next tick compares the clock again and raises a second open signal.
TEST_F(ScheduleTest, ARebuildWhileOpenClosesQuietlyAndTheNextTickOpensAgain) {
    Schedule({5, 6}, {0x1E4B0u, 0x4B0u});
    TickAt(1210);
    EXPECT_TRUE(service.CheckActOpenByMenuId(105));
    changes.clear();
    Schedule({5, 6}, {0x1E4B0u, 0x4B0u});
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(service.CheckActOpenByActId(5));
    TickAt(1211);
    EXPECT_EQ(changes, (std::vector<Change>{{5, 105, true}, {6, 106, true}}));
}

TEST_F(ScheduleTest, AWindowRunningPastMidnightSignalsItsCloseWhenTheDayTurns) {
    // 1400 + 120 = 1520, which is past the 1440 minutes of a day.
    Schedule({5}, {(120u << 12) | 1400u}); // 23:20 for two hours
    TickAt(1410);
    ASSERT_TRUE(service.CheckActOpenByActId(5));
    changes.clear();
    // Minute 30 stands for the next day. It lies before the opening minute 1400, and this tick has
    // to report the close, or listeners would keep the activity open.
    TickAt(30);
    EXPECT_EQ(changes, (std::vector<Change>{{5, 105, false}}));
    EXPECT_FALSE(service.CheckActOpenByActId(5));
    changes.clear();
    // The entry survives the close, so the same window opens again on the following evening.
    TickAt(1400);
    EXPECT_EQ(changes, (std::vector<Change>{{5, 105, true}}));
}

// With three ids and one time word, only the first pair is used; ids 6 and 7 get no entry, so the
// lookup gives null.
TEST_F(ScheduleTest, ATimeListShorterThanItsIdsSchedulesTheCommonPart) {
    Schedule({5, 6, 7}, {0x4B0u});
    ASSERT_EQ(service.Model().vos.size(), 1u);
    EXPECT_EQ(service.Model().vos[0]->actId, 5);
    EXPECT_EQ(service.FindActVOByID(6), nullptr);
}

// At minute 1210 this word would be open for an id with a row. Without a row there is no menu to
// signal, so the entry takes no counter hook and must not answer for menu id 0 either.
TEST_F(ScheduleTest, AnIdWithoutARowStaysDormant) {
    Schedule({42}, {0x1E4B0u});
    TickAt(1210);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(time.OnCounter.ListenerCount(), 0u);
    EXPECT_FALSE(service.CheckActOpenByMenuId(0));
}

// Activity 9 is stored as off, while 8 has no stored switch and counts as on. Activity 5 is no
// push row, so it gives no tag although it is scheduled.
TEST_F(ScheduleTest, PushTagsFollowTheSwitchesAndTheAliasJoinsChannelAndUid) {
    AddRow(8, 108, true);
    AddRow(9, 109, true);
    std::vector<std::string> tags;
    std::string alias;
    int starts = 0;
    // The settings' stored map, read from its file at each schedule and written by its rows.
    std::map<int, bool> stored;
    // This is the live map the service sees, separate from the stored one. A load overwrites it
    // from the stored map, so an unwanted reload would undo the switches flipped below.
    std::map<int, bool> switches;
    int loads = 0;
    stored[9] = false;
    service.ports.loadPushSwitches = [&] {
        switches = stored;
        ++loads;
    };
    service.ports.pushSwitches = [&] { return &switches; };
    service.ports.startPush = [&] { ++starts; };
    service.ports.setPushTags = [&](const std::vector<std::string>& given) { tags = given; };
    service.ports.setPushAlias = [&](const std::string& given) { alias = given; };
    service.ports.channelId = [] { return std::string("42"); };
    service.ports.accountUid = [] { return std::string("1001"); };
    Schedule({5}, {0x4B0u});
    EXPECT_EQ(tags, std::vector<std::string>{"act_8"});
    EXPECT_EQ(alias, "42_1001");
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(service.PushVOs()->size(), 2u);
    EXPECT_FALSE(service.PushVOs()->at(1).isPushOpen);
    EXPECT_EQ(loads, 1);

    // A settings row switches 8 off and 9 on: the next registration follows the map.
    switches[8] = false;
    switches[9] = true;
    // This signal registers the push again from the live map, without a new schedule.
    ActControlSignal::localNotificaitonChangeSignal.Dispatch();
    EXPECT_EQ(tags, std::vector<std::string>{"act_9"});
    EXPECT_FALSE(service.PushVOs()->at(0).isPushOpen) << "the switch stays where the row put it";
    EXPECT_EQ(loads, 1) << "the file is read at a schedule only";

    // Cleared first, so that the alias of the earlier registration cannot be mistaken for a new
    // one.
    alias.clear();
    service.ports.accountUid = [] { return std::string(); };
    ActControlSignal::localNotificaitonChangeSignal.Dispatch();
    EXPECT_EQ(starts, 3);
    EXPECT_TRUE(alias.empty()) << "no alias without an account uid";
}

TEST(ActControlConfigTest, DerivedTimesAndWeekdays) {
    ActControlConfig row;
    // 7 and -1 are no valid weekdays and are dropped one by one, while 1 and 3 from the same
    // string stay.
    row.validWeekDay("1,3,7,-1");
    EXPECT_EQ(Module::Activity::ValidWeekDays(row), (std::vector<int>{1, 3}));
    row.validWeekDay("");
    EXPECT_EQ(Module::Activity::ValidWeekDays(row), std::nullopt);
    // An hour without minutes is accepted: "8" gives 8 * 60 = 480, and "20:30" gives 1230.
    row.openTimeStr("8");
    EXPECT_EQ(Module::Activity::OpenTime(row), 8 * 60);
    row.openTimeStr("20:30");
    EXPECT_EQ(Module::Activity::OpenTime(row), 20 * 60 + 30);
    row.openTimeStr("");
    EXPECT_EQ(Module::Activity::OpenTime(row), 0);
    EXPECT_EQ(ActControlService::ConvertWeekDayToString(7), "");
}

} // namespace
