/*
 * Keeps each user's trade steps and essence count and turns them into the travelling merchant's
 * replies. BuyEssence and DailyTrade check the request against the Day record, have the ItemBook
 * apply the item change, and update the record only if that succeeded. Both hold mutex_
 * throughout, so two requests cannot pass the same check; Word locks for itself and must be called
 * without the lock, as Info and FillDailyData do.
 */
#include "tools/devserver/game/MerchantDesk.h"

#include "proto/C_Item_BuyEssence_0x51.h"
#include "proto/C_Item_DailyTrade_0x54.h"
#include "proto/Codec.h"
#include "proto/S_Item_BuyEssence_0x51.h"
#include "proto/S_Item_CartierInfo_0x53.h"
#include "proto/S_Item_Craft_0x52.h"
#include "proto/S_Item_DailyTrade_0x54.h"
#include "tools/devserver/game/ItemBook.h"

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// The demo trade: bread, wine and sword shards; the reward of the last step.
struct Step {
    // Counts are positive in the tables; DailyTrade negates a step's count to take the goods.
    std::uint32_t item = 0;
    std::int64_t count = 0;
};
constexpr Step kSteps[3] = {{501, 2}, {502, 1}, {1001, 5}};
constexpr Step kTradeReward = {601, 3};
// Rubies, sapphires and emeralds are on offer: families 1 to 3.
constexpr std::uint64_t kOffers = 0b1110ull << 32;

} // namespace

std::uint64_t MerchantDesk::Word(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = days_.find(user);
    const Day day = found == days_.end() ? Day{} : found->second;
    // Steps fill bits 0-7, essence made bits 8-15, the quest starts at bit 16 and the offers sit
    // in bits 33-35: steps 3 with 2 made give 0xE00010203.
    return kOffers | std::uint64_t{kQuest} << 16 | static_cast<std::uint64_t>(day.made & 0xFF) << 8 |
           static_cast<std::uint64_t>(day.steps & 0xFF);
}

std::vector<Reply> MerchantDesk::Info(const std::string& user) const {
    PB::S_Item_CartierInfo_0x53 reply;
    reply.info = Word(user);
    return {Reply::Of(reply)};
}

void MerchantDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) const {
    // Only ever grows the list, so entries already filled in stay.
    if (data.size() <= kDailyEntry) data.resize(kDailyEntry + 1);
    data[kDailyEntry] = Word(user);
}

std::vector<Reply> MerchantDesk::BuyEssence(const std::string& user, const Bytes& body) {
    PB::S_Item_BuyEssence_0x51 reply;
    const auto request = PB::DecodeAs<PB::C_Item_BuyEssence_0x51>(body);
    std::lock_guard lock(mutex_);
    Day& day = days_[user];
    reply.essbuyed = static_cast<std::uint32_t>(day.made);
    // The sum is taken in 64 bits, so a huge count cannot wrap below the allowance. With 3 made, 2
    // more are accepted and 3 refused.
    if (!request || request->count == 0 || request->gemIds.empty() ||
        day.made + static_cast<std::int64_t>(request->count) > kAllowance) {
        reply.result = 2;
        return {Reply::Of(reply)};
    }
    // The demo takes the client's count on trust of the jewels' experience.
    const auto change = items_.Apply(user, request->gemIds, {{kRubyEssence, request->count}});
    if (!change) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    day.made += static_cast<int>(request->count);
    reply.result = 0;
    reply.essbuyed = static_cast<std::uint32_t>(day.made);
    reply.essence(StackWord(kRubyEssence, request->count));
    return {Reply::Of(reply), *change};
}

std::vector<Reply> MerchantDesk::Craft(const std::string&, const Bytes&) {
    PB::S_Item_Craft_0x52 reply;
    reply.result = 3;
    return {Reply::Of(reply)};
}

std::vector<Reply> MerchantDesk::DailyTrade(const std::string& user, const Bytes& body) {
    PB::S_Item_DailyTrade_0x54 reply;
    const auto request = PB::DecodeAs<PB::C_Item_DailyTrade_0x54>(body);
    std::lock_guard lock(mutex_);
    Day& day = days_[user];
    if (!request || request->stepid < 1 || request->stepid > 3) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    const int bit = 1 << (request->stepid - 1);
    if (day.steps & bit) {
        reply.result = 2;
        return {Reply::Of(reply)};
    }
    const Step& step = kSteps[request->stepid - 1];
    std::map<std::uint32_t, std::int64_t> stacks{{step.item, -step.count}};
    // Steps may come in any order: with bits 1 and 4 set, step 2 adds bit 2 and completes the 7.
    // The reward then joins the same Apply as the goods, so one change message covers both.
    const bool last = (day.steps | bit) == 7;
    if (last) stacks[kTradeReward.item] += kTradeReward.count;
    const auto change = items_.Apply(user, {}, stacks);
    if (!change) {
        reply.result = 3;
        return {Reply::Of(reply)};
    }
    day.steps |= bit;
    reply.result = 0;
    reply.stepmask(static_cast<std::uint32_t>(day.steps));
    if (last) reply.rewards.push_back(StackWord(kTradeReward.item, kTradeReward.count));
    return {Reply::Of(reply), *change};
}

} // namespace Vek::DevServer
