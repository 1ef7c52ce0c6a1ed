/*
 * Drives the timed-activity model through its public calls and through server replies delivered as
 * packets, then reads back its records, signals, messages and sent requests. The fixture loads a
 * small activity table, replaces some of the model's ports with lambdas that record what the model
 * asks for, and starts the model; its destructor stops it again. A list reply fills the list and
 * the dictionary of activities, and later replies change what the model holds. Signals outlive a
 * test, so a test that adds a listener removes it before its captured locals are gone. The packed
 * words are also checked alone, without the fixture.
 */
#include "TimedTestKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "player/city/ImperialCitySignals.h"
#include "proto/C_Player_AuthenticatePubAccount_0x1057.h"
#include "proto/C_WonderActivity_CleanNewAct_0x947.h"
#include "proto/C_WonderActivity_OrderItems_0x955.h"
#include "proto/S_ActPoll_Info_0x96D.h"
#include "proto/S_ActPoll_Vote_0x96E.h"
#include "proto/S_FineTreasure_Info_0xA50.h"
#include "proto/S_FineTreasure_Refine_0xA51.h"
#include "proto/S_FineTreasure_Take_0xA52.h"
#include "proto/S_Player_GiftCode_0x2C.h"
#include "proto/S_WonderActivity_GetAwardRes_0x942.h"
#include "proto/S_WonderActivity_InfoRes_0x940.h"
#include "proto/S_WonderActivity_OrderItems_0x955.h"
#include "proto/S_WonderActivity_OrderRes_0x954.h"
#include "proto/S_WonderActivity_TurntableInfoRes_0x951.h"
#include "proto/S_WonderActivity_TurntableRes_0x950.h"
#include "tests/core/LogCapture.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;
using Testing::RecordSpec;

namespace {

class OpenActModelTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    OpenActModelTest() {
        // A row's key is id * 100 + serial, or id * 100 + serial * 10 + second id when it has a
        // second id: 645 with serial 2 is 64502, and 120 with serial 2 and second id 3 is 12023.
        // The sort values differ from the order of the ids, so a list sorted by id would fail the
        // tests.
        table.Load(configs, {{.id = 645, .logic = 1, .sort = 2},
                             {.id = 645, .serialId = 2, .logic = 1, .sort = 2},
                             {.id = 646, .logic = 1, .sort = 1, .vip = 1},
                             {.id = 607, .logic = 7, .sort = 3},
                             {.id = 632, .logic = 32, .sort = 4},
                             {.id = 617, .logic = 17, .sort = 5},
                             {.id = 120, .serialId = 2, .secondId = 3, .logic = 14}});
        model.packetManager = &pm;
        model.configs = &configs;
        model.ports.showSysmsg = [this](int id, std::vector<std::string> args) {
            messages.emplace_back(id, args);
        };
        // Keeps the whole history of button marks as (red, new) pairs; the last pair is what the
        // button shows now.
        model.ports.markButton = [this](bool red, bool isNew) { marks.emplace_back(red, isNew); };
        // Returns whether there was anything to show, so an empty reward list counts as no window
        // opened.
        model.ports.showItems = [this](std::vector<std::uint64_t> items, auto, auto, auto) {
            shown.push_back(items);
            return !items.empty();
        };
        // The pointers and ports are set before the start. A test may still replace a port
        // afterwards, because the model calls the port at the time it needs the answer.
        model.Initialize();
    }
    // The model listens to signals that outlive it, such as the click on the city map. Without
    // this call a later dispatch would reach a destroyed model.
    ~OpenActModelTest() override { model.Cleanup(); }

    // Sends the records through the packet path as one list reply. A second call replaces the
    // earlier list rather than adding to it, which lets a test call it in a loop.
    void List(std::vector<RecordSpec> records) {
        Core::PB::S_WonderActivity_InfoRes_0x940 list;
        for (const RecordSpec& spec : records) list.activityInfo.push_back(Testing::MakeRecord(spec));
        Deliver(std::move(list));
    }
    // Reads the ids in list order, so comparing the result checks the filter and the sorting at
    // once.
    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (const OpenActPtr& act : model.list) ids.push_back(act->id);
        return ids;
    }

    // The model holds a plain pointer to this manager, so the manager is declared first and
    // destroyed after it. The recording vectors below the model are destroyed before it, but the
    // destructor's Cleanup runs while they are still alive.
    OpenActConfigManager configs;
    Testing::Table table;
    OpenActModel model;
    std::vector<std::pair<int, std::vector<std::string>>> messages;
    std::vector<std::pair<bool, bool>> marks;
    std::vector<std::vector<std::uint64_t>> shown;
};

TEST(OpenActWordsTest, ActivityAndCellWordsUnpack) {
    // The id sits from bit 32 up (0x0285 is 645), the state from bit 48, the red flag at bit 52
    // and the day from bit 54. Both the state and the red flag are set while the new flag is not,
    // so a shift that is off by one bit shows.
    const ActivityWord word = DecodeActivityWord(0x0285ull << 32 | 1ull << 48 | 1ull << 52 | 3ull << 54);
    EXPECT_EQ(word.id, 645);
    EXPECT_EQ(word.state, 1);
    EXPECT_EQ(word.redState, 1);
    EXPECT_EQ(word.newState, 0);
    EXPECT_EQ(word.day, 3);
    // Read from the low end, the bytes are 2, 1 and 5: the server's state code, the second id
    // counted from zero (1 becomes 2) and the maximum count.
    const CellWord cell = DecodeCellWord(0x50102);
    EXPECT_EQ(cell.state, kClaimable) << "server code 2 is claimable";
    EXPECT_EQ(cell.secondId, 2);
    EXPECT_EQ(cell.maxCount, 5);
}

TEST_F(OpenActModelTest, TheListJoinsRowsFiltersAndSorts) {
    const struct {
        const char* name;
        bool flag1, topup;
        std::string channel;
        std::vector<int> expected;
    } cases[] = {
        {"all modes off", false, false, "1", {646, 645}},
        {"top-up open keeps type 7", false, true, "1", {646, 645, 607}},
        {"the one channel keeps type 32", false, false, "160136", {646, 645, 632}},
        {"flag-1 mode drops VIP rows and type 17", true, true, "1", {645, 607}},
    };
    // The three ports are set before the list is delivered because the filter asks them while it
    // takes the list in. The same five records are sent in each round, so only the modes can
    // change the outcome.
    for (const auto& c : cases) {
        model.ports.isFlag1Mode = [&] { return c.flag1; };
        model.ports.isOpenTopup = [&] { return c.topup; };
        model.ports.channelId = [&] { return c.channel; };
        List({{.id = 645, .cells = {2, 0}}, {.id = 646}, {.id = 607}, {.id = 632}, {.id = 617, .day = 1}});
        std::vector<int> expected = c.expected;
        // 617 has type 17, which stays in the list unless flag-1 mode is on. Its sort value, 5, is
        // the highest, so it belongs at the end.
        if (!c.flag1) expected.push_back(617);
        EXPECT_EQ(ListedIds(), expected) << c.name;
    }
    // 645 passes the filter in the last case too, so its record is still there after the loop. Its
    // second cell has to find row 645 * 100 + 2.
    const OpenActPtr act = model.actDic.at(645);
    ASSERT_EQ(act->cellList.size(), 2u);
    EXPECT_EQ(act->cellList[0]->state, kClaimable);
    ASSERT_TRUE(act->cellList[1]->configVO);
    EXPECT_EQ(act->cellList[1]->configVO->Key(), 64502);
}

TEST_F(OpenActModelTest, CellsFindTheirRowsByTheActivityKindsKey) {
    // Title rows end in 1; the festival (logic 14) numbers cells per day, the share activity
    // (logic 18) by cell and second id, the others by cell alone.
    table.Load(configs, {{.id = 120, .serialId = 11, .logic = 14},
                         {.id = 120, .serialId = 23, .logic = 14},
                         {.id = 120, .serialId = 2, .secondId = 3, .logic = 14},
                         {.id = 130, .serialId = 1, .logic = 18},
                         {.id = 130, .serialId = 2, .secondId = 3, .logic = 18},
                         {.id = 130, .serialId = 2, .logic = 18},
                         {.id = 140, .serialId = 1, .logic = 1},
                         {.id = 140, .serialId = 2, .logic = 1}});
    // The second id is sent counted from zero in the second byte of the cell word, so 2 there
    // means second id 3.
    const std::uint32_t secondIdThree = 2u << 8;
    const struct {
        RecordSpec record;
        int expectedKey;
    } cases[] = {
        {{.id = 120, .day = 2, .cells = {0, 0, 0}}, 12023},
        {{.id = 130, .cells = {0, secondIdThree}}, 13023},
        {{.id = 140, .cells = {0, secondIdThree}}, 14002},
    };
    // The last cell is the telling one, since its position enters the key. Day 2 and the third
    // cell give 120 * 100 + 2 * 10 + 3 = 12023; the second cell with second id 3 gives 130 * 100 +
    // 2 * 10 + 3 = 13023; for 140 the second id is ignored, which gives 14002.
    for (const auto& c : cases) {
        const OpenActPtr act = model.parseActInfo(Testing::MakeRecord(c.record));
        const OpenActCellPtr& last = act->cellList.back();
        ASSERT_TRUE(last->configVO) << c.record.id;
        EXPECT_EQ(last->configVO->Key(), c.expectedKey) << c.record.id;
    }
}

TEST_F(OpenActModelTest, TheNewWordBeatsTheRedPointUntilItIsCleaned) {
    // One activity is only new and the other only red, so the two marks compete for the same
    // button. The list's mark is 2 while the new word wins.
    List({{.id = 645, .isNew = true}, {.id = 646, .red = true}});
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.back(), std::make_pair(false, true)) << "new word, no red point";
    EXPECT_EQ(model.markPointDic.at(OpenActModel::kListMarkKey), 2);
    // The model clears its own flag and updates the button at once, without waiting for a reply.
    // The red point of 646, hidden until now, then comes through.
    model.cleanNewPoint(645);
    EXPECT_EQ(marks.back(), std::make_pair(true, false));
    ASSERT_EQ(Sent<Core::PB::C_WonderActivity_CleanNewAct_0x947>().size(), 1u);
    model.cleanNewPoint(645);
    EXPECT_EQ(Sent<Core::PB::C_WonderActivity_CleanNewAct_0x947>().size(), 1u)
        << "only a new activity is cleaned";
    // With the new word gone the mark falls from 2 to 1, the value for a red point.
    EXPECT_EQ(model.GetMarkPoint(1), 1);
    EXPECT_TRUE(model.GetActivityCount(1));
    EXPECT_FALSE(model.GetActivityCount(9));
}

TEST_F(OpenActModelTest, ReplyFailuresBecomeTheirMessages) {
    // The reply carries an activity record even when the claim is refused, so the result code
    // alone has to keep the refusal from being treated as a success.
    const auto claim = [this](std::uint32_t result) {
        Core::PB::S_WonderActivity_GetAwardRes_0x942 reply;
        reply.result = result;
        reply.activityInfo = std::make_unique<Core::PB::S_WonderActivity_Data_0x939>();
        Deliver(std::move(reply));
    };
    // Rewards are attached to failures as well, which gives the later check that nothing was shown
    // its meaning. The item word holds 2 in its low half and 50 from bit 16 up.
    const auto code = [this](std::uint32_t result) {
        Core::PB::S_Player_GiftCode_0x2C reply;
        reply.result = result;
        reply.items = {2 | (50u << 16)};
        Deliver(std::move(reply));
    };
    using Args = std::vector<std::string>;
    // Codes above 100 carry a reason, which goes into the message as its argument: 105 gives
    // message 632 with "5". Code 50 lies between the known small codes and that range and gives no
    // message.
    const struct {
        const char* name;
        std::function<void(std::uint32_t)> deliver;
        std::uint32_t result;
        std::vector<std::pair<int, Args>> expected;
    } cases[] = {
        {"claim refused", claim, 1, {{602, {}}}}, {"claim over VIP", claim, 4, {{601, {"1"}}}},
        {"claim unknown code", claim, 9, {}},     {"gift code unknown", code, 1, {{171, {}}}},
        {"gift code used", code, 3, {{173, {}}}}, {"gift code reason 5", code, 105, {{632, {"5"}}}},
        {"gift code silent range", code, 50, {}},
    };
    for (const auto& c : cases) {
        messages.clear();
        c.deliver(c.result);
        EXPECT_EQ(messages, c.expected) << c.name;
    }
    EXPECT_TRUE(shown.empty()) << "no failure shows rewards";
    // The same reply with result 0 does open the window, so the empty record above comes from the
    // refusals and not from the items.
    code(0);
    ASSERT_EQ(shown.size(), 1u);
}

TEST_F(OpenActModelTest, AClaimReplacesTheRecordAndShowsItsRewards) {
    // The claim needs a record to replace: the first cell starts with server code 2, claimable,
    // and the reply brings it back with code 1, claimed.
    List({{.id = 645, .cells = {2, 0}}});
    int refreshed = 0;
    const int id = OpenActSignal::receiveSignal.AddListener([&] { ++refreshed; });
    Core::PB::S_WonderActivity_GetAwardRes_0x942 reply;
    reply.result = 0;
    reply.activityInfo = std::make_unique<Core::PB::S_WonderActivity_Data_0x939>(
        Testing::MakeRecord({.id = 645, .cells = {1, 0}}));
    reply.items = {2 | (5000u << 16)};
    Deliver(std::move(reply));
    // The listener holds a reference to a local counter. Left in the signal, it would write to a
    // dead variable when a later test dispatches.
    OpenActSignal::receiveSignal.RemoveListener(id);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(model.actDic.at(645)->cellList[0]->state, kClaimed);
    // Compares pointers: the list and the dictionary must share one object, or views reading the
    // list would keep showing the old state.
    EXPECT_EQ(model.list.front(), model.actDic.at(645)) << "the list holds the new record too";
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::vector<std::uint64_t>{2 | (5000u << 16)});
}

TEST_F(OpenActModelTest, AVoteForACandidateOutsideThePollIsIgnored) {
    Core::PB::S_ActPoll_Info_0x96D info;
    info.count = {10, 20};
    Deliver(std::move(info));
    EXPECT_EQ(model.pollStep, 1);
    EXPECT_FALSE(model.voteHero);
    // The index counts from zero and the poll has two candidates, so 5 is outside and 1 is the
    // second. The bad vote goes first; had it been accepted, the points or the chosen candidate
    // would show it.
    for (const std::uint32_t index : {5u, 1u}) {
        Core::PB::S_ActPoll_Vote_0x96E vote;
        vote.result = 0;
        vote.index = index;
        vote.count = 3;
        Deliver(std::move(vote));
    }
    // The reply's count is added to the candidate's points: 20 + 3 = 23.
    EXPECT_EQ(model.pollPoint, (std::vector<std::uint32_t>{10, 23}));
    EXPECT_EQ(model.voteHero, 1u);
}

TEST_F(OpenActModelTest, AuthenticationWithoutATokenSendsNothing) {
    // The return value tells the caller whether a request went out, so an empty token gives false
    // and leaves the wire untouched.
    EXPECT_FALSE(model.AuthenticatePubAccount(""));
    EXPECT_TRUE(Sent<Core::PB::C_Player_AuthenticatePubAccount_0x1057>().empty());
    EXPECT_TRUE(model.AuthenticatePubAccount("token"));
    const auto sent = Sent<Core::PB::C_Player_AuthenticatePubAccount_0x1057>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->accessToken.value_or(""), "token");
}

TEST_F(OpenActModelTest, TheLimitedGiftCountdownStopsAtZero) {
    const std::uint32_t start = 1'000'000;
    // The end is the start plus the record's days, here three days of 86400 seconds, and the clock
    // stands 10 seconds past it. Subtracting without a check would wrap the unsigned result to
    // more than four billion seconds.
    model.ports.serverNow = [&] { return start + 3 * 86400 + 10; };
    model.timeStart(*model.parseActInfo(Testing::MakeRecord({.id = 617, .day = 3, .start = start})));
    EXPECT_EQ(model.lave_time, 0u) << "an end already past leaves nothing, not a wrapped count";
    model.ports.serverNow = [&] { return start; };
    model.timeStart(*model.parseActInfo(Testing::MakeRecord({.id = 617, .day = 1, .start = start})));
    EXPECT_EQ(model.lave_time, 86400u);
    // 86400 - 400 leaves 86000. The next step of 90000 is larger than what is left, so it has to
    // stop at zero instead of wrapping.
    model.countDown(400);
    EXPECT_EQ(model.lave_time, 86000u);
    model.countDown(90000);
    EXPECT_EQ(model.lave_time, 0u);
}

} // namespace

namespace {

TEST_F(OpenActModelTest, TheTurntableUnpacksItsCountWordAndARefusalTellsWhy) {
    int clicks = 0, spins = 0;
    const int click = OpenActSignal::turnTableClickSignal.AddListener([&] { ++clicks; });
    const int spin = OpenActSignal::turnTableSignal.AddListener([&] { ++spins; });
    const auto turn = [this](std::uint32_t result, std::uint32_t count) {
        Core::PB::S_WonderActivity_TurntableRes_0x950 reply;
        reply.result = result;
        reply.count = count;
        reply.items = {2 | (10u << 16)};
        Deliver(std::move(reply));
    };
    // The count word splits into the top byte 2 for the slot, the next byte 1 for the gold turns
    // and the low half 5 for the total.
    turn(0, 0x02010005);
    EXPECT_EQ(model.turnTableVO().id, 2) << "the slot hit";
    EXPECT_EQ(model.turnTableVO().goldTurnNum, 1);
    EXPECT_EQ(model.turnTableVO().totalTurnNum, 5);
    EXPECT_EQ(model.turnTableVO().items.size(), 1u);
    // Code 2 has a message and code 9 has none, yet both must raise the click signal, or the
    // button would stay locked after a refusal. The successful turn raises only the other signal.
    turn(2, 0);
    turn(9, 0);
    OpenActSignal::turnTableClickSignal.RemoveListener(click);
    OpenActSignal::turnTableSignal.RemoveListener(spin);
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(clicks, 2) << "every refusal frees the button";
    EXPECT_EQ(messages, (std::vector<std::pair<int, std::vector<std::string>>>{{631, {}}}));
    EXPECT_EQ(model.turnTableVO().totalTurnNum, 5) << "a refusal keeps the record";

    Core::PB::S_WonderActivity_TurntableInfoRes_0x951 info;
    // This reply names no slot, so the id goes back to 1. The gold turns again start at bit 16 and
    // the total is in the low half.
    info.count = 3u << 16 | 7u;
    Deliver(std::move(info));
    EXPECT_EQ(model.turnTableVO().id, 1);
    EXPECT_EQ(model.turnTableVO().goldTurnNum, 3);
    EXPECT_EQ(model.turnTableVO().totalTurnNum, 7);
    // The turntable's entry in the day list has index 21, so a list needs at least 22 entries to
    // hold one. It is packed like the info reply: 4 gold turns and 9 in total.
    std::vector<std::uint64_t> day(22, 0);
    day[21] = 4u << 16 | 9u;
    model.passDay(std::vector<std::uint64_t>(21, 0));
    EXPECT_EQ(model.turnTableVO().totalTurnNum, 7) << "a short day list holds no turntable entry";
    model.passDay(day);
    EXPECT_EQ(model.turnTableVO().goldTurnNum, 4);
    EXPECT_EQ(model.turnTableVO().totalTurnNum, 9);
}

TEST_F(OpenActModelTest, TheRefineBoxMarksTakenItemsByTheirBit) {
    Core::PB::S_FineTreasure_Info_0xA50 info;
    info.count = 3;
    info.items = {101, 102};
    // Bit 0 is for the box itself and item i uses bit i + 1. In 0b101 the box and the second item
    // are taken, while the clear bit 1 leaves the first item open.
    info.activated = 0b101;
    info.boxes = 2;
    info.cooldown = 60;
    Deliver(std::move(info));
    const RefineBoxVO& box = model.refineBoxVO();
    EXPECT_TRUE(box.isBoxGet);
    ASSERT_EQ(box.items.size(), 2u);
    EXPECT_FALSE(box.items[0].isGet);
    EXPECT_TRUE(box.items[1].isGet);
    EXPECT_EQ(box.boxCount, 2u);
    Core::PB::S_FineTreasure_Take_0xA52 take;
    take.result = 0;
    take.items = {101};
    Deliver(std::move(take));
    // The box is read again through the model after the reply. The earlier count of 2 must not
    // survive when the take reply brings no count.
    EXPECT_EQ(model.refineBoxVO().boxCount, 0u) << "an absent count is none";
    EXPECT_EQ(model.refineBoxVO().rbTime, 0u);
}

// Every refusal of the refine box is logged as the server words it; only a short purse
// also tells the player.
TEST_F(OpenActModelTest, RefineBoxRefusalsAreLoggedInTheServersWords) {
    struct Case {
        bool take;
        std::uint32_t result;
        const char* log;
        bool told;
    };
    // Each log text starts with its result code. The same code means different things in the two
    // replies: 1 is too little gold for a refine but already taken for a take, so a shared table
    // of reasons would be wrong.
    const Case cases[] = {{false, 1, "1元宝不足", true}, {false, 2, "2次数已达上限", false},
                          {false, 3, "3已领取", false},  {false, 4, "4活动未开启", false},
                          {true, 1, "1已领取", false},   {true, 2, "2活动未开启", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // A new capture for each round, together with the cleared messages, keeps an earlier
        // refusal from satisfying the check of a later one.
        Core::Testing::LogCapture log;
        messages.clear();
        if (c.take) {
            Core::PB::S_FineTreasure_Take_0xA52 take;
            take.result = c.result;
            Deliver(std::move(take));
        } else {
            Core::PB::S_FineTreasure_Refine_0xA51 refine;
            refine.result = c.result;
            Deliver(std::move(refine));
        }
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(messages.size(), c.told ? 1u : 0u);
    }
}

TEST_F(OpenActModelTest, OrderedItemsGoToTheTopUpTheyFollow) {
    model.orderActId = 77;
    // Entry 3 starts with an old item, 99, to show that the reply replaces the items instead of
    // appending to them.
    model.orderBuyDic[3] = {3, {99}};
    model.orderBuyDic[5] = {5, {}};
    int told = 0;
    const int id = OpenActSignal::orderBuyItemInfoSignal.AddListener([&] { ++told; });
    Core::PB::S_WonderActivity_OrderItems_0x955 items;
    items.result = 0;
    // A flat list in which a top-up id is followed by its items. 3001 and 5002 select entries 3
    // and 5 by their thousands, so 12 and 13 go to entry 3 and 7 goes to entry 5. The leading 8
    // has no top-up before it.
    items.orderIds = {8, 3001, 12, 13, 5002, 7};
    Deliver(std::move(items));
    OpenActSignal::orderBuyItemInfoSignal.RemoveListener(id);
    EXPECT_EQ(model.orderBuyDic[3].itemIds, (std::vector<int>{12, 13})) << "the old items are gone";
    EXPECT_EQ(model.orderBuyDic[5].itemIds, std::vector<int>{7});
    EXPECT_EQ(model.orderBuyDic.size(), 2u) << "the item before any top-up is only logged";
    EXPECT_EQ(told, 1);

    // The refusal comes first and must send nothing. The success takes the region as the open day
    // and asks for the items of the stored order activity, 77, so one request is expected in
    // total.
    for (const std::uint32_t result : {3u, 0u}) {
        Core::PB::S_WonderActivity_OrderRes_0x954 order;
        order.result = result;
        order.region = 4;
        Deliver(std::move(order));
    }
    EXPECT_EQ(model.openDayIndex, 4);
    const auto asked = Sent<Core::PB::C_WonderActivity_OrderItems_0x955>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->uid, 77u);
}

} // namespace

namespace {

TEST_F(OpenActModelTest, TheRewardKindChoosesTheWindowAndWhatItsCloseTells) {
    std::vector<std::string> windows;
    std::function<void()> closeLast;
    // Builds a port that notes which window was asked for and keeps its close callback, so the
    // test decides when the window closes. The name is captured by value because the parameter is
    // gone once the port has been returned.
    const auto into = [&](const char* name) {
        return [&windows, &closeLast, name](auto, auto, auto, std::function<void()> onClosed) {
            windows.push_back(name);
            closeLast = std::move(onClosed);
            return true;
        };
    };
    model.ports.showItems = into("item get");
    model.ports.showRewardList = into("reward list");
    int clicks = 0, completes = 0;
    const int click = OpenActSignal::turnTableClickSignal.AddListener([&] { ++clicks; });
    const int complete = OpenActSignal::completeSignal.AddListener([&](OpenActPtr) { ++completes; });
    // The counts run on from case to case. Kind 26 raises the click signal on closing; 41 and 7
    // raise the complete signal, so completes reaches 2 while clicks stays at 1.
    const struct {
        int kind;
        const char* window;
        int clicks, completes;
    } cases[] = {{26, "item get", 1, 0}, {41, "reward list", 1, 1}, {7, "item get", 1, 2}};
    for (const auto& c : cases) {
        model.getItemsView({2 | (5u << 16)}, {}, {}, c.kind);
        ASSERT_EQ(windows.back(), c.window) << c.kind;
        closeLast();
        EXPECT_EQ(clicks, c.clicks) << c.kind;
        EXPECT_EQ(completes, c.completes) << c.kind;
    }
    OpenActSignal::turnTableClickSignal.RemoveListener(click);
    OpenActSignal::completeSignal.RemoveListener(complete);
}

TEST_F(OpenActModelTest, ATouchOnTheHomeCitysMapClosesTheWindowWhileTheModelRuns) {
    std::vector<int> closed;
    model.ports.closeMenu = [&](int menu) { closed.push_back(menu); };
    Module::ImperialCity::ImperialCitySignal::imperialCityMapClick.Dispatch();
    EXPECT_EQ(closed, std::vector<int>{OpenActModel::kMenuId});

    // The fixture already started the model, so this stops a running one. The restart below must
    // add exactly one listener: a count of 3 at the end would mean the model was subscribed twice.
    model.Cleanup();
    Module::ImperialCity::ImperialCitySignal::imperialCityMapClick.Dispatch();
    EXPECT_EQ(closed, std::vector<int>{OpenActModel::kMenuId}) << "a stopped model no longer follows the map";
    model.Initialize();
    Module::ImperialCity::ImperialCitySignal::imperialCityMapClick.Dispatch();
    EXPECT_EQ(closed.size(), 2u) << "a restarted model follows it once again";
}

} // namespace
