/*
 * Changes seals held in the item book and counts each user's horoscope draws. A request is
 * decoded, then a callback given to the item book checks the seal, edits its packed words and
 * returns the material cost, or returns nothing to refuse. The replies start with the result, and
 * item changes follow when there are any. Refine and RiseStar depend on each other: stars cap the
 * slot levels, and the next star needs both slots raised first. The mutex here guards only the
 * draw counters.
 */
#include "tools/devserver/game/SealDesk.h"

#include "proto/C_Seal_ActiveStripe_0x52A.h"
#include "proto/C_Seal_Horoscope_0x528.h"
#include "proto/C_Seal_Refine_0x521.h"
#include "proto/C_Seal_Risestar_0x520.h"
#include "proto/C_Seal_Wake_0x529.h"
#include "proto/Codec.h"
#include "proto/S_Seal_ActiveStripe_0x52A.h"
#include "proto/S_Seal_Horoscope_0x528.h"
#include "proto/S_Seal_Refine_0x521.h"
#include "proto/S_Seal_ReforceInfo_0x527.h"
#include "proto/S_Seal_Risestar_0x520.h"
#include "proto/S_Seal_Wake_0x529.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>
#include <iterator>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

bool IsSeal(std::uint32_t id) { return id >= 4201 && id <= 4299; }

// Word 0 holds the stars in bits 0 to 6 and the stripes above them, so the mask is needed. A seal
// without words counts as having no stars.
int Stars(const SeparateItem& seal) { return seal.attr.empty() ? 0 : static_cast<int>(seal.attr[0] & 0x7F); }

// Word 1 holds one byte per slot: with 0x0302, slot 0 is at level 2 and slot 1 at level 3.
int SlotLevel(const SeparateItem& seal, int slot) {
    return seal.attr.size() > 1 ? static_cast<int>(seal.attr[1] >> (8 * slot) & 0xFF) : 0;
}

// Must run before a word is written, since a seal may carry fewer than three. Existing words are
// kept.
void Words(SeparateItem& seal) {
    if (seal.attr.size() < 3) seal.attr.resize(3);
}

} // namespace

// Takes the mutex itself, so it must not be called with the lock held. A user without a record
// reads as a fresh Day, giving the word 2, and no record is created.
std::uint32_t SealDesk::HoroscopeWord(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = days_.find(user);
    const Day day = found == days_.end() ? Day{} : found->second;
    return day.bought << 16 | day.usedFree;
}

std::vector<Reply> SealDesk::LoginReplies(const std::string& user) const {
    PB::S_Seal_ReforceInfo_0x527 info;
    succor.FillInfo(user, info);
    // Set after FillInfo so that this desk's counters are the ones sent.
    info.horoscope = HoroscopeWord(user);
    return {Reply::Of(std::move(info))};
}

void SealDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) const {
    // Grows a short list to 21 entries so that index 20 exists; a longer list keeps its size.
    if (data.size() <= kDailyEntry) data.resize(kDailyEntry + 1);
    data[kDailyEntry] = HoroscopeWord(user);
}

std::vector<Reply> SealDesk::Horoscope(const std::string& user, const Bytes& body) {
    PB::S_Seal_Horoscope_0x528 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Seal_Horoscope_0x528>(body);
    if (request) reply.type = request->type;
    std::optional<Reply> change;
    {
        // The lock spans the purchase, so two requests cannot both spend the same remaining draw.
        std::lock_guard lock(mutex_);
        Day& day = days_[user];
        const std::uint32_t count = request ? request->type : 0;
        // A request is wholly free or wholly bought. With two of three free draws used, asking for
        // one is free, but asking for two is refused, because buying opens only once the free
        // draws are gone.
        const bool free = count >= 1 && day.usedFree + count <= kFreeDraws;
        const bool bought =
            !free && count >= 1 && day.usedFree >= kFreeDraws && day.bought + count <= kBuyableDraws;
        if (free || bought) {
            std::int64_t gold = 0;
            // Each bought draw is priced by how many came before it, starting at 10, and the last
            // price holds beyond the table. A free request skips the loop and costs 0.
            for (std::uint32_t k = 0; bought && k < count; ++k)
                gold += kDrawPrices[std::min<std::size_t>(day.bought + k, std::size(kDrawPrices) - 1)];
            change = items_.Purchase(user, ItemBook::kGold, gold, kDrawPrize, count);
        }
        // The counters move only when the purchase went through. The result word is then 1 | 3 <<
        // 4 = 49, with one prize entry for each draw.
        if (change) {
            (free ? day.usedFree : day.bought) += count;
            reply.result = kSuccess | kDrawGrade << 4;
            reply.items.assign(count, std::uint64_t{kDrawPrize} | std::uint64_t{1} << 16);
        }
        // Sent on refusal too, so the client sees the current counters. It is packed here because
        // HoroscopeWord would lock the mutex again.
        reply.horoscope = day.bought << 16 | day.usedFree;
    }
    std::vector<Reply> replies;
    replies.push_back(Reply::Of(std::move(reply)));
    if (change) replies.push_back(std::move(*change));
    return replies;
}

std::vector<Reply> SealDesk::RiseStar(const std::string& user, std::uint32_t lordLevel, const Bytes& body) {
    PB::S_Seal_Risestar_0x520 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Seal_Risestar_0x520>(body);
    if (!request) return {Reply::Of(std::move(reply))};
    reply.uid = request->uid;
    auto change = items_.ReworkItem(
        user, request->uid,
        [lordLevel](SeparateItem& seal) -> std::optional<std::map<std::uint32_t, std::int64_t>> {
            // A seal with two stars aims for the third: the lord needs level 35, both slots need
            // level 3, and the cost is 6 copper seals.
            const int next = Stars(seal) + 1;
            if (!IsSeal(seal.id) || next > kTopStars || lordLevel < static_cast<std::uint32_t>(20 + 5 * next))
                return std::nullopt;
            for (int slot = 0; slot < kOpenSlots; ++slot)
                if (SlotLevel(seal, slot) < next) return std::nullopt;
            Words(seal);
            // Only the star bits are replaced; the stripes in the higher bits survive.
            seal.attr[0] = (seal.attr[0] & ~0x7Fu) | static_cast<std::uint32_t>(next);
            return std::map<std::uint32_t, std::int64_t>{{kCopperSeal, -2 * next}};
        });
    std::vector<Reply> replies;
    if (change) reply.result = kSuccess;
    replies.push_back(Reply::Of(std::move(reply)));
    if (change) replies.push_back(std::move(*change));
    return replies;
}

std::vector<Reply> SealDesk::Wake(const std::string& user, const Bytes& body) {
    PB::S_Seal_Wake_0x529 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Seal_Wake_0x529>(body);
    if (!request) return {Reply::Of(std::move(reply))};
    reply.uid = request->uid;
    auto change = items_.ReworkItem(
        user, request->uid, [](SeparateItem& seal) -> std::optional<std::map<std::uint32_t, std::int64_t>> {
            // Checked before any edit, so a refused seal keeps its id and words.
            if (seal.id != kWakeFrom || Stars(seal) != kTopStars) return std::nullopt;
            Words(seal);
            seal.id = kWakeInto;
            // The stars restart at one, while the stripe bits and the slot levels in word 1 carry
            // over to the new id.
            seal.attr[0] = (seal.attr[0] & ~0x7Fu) | 1u;
            return std::map<std::uint32_t, std::int64_t>{{kCopperSeal, -kWakeCopper},
                                                         {kStripeStone, -kWakeStones}};
        });
    std::vector<Reply> replies;
    if (change) reply.result = kSuccess;
    replies.push_back(Reply::Of(std::move(reply)));
    if (change) replies.push_back(std::move(*change));
    return replies;
}

std::vector<Reply> SealDesk::ActiveStripe(const std::string& user, const Bytes& body) {
    PB::S_Seal_ActiveStripe_0x52A reply;
    reply.result = kStripeRefused;
    const auto request = PB::DecodeAs<PB::C_Seal_ActiveStripe_0x52A>(body);
    if (!request) return {Reply::Of(std::move(reply))};
    reply.uid = request->uid;
    reply.stripe = request->stripe;
    const int stripe = static_cast<int>(request->stripe);
    const Book book = items_.Of(user);
    const auto target = book.separate.find(request->uid);
    const auto spent = book.separate.find(request->sealUsed);
    // The order matters: both seals must be found before their ids are read. The two must differ,
    // since the spent one is consumed.
    const bool known = target != book.separate.end() && spent != book.separate.end() &&
                       request->uid != request->sealUsed && IsSeal(target->second.id) &&
                       IsSeal(spent->second.id) && stripe >= 1 && stripe <= kStepStripes + 1;
    if (!known) return {Reply::Of(std::move(reply))};
    // The stripe must still be open to a step before anything is spent.
    const std::uint32_t word = target->second.attr.empty() ? 0u : target->second.attr[0];
    const std::uint32_t level = word >> 13 & 0x3F;
    // Stripes 1 to 6 are single bits, so each can be set once; stripe 7 is a counter. With word
    // 0x85, stripe 1 (bit 7) is already set, while stripe 2 (bit 8) is open.
    const bool open = stripe <= kStepStripes ? (word >> (6 + stripe) & 1u) == 0u : level < kTopStripeLevel;
    if (!open) return {Reply::Of(std::move(reply))};
    // Payment comes before the stripe, so a failed payment leaves the target seal unchanged.
    auto paid = items_.Apply(user, {request->sealUsed}, {{kStripeStone, -1}});
    if (!paid) return {Reply::Of(std::move(reply))};
    auto change = items_.ReworkItem(
        user, request->uid,
        [stripe](SeparateItem& seal) -> std::optional<std::map<std::uint32_t, std::int64_t>> {
            Words(seal);
            if (stripe <= kStepStripes)
                seal.attr[0] |= 1u << (6 + stripe);
            else
                seal.attr[0] += 1u << 13;
            // The cost is already settled, so the rework asks for no material.
            return std::map<std::uint32_t, std::int64_t>{};
        });
    reply.result = kStripeDone;
    std::vector<Reply> replies;
    replies.push_back(Reply::Of(std::move(reply)));
    replies.push_back(std::move(*paid));
    if (change) replies.push_back(std::move(*change));
    return replies;
}

std::vector<Reply> SealDesk::Refine(const std::string& user, const Bytes& body) {
    PB::S_Seal_Refine_0x521 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Seal_Refine_0x521>(body);
    if (!request) return {Reply::Of(std::move(reply))};
    reply.uid = request->uid;
    reply.pos = request->pos;
    const int slot = static_cast<int>(request->pos);
    const bool automatic = request->type() == 1;
    auto change = items_.ReworkItem(
        user, request->uid,
        [slot, automatic](SeparateItem& seal) -> std::optional<std::map<std::uint32_t, std::int64_t>> {
            // A position too large for int turns negative in the cast, hence the lower bound.
            if (!IsSeal(seal.id) || slot < 0 || slot >= kOpenSlots) return std::nullopt;
            const int top = 2 * Stars(seal);
            int level = SlotLevel(seal, slot);
            // A step costs as much silk as the level it leaves, so the step from level 0 adds
            // nothing. With two stars the top is 4, and an automatic refine from level 1 costs 1 +
            // 2 + 3 = 6.
            std::int64_t silk = 0;
            // One step, or every step up to the top level of the seal's stars.
            do silk += level++;
            while (automatic && level < top);
            // The loop body runs at least once, so a slot already at the top ends one above it and
            // is refused here, as is any slot of a seal without stars.
            if (level > top) return std::nullopt;
            Words(seal);
            const int shift = 8 * slot;
            // Clears just this slot's byte: raising slot 1 to 4 turns 0x0302 into 0x0402.
            seal.attr[1] = (seal.attr[1] & ~(0xFFu << shift)) | static_cast<std::uint32_t>(level) << shift;
            return std::map<std::uint32_t, std::int64_t>{{kSilk, -silk}};
        });
    std::vector<Reply> replies;
    if (change) reply.result = kSuccess;
    replies.push_back(Reply::Of(std::move(reply)));
    if (change) replies.push_back(std::move(*change));
    return replies;
}

} // namespace Vek::DevServer
