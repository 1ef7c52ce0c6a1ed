/*
 * Covers conditions, the watchers built on them and the groups that combine watchers. A condition
 * compares a number with a threshold and reports when its answer flips; a watcher passes the flip
 * on with its id; a group joins its children's answers by AND or OR and reports its own flips in
 * the same form, so groups can nest. A child is wired in two steps: its action sends reports to
 * the group, and addWatcher makes the group accept that id. The last test drives a watcher from a
 * level signal.
 */
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/watchers/ConditionWatcher.h"
#include "player/watchers/UserLevelWatcher.h"
#include "player/watchers/WatcherContainer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vek::Module::Watcher;

namespace {

// A watcher over a number the test sets: the feature watchers read theirs the same way.
class NumberWatcher : public ConditionWatcher {
public:
    NumberWatcher(int threshold, std::string expression, WatcherAction action)
        : ConditionWatcher(threshold, std::move(expression), std::move(action)) {}
    // The number is stored first because onCompare reads it from the field.
    void Set(int number) {
        current = number;
        onCompare();
    }
    void onCompare() override { _condition.compare(current); }
    int current = 0;
};

// The action holds this object's address, so the tests declare it before the watchers and groups
// that report to it.
struct Reports {
    std::vector<std::pair<bool, int>> seen;
    WatcherAction Action() {
        return [this](bool answer, int id) { seen.emplace_back(answer, id); };
    }
};

// The group is captured by reference and must still exist whenever a child reports.
WatcherAction To(WatcherContainer& group) {
    return [&group](bool answer, int id) { group.onAction(answer, id); };
}

} // namespace

TEST(ConditionTest, ComparesWithTheThresholdAndReportsOnlyFlips) {
    struct Case {
        std::string op;
        int current;
        bool answer;
    };
    // The threshold is 10 and the current number stands on the left, so ">" with 11 asks whether
    // 11 > 10. The unknown "=>" answers false even for 99.
    const Case cases[] = {{">", 10, false}, {">", 11, true},   {">=", 10, true},  {"==", 10, true},
                          {"<", 9, true},   {"<=", 11, false}, {"!=", 10, false}, {"=>", 99, false}};
    for (const Case& c : cases) {
        int flips = 0;
        Condition condition(10, c.op, [&](bool) { ++flips; });
        EXPECT_EQ(condition.compare(c.current), c.answer) << c.op << " " << c.current;
        EXPECT_EQ(flips, c.answer ? 1 : 0) << "a first false stays silent";
        condition.compare(c.current);
        EXPECT_EQ(flips, c.answer ? 1 : 0) << "no flip, no report";
    }
    // A condition without a callback is allowed, even when its answer flips.
    Condition byIndex(10, 1, nullptr);
    EXPECT_TRUE(byIndex.compare(10)) << "index 1 is \">=\"";
    // Index 9 names no operator, so the answer is false although the number equals the threshold.
    EXPECT_FALSE(Condition(10, 9, nullptr).compare(10));
}

TEST(WatcherContainerTest, AnAndGroupFlipsWhenAllHoldAndWhenOneStopsHolding) {
    Reports reports;
    WatcherContainer group(reports.Action(), ContainerType::AND);
    EXPECT_TRUE(group.isHit()) << "an empty AND group holds";
    auto a = std::make_shared<NumberWatcher>(5, ">=", To(group));
    auto b = std::make_shared<NumberWatcher>(5, ">=", To(group));
    group.addWatcher(a);
    group.addWatcher(b);
    group.addWatcher(a);
    EXPECT_EQ(group.size(), 2u) << "a duplicate child is ignored";
    // Adding children that do not hold turns the group false, but without a report: the list is
    // still empty after a is set below.
    EXPECT_FALSE(group.isHit());
    a->Set(6);
    EXPECT_TRUE(reports.seen.empty());
    b->Set(7);
    EXPECT_EQ(reports.seen, (std::vector<std::pair<bool, int>>{{true, group.id()}}));
    a->Set(8);
    EXPECT_EQ(reports.seen.size(), 1u) << "a report that changes nothing is silent";
    b->Set(1);
    EXPECT_EQ(reports.seen.back(), std::make_pair(false, group.id()));
    group.onAction(true, 9999); // not a child: ignored
    EXPECT_EQ(reports.seen.size(), 2u);
}

TEST(WatcherContainerTest, AnOrGroupHoldsFromTheFirstTrueChildUntilAllAreFalse) {
    Reports reports;
    WatcherContainer group(reports.Action(), ContainerType::OR);
    EXPECT_FALSE(group.isHit());
    auto a = std::make_shared<NumberWatcher>(5, ">=", To(group));
    auto b = std::make_shared<NumberWatcher>(5, ">=", To(group));
    group.addWatcher(a);
    group.addWatcher(b);
    a->Set(5);
    b->Set(5);
    a->Set(0);
    // Only the first true is reported. The second changes nothing, and a's return to false is
    // covered by b, which still holds.
    EXPECT_EQ(reports.seen, (std::vector<std::pair<bool, int>>{{true, group.id()}}));
    b->Set(0);
    EXPECT_EQ(reports.seen.back(), std::make_pair(false, group.id()));
}

TEST(WatcherContainerTest, GroupsNestAndHoldAtMostThirtyOneChildren) {
    Reports reports;
    WatcherContainer outer(reports.Action(), ContainerType::AND);
    // The inner group reports to the outer one exactly as a plain watcher would.
    auto inner = std::make_shared<WatcherContainer>(To(outer), ContainerType::OR);
    outer.addWatcher(inner);
    std::vector<std::shared_ptr<NumberWatcher>> children;
    for (int i = 0; i < 32; ++i) {
        // Keeps each child here as well, so that the refused one still exists when it is set
        // below.
        children.push_back(std::make_shared<NumberWatcher>(1, ">=", To(*inner)));
        inner->addWatcher(children.back());
    }
    EXPECT_EQ(inner->size(), 31u) << "the 32nd child is refused: bits 1 to 31 only";
    children[31]->Set(5); // the refused one reports to a group that does not know it
    EXPECT_TRUE(reports.seen.empty());
    // This is the 31st child, the last one accepted, so the highest bit in use is tested. Its
    // report turns the OR group true, and that flip in turn completes the outer AND.
    children[30]->Set(5);
    EXPECT_EQ(reports.seen, (std::vector<std::pair<bool, int>>{{true, outer.id()}}));

    outer.clear();
    EXPECT_EQ(outer.size(), 0u);
    EXPECT_TRUE(outer.isHit());
}

TEST(UserLevelWatcherTest, ALevelWatcherOf30AtLevel35ReportsOnceAtTheFirstCompare) {
    auto user = std::make_shared<Vek::Core::UserData>();
    auto signal = std::make_shared<Vek::Core::UserLevelChangeSignal>();
    user->Account.level = 35;
    Reports reports;
    {
        UserLevelWatcher watcher(30, reports.Action(), user, signal);
        // Construction alone reports nothing, even though level 35 already meets the threshold of
        // 30.
        EXPECT_TRUE(reports.seen.empty());
        watcher.onCompare();
        EXPECT_EQ(reports.seen, (std::vector<std::pair<bool, int>>{{true, watcher.id()}}));
        signal->Dispatch(35, 36);
        // 36 is still at least 30, so the answer does not flip.
        EXPECT_EQ(reports.seen.size(), 1u);
        signal->Dispatch(36, 20);
        EXPECT_EQ(reports.seen.back(), std::make_pair(false, watcher.id()));
        // The level comes from the signal: the account object still holds 35.
        EXPECT_EQ(watcher.level(), 20);
    }
    EXPECT_EQ(signal->ListenerCount(), 0u) << "the watcher left the signal";
}
