/*
 * Runs the shops on a fixed table of goods. Each request is decoded under the one mutex and
 * reaches its shop through Of, which creates it on first use and deals cells if the type rotates.
 * The private helpers take no lock themselves, as the mutex is not recursive, so their callers
 * must hold it. Buying goes through Pay to the item book, and a shop's bought cells or counts
 * change only after the payment went through. Replies put the shop's own answer first and the item
 * changes behind it.
 */
#include "tools/devserver/game/StoreDesk.h"

#include "proto/C_Store_AutoBuy_0x174.h"
#include "proto/C_Store_Buy_0x171.h"
#include "proto/C_Store_ChangeBuyState_0x175.h"
#include "proto/C_Store_Fresh_0x172.h"
#include "proto/C_Store_Req_0x170.h"
#include "proto/Codec.h"
#include "proto/S_Store_AutoBuyRes_0x174.h"
#include "proto/S_Store_BuyRes_0x171.h"
#include "proto/S_Store_ChangeBuyStateRes_0x175.h"
#include "proto/S_Store_FreshUpdate_0x172.h"
#include "proto/S_Store_List_0x170.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// The demo shop table's rows (content/config/store.json): what a lot gives and costs.
struct Good {
    // Type and id together are the key, since ids start again at 1 in each type. Ids must fit in 8
    // bits, because fixed shops' lists pack the bought count above them.
    std::uint32_t type, id, item, perLot;
    int slot; // currency slot: the currency item id less one
    std::int64_t price;
};
// Row {1, 3, 503, 3, 1, 1000} gives three of item 503 for 1000 from slot 1. The order within a
// type is the order in which Deal lays the rows out.
constexpr Good kGoods[] = {
    {1, 1, 501, 1, 1, 800},  {1, 2, 502, 2, 1, 900},   {1, 3, 503, 3, 1, 1000},  {1, 4, 504, 1, 1, 1100},
    {1, 5, 505, 2, 1, 1200}, {1, 6, 506, 3, 1, 1300},  {1, 7, 507, 1, 1, 1400},  {1, 8, 508, 2, 1, 1500},
    {1, 9, 601, 3, 1, 1600}, {1, 10, 602, 1, 1, 1700}, {1, 11, 651, 2, 1, 1800}, {1, 12, 701, 3, 1, 1900},
    {2, 1, 501, 1, 1, 500},  {2, 2, 502, 1, 1, 500},   {2, 3, 503, 1, 1, 500},   {2, 4, 601, 1, 1, 500},
    {3, 1, 504, 1, 4, 50},   {3, 2, 505, 1, 4, 50},    {3, 3, 506, 1, 4, 50},    {4, 1, 507, 1, 0, 10},
    {4, 2, 508, 1, 0, 10},   {4, 3, 601, 1, 0, 10},    {4, 4, 602, 1, 0, 10},    {4, 5, 651, 1, 0, 10},
    {5, 1, 651, 1, 1, 300},  {5, 2, 701, 1, 1, 300},   {5, 3, 601, 1, 1, 300},   {5, 4, 602, 1, 1, 300},
    {5, 5, 505, 1, 1, 300},  {5, 6, 506, 1, 1, 300},   {6, 1, 801, 1, 1, 200},   {6, 2, 851, 1, 1, 200},
};
constexpr std::int64_t kGoldRefreshPrices[] = {10, 20, 50};
constexpr int kGoldSlot = 0;

// Returns null for a pair that is not in the table, which Pay turns into a refusal.
const Good* Find(std::uint32_t type, std::uint32_t id) {
    for (const Good& good : kGoods)
        if (good.type == type && good.id == id) return &good;
    return nullptr;
}

// Types 1, 4 and 5 sell from dealt cells, one purchase per cell; the others sell the table's rows
// directly and count the lots.
bool Rotating(std::uint32_t type) { return type == 1 || type == 4 || type == 5; }

} // namespace

// Fills the cells with row ids, at most kCells of them. Type 1 has 12 rows for 10 cells: the first
// deal shows 1 to 10, the second 2 to 11, the fourth 4 to 12 and then 1. A type without rows skips
// the loop, so the remainder is never taken by zero. The list version is left to the caller.
void StoreDesk::Deal(Shop& shop, std::uint32_t type) {
    std::vector<std::uint32_t> rows;
    for (const Good& good : kGoods)
        if (good.type == type) rows.push_back(good.id);
    shop.cells.clear();
    // The bought entries are cell positions, so they mean nothing once the cells hold other rows.
    shop.bought.clear();
    // Each deal starts one row further on, so a refresh shows a different first good.
    for (std::size_t k = 0; k < rows.size() && k < kCells; ++k)
        shop.cells.push_back(rows[(k + shop.deal) % rows.size()]);
    ++shop.deal;
}

StoreDesk::Shop& StoreDesk::Of(const std::string& user, std::uint32_t type) {
    // The flag is true just when the shop is created here, so later calls keep the cells as dealt.
    // The returned reference stays valid when other shops or users are added to the maps.
    auto [it, fresh] = states_[user].shops.try_emplace(type);
    if (fresh && Rotating(type)) Deal(it->second, type);
    return it->second;
}

std::uint32_t StoreDesk::PaidRefreshes(const std::string& user) {
    std::lock_guard lock(mutex_);
    // Reads the shop of type 1, creating and dealing it if the user has not opened it yet.
    return Of(user, 1).paid;
}

std::vector<Reply> StoreDesk::List(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Store_Req_0x170>(body);
    if (!request) return {};
    return {ListOf(user, request->type)};
}

std::vector<Reply> StoreDesk::Lists(const std::string& user) {
    std::lock_guard lock(mutex_);
    std::vector<Reply> lists;
    // Takes the lock once for all six and uses ListOf, because calling List here would lock the
    // mutex a second time.
    for (std::uint32_t type = 1; type <= 6; ++type) lists.push_back(ListOf(user, type));
    return lists;
}

Reply StoreDesk::ListOf(const std::string& user, std::uint32_t type) {
    Shop& shop = Of(user, type);
    PB::S_Store_List_0x170 list;
    list.type = type;
    if (Rotating(type)) {
        // Position in the list is the cell number that Buy and AutoBuy expect back, and buyNum
        // holds the positions already sold.
        list.lists = shop.cells;
        list.buyNum = shop.bought;
        list.freshNum(shop.free);
        list.nextFreshTime(kRefreshSeconds);
        list.buyFreshNum(shop.paid);
        list.ver(shop.ver);
    } else {
        // A fixed shop packs the row into the low 8 bits and the lots bought above them: row 2
        // bought five times is 2 + 5 * 256 = 1282.
        for (const auto& [row, count] : shop.had) list.buyNum.push_back(row | (count << 8));
    }
    list.autoBuyState(shop.autoState);
    return Reply::Of(list);
}

bool StoreDesk::Pay(const std::string& user, std::uint32_t type, std::uint32_t row, std::uint32_t lots,
                    std::vector<Reply>& changes, std::uint64_t& gained) {
    // An unknown row or zero lots is refused before the item book is asked. The two output
    // parameters are written only on success, so a caller may pass the same list for several
    // purchases.
    const Good* good = Find(type, row);
    if (!good || lots == 0) return false;
    // Widened before the multiplication, so the count is not cut to 32 bits.
    const std::int64_t count = static_cast<std::int64_t>(good->perLot) * lots;
    auto change = items_.Purchase(user, good->slot, good->price * lots, good->item, count);
    if (!change) return false;
    changes.push_back(std::move(*change));
    gained = StackWord(good->item, count);
    return true;
}

std::vector<Reply> StoreDesk::Buy(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Store_Buy_0x171>(body);
    if (!request) return {};
    Shop& shop = Of(user, request->type);
    // The word holds the cell in its low 8 bits and the row above: 770 is cell 2, row 3, which
    // matches the first deal of type 1.
    const std::uint32_t cell = request->id & 0xFFu, row = request->id >> 8;
    PB::S_Store_BuyRes_0x171 reply;
    reply.type = request->type;
    reply.id = request->id;
    const bool rotating = Rotating(request->type);
    // A rotating cell must still hold the row the client saw and must not be sold yet. This turns
    // away a purchase made from an older deal. Fixed shops leave the check of the row to Pay.
    const bool offered =
        !rotating || (cell < shop.cells.size() && shop.cells[cell] == row &&
                      std::find(shop.bought.begin(), shop.bought.end(), cell) == shop.bought.end());
    std::vector<Reply> changes;
    std::uint64_t gained = 0;
    // A rotating cell sells a single lot, whatever number was asked for.
    const std::uint32_t lots = rotating ? 1 : request->num;
    // Pay is not reached when the good is not offered, so nothing is charged. The refusal carries
    // no items and names 0, or the unchanged count in a fixed shop.
    if (!offered || !Pay(user, request->type, row, lots, changes, gained)) {
        reply.num(rotating ? 0 : shop.had[row]);
        return {Reply::Of(reply)};
    }
    if (rotating) {
        shop.bought.push_back(cell);
        reply.num(lots);
    } else {
        // Fixed shops answer with the running total: three lots after an earlier two give 5.
        reply.num(shop.had[row] += lots);
    }
    reply.items.push_back(gained);
    std::vector<Reply> out{Reply::Of(reply)};
    for (Reply& change : changes) out.push_back(std::move(change));
    return out;
}

std::vector<Reply> StoreDesk::Refresh(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Store_Fresh_0x172>(body);
    if (!request || !Rotating(request->type)) return {};
    Shop& shop = Of(user, request->type);
    PB::S_Store_FreshUpdate_0x172 reply;
    reply.type = request->type;
    // The current version and free count are filled in first, so a refusal also tells the client
    // where the shop stands.
    reply.ver = shop.ver;
    reply.freshNum = shop.free;
    std::vector<Reply> out;
    // Sends the reply as filled so far with the given code and without cells. It is called before
    // the deal, so the shop keeps its goods.
    const auto refuse = [&](std::uint32_t ret) {
        reply.ret(ret);
        return std::vector<Reply>{Reply::Of(reply)};
    };
    // A client that names an outdated version is refused before anything is spent. Type 4 is
    // exempt from this check.
    if (request->type != 4 && request->ver != shop.ver) return refuse(6);
    switch (request->useGold()) {
        case 0:
            // The count starts at 1 and drops with each use, so a second free refresh is refused
            // with 2.
            if (shop.free == 0) return refuse(2);
            --shop.free;
            break;
        case 1:
            return refuse(1); // the demo holds no refresh token
        default: {
            // The limit is tested before the purchase, so a refresh over the limit costs no gold.
            if (shop.paid >= kPaidRefreshes) return refuse(3);
            // The price is picked by the refreshes already paid: the first costs 10. The clamp
            // keeps the index on the last price if the limit is raised beyond the table.
            const std::int64_t price = kGoldRefreshPrices[std::min<std::size_t>(shop.paid, 2)];
            // Item 0 with count 0: gold is taken and no good is bought. If the book refuses, the
            // shop is left unchanged.
            auto change = items_.Purchase(user, kGoldSlot, price, 0, 0);
            if (!change) return refuse(1);
            out.push_back(std::move(*change));
            ++shop.paid;
        }
    }
    // Reached only once the refresh is granted. The version moves with the deal, from 1 to 2 the
    // first time, so requests naming the old list can be told apart.
    Deal(shop, request->type);
    reply.ver = ++shop.ver;
    reply.freshNum = shop.free;
    reply.lists = shop.cells;
    // Goes in front of the gold change that the paid branch may have put there already.
    out.insert(out.begin(), Reply::Of(reply));
    return out;
}

std::vector<Reply> StoreDesk::AutoBuy(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Store_AutoBuy_0x174>(body);
    if (!request) return {};
    Shop& shop = Of(user, request->type);
    PB::S_Store_AutoBuyRes_0x174 reply;
    reply.type = request->type;
    std::vector<Reply> changes;
    // The words are packed as in Buy. A fixed shop has no cells, so each word is passed over
    // there.
    for (const std::uint32_t word : request->lists) {
        const std::uint32_t cell = word & 0xFFu;
        std::uint64_t gained = 0;
        if (cell >= shop.cells.size() || shop.cells[cell] != (word >> 8)) continue;
        // Also catches a cell named twice in one request, since a purchase below adds it to the
        // bought cells at once.
        if (std::find(shop.bought.begin(), shop.bought.end(), cell) != shop.bought.end()) continue;
        // The first payment that fails ends the run, while a stale or sold cell is merely skipped.
        // What was bought before the failure stays bought and is still reported.
        if (!Pay(user, request->type, word >> 8, 1, changes, gained)) {
            reply.result = 1;
            break;
        }
        shop.bought.push_back(cell);
        // The two lists grow together, so entry n of the items belongs to entry n of the ids.
        reply.id.push_back(word);
        reply.items.push_back(gained);
    }
    std::vector<Reply> out{Reply::Of(reply)};
    for (Reply& change : changes) out.push_back(std::move(change));
    return out;
}

std::vector<Reply> StoreDesk::ChangeBuyState(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Store_ChangeBuyState_0x175>(body);
    if (!request) return {};
    PB::S_Store_ChangeBuyStateRes_0x175 reply;
    reply.type = request->type;
    // The word is stored as sent and comes back in the shop's list. AutoBuy does not consult it.
    Of(user, request->type).autoState = request->state;
    return {Reply::Of(reply)};
}

} // namespace Vek::DevServer
