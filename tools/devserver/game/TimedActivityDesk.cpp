/*
 * Simulates the timed activities for each user from a seeded demo state. Of builds that state on
 * first use, and the handlers look up an activity in it, change its cells or progress words, and
 * answer with result codes and goods. Handlers that touch user state take the mutex first, while
 * the helpers Of, Record, GroupBuy, Exchange and RefineState rely on the caller's lock. Many
 * requests name their target by activity id × 100 + serial, where the serial is a cell's position
 * counted from 1 or the low byte of a progress word. Goods are only listed in the replies; no
 * inventory is kept here.
 */
#include "tools/devserver/game/TimedActivityDesk.h"

#include "proto/C_ActPoll_Vote_0x96E.h"
#include "proto/C_Player_AuthenticatePubAccount_0x1057.h"
#include "proto/C_Player_BindPhoneNumber_0x1055.h"
#include "proto/C_Player_GiftCode_0x2C.h"
#include "proto/C_Player_SendPhoneCode_0x1054.h"
#include "proto/C_WonderActivity_Buy_0x943.h"
#include "proto/C_WonderActivity_Checkibuy_0x952.h"
#include "proto/C_WonderActivity_CleanNewAct_0x947.h"
#include "proto/C_WonderActivity_CodeInfo_0x93A.h"
#include "proto/C_WonderActivity_CodeUse_0x93B.h"
#include "proto/C_WonderActivity_FestivalGet_0x949.h"
#include "proto/C_WonderActivity_GetAward_0x942.h"
#include "proto/C_WonderActivity_GetHero_0x945.h"
#include "proto/C_WonderActivity_GetQuestionnaireReward_0x1072.h"
#include "proto/C_WonderActivity_Order_0x954.h"
#include "proto/C_WonderActivity_SingleInfo_0x953.h"
#include "proto/C_WonderActivity_TurntableStart_0x950.h"
#include "proto/Codec.h"
#include "proto/S_ActPoll_Info_0x96D.h"
#include "proto/S_ActPoll_Vote_0x96E.h"
#include "proto/S_FineTreasure_Info_0xA50.h"
#include "proto/S_FineTreasure_Refine_0xA51.h"
#include "proto/S_FineTreasure_Take_0xA52.h"
#include "proto/S_Player_AuthenticatePubAccount_0x1057.h"
#include "proto/S_Player_BindPhoneNumber_0x1055.h"
#include "proto/S_Player_GiftCode_0x2C.h"
#include "proto/S_Player_SendPhoneCode_0x1054.h"
#include "proto/S_WonderActivity_BuyRes_0x943.h"
#include "proto/S_WonderActivity_CheckibuyRes_0x952.h"
#include "proto/S_WonderActivity_CodeInfo_0x93A.h"
#include "proto/S_WonderActivity_CodeUse_0x93B.h"
#include "proto/S_WonderActivity_FestivalGetRes_0x949.h"
#include "proto/S_WonderActivity_GetAwardRes_0x942.h"
#include "proto/S_WonderActivity_GetHeroRes_0x945.h"
#include "proto/S_WonderActivity_GetQuestionnaireReward_0x1072.h"
#include "proto/S_WonderActivity_InfoRes_0x940.h"
#include "proto/S_WonderActivity_NewInfo_0x941.h"
#include "proto/S_WonderActivity_OrderItems_0x955.h"
#include "proto/S_WonderActivity_OrderRes_0x954.h"
#include "proto/S_WonderActivity_SingleInfoRes_0x953.h"
#include "proto/S_WonderActivity_TurntableInfoRes_0x951.h"
#include "proto/S_WonderActivity_TurntableRes_0x950.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// The serial takes the low 8 bits and the value the bits above, so Progress(1, 12) is 1 | 12 << 8
// = 3073. Lookups compare the low byte, and readers shift by 8 to get the value.
constexpr std::uint32_t Progress(std::uint32_t serial, std::uint32_t value) { return serial | (value << 8); }
// Server cell codes.
constexpr std::uint32_t kNotReached = 0, kClaimed = 1, kClaimable = 2;
// What each demo cell grants, by cell key (activity id × 100 + serial), as the rows' goods say.
const std::map<std::uint32_t, std::vector<std::uint64_t>> kCellRewards{
    {64501, {ItemWord(2, 5000), ItemWord(501, 2)}},
    {64502, {ItemWord(2, 10000)}},
    {64503, {ItemWord(4, 20)}},
    {1801, {ItemWord(2, 2000)}},
    {1802, {ItemWord(501, 3)}},
    {68005, {ItemWord(601, 2), ItemWord(501, 3)}},
    {69001, {ItemWord(601, 1)}},
    {69002, {ItemWord(4, 10)}},
    {67001, {ItemWord(2, 3000)}},
    {71002, {ItemWord(4, 10)}},
    {72001, {ItemWord(2, 6000), ItemWord(4, 30)}},
    {82001, {ItemWord(2, 3000), ItemWord(501, 1)}},
    {82002, {ItemWord(4, 10)}},
    {87001, {ItemWord(2, 3000)}}};
const std::vector<std::uint64_t> kGiftCodeRewards{ItemWord(2, 8888), ItemWord(502, 2)};
const std::vector<std::uint64_t> kPollRewards{ItemWord(4, 5)};
// Valid vote indexes run from 0 to 2. The number 3 itself serves as the index of an unreadable
// vote, which is then refused.
constexpr std::uint32_t kPollHeroes = 3, kVoteWeight = 1;
// The refine box's goods, in box order, and the cool-down before the next box.
const std::vector<std::uint64_t> kRefineGoods{ItemWord(501, 20), ItemWord(2, 30000), ItemWord(4, 15),
                                              ItemWord(502, 8),  ItemWord(601, 3),   ItemWord(1, 80)};
constexpr std::uint32_t kRefineCooldown = 120;
// The turntable's goods by slot, as the content's "turntable" rows name them.
const std::vector<std::uint64_t> kWheel{
    ItemWord(501, 5), ItemWord(2, 5000), ItemWord(4, 10),    ItemWord(502, 3), ItemWord(601, 2),
    ItemWord(1, 50),  ItemWord(501, 10), ItemWord(2, 20000), ItemWord(4, 30),  ItemWord(502, 10)};
// The group buy's buyer thresholds (30 %, 70 %, 100 % of the bar), four per good, and
// the discount each reached threshold gives.
const std::vector<std::uint32_t> kGroupStages{10, 30, 60, 0, 5, 20, 40, 0};
// The index is the number of thresholds reached, from 0 to 3, so this table needs one entry more
// than the thresholds of a good.
constexpr std::uint32_t kGroupDiscounts[] = {100, 90, 80, 75};
// The festival's exchanges: the goods of one, and how many one player may make.
const std::map<std::uint32_t, std::pair<std::vector<std::uint64_t>, std::uint32_t>> kFestivalRows{
    {79001, {{ItemWord(502, 1)}, 5}}, {79002, {{ItemWord(601, 1), ItemWord(4, 5)}, 3}}};
const std::map<std::uint32_t, std::uint64_t> kGroupGoods{{76001, ItemWord(501, 10)},
                                                         {76002, ItemWord(502, 5)}};
// This limits what one player buys of one good over all requests, not the quantity of a single
// request.
constexpr std::uint32_t kGroupLimit = 5;
// The ordered purchase's packs, by row number: the product idx, its slots and its pool
// rows ("order_buy" of the demo content, the band of a server open for 20 days).
struct OrderPack {
    std::uint32_t product, slots, firstRow, lastRow;
};
// The first pack takes two different rows out of 1 to 8, the second a single row out of 9 to 11.
constexpr OrderPack kOrderPacks[] = {{10, 2, 1, 8}, {11, 1, 9, 11}};
// The factor keeps product entries apart from row numbers in one flat list: the products become
// 10000 and 11000, while the pool rows end at 11.
constexpr std::uint32_t kOrderProductStep = 1000;
constexpr std::uint32_t kOrderNotInPool = 1, kOrderMadeAlready = 2;

// The buyers go above bit 8 and the discount entry below it. For 28 buyers of the first good only
// the threshold 10 is reached, so the word is 28 << 8 | 90 = 7258. The last match wins, so a
// good's three thresholds must ascend; the fourth entry of each group is not read here.
std::uint32_t GroupWord(std::uint32_t buyers, std::size_t good) {
    std::uint32_t reached = 0;
    for (std::size_t k = 0; k < 3; ++k)
        if (buyers >= kGroupStages[4 * good + k]) reached = static_cast<std::uint32_t>(k + 1);
    return buyers << 8 | kGroupDiscounts[reached];
}

// Absent text becomes an empty string, so handlers can compare or measure it without a separate
// test.
std::string TextOf(const std::optional<std::string>& text) { return text.value_or(std::string()); }

} // namespace

// The caller must hold the mutex, since this may create and fill the entry. The seeded flag makes
// the block run once per user, so later calls keep the claims and purchases made since. The order
// of the push_back calls is the order in which List sends the activities.
TimedActivityDesk::State& TimedActivityDesk::Of(const std::string& user) {
    State& state = states_[user];
    if (!state.seeded) {
        state.seeded = true;
        // The level rush: the first cell is reached, the second not yet, the third taken.
        state.activities.push_back({.id = kLevelRush,
                                    .state = 1,
                                    .red = true,
                                    .progress = {Progress(1, 12), Progress(2, 12), Progress(3, 12)},
                                    .cells = {kClaimable, kNotReached, kClaimed}});
        // This activity alone is seeded as new; CleanNew turns that mark off.
        state.activities.push_back({.id = kGiftCodeAct, .state = 1, .isNew = true, .cells = {kNotReached}});
        state.activities.push_back({.id = kSevenDay,
                                    .state = 1,
                                    .day = 2,
                                    .progress = {Progress(1, 2)},
                                    .cells = {kClaimed, kClaimable}});
        // The daily gift ends with its third day, two gifts a day: the first two days' are
        // taken, today's free one waits and its VIP one is not reached yet.
        state.activities.push_back(
            {.id = kLimitGift,
             .state = 1,
             .day = 3,
             .red = true,
             .cells = {kClaimed, kClaimed, kClaimed, kClaimed, kClaimable, kNotReached}});
        // Two treasure boxes, neither bought yet.
        state.activities.push_back({.id = kTreasureBox,
                                    .state = 1,
                                    .progress = {Progress(1, 0), Progress(2, 0)},
                                    .cells = {kClaimable, kNotReached}});
        state.activities.push_back(
            {.id = kInviteAct, .state = 1, .progress = {Progress(1, 0)}, .cells = {kNotReached}});
        // The votes are kept in the state's poll fields, so the activity itself needs no cells.
        state.activities.push_back({.id = kPollAct, .state = 1, .cells = {}});
        // The hero recruit: one task taken, the other reached; the cards open once both are.
        state.activities.push_back({.id = kRecruitAct, .state = 1, .cells = {kClaimed, kClaimable}});
        state.activities.push_back({.id = kBigGift, .state = 1, .cells = {kClaimable}});
        // The bag: the first pack not bought yet, the second bought up to its limit.
        state.activities.push_back({.id = kCashBag,
                                    .state = 1,
                                    .progress = {Progress(1, 0), Progress(2, kBagLimit)},
                                    .cells = {kNotReached, kNotReached}});
        // The two recharge packs: the second is bought.
        state.activities.push_back({.id = kCashRecharge,
                                    .state = 1,
                                    .progress = {Progress(1, 0), Progress(2, 1)},
                                    .cells = {kNotReached, kNotReached}});
        // There are two cells but no progress words here, and Buy finds its packs through progress
        // words.
        state.activities.push_back({.id = kMonthCard, .state = 1, .cells = {kNotReached, kNotReached}});
        state.activities.push_back({.id = kTurntable, .state = 1, .cells = {kNotReached}});
        state.activities.push_back({.id = kRefineBox, .state = 1, .cells = {kNotReached}});
        // The festival: two of five breads traded, none of the second exchange.
        state.activities.push_back({.id = kFestival,
                                    .state = 1,
                                    .progress = {Progress(1, 2), Progress(2, 0)},
                                    .cells = {kNotReached, kNotReached}});
        // The ordered purchase: two packs, neither chosen nor bought yet.
        state.activities.push_back({.id = kOrderBuy,
                                    .state = 1,
                                    .progress = {Progress(1, 0), Progress(2, 0)},
                                    .cells = {kNotReached, kNotReached}});
        // The limit shop: its goods are the store's type-4 shop.
        state.activities.push_back({.id = kLimitShop, .state = 1, .cells = {}});
        // The first fights: the first is won, the second not yet, the third taken.
        state.activities.push_back(
            {.id = kFirstFight, .state = 1, .cells = {kClaimable, kNotReached, kClaimed}});
        // No phone bound yet, no account authenticated; the two contact pages.
        state.activities.push_back({.id = kBindPhone, .state = 1, .cells = {kNotReached}});
        state.activities.push_back({.id = kAuthenticate, .state = 1, .cells = {kNotReached}});
        state.activities.push_back({.id = kContact, .state = 1, .cells = {}});
        state.activities.push_back({.id = kAddCharge, .state = 1, .cells = {}});
        // The group buy: 28 lords bought the bread (the second threshold is near), 40 the wine.
        state.activities.push_back({.id = kGroupBuy,
                                    .state = 1,
                                    .progress = {Progress(1, 0), Progress(2, 1)},
                                    .cells = {kNotReached, kNotReached},
                                    .groupBuy = {GroupWord(28, 0), GroupWord(40, 1)}});
        // The returning player: the first tier's points are reached, the two above not yet.
        state.activities.push_back({.id = kRegress,
                                    .state = 1,
                                    .progress = {Progress(0, kRegressPoints)},
                                    .cells = {kClaimable, kNotReached, kNotReached}});
        // The questionnaire, the VIP gift and the warm-up page: pages without cells.
        for (const std::uint32_t page : {kQuestionnaire, kVipGift, kWarmUp})
            state.activities.push_back({.id = page, .state = 1});
    }
    return state;
}

// The id starts at bit 32, the state takes bits 48 to 51, red is bit 52, new is bit 53 and the day
// takes bits 54 to 61. State 1 with red set on day 3 therefore gives 0x01 | 0x10 | 0xC0 = 0xD1 in
// the top 16 bits. An id wider than 16 bits would run into the state.
PB::S_WonderActivity_Data_0x939 TimedActivityDesk::Record(const Activity& activity, std::uint32_t now) const {
    PB::S_WonderActivity_Data_0x939 record;
    record.activityInfo = (std::uint64_t(activity.id) << 32) | (std::uint64_t(activity.state & 0xF) << 48) |
                          (std::uint64_t(activity.red) << 52) | (std::uint64_t(activity.isNew) << 53) |
                          (std::uint64_t(activity.day & 0xFF) << 54);
    record.totalData = activity.progress;
    // Every demo activity began yesterday and runs for a week.
    record.startTime = now - 86400;
    // Both times are counted from the caller's now, so the window moves along with each call and a
    // demo activity does not run out.
    record.finishTime = now + 6 * 86400;
    // Cell words: the code in bits 0-7, the maximum count 1 in bits 16-31.
    for (const std::uint32_t code : activity.cells) record.award.push_back(code | (1u << 16));
    record.grpBuy = activity.groupBuy;
    return record;
}

Reply TimedActivityDesk::List(const std::string& user, std::uint32_t now) {
    std::lock_guard lock(mutex_);
    PB::S_WonderActivity_InfoRes_0x940 list;
    for (const Activity& activity : Of(user).activities) list.activityInfo.push_back(Record(activity, now));
    list.param1(15000);
    list.param2(3);
    // This end time is also counted from now, so each listing starts the span afresh.
    list.para(now + kVipGiftSeconds);
    return Reply::Of(list);
}

// Claims one cell. The key 64501 means activity 645 and serial 1, which is cells[0]. Result 1
// stands for an unknown or unreached cell, 2 for one already claimed and 0 for a claim that went
// through.
std::vector<Reply> TimedActivityDesk::GetAward(const std::string& user, const Bytes& body,
                                               std::uint32_t now) {
    std::lock_guard lock(mutex_);
    PB::S_WonderActivity_GetAwardRes_0x942 reply;
    // The record is allocated up front because the success path assigns through this pointer; a
    // refusal goes out with an empty record.
    reply.activityInfo = std::make_unique<PB::S_WonderActivity_Data_0x939>();
    const auto request = PB::DecodeAs<PB::C_WonderActivity_GetAward_0x942>(body);
    // A request that cannot be decoded gets key 0, whose serial 0 is refused below.
    const std::uint32_t key = request ? request->activityId : 0;
    State& state = Of(user);
    const auto activity = std::find_if(state.activities.begin(), state.activities.end(),
                                       [key](const Activity& a) { return a.id == key / 100; });
    const std::uint32_t serial = key % 100;
    // Serial 0 has to be caught here, because serial - 1 would wrap to a huge index.
    if (activity == state.activities.end() || serial == 0 || serial > activity->cells.size()) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    std::uint32_t& cell = activity->cells[serial - 1];
    if (cell != kClaimable) {
        reply.result = cell == kClaimed ? 2 : 1;
        return {Reply::Of(reply)};
    }
    cell = kClaimed;
    // The red mark stays on while another cell still waits to be claimed. It is worked out after
    // the cell changes and before Record packs it into the reply.
    activity->red = std::count(activity->cells.begin(), activity->cells.end(), kClaimable) > 0;
    reply.result = 0;
    *reply.activityInfo = Record(*activity, now);
    // A cell without a row in the table is still claimed, and its reply then lists no goods.
    if (const auto rewards = kCellRewards.find(key); rewards != kCellRewards.end())
        reply.items = rewards->second;
    return {Reply::Of(reply)};
}

// Serves three activities through one message. A non-zero type on the group buy is a quantity and
// goes to GroupBuy, type 0 on the festival goes to Exchange, and type 0 on a treasure box is
// bought here. Other combinations keep the result 1 set in advance.
std::vector<Reply> TimedActivityDesk::FestivalGet(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    PB::S_WonderActivity_FestivalGetRes_0x949 reply;
    const auto request = PB::DecodeAs<PB::C_WonderActivity_FestivalGet_0x949>(body);
    reply.aid = request ? request->sid : 0;
    reply.type = request ? request->type : 0;
    // Every exchange but a treasure box lacks its costs.
    reply.result = 1;
    State& state = Of(user);
    const auto box = std::find_if(state.activities.begin(), state.activities.end(),
                                  [&reply](const Activity& a) { return a.id == reply.aid / 100; });
    // The reply is handed on with aid and type already filled in, and the helper reads its serial
    // and quantity from them. The helper runs under the lock taken here and must not take it
    // again.
    if (request && reply.type != 0 && box != state.activities.end() && box->id == kGroupBuy)
        return GroupBuy(*box, std::move(reply));
    if (request && reply.type == 0 && box != state.activities.end() && box->id == kFestival)
        return Exchange(*box, std::move(reply), request->count());
    if (!request || reply.type != 0 || box == state.activities.end() || box->id != kTreasureBox)
        return {Reply::Of(reply)};
    const std::uint32_t serial = reply.aid % 100;
    // A box is found by the serial in the word's low byte, not by position, so the order of the
    // progress words does not matter.
    const auto word = std::find_if(box->progress.begin(), box->progress.end(),
                                   [serial](std::uint32_t w) { return (w & 0xFF) == serial; });
    if (word == box->progress.end()) return {Reply::Of(reply)};
    // Any value above the serial byte means the box has been bought, as each box sells once.
    if ((*word >> 8) != 0) {
        reply.result = 4; // bought already
        return {Reply::Of(reply)};
    }
    *word = Progress(serial, 1);
    reply.result = 0;
    reply.gettimes = 1;
    if (const auto rewards = kCellRewards.find(reply.aid); rewards != kCellRewards.end())
        reply.items = rewards->second;
    return {Reply::Of(reply)};
}

// The request word holds the activity id from bit 16, the pack serial in bits 8 to 15 and the step
// in the low byte. Step 0 asks whether the pack can be bought and changes nothing; any other step
// records a payment.
std::vector<Reply> TimedActivityDesk::Buy(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    PB::S_WonderActivity_BuyRes_0x943 reply;
    const auto request = PB::DecodeAs<PB::C_WonderActivity_Buy_0x943>(body);
    const std::uint32_t word = request ? request->activityId : 0;
    const std::uint32_t actId = word >> 16, serial = (word >> 8) & 0xFF;
    State& state = Of(user);
    const auto activity = std::find_if(state.activities.begin(), state.activities.end(),
                                       [actId](const Activity& a) { return a.id == actId; });
    // Without an activity there is no progress list to search, so the iterator is only a
    // placeholder. The test below checks the activity first and so does not compare that
    // placeholder.
    const auto pack = activity == state.activities.end()
                          ? std::vector<std::uint32_t>::iterator()
                          : std::find_if(activity->progress.begin(), activity->progress.end(),
                                         [serial](std::uint32_t w) { return (w & 0xFF) == serial; });
    if (activity == state.activities.end() || pack == activity->progress.end()) {
        reply.result = 4; // no such pack on sale
        return {Reply::Of(reply)};
    }
    // The cash bag's packs have their own limit, while a pack of any other activity sells once.
    const std::uint32_t bought = (*pack >> 8) & 0xFF, limit = activity->id == kCashBag ? kBagLimit : 1;
    if ((word & 0xFF) == 0) {
        // The limit is looked at first: 6 means it is reached, 3 that bits are set from bit 16 up,
        // and 0 that the purchase may go ahead.
        reply.result = bought >= limit ? 6 : (*pack >> 16) != 0 ? 3 : 0;
        return {Reply::Of(reply)};
    }
    // The payment under way; the simulated store pays at once.
    *pack = Progress(serial, std::min(bought + 1, limit));
    // The count written above is capped at the limit, so a payment for a full pack leaves it there
    // and still answers 0.
    reply.result = 0;
    PB::S_WonderActivity_CheckibuyRes_0x952 counts;
    // The id goes in the upper half, as CheckBuy reads it, and the counts cover all packs of the
    // activity, not just the one bought.
    counts.uid = actId << 16;
    counts.count = activity->progress;
    return {Reply::Of(reply), Reply::Of(counts)};
}

// Sends no reply. An unreadable request is dropped before the lock is taken, and an unknown id
// changes nothing. The next record of the activity then goes out with its new bit clear.
void TimedActivityDesk::CleanNew(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_WonderActivity_CleanNewAct_0x947>(body);
    if (!request) return;
    std::lock_guard lock(mutex_);
    for (Activity& activity : Of(user).activities)
        if (activity.id == request->aid) activity.isNew = false;
}

// The activity id sits in the upper 16 bits of uid, which is echoed whole. An unknown activity
// gives an empty count list, not an error.
std::vector<Reply> TimedActivityDesk::CheckBuy(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    PB::S_WonderActivity_CheckibuyRes_0x952 reply;
    const auto request = PB::DecodeAs<PB::C_WonderActivity_Checkibuy_0x952>(body);
    reply.uid = request ? request->uid : 0;
    const State& state = Of(user);
    for (const Activity& activity : state.activities)
        if (activity.id == reply.uid >> 16) reply.count = activity.progress;
    return {Reply::Of(reply)};
}

// Buys several of one good at once and moves both counts, the player's own in the progress word
// and the total of buyers in the group word. The caller has checked that the activity is the group
// buy and the quantity is not zero.
std::vector<Reply> TimedActivityDesk::GroupBuy(Activity& activity,
                                               PB::S_WonderActivity_FestivalGetRes_0x949 reply) {
    const std::uint32_t serial = reply.aid % 100, quantity = reply.type;
    const auto word = std::find_if(activity.progress.begin(), activity.progress.end(),
                                   [serial](std::uint32_t w) { return (w & 0xFF) == serial; });
    const auto good = kGroupGoods.find(reply.aid);
    // The keys of kGroupGoods start at serial 1, so once this test passes, serial - 1 is a valid
    // index into groupBuy.
    if (word == activity.progress.end() || good == kGroupGoods.end() || serial > activity.groupBuy.size()) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    const std::uint32_t bought = *word >> 8;
    // The whole request is refused when it goes beyond the limit; no part of it is filled. With
    // one bought and a limit of 5, four more pass and five do not.
    if (bought + quantity > kGroupLimit) {
        reply.result = 2; // beyond the player's limit
        return {Reply::Of(reply)};
    }
    *word = Progress(serial, bought + quantity);
    std::uint32_t& group = activity.groupBuy[serial - 1];
    // The buyers are taken back out of the old word and the discount is worked out again. Two more
    // buyers of the first good turn 28 into 30, which reaches the second threshold and moves the
    // discount entry from 90 to 80. The total lives in this user's state, so it counts this user's
    // purchases on top of the seeded number.
    group = GroupWord((group >> 8) + quantity, serial - 1);
    reply.result = 0;
    // From here on type carries the new progress word in place of the quantity, which was copied
    // out at the top.
    reply.type = *word;
    reply.gettimes = group;
    // Only the count above bit 16 is multiplied, while the item in the low 16 bits stays as it is.
    // Two purchases of a good with count 10 give count 20.
    reply.items = {(good->second & 0xFFFF) | ((good->second >> 16) * quantity) << 16};
    return {Reply::Of(reply)};
}

// Makes count exchanges of one festival row at once, or none if they do not all fit. A count of 0
// is refused like an unknown row, so a success always moves the progress word.
std::vector<Reply> TimedActivityDesk::Exchange(Activity& activity,
                                               PB::S_WonderActivity_FestivalGetRes_0x949 reply,
                                               std::uint32_t count) {
    const std::uint32_t serial = reply.aid % 100;
    const auto row = kFestivalRows.find(reply.aid);
    const auto word = std::find_if(activity.progress.begin(), activity.progress.end(),
                                   [serial](std::uint32_t w) { return (w & 0xFF) == serial; });
    if (row == kFestivalRows.end() || word == activity.progress.end() || count == 0) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    const std::uint32_t made = *word >> 8;
    // The row's second member is its limit. The first exchange starts with two of five made, so a
    // count of 3 passes and 4 is refused with result 2.
    if (made + count > row->second.second) {
        reply.result = 2; // beyond the exchanges left
        return {Reply::Of(reply)};
    }
    *word = Progress(serial, made + count);
    reply.result = 0;
    reply.gettimes = made + count;
    // Each good of the row is scaled in its count part alone. Two exchanges of a row giving 1 and
    // 5 pieces list 2 and 10.
    for (const std::uint64_t good : row->second.first)
        reply.items.push_back((good & 0xFFFF) | ((good >> 16) * count) << 16);
    return {Reply::Of(reply)};
}

// Here uid is the bare activity id, without a serial or a shift. An unknown id answers 1 with the
// empty record allocated above the search.
std::vector<Reply> TimedActivityDesk::SingleInfo(const std::string& user, const Bytes& body,
                                                 std::uint32_t now) {
    std::lock_guard lock(mutex_);
    PB::S_WonderActivity_SingleInfoRes_0x953 reply;
    const auto request = PB::DecodeAs<PB::C_WonderActivity_SingleInfo_0x953>(body);
    reply.uid = request ? request->uid : 0;
    reply.activityInfo = std::make_unique<PB::S_WonderActivity_Data_0x939>();
    State& state = Of(user);
    const auto activity = std::find_if(state.activities.begin(), state.activities.end(),
                                       [&](const Activity& a) { return a.id == reply.uid; });
    reply.result = activity == state.activities.end() ? 1 : 0;
    if (activity != state.activities.end()) *reply.activityInfo = Record(*activity, now);
    // The thresholds go out with the group buy alone, since its group words hold just the buyers
    // and the discount.
    if (activity != state.activities.end() && activity->id == kGroupBuy) reply.buyCount = kGroupStages;
    return {Reply::Of(reply)};
}

// The code is built from the user name each time and stored nowhere, so no lock is needed. CodeUse
// builds it the same way to recognise a user's own code, so the two must change together.
std::vector<Reply> TimedActivityDesk::CodeInfo(const std::string& user, const Bytes& body) {
    PB::S_WonderActivity_CodeInfo_0x93A reply;
    const auto request = PB::DecodeAs<PB::C_WonderActivity_CodeInfo_0x93A>(body);
    reply.type = request ? request->type : 0;
    reply.code = "INV-" + user;
    reply.progress = 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> TimedActivityDesk::CodeUse(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    PB::S_WonderActivity_CodeUse_0x93B reply;
    const auto request = PB::DecodeAs<PB::C_WonderActivity_CodeUse_0x93B>(body);
    const std::string code = request ? TextOf(request->code) : std::string();
    reply.type = request ? request->type : 0;
    State& state = Of(user);
    // One's own code is refused (2), a second use of any code too (3), an unknown one is 1.
    if (code == "INV-" + user) {
        // The own code is tested first and is not recorded, so trying it does not use up the
        // single invitation.
        reply.result = 2;
    } else if (std::find(state.usedCodes.begin(), state.usedCodes.end(), "invite") != state.usedCodes.end()) {
        reply.result = 3;
    } else if (code.rfind("INV-", 0) != 0) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        reply.result = 1;
    } else {
        // A fixed marker is stored, not the code itself, which is how one accepted code blocks all
        // later ones. The list is shared with GiftCode, which stores the gift code there.
        state.usedCodes.push_back("invite");
        reply.result = 0;
        reply.items = {ItemWord(2, 1000)};
    }
    return {Reply::Of(reply)};
}

// Result 2 means used: the constant used code gets it at once, the good code from its second try
// on. Any other text, also the empty one of an unreadable request, gets 1.
std::vector<Reply> TimedActivityDesk::GiftCode(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    PB::S_Player_GiftCode_0x2C reply;
    const auto request = PB::DecodeAs<PB::C_Player_GiftCode_0x2C>(body);
    const std::string code = request ? TextOf(request->code) : std::string();
    reply.code = code;
    State& state = Of(user);
    const bool used =
        std::find(state.usedCodes.begin(), state.usedCodes.end(), code) != state.usedCodes.end();
    if (code == kUsedGiftCode || (code == kGoodGiftCode && used)) {
        reply.result = 2;
    } else if (code != kGoodGiftCode) {
        reply.result = 1;
    } else {
        state.usedCodes.push_back(code);
        reply.result = 0;
        reply.items = kGiftCodeRewards;
    }
    return {Reply::Of(reply)};
}

std::vector<Reply> TimedActivityDesk::PollInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_ActPoll_Info_0x96D reply;
    reply.count = state.poll;
    // The vote is set only once there is one, because index 0 is a real choice and could not stand
    // for no vote.
    if (state.voted) reply.voted(state.vote);
    return {Reply::Of(reply)};
}

// Each user votes once. A second vote, an index of 3 or more and an unreadable request all answer
// 1 and leave the tally alone.
std::vector<Reply> TimedActivityDesk::PollVote(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_ActPoll_Vote_0x96E reply;
    const auto request = PB::DecodeAs<PB::C_ActPoll_Vote_0x96E>(body);
    reply.index = request ? request->index : kPollHeroes;
    reply.count = kVoteWeight;
    if (state.voted || reply.index >= kPollHeroes) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    state.voted = true;
    state.vote = reply.index;
    // The range test above must come first, as the index comes from the request and is used on the
    // tally here.
    state.poll[reply.index] += kVoteWeight;
    reply.result = 0;
    reply.items = kPollRewards;
    return {Reply::Of(reply)};
}

// Needs no lock, as no user state is read. Hero id 0 counts as no choice and is also what an
// unreadable request falls back to.
std::vector<Reply> TimedActivityDesk::GetHero(const Bytes& body) {
    PB::S_WonderActivity_GetHeroRes_0x945 reply;
    const auto request = PB::DecodeAs<PB::C_WonderActivity_GetHero_0x945>(body);
    reply.hid = request ? request->hid : 0;
    reply.result = reply.hid == 0 ? 1 : 0;
    return {Reply::Of(reply)};
}

// Checks the form of the number and nothing else. No code is made or stored here; BindPhone
// compares with the fixed kPhoneCode.
std::vector<Reply> TimedActivityDesk::SendPhoneCode(const Bytes& body) {
    PB::S_Player_SendPhoneCode_0x1054 reply;
    const auto request = PB::DecodeAs<PB::C_Player_SendPhoneCode_0x1054>(body);
    const std::string phone = request ? TextOf(request->phoneNumber) : std::string();
    // Eleven digits make a number; anything else is refused as malformed (1).
    const bool digits = phone.size() == 11 && std::all_of(phone.begin(), phone.end(), ::isdigit);
    reply.result = digits ? 0 : 1;
    return {Reply::Of(reply)};
}

// The answer to the request comes first, and only a success adds the activity's new record after
// it. A wrong code and an unreadable request both give 2. The phone number is echoed, not kept.
std::vector<Reply> TimedActivityDesk::BindPhone(const std::string& user, const Bytes& body,
                                                std::uint32_t now) {
    std::lock_guard lock(mutex_);
    PB::S_Player_BindPhoneNumber_0x1055 reply;
    const auto request = PB::DecodeAs<PB::C_Player_BindPhoneNumber_0x1055>(body);
    reply.phoneNumber = request ? TextOf(request->phoneNumber) : std::string();
    reply.result = request && TextOf(request->phoneCode) == kPhoneCode ? 0 : 2;
    std::vector<Reply> replies{Reply::Of(reply)};
    State& state = Of(user);
    const auto binding = std::find_if(state.activities.begin(), state.activities.end(),
                                      [](const Activity& a) { return a.id == kBindPhone; });
    if (reply.result != 0 || binding == state.activities.end()) return replies;
    // Assigning the same number of cells marks them all as claimed without changing how many there
    // are.
    binding->cells.assign(binding->cells.size(), kClaimed);
    PB::S_WonderActivity_NewInfo_0x941 update;
    update.activityInfo = std::make_unique<PB::S_WonderActivity_Data_0x939>(Record(*binding, now));
    replies.push_back(Reply::Of(update));
    return replies;
}

// Result 0 needs a readable request with a non-empty token. No activity is changed, so unlike
// BindPhone this sends no update.
std::vector<Reply> TimedActivityDesk::Authenticate(const Bytes& body) {
    PB::S_Player_AuthenticatePubAccount_0x1057 reply;
    const auto request = PB::DecodeAs<PB::C_Player_AuthenticatePubAccount_0x1057>(body);
    reply.result = request && !TextOf(request->accessToken).empty() ? 0 : 1;
    return {Reply::Of(reply)};
}

// The body is ignored and nothing is recorded, so repeated calls get the same answer.
std::vector<Reply> TimedActivityDesk::Questionnaire(const Bytes&) {
    PB::S_WonderActivity_GetQuestionnaireReward_0x1072 reply;
    reply.result = 0;
    return {Reply::Of(reply)};
}

// Only single turns and runs of ten are allowed; other numbers, also the 0 of an unreadable
// request, get 2. The slots come round in order, not at random, so a run of ten lands once on each
// of the ten slots.
std::vector<Reply> TimedActivityDesk::TurntableStart(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    PB::S_WonderActivity_TurntableRes_0x950 reply;
    const auto request = PB::DecodeAs<PB::C_WonderActivity_TurntableStart_0x950>(body);
    const std::uint32_t times = request ? request->trunTimes : 0;
    if (times != 1 && times != 10) {
        reply.result = 2;
        return {Reply::Of(reply)};
    }
    State& state = Of(user);
    std::uint32_t slot = 1;
    for (std::uint32_t n = 0; n < times; ++n) {
        // Slots count from 1, hence the + 1 here and the - 1 in the lookup. A run of ten that
        // starts at 7 turns begins on slot 8, ends on slot 16 % 10 + 1 = 7 and leaves 17 turns.
        slot = state.turns % kWheel.size() + 1;
        ++state.turns;
        reply.items.push_back(kWheel[slot - 1]);
    }
    reply.result = 0;
    // The total of turns takes the low 16 bits, the gold turns bits 16 to 23 and the last slot the
    // bits from 24. The masks keep a large count from spilling into its neighbour.
    reply.count = (state.turns & 0xFFFF) | (state.goldTurns & 0xFF) << 16 | slot << 24;
    return {Reply::Of(reply)};
}

Reply TimedActivityDesk::TurntableInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_WonderActivity_TurntableInfoRes_0x951 info;
    // No slot is packed here, so the gold turns may use all the bits from 16 up, unlike in the
    // reply to a turn.
    info.count = (state.turns & 0xFFFF) | state.goldTurns << 16;
    return Reply::Of(info);
}

// Takes the state directly and does not lock, so that Refine can call it while holding the mutex.
Reply TimedActivityDesk::RefineState(const State& state) const {
    PB::S_FineTreasure_Info_0xA50 info;
    info.count = state.refines;
    info.items = kRefineGoods;
    info.activated = state.activated;
    info.boxes = state.boxes;
    info.cooldown = 0;
    return Reply::Of(info);
}

std::vector<Reply> TimedActivityDesk::RefineInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    return {RefineState(Of(user))};
}

// Bit 0 of activated marks the box as opened, and bit k + 1 marks good k as lit. An opened box
// answers 3, a used-up refine limit 2. A success sends the result first and then the full box
// state.
std::vector<Reply> TimedActivityDesk::Refine(const std::string& user) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_FineTreasure_Refine_0xA51 reply;
    const bool opened = (state.activated & 1) != 0;
    reply.result = opened ? 3 : state.refines >= kRefineLimit ? 2 : 0;
    if (reply.result != 0) return {Reply::Of(reply)};
    ++state.refines;
    // Lights the first good still dark and stops. With the first two lit, activated is 0b0110, so
    // k = 2 adds 2u << 2 = 8 and gives 0b1110. Once all six are lit, a refine still counts but
    // lights nothing.
    for (std::size_t k = 0; k < kRefineGoods.size(); ++k)
        if ((state.activated & (2u << k)) == 0) {
            state.activated |= 2u << k;
            break;
        }
    return {Reply::Of(reply), RefineState(state)};
}

std::vector<Reply> TimedActivityDesk::RefineTake(const std::string& user) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_FineTreasure_Take_0xA52 reply;
    // Besides refusing a second take, this test keeps the decrement below from going under zero.
    if ((state.activated & 1) != 0 || state.boxes == 0) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    // Only lit goods are handed out, in box order; with none lit the take still succeeds, with an
    // empty list.
    for (std::size_t k = 0; k < kRefineGoods.size(); ++k)
        if ((state.activated & (2u << k)) != 0) reply.items.push_back(kRefineGoods[k]);
    // From now on both Refine and another take see the box as opened and refuse.
    state.activated |= 1;
    --state.boxes;
    reply.result = 0;
    reply.boxes(state.boxes);
    reply.cooldown(kRefineCooldown);
    return {Reply::Of(reply)};
}

// Writes one entry and leaves the others alone, growing the list first if it is too short. The
// numbers are the demo constants, not a user's own turns, so no lock is needed. The packing is
// that of TurntableInfo, with the gold turns from bit 16.
void TimedActivityDesk::FillDailyData(std::vector<std::uint64_t>& data) const {
    if (data.size() <= kTurntableEntry) data.resize(kTurntableEntry + 1);
    data[kTurntableEntry] = (std::uint64_t(kDemoGoldTurns) << 16) | kDemoTurns;
}

// Flattens the orders into one list in which a product entry opens each group and its rows follow.
// Product 10 with rows 3 and 7 is sent as 10000, 3, 7.
std::vector<Reply> TimedActivityDesk::OrderItems(const std::string& user) {
    std::lock_guard lock(mutex_);
    PB::S_WonderActivity_OrderItems_0x955 reply;
    reply.result = 0;
    for (const auto& [product, rows] : Of(user).orders) {
        reply.orderIds.push_back(product * kOrderProductStep);
        reply.orderIds.insert(reply.orderIds.end(), rows.begin(), rows.end());
    }
    return {Reply::Of(reply)};
}

// Stores the rows chosen for one pack, once per user and product. The low half of uid must be the
// ordered purchase's id, and the upper half is the pack number counted from 1.
std::vector<Reply> TimedActivityDesk::Order(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    PB::S_WonderActivity_OrderRes_0x954 reply;
    reply.region = 0;
    const auto request = PB::DecodeAs<PB::C_WonderActivity_Order_0x954>(body);
    // A pack number of 0 wraps to the largest unsigned value here, so the one upper bound test
    // below also refuses it.
    const std::uint32_t uid = request ? request->uid : 0, row = (uid >> 16) - 1;
    if (!request || (uid & 0xFFFF) != kOrderBuy || row >= std::size(kOrderPacks)) {
        reply.result = kOrderNotInPool;
        return {Reply::Of(reply)};
    }
    const OrderPack& pack = kOrderPacks[row];
    std::vector<std::uint32_t> rows = request->orderId;
    // Sorting puts equal rows next to each other for the duplicate test. It is done on a copy so
    // that the order the player chose is what gets stored.
    std::vector<std::uint32_t> distinct = rows;
    std::sort(distinct.begin(), distinct.end());
    // The number of rows must match the slots, with no repeats and all within the pack's range.
    // For product 10 the rows 3 and 7 pass, while 3 and 3, or 3 and 9, do not.
    const bool inPool =
        rows.size() == pack.slots && std::adjacent_find(distinct.begin(), distinct.end()) == distinct.end() &&
        std::all_of(rows.begin(), rows.end(),
                    [&pack](std::uint32_t id) { return id >= pack.firstRow && id <= pack.lastRow; });
    State& state = Of(user);
    // An earlier order is looked for before the rows are judged, so a repeat answers 2 even when
    // its rows are wrong.
    if (state.orders.contains(pack.product))
        reply.result = kOrderMadeAlready;
    else if (!inPool)
        reply.result = kOrderNotInPool;
    else {
        state.orders[pack.product] = std::move(rows);
        reply.result = 0;
    }
    return {Reply::Of(reply)};
}

} // namespace Vek::DevServer
