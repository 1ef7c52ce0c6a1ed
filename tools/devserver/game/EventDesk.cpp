/*
 * Answers the VIP gift, VIP plus box and worship requests of the demo from a small state per user,
 * and supplies the day's counters that go with them. WorshipDraw and WorshipGemChange change the
 * worship words and the chosen gem, which WorshipInfo and DailyData then report. Methods that
 * touch the state hold mutex_ throughout. A malformed or refused request is still answered, with a
 * non-zero result and the state unchanged.
 */
#include "tools/devserver/game/EventDesk.h"

#include "proto/C_Player_TakeVipGift_0x2A.h"
#include "proto/C_SuperVip_Award_0x1040.h"
#include "proto/C_Worship_GemChange_0x902.h"
#include "proto/C_Worship_Request_0x901.h"
#include "proto/Codec.h"

#include <algorithm>
#include "proto/S_Player_TakeVipGift_0x2A.h"
#include "proto/S_SuperVip_Award_0x1040.h"
#include "proto/S_SuperVip_Info_0x1039.h"
#include "proto/S_Worship_Aword_0x901.h"
#include "proto/S_Worship_ChangeRes_0x902.h"
#include "proto/S_Worship_InfoRes_0x900.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// What one draw of each worship type gives: silver, an equipment piece, a gem, soul.
constexpr std::array<std::uint64_t, 4> kDrawGain{ItemWord(2, 5000), ItemWord(2001, 1), ItemWord(501, 2),
                                                 ItemWord(3, 50)};
// The demo's stone group: the heroes the selection offers.
constexpr std::array<std::uint32_t, 3> kGroupHeroes{101, 102, 105};

} // namespace

// Builds a full-length list in which entries other than the gem and the worship words stay 0. The
// worship words go out packed, just as WorshipDraw stores them.
std::vector<std::uint64_t> EventDesk::DailyData(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    std::vector<std::uint64_t> data(kDailyEntries, 0);
    data[kGemEntry] = state.gem;
    for (std::size_t type = 0; type < kWorshipEntries.size(); ++type)
        data[kWorshipEntries[type]] = state.worship[type];
    return data;
}

// Reads and writes no user state, so it takes no lock.
std::vector<Reply> EventDesk::TakeVipGift(const Bytes& body) {
    PB::S_Player_TakeVipGift_0x2A reply;
    const auto request = PB::DecodeAs<PB::C_Player_TakeVipGift_0x2A>(body);
    reply.result = request ? 0 : 1;
    reply.vip = request ? request->vip : 0;
    return {Reply::Of(reply)};
}

std::vector<Reply> EventDesk::VipPlusAward(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_SuperVip_Award_0x1040 reply;
    const auto request = PB::DecodeAs<PB::C_SuperVip_Award_0x1040>(body);
    // The order matters: the request must exist before its index is read, and the index must be at
    // most 3 before it is used as a shift. A claimed box is refused without the info message.
    if (!request || request->index > 3 || (state.plusAward & (1u << request->index)) != 0) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    reply.index = request->index;
    // The amount grows with the box: index 0 gives 100, index 3 gives 400.
    reply.items = {ItemWord(1, 100 * (request->index + 1))};
    state.plusAward |= 1u << request->index;
    // 15 is all four box bits set. With boxes 0 to 2 claimed the mask is 7; claiming box 3 makes
    // it 15, which drops to 0 and raises the count.
    if (state.plusAward == 15) {
        // All boxes claimed: the next cycle starts where the last box opened.
        state.plusAward = 0;
        ++state.plusCount;
    }
    // Filled after the possible rollover, so the claim of the last box reports an empty mask and
    // the new count.
    PB::S_SuperVip_Info_0x1039 info;
    info.region = state.plusRegion;
    info.award = state.plusAward;
    info.count = state.plusCount;
    return {Reply::Of(reply), Reply::Of(info)};
}

std::vector<Reply> EventDesk::WorshipInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_Worship_InfoRes_0x900 reply;
    reply.worshipNum.assign(state.worship.begin(), state.worship.end());
    reply.gemId = state.gem;
    return {Reply::Of(reply)};
}

std::vector<Reply> EventDesk::WorshipDraw(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Worship_Aword_0x901 reply;
    const auto request = PB::DecodeAs<PB::C_Worship_Request_0x901>(body);
    if (!request || request->worshipType > 3) {
        reply.result = 3;
        return {Reply::Of(reply)};
    }
    const std::uint32_t type = request->worshipType;
    // A reference into the state, so the additions below are what WorshipInfo and DailyData later
    // send. The high 16 bits count free draws, the low 16 bits paid ones: 0x00010003 is one free
    // and three paid.
    std::uint32_t& word = state.worship[type];
    const bool free = (word >> 16) < kFreeDraws;
    // Free draws first; the demo's paid draws are always allowed and cost nothing here.
    const std::uint32_t draws = request->worshipCount == 10 ? 10 : 1;
    if (free)
        word += 1u << 16;
    else
        word += draws;
    reply.result = 0;
    reply.worshipType = type;
    reply.worshipCount = word;
    // Splits the item word into its id in the low 16 bits and the amount above, to multiply only
    // the amount: ten paid draws of type 2 turn 2 of item 501 into 20.
    const std::uint64_t gain = kDrawGain[type];
    reply.items = {
        ItemWord(static_cast<std::uint32_t>(gain & 0xFFFFu), static_cast<std::uint32_t>(gain >> 16) * draws)};
    reply.crit = type == 0 ? std::vector<std::uint32_t>{1, 2} : std::vector<std::uint32_t>{};
    return {Reply::Of(reply)};
}

std::vector<Reply> EventDesk::WorshipGemChange(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Worship_ChangeRes_0x902 reply;
    const auto request = PB::DecodeAs<PB::C_Worship_GemChange_0x902>(body);
    const bool known =
        request && std::find(kGroupHeroes.begin(), kGroupHeroes.end(), request->gemId) != kGroupHeroes.end();
    reply.result = known ? 0 : 1;
    reply.gemId = known ? request->gemId : 0;
    // The stored word carries the group above the hero id, and WorshipInfo and DailyData send it
    // that way, while this reply holds the bare id. An unknown hero leaves the earlier choice in
    // place.
    if (known) state.gem = (kStoneGroup << 16) | request->gemId;
    return {Reply::Of(reply)};
}

} // namespace Vek::DevServer
