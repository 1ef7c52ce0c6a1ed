#include "core/TimeManager.h"

#include "engine/log/EngineLog.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Vek::Core;

namespace {

struct RecordingSender : IDailyRequestSender {
    std::vector<std::uint32_t> sent;
    void SendDailyRequest(std::uint32_t dailyTime) override { sent.push_back(dailyTime); }
};

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::Engine::EngineLog::SetConsoleEnabled(false);
        tm.SetDailyRequestSender(&sender);
        tm.OnCounter.AddListener([this](std::uint32_t n) { counters.push_back(n); });
        tm.OnStickCounter.AddListener([this](std::uint32_t n) { sticks.push_back(n); });
        tm.OnSecond.AddListener([this] { ++seconds; });
    }
    void TearDown() override { Vek::Engine::EngineLog::SetConsoleEnabled(true); }

    void Step(double dt) {
        clock->Advance(dt);
        tm.FixedUpdate();
    }

    std::shared_ptr<Vek::Engine::VirtualClockSource> clock = Vek::Engine::Time::UseVirtualClock();
    TimeManager tm;
    RecordingSender sender;
    std::vector<std::uint32_t> counters, sticks;
    int seconds = 0;
};

} // namespace

TEST_F(TimeManagerTest, CountsWholeSecondsAndDropsTheFraction) {
    EXPECT_EQ(tm.RealTimeStamp(), 0u) << "no stamp yet";
    Step(2.7);
    EXPECT_EQ(counters, std::vector<std::uint32_t>{2});
    EXPECT_EQ(sticks, std::vector<std::uint32_t>{2});
    EXPECT_EQ(seconds, 2);
    Step(0.5); // 0.5 s since the last counting step: nothing yet
    EXPECT_EQ(seconds, 2);
    Step(0.6);
    EXPECT_EQ(counters, (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(tm.RealTimeStamp(), 0u) << "timers run while idle, the server clock does not";
}

TEST_F(TimeManagerTest, DeviceWallClockJumpsNeitherFreezeNorFloodTheTimers) {
    tm.ResetServerTimeStamp(1700000000);
    for (const std::int64_t jump : {-3600, +86400 * 3, -86400 * 10}) {
        clock->SetUnixMilliseconds(clock->UnixMilliseconds() + jump * 1000);
        const int before = seconds;
        Step(3.0);
        EXPECT_EQ(seconds - before, 3) << "wall clock jumped by " << jump;
    }
    EXPECT_EQ(tm.RealTimeStamp(), 1700000009u);
}

TEST_F(TimeManagerTest, LaterStampRunsTheMissedSecondsAsOneGap) {
    tm.ResetServerTimeStamp(999990);
    Step(5.2);
    ASSERT_EQ(tm.RealTimeStamp(), 999995u);
    counters.clear();
    seconds = 0;
    tm.ResetServerTimeStamp(1000000);
    EXPECT_EQ(counters, std::vector<std::uint32_t>{4}) << "10 ahead, 5 counted, 1 transfer delay";
    EXPECT_EQ(seconds, 4);
    EXPECT_EQ(tm.RealTimeStamp(), 1000000u);
    Step(0.9); // counting restarted at the stamp, so the old fraction is gone
    EXPECT_EQ(tm.RealTimeStamp(), 1000000u);

    counters.clear();
    tm.ResetServerTimeStamp(999000); // behind the client: clock set back, no timers
    EXPECT_TRUE(counters.empty());
    EXPECT_EQ(tm.RealTimeStamp(), 999000u);
}

TEST_F(TimeManagerTest, AGapAfterAResumeRunsEveryMissedSecondUpToADay) {
    struct Case {
        std::uint32_t gap;
        int secondRuns;
        const char* what;
    };
    const Case cases[] = {
        {120, 120, "two minutes away"},
        {3600, 3600, "an hour away"},
        {86400, 86400, "a whole game day"},
        {86400 * 400, static_cast<int>(TimeManager::MaxSecondCatchUp), "a stamp far ahead"},
    };
    std::uint32_t stamp = 1000;
    tm.ResetServerTimeStamp(stamp);
    for (const Case& c : cases) {
        counters.clear();
        seconds = 0;
        tm.OnApplicationPause(true);
        tm.OnApplicationPause(false);
        stamp += c.gap + 1; // the stamp's assumed transfer delay
        tm.ResetServerTimeStamp(stamp);
        EXPECT_EQ(counters, std::vector<std::uint32_t>{c.gap}) << c.what << ": counters get the whole gap";
        EXPECT_EQ(seconds, c.secondRuns) << c.what;
    }
}

TEST_F(TimeManagerTest, FailingCallbackIsLoggedAndCountingGoesOn) {
    int exceptions = 0;
    const int id = Vek::Engine::EngineLog::AddListener(
        [&](Vek::Engine::LogType type, std::string_view, std::string_view, bool) {
            if (type == Vek::Engine::LogType::Error) ++exceptions;
        });
    tm.OnSecond.AddListener([] { throw std::runtime_error("feature broke"); });
    tm.OnCounter.AddListener([](std::uint32_t) { throw 42; });
    int secondsAfterTheBrokenOne = 0;
    tm.OnSecond.AddListener([&] { ++secondsAfterTheBrokenOne; });
    Step(2.0);
    Vek::Engine::EngineLog::RemoveListener(id);
    EXPECT_EQ(seconds, 2);
    EXPECT_EQ(secondsAfterTheBrokenOne, 2) << "a hook after the failing one still runs";
    EXPECT_EQ(counters, std::vector<std::uint32_t>{2});
    EXPECT_EQ(exceptions, 3);
}

TEST_F(TimeManagerTest, OneDailyRequestPerNewDayAndReArmedByAnyDayUpdate) {
    const std::uint32_t beforeReset = 1704135599; // 2024-01-01 18:59:59 UTC
    tm.ResetServerTimeStamp(beforeReset);
    Step(1.0);
    ASSERT_EQ(sender.sent, std::vector<std::uint32_t>{beforeReset}) << "the game day changes at 19:00 UTC";
    Step(1.0);
    tm.ResetServerTimeStamp(tm.RealTimeStamp() + 1);
    EXPECT_EQ(sender.sent.size(), 1u) << "one request per new day";

    // The server answers with the old day (nothing new for us): the request is over,
    // but the same day is not asked again.
    tm.OnDailyUpdate(beforeReset, {});
    Step(1.0);
    EXPECT_EQ(sender.sent.size(), 1u);

    // Next game day: asked again, because the same-day answer re-armed the request.
    tm.ResetServerTimeStamp(beforeReset + 86400 + 10);
    ASSERT_EQ(sender.sent.size(), 2u);
    tm.OnDailyUpdate(beforeReset + 86400 + 10, {7});
    EXPECT_EQ(tm.DataStamp(), beforeReset + 86400 + 10);

    // And the day after that, too.
    tm.ResetServerTimeStamp(beforeReset + 2 * 86400 + 10);
    EXPECT_EQ(sender.sent.size(), 3u);
}

TEST_F(TimeManagerTest, DayUpdateRaisesPassDayOnlyForANewDayAndNothingForEmptyData) {
    std::vector<std::string> raised;
    tm.passday = [&](const std::vector<std::uint64_t>& d) {
        raised.push_back("passday " + std::to_string(d.size()));
    };
    tm.vipDataChange = [&](const std::vector<std::uint64_t>& d) {
        raised.push_back("vip " + std::to_string(d.size()));
    };
    const std::uint32_t day = 1704135600; // 19:00 UTC: a fresh game day
    tm.ResetServerTimeStamp(day);
    struct Case {
        std::uint32_t dailyTime;
        std::vector<std::uint64_t> data;
        const char* expected;
    };
    const Case cases[] = {
        {day + 3600, {1, 2}, "vip 2"},          // same game day as the stamp
        {day + 3600, {}, nullptr},              // empty data raises nothing
        {day + 86400, {5}, "passday 1"},        // next game day
        {day + 86400 + 60, {5, 6, 7}, "vip 3"}, // the stamp moved with it
    };
    for (const Case& c : cases) {
        raised.clear();
        tm.OnDailyUpdate(c.dailyTime, c.data);
        if (c.expected) {
            EXPECT_EQ(raised, std::vector<std::string>{c.expected}) << c.dailyTime;
        } else {
            EXPECT_TRUE(raised.empty()) << c.dailyTime;
        }
    }
}

TEST_F(TimeManagerTest, PauseStopsCountingUntilTheNextStamp) {
    std::vector<int> flowEvents;
    std::vector<bool> pauses;
    tm.flowEvent = [&](int e) { flowEvents.push_back(e); };
    tm.gamePauseSignal.AddListener([&](bool p) { pauses.push_back(p); });
    tm.ResetServerTimeStamp(5000);
    tm.OnApplicationPause(true);
    Step(10.0);
    tm.OnApplicationPause(false);
    Step(10.0);
    EXPECT_EQ(seconds, 0);
    EXPECT_EQ(tm.RealTimeStamp(), 5000u);
    tm.ResetServerTimeStamp(5021);
    EXPECT_EQ(seconds, 20) << "the missed seconds arrive as one gap";
    EXPECT_EQ(flowEvents, (std::vector<int>{8, 6}));
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(TimeManagerTest, APauseWithoutAStampLeavesTheTimersRunningOnTheLoginScreen) {
    // No stamp comes on the login screen, so nothing would ever restart a paused clock
    // there: the server list's per-second watcher must keep ticking after a resume.
    struct Case {
        const char* when;
        bool loggedOutFirst;
    };
    for (const Case c : {Case{"before the first login", false}, Case{"after a logout", true}}) {
        if (c.loggedOutFirst) {
            tm.ResetServerTimeStamp(5000);
            tm.ResetAllActions();
        }
        std::vector<std::uint32_t> ticks;
        const auto id = tm.OnStickCounter.AddListener([&](std::uint32_t n) { ticks.push_back(n); });
        tm.OnApplicationPause(true);
        tm.OnApplicationPause(false);
        Step(3.0);
        EXPECT_EQ(ticks, std::vector<std::uint32_t>{3}) << c.when;
        EXPECT_EQ(tm.RealTimeStamp(), 0u) << c.when;
        tm.ResetServerTimeStamp(7000);
        Step(2.0);
        EXPECT_EQ(tm.RealTimeStamp(), 7002u) << c.when << ": the first stamp starts the clock";
        tm.OnStickCounter.RemoveListener(id);
        tm.ResetAllActions();
    }
}

TEST_F(TimeManagerTest, EveryPauseListenerHearsThePauseUntilItLeaves) {
    std::vector<bool> first, second;
    tm.gamePauseSignal.AddListener([&](bool p) { first.push_back(p); });
    const Vek::Engine::ListenerId leaving =
        tm.gamePauseSignal.AddListener([&](bool p) { second.push_back(p); });
    tm.OnApplicationPause(true);
    tm.gamePauseSignal.RemoveListener(leaving);
    tm.OnApplicationPause(false);
    EXPECT_EQ(first, (std::vector<bool>{true, false}));
    EXPECT_EQ(second, (std::vector<bool>{true}));
    tm.ResetAllActions();
    tm.OnApplicationPause(true);
    EXPECT_EQ(first.size(), 3u) << "the pause listeners outlive the session's hooks";
}

TEST_F(TimeManagerTest, WeekthStampOnASundayGoesBackToMonday) {
    tm.ResetServerTimeStamp(1704600000);             // Sunday 2024-01-07 12:00 at the server's offset
    EXPECT_EQ(tm.WeekthStamp(0, 1, 0), 1704038400u); // Monday 2024-01-01 00:00 at the offset
    EXPECT_EQ(tm.WeekthStamp(0, 0, 0), 1704038400u + 6 * 86400u) << "weekday 0 is Sunday";
    EXPECT_EQ(tm.WeekthStamp(1, 3, 30), 1704038400u + 9 * 86400u + 30u);
}

TEST_F(TimeManagerTest, LogoutResetKeepsStickCountersAndTheNextLoginSetsTheDailyStamp) {
    tm.ResetServerTimeStamp(1704135599);
    Step(1.0);
    ASSERT_EQ(sender.sent.size(), 1u);
    tm.ResetAllActions();
    EXPECT_EQ(tm.RealTimeStamp(), 0u);
    Step(1.0);
    EXPECT_EQ(sticks.size(), 2u);
    EXPECT_EQ(seconds, 1) << "OnSecond emptied";
    tm.ResetServerTimeStamp(1704135599 + 86400);
    EXPECT_EQ(tm.DataStamp(), 1704135599u + 86400);
    tm.ResetServerTimeStamp(1704135599 + 2 * 86400);
    EXPECT_EQ(sender.sent.size(), 2u) << "a request cut off by logout does not block the next day";
}

TEST_F(TimeManagerTest, AHookIdFromBeforeTheResetNeverRemovesALaterHook) {
    // A feature that kept its id across a logout removes it late: the hook the next
    // session added in its place must keep running.
    const Vek::Engine::ListenerId stale = tm.OnSecond.AddListener([] {});
    tm.ResetAllActions();
    int ticks = 0;
    tm.OnSecond.AddListener([&] { ++ticks; });
    tm.OnSecond.RemoveListener(stale);
    tm.ResetServerTimeStamp(1704135599);
    Step(1.0);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimeManagerTest, EachStampLogsTheServerAndTheDeviceTimeAfterTheirTexts) {
    std::vector<std::string> warnings;
    const int id = Vek::Engine::EngineLog::AddListener(
        [&](Vek::Engine::LogType type, std::string_view message, std::string_view, bool) {
            if (type == Vek::Engine::LogType::Warning) warnings.emplace_back(message);
        });
    tm.textOf = [](int textId) { return "<" + std::to_string(textId) + ">"; };
    // 2027-01-01 00:00:00 UTC is 08:00 at the server's offset.
    tm.ResetServerTimeStamp(1798761600);
    Vek::Engine::EngineLog::RemoveListener(id);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back().rfind("<10>2027-01-01 08:00:00<11>", 0), 0u) << warnings.back();
}
