// The status record: events only on a change, the order and reach of Clear, and the
// opening count-down read on the engine's real-time clock.

#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "nationwar/status/NationWarStatus.h"

#include <gtest/gtest.h>

#include <string>

namespace Vek::Module::NationWar {
namespace {

// Records the record's events in the order they are raised.
struct EventLog {
    std::string events;
    // The handlers capture this and are not removed, so the log must stay at its address and no
    // event may be raised once it is gone.
    explicit EventLog(NationWarStatus& status) {
        status.OnStateChange.Add([this] { events += "state "; });
        status.OnUnionStateChange.Add([this] { events += "union "; });
        status.OnAllyChange.Add([this] { events += "ally "; });
    }
};

TEST(NationWarStatus, StartsClosedWithoutTargetAndEqualWritesRaiseNothing) {
    NationWarStatus status;
    EXPECT_EQ(status.state(), 0);
    EXPECT_EQ(status.UnionStatus(), 100);
    EXPECT_EQ(status.targetCountry(), 4);
    EXPECT_EQ(status.allyCountry, (std::array<int, 2>{3, 3}));
    EventLog log(status);
    status.state(0);
    status.UnionStatus(100);
    status.targetCountry(4);
    EXPECT_EQ(log.events, "");
    status.state(2);
    status.UnionStatus(5);
    status.targetCountry(1);
    // This repeats the value already set, so the log holds "state" once only.
    status.state(2);
    EXPECT_EQ(log.events, "state union ally ");
}

TEST(NationWarStatus, ClearRaisesTheStateBeforeTheUnionAndNeverTheAllies) {
    NationWarStatus status;
    EventLog log(status); // listens as long as the record lives
    status.Clear();
    EXPECT_EQ(log.events, "") << "a record in its initial state raises nothing";
    status.state(3);
    status.UnionStatus(6);
    // Moves the target from 4 to 0, so that Clear has a real change to undo; the missing "ally"
    // afterwards shows that it resets the target without the event.
    status.targetCountry(0);
    status.allyCountry = {1, 2};
    // Drops the events of the preparation above, so that only those of Clear remain.
    log.events.clear();
    status.Clear();
    EXPECT_EQ(log.events, "state union ");
    EXPECT_EQ(status.targetCountry(), 4);
    EXPECT_EQ(status.allyCountry, (std::array<int, 2>{3, 3}));
    EXPECT_EQ(status.state(), 0);
    EXPECT_EQ(status.UnionStatus(), 100);
}

TEST(NationWarStatus, TheOpeningCountdownRunsOnRealTimeAndGoesNegative) {
    // The virtual clock must be in place before openCd stores its time stamp, or the differences
    // would mix two clocks.
    const auto clock = Engine::Time::UseVirtualClock();
    NationWarStatus status;
    status.openCd(30);
    const double stamp = status.openTimeStamp;
    clock->Advance(12.5);
    EXPECT_DOUBLE_EQ(status.openCd(), 17.5);
    clock->Advance(40);
    // 30 - 12.5 - 40 = -22.5: the count-down is not held at 0.
    EXPECT_DOUBLE_EQ(status.openCd(), -22.5);
    status.Clear();
    EXPECT_DOUBLE_EQ(status.openTimeStamp, stamp) << "Clear leaves the stamp";
    // With the stamp kept and 52.5 s passed, the reading is 0 - 52.5.
    EXPECT_LT(status.openCd(), 0) << "a cleared count-down of 0 reads the time since the old stamp";
}

} // namespace
} // namespace Vek::Module::NationWar
