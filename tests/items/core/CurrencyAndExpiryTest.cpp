// Currency growth between server messages, the account's view of the currencies,
// and the deadlines of expiring items, taken from server time.

#include "tests/items/core/ItemTestKit.h"

#include "core/TimeManager.h"
#include "player/account/UserData.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// Drives currency growth and item expiry by setting the time by hand. For growth a test sets the
// server clock, gives a slot its span, step and cap, anchors the last gain and then calls `Frame`,
// which pays the steps that have come due. Growth settings also arrive through the account's rank,
// and watchers follow a currency from one server list to the next. The expiry tests deliver
// stamped stacks and move the engine's seconds before they ask the model to check its deadlines.
class CurrencyTest : public ItemFixture {
protected:
    CurrencyTest() {
        currency.timeManager = &time;
        // Stamina starts at 118 and iron at 0; the sums in the tests below begin from these
        // counts.
        Deliver(List(1, {}, {Currency(11, 118), Currency(12, 0)}));
    }
    // The time manager's server clock at `unix` seconds.
    void Now(std::uint32_t unix) { time.ResetServerTimeStamp(unix); }
    std::int64_t Stamina() { return currency.GetCurrencyItem(Core::CurrencyType::Stamina)->Count(); }

    static constexpr int kStamina = static_cast<int>(Core::CurrencyType::Stamina);
    static constexpr int kIronSlot = static_cast<int>(Core::CurrencyType::Iron);
    Core::TimeManager time;
};

TEST_F(CurrencyTest, StaminaRisesToItsCapAndNeverFallsFromAbove) {
    Now(10'000);
    // The arguments are the slot, the span in seconds, the amount per step and the cap.
    currency.CurrencyAutoGain(kStamina, 300, 5, 120);
    // Zero anchors the last gain at the current server time, so `Now` has to come first: the next
    // step is due at 10,000 + 300.
    currency.SetLastGain(kStamina, 0);
    Now(10'300);
    currency.Frame();
    EXPECT_EQ(Stamina(), 120) << "118 + 5 is over the cap: it stops at 120";
    // The running total counts what was really added, 2, and not the nominal step of 5.
    EXPECT_EQ(currency.GetAddup(kStamina), 2);
    Now(10'600);
    currency.Frame();
    EXPECT_EQ(Stamina(), 120);
    EXPECT_EQ(currency.GetAddup(kStamina), 2);

    // The cap limits growth alone. Clamping the count to 120 in each step would take away what the
    // player holds above it.
    currency.GetCurrencyItem(kStamina)->SetCount(130);
    Now(10'900);
    currency.Frame();
    EXPECT_EQ(Stamina(), 130) << "a purchase above the cap is not lowered";
}

TEST_F(CurrencyTest, MissedStepsAreCaughtUpAtOnce) {
    Now(20'000);
    currency.CurrencyAutoGain(kStamina, 100, 1, 150);
    currency.SetLastGain(kStamina, 0);
    int notices = 0;
    currency.Watch(Core::CurrencyType::Stamina, [&] { ++notices; });
    Now(20'350);
    currency.Frame();
    // The anchor moves on by whole spans to 20,300 and not to the current 20,350, so the 50
    // seconds left over still count.
    EXPECT_EQ(Stamina(), 121) << "3.5 spans give three steps";
    EXPECT_EQ(notices, 3) << "every step notifies";
    // One second short of the next span, which ends at 20,400.
    Now(20'399);
    currency.Frame();
    EXPECT_EQ(Stamina(), 121) << "the half span left is not a step yet";
    Now(20'400);
    currency.Frame();
    EXPECT_EQ(Stamina(), 122);
}

TEST_F(CurrencyTest, TheTimeUntilFullCountsFromTheLastStep) {
    Now(1000);
    currency.CurrencyAutoGain(kStamina, 300, 1, 120);
    currency.SetLastGain(kStamina, 0);
    currency.GetCurrencyItem(kStamina)->SetCount(117);
    Now(1100);
    // Three points are missing: 3 * 300 = 900 seconds, less the 100 already gone since the anchor.
    EXPECT_EQ(currency.GetFulfilTime(kStamina), 800);
    currency.GetCurrencyItem(kStamina)->SetCount(120);
    EXPECT_EQ(currency.GetFulfilTime(kStamina), 0);
    // -1 keeps a currency that does not grow apart from a full one, which gives 0.
    EXPECT_EQ(currency.GetFulfilTime(static_cast<int>(Core::CurrencyType::Jade)), -1) << "no growth settings";
}

// Nobility ranks whose salary is ten iron per rank every ten minutes.
struct SalaryRanks final : CommonUI::INobilityModel {
    std::shared_ptr<const CommonUI::NobilityConfig> GetNobilityConfig(std::uint32_t lord) const override {
        // Rank 0 has no row, so callers must be ready for null.
        if (lord == 0) return nullptr;
        auto row = std::make_shared<CommonUI::NobilityConfig>();
        row->id = lord;
        row->salaryPer10Mins = static_cast<std::int32_t>(lord) * 10;
        return row;
    }
    std::string StepToString(std::int32_t step) const override { return std::to_string(step); }
};

TEST_F(CurrencyTest, TheAccountsRankSetsIronsSalaryAndTheSalaryMessageAnchorsIt) {
    SalaryRanks ranks;
    // The model is set before `Initialize`, since the salary is looked up through it.
    CommonUI::CommonPlayer::nobilityModel = &ranks;
    auto user = std::make_shared<Core::UserData>();
    currency.userData = user;
    currency.Initialize();
    Now(1000);
    // The rank is set after `Initialize`, so it reaches the currencies as an account change.
    user->Account.lord(4);
    currency.SetLastGain(kIronSlot, 0);
    // 1200 seconds are two spans of ten minutes, each paying 4 * 10.
    Now(1000 + 1200);
    currency.Frame();
    EXPECT_EQ(currency.GetCurrencyItem(kIronSlot)->Count(), 80) << "two salaries of rank 4; iron has no cap";
    EXPECT_EQ(currency.IronAddup(), 80);
    EXPECT_EQ(currency.GetFulfilTime(kIronSlot), 0);

    // The change of rank keeps the anchor at 2200, so the next salary falls due at 2800 and pays
    // 10.
    user->Account.lord(1);
    Now(1000 + 1800);
    currency.Frame();
    EXPECT_EQ(currency.GetCurrencyItem(kIronSlot)->Count(), 90) << "a lower rank pays its own salary";

    // Clean-up cuts the link to the account but leaves the growth settings: rank 6 would pay 60,
    // yet the 10 of rank 1 is added.
    currency.Cleanup();
    user->Account.lord(6);
    Now(1000 + 2400);
    currency.Frame();
    EXPECT_EQ(currency.GetCurrencyItem(kIronSlot)->Count(), 100)
        << "after clean-up the rank no longer counts";
    // `ranks` is a local object, so the global pointer to it is dropped before it goes out of
    // scope.
    CommonUI::CommonPlayer::nobilityModel = nullptr;
}

TEST_F(CurrencyTest, ASlotWithoutSpanOrAnchorDoesNotGrow) {
    Now(5000);
    currency.CurrencyAutoGain(kStamina, 0, 5, 150);
    currency.SetLastGain(kStamina, 0);
    Now(9000);
    currency.Frame();
    EXPECT_EQ(Stamina(), 118) << "a span of 0 would step for ever";
}

TEST_F(CurrencyTest, TheAccountFollowsTheCurrencyItemsAcrossANewList) {
    std::vector<std::int64_t> seen;
    currency.Watch(Core::CurrencyType::Gold,
                   [&] { seen.push_back(currency.Count(Core::CurrencyType::Gold)); });
    auto change = Change({});
    change.currency = {Currency(0, 40)};
    Deliver(std::move(change));
    // A full list replaces the currency items. A watcher tied to the old item would miss the 60
    // that follows.
    Deliver(List(2, {}, {Currency(0, 55)}));
    change = Change({});
    change.currency = {Currency(0, 60)};
    Deliver(std::move(change));
    EXPECT_EQ(seen.back(), 60) << "the watcher moved to the new list's item";
    EXPECT_NE(std::find(seen.begin(), seen.end(), 55), seen.end()) << "and saw its count";
}

TEST_F(CurrencyTest, TheStepIsHookedOnceHoweverOftenTheGameStarts) {
    currency.InitTimer();
    currency.InitTimer();
    EXPECT_EQ(time.OnSecond.ListenerCount(), 1u);
    // The hook is removed from outside, so `InitTimer` cannot rely on having hooked once before;
    // it has to end with exactly one listener either way.
    time.OnSecond.RemoveAllListeners(); // the way back to login drops every hook
    currency.InitTimer();
    EXPECT_EQ(time.OnSecond.ListenerCount(), 1u);
    currency.Cleanup();
    EXPECT_EQ(time.OnSecond.ListenerCount(), 0u);
}

using ExpiryTest = ItemFixture;

TEST_F(ExpiryTest, DeadlinesComeFromServerTimeAndTwoItemsRunOutInOneFrame) {
    // The device clock is far off; the server says the stamps are 5 minutes old.
    const std::uint32_t stamp = serverNow - 300;
    auto list = List(1, {Stack(kPass, 1), Stack(kTicket, 1), Stack(kBread, 1)});
    // The stamps run parallel to the stacks, one for each in the same order, and the bread gets
    // one too although it has no deadline.
    list.stackstamp = {stamp, stamp, stamp};
    Deliver(std::move(list));
    const ItemPtr pass = model.Item(kPass), ticket = model.Item(kTicket);
    // The stack is 300 seconds old and has 300 left, so a pass lasts 600.
    EXPECT_EQ(pass->LeftTime(), 300);
    EXPECT_EQ(model.Dated().size(), 2u) << "the bread never expires";
    engineSeconds += 299;
    model.CheckExpiry();
    EXPECT_FALSE(pass->Expired());
    engineSeconds += 1;
    // The deadline itself counts as expired. Both items leave the watched list in this one pass,
    // so removing the first must not make the loop skip the second.
    model.CheckExpiry();
    EXPECT_TRUE(pass->Expired());
    EXPECT_TRUE(ticket->Expired());
    EXPECT_TRUE(model.Dated().empty());
    EXPECT_NE(model.Item(kPass), nullptr) << "only the server removes it";
}

TEST_F(ExpiryTest, AStampAlreadyPastItsEndIsExpiredAtOnceAndNeverWatched) {
    auto list = List(1, {Stack(kPass, 1)});
    // 3600 seconds are well past the pass's 600, so delivery alone marks it expired, without a
    // call to `CheckExpiry`.
    list.stackstamp = {serverNow - 3600};
    Deliver(std::move(list));
    EXPECT_TRUE(model.Item(kPass)->Expired());
    EXPECT_TRUE(model.Dated().empty());
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
