/*
 * Turns each tempering request into one rework of an item's attribute words through ItemBook, and
 * packs the outcome as a list of replies. A public method takes the mutex, decodes its body and
 * hands ReworkItem a callback that checks the piece, edits its words and returns the stack
 * changes, or nullopt to refuse. The words carry the state between calls: Open fills the current
 * group, Temper needs that group and writes a pending one beside it, and Confirm needs the pending
 * one and clears it. The per-user counters limit openings and tempers and also steer the next
 * draw.
 */
#include "tools/devserver/game/TemperDesk.h"

#include "proto/C_Item_Empower_0x50.h"
#include "proto/C_Item_RefConfirm_0x3F.h"
#include "proto/C_Item_Refine_0x3E.h"
#include "proto/Codec.h"
#include "proto/S_Item_Change_0x31.h"
#include "proto/S_Item_Empower_0x50.h"
#include "proto/S_Item_RefConfirm_0x3F.h"
#include "proto/S_Item_Refine_0x3E.h"
#include "tools/devserver/game/ItemBook.h"

#include <optional>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;
using Stacks = std::map<std::uint32_t, std::int64_t>;

// The demo's tempered pieces (content equipment rows of grade 6 and more): the refine
// places of one group and the refine ids of their rows.
struct TemperedPiece {
    int places = 0;
    std::uint32_t ids = 0;
};
// The iron sword has three places, and its draws give the ids 1 to 4.
const std::map<std::uint32_t, TemperedPiece> kTempered = {{ItemBook::kIronSword, {3, 4}}};
constexpr std::uint32_t kIdMask = 0xFFFFu;

// Words 1 and 2 hold the current group, 3 and 4 the pending one.
std::uint64_t Group(const SeparateItem& item, std::size_t first) {
    // Too few words read as 0, the same as an empty group, so callers test for 0 alone to learn
    // that a group is absent.
    if (item.attr.size() < first + 2) return 0;
    return static_cast<std::uint64_t>(item.attr[first]) | static_cast<std::uint64_t>(item.attr[first + 1])
                                                              << 32;
}
void SetGroup(SeparateItem& item, std::size_t first, std::uint64_t key) {
    if (item.attr.size() < first + 2) item.attr.resize(first + 2, 0);
    item.attr[first] = static_cast<std::uint32_t>(key);
    item.attr[first + 1] = static_cast<std::uint32_t>(key >> 32);
}
// Each place takes 16 bits of the key, place 0 lowest, and id 0 means an empty place.
std::uint32_t IdAt(std::uint64_t key, int place) {
    return static_cast<std::uint32_t>(key >> (16 * place)) & kIdMask;
}

// A new draw: locked rows keep their ids (the mask counts shown rows, empty places take no
// bit); the others take the next refine id in turn after the draw's number.
std::uint64_t Draw(const TemperedPiece& piece, std::uint64_t current, std::uint32_t mask, int draw) {
    std::uint64_t pending = 0;
    int shown = 0;
    for (int place = 0; place < piece.places; ++place) {
        const std::uint32_t id = IdAt(current, place);
        const bool locked = id != 0 && (mask >> shown & 1u);
        if (id != 0) ++shown;
        const std::uint32_t next =
            locked ? id : static_cast<std::uint32_t>((draw + place) % static_cast<int>(piece.ids)) + 1;
        pending |= static_cast<std::uint64_t>(next) << (16 * place);
    }
    return pending;
}

// Each step clears the lowest set bit, so mask 0b101 gives 2 after two rounds.
int Locks(std::uint32_t mask) {
    int count = 0;
    for (; mask; mask &= mask - 1) ++count;
    return count;
}

template <class Reply_>
std::vector<Reply> Answer(std::optional<Reply> change, Reply_ reply) {
    std::vector<Reply> replies;
    reply.result = change ? TemperDesk::kSuccess : TemperDesk::kRefused;
    if (change) replies.push_back(std::move(*change));
    replies.push_back(Reply::Of(reply));
    return replies;
}

} // namespace

// The demo's used counts apply only when the user is first seen. The caller must already hold the
// mutex, which is not recursive.
TemperDesk::Counters& TemperDesk::Of(const std::string& user) {
    return counters_.try_emplace(user, Counters{ItemBook::kDemoTempersUsed, ItemBook::kDemoOpeningsUsed})
        .first->second;
}

// Call this after raising a counter, so that the message shows the new value. Three tempers and
// two openings give 3 | 2 << 8 = 515. A body that does not decode goes out unchanged.
Reply TemperDesk::WithCounters(const std::string& user, const Reply& change) {
    auto message = PB::DecodeAs<PB::S_Item_Change_0x31>(change.body);
    if (!message) return change;
    const Counters& counters = Of(user);
    message->reftime(static_cast<std::uint32_t>(counters.tempers) |
                     static_cast<std::uint32_t>(counters.openings) << 8);
    return Reply::Of(*message);
}

std::vector<Reply> TemperDesk::Open(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Item_Empower_0x50>(body);
    std::optional<Reply> change;
    if (request && Of(user).openings < kMostOpenings)
        change = items_.ReworkItem(user, request->uid, [](SeparateItem& item) -> std::optional<Stacks> {
            const auto piece = kTempered.find(item.id);
            // A piece with a current group is refused, so opening cannot reset refined rows.
            if (piece == kTempered.end() || Group(item, 1) != 0) return std::nullopt;
            if (item.attr.empty()) item.attr.push_back(0);
            // An opened piece starts with the first refine row in its first place.
            SetGroup(item, 1, 1);
            return Stacks{{kOpeningItem, -kOpeningCount}};
        });
    if (change) {
        ++Of(user).openings;
        change = WithCounters(user, *change);
    }
    return Answer(std::move(change), PB::S_Item_Empower_0x50{});
}

std::vector<Reply> TemperDesk::Temper(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Item_Refine_0x3E>(body);
    std::optional<Reply> change;
    Counters& counters = Of(user);
    if (request && counters.tempers < kMostTempers) {
        const std::uint32_t mask = request->lockmask();
        const int locks = Locks(mask);
        // Four or more locks cost the same as three: mask 0b101 costs 40, and 0b1111 costs 80.
        const std::int64_t gold = locks < 4 ? kLockGold[locks] : kLockGold[3];
        const Book book = items_.Of(user);
        const auto held = book.currencies.find(ItemBook::kGold);
        // The gold is checked before the rework because it is paid only afterwards, when the item
        // has already changed.
        if (held != book.currencies.end() && held->second >= gold)
            change = items_.ReworkItem(
                user, request->uniqueId,
                [mask, draw = counters.tempers](SeparateItem& item) -> std::optional<Stacks> {
                    const auto piece = kTempered.find(item.id);
                    const std::uint64_t current = Group(item, 1);
                    if (piece == kTempered.end() || current == 0) return std::nullopt;
                    // The current group stays as it is until Confirm; tempering again overwrites
                    // the earlier pending group.
                    SetGroup(item, 3, Draw(piece->second, current, mask, draw));
                    return Stacks{{kTemperItem, -kTemperCount}};
                });
        if (change) {
            ++counters.tempers;
            std::vector<Reply> replies{WithCounters(user, *change)};
            if (auto paid = items_.Purchase(user, ItemBook::kGold, gold, 0, 0))
                replies.push_back(std::move(*paid));
            PB::S_Item_Refine_0x3E reply;
            reply.result = kSuccess;
            replies.push_back(Reply::Of(reply));
            return replies;
        }
    }
    return Answer(std::move(change), PB::S_Item_Refine_0x3E{});
}

std::vector<Reply> TemperDesk::Confirm(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Item_RefConfirm_0x3F>(body);
    std::optional<Reply> change;
    if (request)
        change = items_.ReworkItem(
            user, request->itemid,
            [replace = request->indexSpecified()](SeparateItem& item) -> std::optional<Stacks> {
                const std::uint64_t pending = Group(item, 3);
                if (!kTempered.count(item.id) || pending == 0) return std::nullopt;
                if (replace) SetGroup(item, 1, pending);
                // Cutting back to three words drops the pending group in words 3 and 4, whether it
                // was taken or discarded.
                item.attr.resize(3);
                // An empty map means success at no cost, unlike nullopt, which refuses.
                return Stacks{};
            });
    if (change) change = WithCounters(user, *change);
    return Answer(std::move(change), PB::S_Item_RefConfirm_0x3F{});
}

} // namespace Vek::DevServer
