/*
 * Feeds the sign-in manager with server replies and daily data, then checks the model it keeps,
 * the signals it sends on and the red point it sets. The fixture's tests share one path: a packet
 * or a data dispatch goes in, the manager writes its model, and listeners or the recorded marks
 * show what followed. The calendar tests at the end need no manager and check plain calculations
 * on days, ranges, cell marks and scroll positions.
 */
#include "activities/signin/RegisterCells.h"
#include "activities/signin/RegisterManager.h"
#include "activities/signin/RegisterSignal.h"
#include "player/account/UserSignals.h"
#include "proto/S_DailySign_InfoRes_0x563.h"
#include "proto/S_DailySign_ResTotalAward_0x562.h"
#include "proto/S_DailySign_SignCheckRes_0x561.h"
#include "startup/AppSignals.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;

namespace {

class RegisterManagerTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    // The reward rows and the mark callback are in place before Initialize, because the first test
    // reads the filled dictionary without any further call.
    RegisterManagerTest() {
        manager.packetManager = &pm;
        manager.registerConfigSet = std::make_shared<RegisterConfigSet>();
        manager.addUpConfigSet = std::make_shared<RegisterAddUpConfigSet>();
        AddUp(2, 5, "101,3");
        AddUp(3, 7, "102,,1");
        manager.markMenu = [this](int menu, bool on) { marks.emplace_back(menu, on); };
        manager.Initialize();
    }
    // Cleanup runs in the destructor's body, while the packet manager in the base class is still
    // alive.
    ~RegisterManagerTest() override { manager.Cleanup(); }

    // Rows are stored under their day total but read from the model by id: the row stored under 5
    // is found as addUpDic.at(2).
    void AddUp(int id, int days, std::string item) {
        RegisterAddUpConfig row;
        row.id(id);
        row.totalDay(days);
        row.itemStr(std::move(item));
        manager.addUpConfigSet->Add(days, std::move(row));
    }
    void Info(std::uint32_t count, std::uint32_t state, std::vector<std::uint32_t> awards) {
        Core::PB::S_DailySign_InfoRes_0x563 info;
        info.signinfo = count;
        info.isvipdouble = state;
        info.totalaward = std::move(awards);
        Deliver(std::move(info));
    }

    RegisterManager manager;
    std::vector<std::pair<int, bool>> marks;
};

TEST_F(RegisterManagerTest, CumulativeRewardsReadTheirItemTexts) {
    EXPECT_EQ(manager.Model().addUpDic.at(2).itemId, 101);
    EXPECT_EQ(manager.Model().addUpDic.at(2).itemNum, 3);
    // The text "102,,1" splits to 102 and 1 once the empty part is gone, so the count is 1 and not
    // taken from the gap.
    EXPECT_EQ(manager.Model().addUpDic.at(3).itemNum, 1) << "empty parts are dropped";
}

TEST_F(RegisterManagerTest, TheAwardScanFindsAClaimableUntakenRewardForTheRedPoint) {
    // An award word holds the reward id in its low 16 bits and the taken flag above them, so (1 <<
    // 16) | 2 = 65538 is reward 2, already taken. With 5 sign-ins, reward 2 (5 days) is reached
    // and reward 3 (7 days) is not. The first case has no awards: the unsigned day alone sets the
    // mark.
    const struct {
        const char* name;
        std::uint32_t count, state;
        std::vector<std::uint32_t> awards;
        bool mark;
    } cases[] = {
        {"today not signed", 5, 0, {}, true},       {"reward 2 reached", 5, 1, {2}, true},
        {"reward 3 not reached", 5, 1, {3}, false}, {"reward 2 taken", 5, 1, {(1u << 16) | 2}, false},
        {"no row for reward 9", 5, 1, {9}, false},
    };
    for (const auto& c : cases) {
        // Clearing first lets the comparison demand exactly one mark from this reply, for menu 97.
        marks.clear();
        Info(c.count, c.state, c.awards);
        EXPECT_EQ(marks, (std::vector<std::pair<int, bool>>{{97, c.mark}})) << c.name;
    }
}

TEST_F(RegisterManagerTest, RepliesUpdateAndSignalOnlyOnSuccess) {
    int checks = 0, claims = 0;
    const int a = RegisterSignal::registerCheck.AddListener([&](auto, auto) { ++checks; });
    const int b = RegisterSignal::getAddUpAward.AddListener([&](auto, auto) { ++claims; });
    // A result other than zero means refusal: the 9 it carries must not reach the model, and no
    // signal goes out.
    Core::PB::S_DailySign_SignCheckRes_0x561 refused;
    refused.result = 3;
    refused.signinfo = 9;
    Deliver(std::move(refused));
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(manager.Model().alreadySignDay, 0);
    Core::PB::S_DailySign_SignCheckRes_0x561 signed_;
    signed_.signinfo = 6;
    signed_.isvipdouble = 2;
    signed_.totalaward = {(1u << 16) | 2, 3};
    Deliver(std::move(signed_));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(manager.Model().alreadySignDay, 6);
    // The packet's order is not kept: the taken word came first and now stands after the untaken
    // 3.
    EXPECT_EQ(manager.Model().allAward, (std::vector<std::uint32_t>{3, (1u << 16) | 2}));
    Core::PB::S_DailySign_ResTotalAward_0x562 claimed;
    claimed.totalaward = {(1u << 16) | 2};
    Deliver(std::move(claimed));
    EXPECT_EQ(claims, 1);
    // The claim reply has no day count of its own, so the 6 from the sign-in must survive it.
    EXPECT_EQ(manager.Model().alreadySignDay, 6);
    // The signals outlive the test, and the listeners hold references to its local counters, so
    // both must be removed before the function returns.
    RegisterSignal::registerCheck.RemoveListener(a);
    RegisterSignal::getAddUpAward.RemoveListener(b);
}

TEST_F(RegisterManagerTest, TheDailyDataSetsCountAndStateFromSixteenEntries) {
    int redraws = 0;
    const int id = RegisterSignal::registerPassDay.AddListener([&] { ++redraws; });
    // Fifteen entries end at index 14. The state sits at index 15, so a list this short is ignored
    // as a whole, with no redraw.
    std::vector<std::uint64_t> data(15, 0);
    manager.passDay->Dispatch(data);
    EXPECT_EQ(redraws, 0);
    data.resize(16);
    // Index 12 carries the sign-in count and index 15 the state. This list goes through the other
    // signal, showing that both lead to the same reading.
    data[12] = 8;
    data[15] = 1;
    manager.vipDataChange->Dispatch(data);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(manager.Model().alreadySignDay, 8);
    EXPECT_EQ(manager.Model().registerState, 1);
    RegisterSignal::registerPassDay.RemoveListener(id);
}

TEST_F(RegisterManagerTest, DayRecordsTakeTheRewardOfTheirRange) {
    RegisterConfig row;
    row.months(7);
    row.days(15);
    row.vip(2);
    // Range k gets item 100 + k with count k, so the id in the result tells which of the four
    // rewards was picked.
    for (int k = 1; k <= 4; ++k) {
        auto pair = std::make_unique<Core::PB::ItemNum>();
        pair->id(100 + k);
        pair->num(k);
        (k == 1 ? row.item1 : k == 2 ? row.item2 : k == 3 ? row.item3 : row.item4) = std::move(pair);
    }
    manager.registerConfigSet->Add("7_15", std::move(row));
    EXPECT_EQ(manager.getMonthInfo(7, 15, 3).itemId, 103);
    EXPECT_EQ(manager.getMonthInfo(7, 15, 5).itemId, 101) << "any other range takes the first reward";
    EXPECT_EQ(manager.getMonthInfo(7, 15, 1).vip, 2);
    EXPECT_EQ(manager.getMonthInfo(7, 16, 1).itemId, 0) << "a missing day gives an empty record";
}

// 2100 divides by 100 but not by 400 and has no leap day, while 2000 divides by 400 and has one. A
// month outside the year gives 0.
TEST(RegisterCalendarTest, DaysOfMonths) {
    EXPECT_EQ(RegisterManager::getDay(2100, 2), 28);
    EXPECT_EQ(RegisterManager::getDay(2000, 2), 29);
    EXPECT_EQ(RegisterManager::getDay(2024, 2), 29);
    EXPECT_EQ(RegisterManager::getDay(2023, 13), 0);
    EXPECT_EQ(RegisterManager::getDay(2023, 4), 30);
    EXPECT_EQ(RegisterManager::getDay(2023, 1), 31);
}

// The range is one more than the number of thresholds reached, and a level equal to a threshold
// reaches it: 59 passes 20 and 40 and gives 3. Without thresholds the range is 1.
TEST(RegisterCalendarTest, RewardRangesByLordLevel) {
    const std::vector<int> thresholds{20, 40, 60};
    const std::pair<int, int> cases[] = {{19, 1}, {20, 2}, {59, 3}, {60, 4}, {99, 4}};
    for (const auto& [level, range] : cases) EXPECT_EQ(ComputRange(thresholds, level), range) << level;
    EXPECT_EQ(ComputRange({}, 50), 1);
}

TEST(RegisterCalendarTest, DayCellMarks) {
    // With state 0 the cell after the count is today's, so count 9 opens day 10. With state 1
    // today is already counted, so count 10 marks day 10 as signed. A vip value on that day still
    // allows a second click, shown as clickState 2.
    const auto cell = [](int day, int vip, int count, int state) {
        return DayCell(RegisterVO{.days = day, .vip = vip}, count, state);
    };
    EXPECT_TRUE(cell(9, 0, 9, 0).already);
    EXPECT_TRUE(cell(10, 0, 9, 0).effect);
    EXPECT_EQ(cell(10, 0, 9, 0).clickState, 1);
    EXPECT_EQ(cell(11, 0, 9, 0).clickState, 0);
    EXPECT_FALSE(cell(11, 0, 9, 0).already);
    EXPECT_TRUE(cell(10, 0, 10, 1).already);
    EXPECT_EQ(cell(10, 0, 10, 1).clickState, 0);
    EXPECT_TRUE(cell(10, 4, 10, 1).again);
    EXPECT_EQ(cell(10, 4, 10, 1).clickState, 2);
}

TEST(RegisterCalendarTest, ScrollPositionsFollowTheCount) {
    const struct {
        int count;
        float y, clip;
    } cases[] = {{11, -36, 0}, {12, 110, -142}, {19, 253, -285}, {27, 531, -564}, {28, 675, -708}};
    // The grid's y and the clip offset move in opposite directions but not by equal steps (from 11
    // to 12, up 146 and down 142), so both are checked.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CalendarPlaceFor(c.count).y, c.y) << c.count;
        EXPECT_FLOAT_EQ(CalendarPlaceFor(c.count).clipY, c.clip) << c.count;
    }
}

} // namespace
