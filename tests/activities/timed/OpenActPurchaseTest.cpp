// The model's purchase and exchange roads: a gold purchase replaces its record, a cash
// purchase reserves the pack, tops up and buys again once the payment is confirmed;
// exchange and group-buy replies rewrite the progress and cells; purchase counts; the
// battle-point activity opening reached cells; the growth fund's remaining gold.

#include "TimedTestKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "proto/C_WonderActivity_Buy_0x943.h"
#include "proto/C_WonderActivity_FestivalGet_0x949.h"
#include "proto/S_WonderActivity_BuyRes_0x943.h"
#include "proto/S_WonderActivity_CheckibuyRes_0x952.h"
#include "proto/S_WonderActivity_FestivalGetRes_0x949.h"
#include "proto/S_WonderActivity_GetAwardRes_0x942.h"
#include "proto/S_WonderActivity_InfoRes_0x940.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;
using Testing::RecordSpec;

namespace {

constexpr int kGrowth = 650, kBattle = 660, kShop = 670, kFestival = 680;

class OpenActPurchaseTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    OpenActPurchaseTest() {
        configs.constTable = std::make_shared<Core::ConstVarsTable>();
        // The model learns from these constants which activities are special: 418 names the growth
        // fund and 419 the battle-point activity. 417 is the gold the fund starts from, 300 here.
        // Without these rows, 650 and 660 would be ordinary activities.
        for (const auto& [id, value] : {std::pair{417, 300}, {418, kGrowth}, {419, kBattle}}) {
            Core::PB::ConstVarsConfig row;
            row.id(id);
            row.value = {value};
            configs.constTable->Add(id, std::move(row));
        }
        // In the fund's goods the number after the comma is the gold a cell pays, 100 and 150. The
        // extra "5" has no count and tests that such an entry is passed over. The battle
        // conditions, 1000 and 5000, are the points needed to open a cell.
        table.Load(configs, {{.id = kGrowth, .logic = 1, .goods = {"2,100"}},
                             {.id = kGrowth, .serialId = 2, .logic = 1, .goods = {"2,150", "5"}},
                             {.id = kBattle, .logic = 1, .condition = 1000},
                             {.id = kBattle, .serialId = 2, .logic = 1, .condition = 5000},
                             {.id = kShop, .logic = 1},
                             {.id = kFestival, .logic = 16},
                             {.id = kFestival, .serialId = 2, .logic = 16}});
        model.packetManager = &pm;
        model.configs = &configs;
        model.ports.showSysmsg = [this](int id, std::vector<std::string> args) {
            messages.emplace_back(id, args);
        };
        model.ports.showItems = [this](std::vector<std::uint64_t> items, auto, auto, auto) {
            shown.push_back(items);
            return !items.empty();
        };
        model.ports.closeMenu = [this](int menu) { closed.push_back(menu); };
        // Stores the confirmation instead of calling it, so a test can look at the state between
        // the reservation and the payment.
        model.ports.topupByItemId = [this](int itemId, std::function<void()> confirmed) {
            topups.push_back(itemId);
            confirm = std::move(confirmed);
        };
        model.Initialize();
    }
    ~OpenActPurchaseTest() override { model.Cleanup(); }

    void List(std::vector<RecordSpec> records) {
        Core::PB::S_WonderActivity_InfoRes_0x940 list;
        for (const RecordSpec& spec : records) list.activityInfo.push_back(Testing::MakeRecord(spec));
        Deliver(std::move(list));
    }
    // Acknowledges what has been sent and then delivers the reply. The record is attached for
    // refusals too, so the model has to go by the result.
    void BuyReply(std::uint32_t result, RecordSpec record) {
        AckAll();
        Core::PB::S_WonderActivity_BuyRes_0x943 reply;
        reply.result = result;
        reply.activityInfo =
            std::make_unique<Core::PB::S_WonderActivity_Data_0x939>(Testing::MakeRecord(record));
        Deliver(std::move(reply));
    }
    // Lists the purchase requests in the order they were sent. The field holds the full cell key,
    // such as 67001, and not the bare activity id.
    std::vector<std::uint32_t> BuysSent() const {
        std::vector<std::uint32_t> ids;
        for (const auto& request : Sent<Core::PB::C_WonderActivity_Buy_0x943>())
            ids.push_back(request->activityId);
        return ids;
    }

    OpenActConfigManager configs;
    Testing::Table table;
    OpenActModel model;
    std::vector<std::pair<int, std::vector<std::string>>> messages;
    std::vector<std::vector<std::uint64_t>> shown;
    std::vector<int> closed, topups;
    std::function<void()> confirm;
};

TEST_F(OpenActPurchaseTest, AGoldPurchaseReplacesItsRecordAndACashOneTopsUpFirst) {
    List({{.id = kShop, .cells = {0}}});
    int refreshed = 0, buying = 0;
    const int refresh = OpenActSignal::receiveSignal.AddListener([&] { ++refreshed; });
    const int cash = OpenActSignal::cashBuyingSignal.AddListener([&] { ++buying; });

    // No top-up item is given, so this is a gold purchase and a single reply settles it: the
    // record is replaced and the refresh signal raised.
    model.WonderActivityBuy(kShop * 100 + 1, 0, 0);
    BuyReply(0, {.id = kShop, .cells = {1}});
    EXPECT_EQ(model.actDic.at(kShop)->cellList[0]->state, kClaimed);
    EXPECT_EQ(refreshed, 1);

    // Item 9001 makes this a cash purchase, whose first successful reply only reserves the pack.
    // That reply brings the cell back as 0 on purpose: had it replaced the record, the claimed
    // state from the gold purchase would be lost.
    model.WonderActivityBuy(kShop * 100 + 1, 9001, kShop * 100 + 1);
    BuyReply(0, {.id = kShop, .cells = {0}});
    EXPECT_EQ(topups, std::vector<int>{9001});
    EXPECT_EQ(model.actDic.at(kShop)->cellList[0]->state, kClaimed) << "the reservation changes no record";
    ASSERT_TRUE(confirm);
    // The confirmed payment sends the purchase again and raises the cash signal. The three
    // requests are the gold purchase, the reservation and this one, with the same key in each.
    confirm();
    AckAll();
    EXPECT_EQ(buying, 1);
    EXPECT_EQ(BuysSent(), (std::vector<std::uint32_t>{kShop * 100 + 1, kShop * 100 + 1, kShop * 100 + 1}));
    // The model has to remember that the payment is done. If it took this reply for another
    // reservation, it would ask the player to pay a second time.
    BuyReply(0, {.id = kShop, .cells = {0}});
    EXPECT_EQ(topups.size(), 1u) << "the purchase after the payment tops up nothing more";
    EXPECT_EQ(refreshed, 1);

    messages.clear();
    // Six refusals give five messages, so one of the codes passes without a word.
    for (std::uint32_t result : {1u, 2u, 3u, 5u, 6u, 9u}) BuyReply(result, {.id = kShop});
    using Args = std::vector<std::string>;
    EXPECT_EQ(messages,
              (std::vector<std::pair<int, Args>>{{1, {}}, {604, {}}, {602, {}}, {601, {"4"}}, {631, {}}}));
    OpenActSignal::receiveSignal.RemoveListener(refresh);
    OpenActSignal::cashBuyingSignal.RemoveListener(cash);
}

TEST_F(OpenActPurchaseTest, ExchangeAndGroupBuyRepliesRewriteProgressAndCells) {
    // A progress word holds the serial in its low byte and the count from bit 8 up: serial 1 has
    // count 3 and serial 2 has count 1.
    List({{.id = kFestival, .cells = {0, 0}, .progress = {1 | (3u << 8), 2 | (1u << 8)}}});
    std::vector<int> festival;
    const int listener =
        OpenActSignal::festivalSignal.AddListener([&](int serial) { festival.push_back(serial); });
    const auto reply = [this](std::uint32_t result, std::uint32_t aid, std::uint32_t type,
                              std::uint32_t times) {
        Core::PB::S_WonderActivity_FestivalGetRes_0x949 message;
        message.result = result;
        message.aid = aid;
        message.type = type;
        message.gettimes = times;
        message.items = {2 | (10u << 16)};
        Deliver(std::move(message));
    };
    model.getFestivalGift(kFestival * 100 + 2, 0, 3);
    const auto sent = Sent<Core::PB::C_WonderActivity_FestivalGet_0x949>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->count(), 3u);

    // The id splits into activity 680 and serial 2. With type 0 the new count 4 goes into the
    // entry of that serial, and the entry of serial 1 keeps its 3.
    reply(0, kFestival * 100 + 2, 0, 4);
    // This reference is read again after the next reply. That works because an exchange reply
    // edits the record in place, unlike a claim, which puts a new record in the dictionary.
    const OpenActVO& act = *model.actDic.at(kFestival);
    EXPECT_EQ(act.progressList, (std::vector<std::uint32_t>{1 | (3u << 8), 2 | (4u << 8)}));
    EXPECT_EQ(closed, std::vector<int>{506});
    // With a type other than 0 the type word itself becomes the progress entry, whole, and the
    // times field is not written there.
    reply(0, kFestival * 100 + 1, 0x0703, 5 << 8 | 80);
    EXPECT_EQ(act.progressList[0], 0x0703u);
    // Group-buy activities attach no rows: no cell matches a serial, the counts stay.
    EXPECT_EQ(act.cellList[0]->buyPersonsNum, 0);
    reply(0, 99 * 100 + 7, 0, 1);
    EXPECT_EQ(festival, (std::vector<int>{2, 1, 7})) << "an unknown activity still reports its serial";
    EXPECT_EQ(shown.size(), 3u);

    messages.clear();
    // Again six refusals and five messages, so one code is silent. 109 appears twice because two
    // codes share it.
    for (std::uint32_t result : {1u, 2u, 3u, 4u, 5u, 6u}) reply(result, kFestival * 100 + 1, 0, 0);
    using Args = std::vector<std::string>;
    EXPECT_EQ(messages,
              (std::vector<std::pair<int, Args>>{{109, {}}, {21, {}}, {109, {}}, {602, {}}, {1032, {}}}));
    OpenActSignal::festivalSignal.RemoveListener(listener);
}

TEST_F(OpenActPurchaseTest, PurchaseCountsReplaceTheProgress) {
    List({{.id = kShop, .cells = {0}, .progress = {1}}});
    int counted = 0;
    const int listener = OpenActSignal::cashBuySignal.AddListener([&] { ++counted; });
    Core::PB::S_WonderActivity_CheckibuyRes_0x952 reply;
    // The activity id travels in the upper half of this field, so the model has to shift it down
    // before it looks the record up.
    reply.uid = kShop << 16;
    // The old progress had one entry and this reply has two, so the list must be replaced as a
    // whole. The second word is serial 2 with count 5.
    reply.count = {1 | (2u << 8), 2 | (5u << 8)};
    Deliver(std::move(reply));
    EXPECT_EQ(model.GetProgressValue(kShop, 2), 5);
    EXPECT_EQ(counted, 1);
    OpenActSignal::cashBuySignal.RemoveListener(listener);
}

TEST_F(OpenActPurchaseTest, RisingBattlePointsOpenTheReachedCells) {
    List({{.id = kBattle, .cells = {0, 0}}});
    // 2000 reaches the first cell's 1000 but not the second's 5000. The cell opens and the red
    // point appears without a server reply, from the points read when the panel is shown.
    std::uint64_t points = 2000;
    model.ports.battlePoints = [&points] { return points; };
    model.showPanel();
    const OpenActVO& act = *model.actDic.at(kBattle);
    EXPECT_EQ(model.maxBattlePoint, 2000u);
    EXPECT_EQ(act.cellList[0]->state, kClaimable);
    EXPECT_EQ(act.cellList[1]->state, kNotReached);
    EXPECT_EQ(act.redState, 1);
    // Points can fall again, but the maximum may only rise; otherwise a cell that has been reached
    // could be judged by the lower value.
    points = 1500;
    model.showPanel();
    EXPECT_EQ(model.maxBattlePoint, 2000u) << "the highest points seen stay";
}

TEST_F(OpenActPurchaseTest, TheGrowthFundCountsTheGoldStillToCome) {
    List({{.id = kGrowth, .cells = {1, 0}}});
    // The fund's 300 less the 100 of the claimed first cell; the open second cell takes nothing
    // off yet.
    EXPECT_EQ(model.totalGodNumber, 200) << "the first cell's 100 is claimed";
    Core::PB::S_WonderActivity_GetAwardRes_0x942 claim;
    claim.result = 0;
    // The gid is a field of the reply and not of the attached record, so the model has to copy it
    // into the new record itself.
    claim.gid = 7;
    claim.activityInfo = std::make_unique<Core::PB::S_WonderActivity_Data_0x939>(
        Testing::MakeRecord({.id = kGrowth, .cells = {1, 1}}));
    Deliver(std::move(claim));
    // With both cells claimed, 300 - 100 - 150 = 50. The total is counted anew from the new
    // record, so the first cell is not taken off twice.
    EXPECT_EQ(model.totalGodNumber, 50) << "an entry without a count takes nothing off";
    EXPECT_EQ(model.actDic.at(kGrowth)->gid, 7);
}

} // namespace
