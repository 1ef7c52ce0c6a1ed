#include "tools/devserver/game/ItemBook.h"

#include "proto/C_Horse_Soulwake_0x503.h"
#include "proto/C_Item_Assemble_0x39.h"
#include "proto/C_Item_Break_0x3A.h"
#include "proto/C_Item_Collapse_0x55.h"
#include "proto/C_Item_DarkHeroPellet_0x5A.h"
#include "proto/C_Item_Enchant_0x33.h"
#include "proto/C_Item_Equip_0x32.h"
#include "proto/C_Item_Evolve_0x3D.h"
#include "proto/C_Item_Exchange_0x3B.h"
#include "proto/C_Item_JewelDevour_0x35.h"
#include "proto/C_Item_JewelEquip_0x34.h"
#include "proto/C_Item_Sell_0x36.h"
#include "proto/C_Item_Signet_0x2F.h"
#include "proto/C_Player_ChargeByVoucher_0x1056.h"
#include "proto/Codec.h"
#include "proto/S_Horse_Soulwake_0x503.h"
#include "proto/S_Item_Assemble_0x39.h"
#include "proto/S_Item_Break_0x3A.h"
#include "proto/S_Item_Change_0x31.h"
#include "proto/S_Item_Collapse_0x55.h"
#include "proto/S_Item_DarkHeroPellet_0x5A.h"
#include "proto/S_Item_Evolve_0x3D.h"
#include "proto/S_Item_Exchange_0x3B.h"
#include "proto/S_Item_List_0x30.h"
#include "proto/S_Item_Relocate_0x32.h"
#include "proto/S_Item_Signet_0x2F.h"
#include "proto/S_Item_Sync_0x3C.h"
#include "proto/S_Player_ChargeByVoucher_0x1056.h"
#include "proto/S_Player_InfoChange_0x21.h"
#include "tools/devserver/game/BookRequest.h"
#include "tools/devserver/game/RoleBook.h"

#include <algorithm>
#include <ctime>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// What opening one item gives: item id and count, or a currency slot and amount.
struct Gain {
    std::uint32_t item = 0;
    int count = 0;
    int currency = -1;
    std::int64_t amount = 0;
};
// The demo's chests and boxes: a wooden chest gives bread and silver, a bronze one wine and gold.
const std::map<std::uint32_t, Gain> kOpened = {
    {751, {.item = 501, .count = 2, .currency = ItemBook::kSilver, .amount = 100}},
    {752, {.item = 502, .count = 1, .currency = ItemBook::kGold, .amount = 20}},
};
// The demo's choice boxes (content item infos): what each candidate gives for one box,
// by the candidate's item id. The hero choice box names its heroes by their shard items.
constexpr std::uint32_t kHeroChoiceBox = 701, kSupplyChoiceBox = 702;
const std::map<std::uint32_t, std::map<std::uint32_t, int>> kChoiceBoxes = {
    {kHeroChoiceBox, {{18601, 10}, {18603, 10}, {18604, 10}}},
    {kSupplyChoiceBox, {{501, 5}, {502, 2}, {504, 3}}}};
// The demo top-up products by their number: the voucher price and the gold they bring.
// What a product does to the account besides its gold: a first purchase marks its bit,
// the month card adds 30 days, the forever card is owned from then on.
enum class Grant { FirstPurchase, MonthCard, ForeverCard };
struct Product {
    std::int64_t price = 0;
    std::int64_t gold = 0;
    Grant grant = Grant::FirstPurchase;
};
const std::map<std::uint32_t, Product> kVoucherProducts = {
    {1, {30, 300, Grant::MonthCard}},
    {2, {198, 1980, Grant::ForeverCard}},
    {3, {6, 120}},
    {4, {6, 60}},
    {5, {30, 300}},
};
constexpr std::uint32_t kMonthCardSeconds = 30 * 86400, kForeverCardBit = 1u << 30;
// What one piece sells for in silver, by item id (the demo item table's prices).
const std::map<std::uint32_t, std::int64_t> kSellPrices = {
    {501, 10}, {502, 20}, {801, 50}, {ItemBook::kAgate, 80}, {1001, 25}};
// The demo's assembly recipes: shards per piece and the separate piece they make; horse
// shards make the red horse.
constexpr std::uint32_t kHorseShard = ItemBook::kHorseShard;
struct Recipe {
    std::int64_t shards = 0;
    std::uint32_t piece = 0;
};
const std::map<std::uint32_t, Recipe> kRecipes = {
    {1001, {10, ItemBook::kIronSword}}, {1002, {10, 2002}}, {kHorseShard, {30, ItemBook::kRedHare}}};
// The soul shards' branches (content item_assemble, one branch number each, as the client
// acts on the last row of a number): the branch in bits 48 and up of the word picks the soul.
const std::map<std::pair<std::uint32_t, std::uint32_t>, Recipe> kSoulShardBranches = {
    {{ItemBook::kSoulShard, 1}, {3, ItemBook::kFireSoul}},
    {{ItemBook::kSoulShard, 2}, {5, ItemBook::kWindSoul}},
    {{325, 3}, {4, ItemBook::kStormSoul}},
    {{328, 4}, {4, ItemBook::kStormSoul}}};

// The demo's avatar shards (content item_assemble and hero_avatar): the shards one avatar
// takes, the avatar's number and the item that names it.
struct AvatarRecipe {
    std::int64_t shards = 0;
    std::uint32_t avatar = 0, item = 0;
};
const std::map<std::uint32_t, AvatarRecipe> kAvatarShards = {{ItemBook::kAutumnRobeShard, {10, 1, 50101}}};

const Recipe* RecipeOf(std::uint64_t word) {
    const auto id = static_cast<std::uint32_t>(word & 0xFFFFu);
    const auto branch = static_cast<std::uint32_t>(word >> 48);
    if (const auto soul = kSoulShardBranches.find({id, branch}); soul != kSoulShardBranches.end())
        return &soul->second;
    const auto recipe = kRecipes.find(id);
    return recipe == kRecipes.end() || branch != 0 ? nullptr : &recipe->second;
}
// The demo's evolve rows (content item_evolve): the piece an item id becomes and the
// material stack it takes.
struct EvolveRow {
    std::uint32_t target = 0, material = 0;
    std::int64_t count = 0;
};
const std::map<std::uint32_t, EvolveRow> kEvolves = {
    {ItemBook::kIronSword, {ItemBook::kLeatherArmour, 1001, 10}},
    {ItemBook::kDragonBlade, {ItemBook::kIronSword, 1001, 5}}};
// The demo's soul awakening rows (content horse_soul_exchg): the soul an item id awakens
// into and the material stack it takes, from the soul level the row asks.
struct SoulAwakeRow {
    std::uint32_t target = 0, material = 0;
    std::int64_t count = 0;
    std::uint32_t soulLevel = 0;
};
const std::map<std::uint32_t, SoulAwakeRow> kSoulAwakes = {{ItemBook::kWindSoul, {4103, 1101, 2, 2}}};
// The dark-hero pellet: the energy of one unit of each material, the stored energy's
// item, the product and the energy one product takes.
const std::map<std::uint32_t, std::int64_t> kPelletEnergy = {{601, 2}, {502, 1}};
constexpr std::uint32_t kStoredEnergy = 21008, kPellet = 21009;
constexpr std::int64_t kEnergyPerPellet = 10;
// What a separate item gives back, by item id and break branch: 0 break, 1 melt (of
// equipment) or rebirth (of a seal), 2 disruption. A break and a melt take the item; a
// rebirth and a disruption keep it.
constexpr std::uint32_t kBreakBranch = 0, kMeltOrRebirth = 1, kDisruption = 2;
const std::map<std::pair<std::uint32_t, std::uint32_t>, Gain> kBroken = {
    {{801, kBreakBranch}, {.item = 504, .count = 3, .currency = ItemBook::kSilver, .amount = 50}},
    {{ItemBook::kIronSword, kBreakBranch}, {.item = 1001, .count = 5}},
    {{ItemBook::kIronSword, kMeltOrRebirth}, {.currency = ItemBook::kSilver, .amount = 500}},
    {{ItemBook::kIronSword, kDisruption}, {.item = 504, .count = 1}},
    {{ItemBook::kJadeSeal, kMeltOrRebirth}, {.item = 504, .count = 2}},
};
bool Consumed(std::uint32_t id, std::uint32_t branch) {
    return branch == kBreakBranch || (branch == kMeltOrRebirth && id != ItemBook::kJadeSeal);
}

constexpr std::uint64_t CurrencyWord(int slot, std::int64_t count) {
    return static_cast<std::uint64_t>(slot) | (static_cast<std::uint64_t>(count) << 8);
}
constexpr std::uint32_t ReplyCurrencyWord(int slot, std::int64_t amount) {
    return static_cast<std::uint32_t>(slot) | (static_cast<std::uint32_t>(amount) << 8);
}

// One change message for what a request touched.
struct Change {
    PB::S_Item_Change_0x31 message;
    void Stack(const Book& book, std::uint32_t id) {
        const auto found = book.stacks.find(id);
        message.stackable.push_back(StackWord(id, found == book.stacks.end() ? 0 : found->second));
        message.stackstamp.push_back(0);
    }
    void Currency(const Book& book, int slot) {
        message.currency.push_back(CurrencyWord(slot, book.currencies.at(slot)));
    }
};

template <class Reply_>
void Credit(Book& book, const Gain& gain, int times, Reply_& reply, Change& change) {
    if (gain.item) {
        book.stacks[gain.item] += gain.count * times;
        reply.itemstack.push_back(StackWord(gain.item, gain.count * times));
        change.Stack(book, gain.item);
    }
    if (gain.currency >= 0) {
        book.currencies[gain.currency] += gain.amount * times;
        reply.currency.push_back(ReplyCurrencyWord(gain.currency, gain.amount * times));
        change.Currency(book, gain.currency);
    }
}

std::vector<Reply> Answer(Book& book, const PB::Message& reply, Change& change) {
    change.message.ver = ++book.ver;
    return {Reply::Of(reply), Reply::Of(change.message)};
}

} // namespace

Book& ItemBook::Fill(const std::string& user, const Role& role) {
    auto [it, fresh] = books_.try_emplace(user);
    if (fresh) {
        Book& book = it->second;
        book.currencies = {{kGold, static_cast<std::int64_t>(role.gold)},
                           {kSilver, static_cast<std::int64_t>(role.silver)},
                           {kStamina, kDemoStamina},
                           {kIron, kDemoIron},
                           {kVoucher, kDemoVouchers}};
        book.stacks = {{501, 5},           {502, 3},  {506, 6},         {507, 8},
                       {kRecruitOrder, 3}, {601, 2},  {751, 2},         {1001, 25},
                       {1101, 19},         {9101, 3}, {kSoulShard, 12}, {kSupplyChoiceBox, 1},
                       {kHeroChoiceBox, 1}};
        book.separate[book.nextUid++] = {.id = 801};
        // A horse ridden by the first demo hero with two souls (slots 2 and 5: the wind soul
        // at level 2 with 112 experience, the fire soul at level 1 with 50), a pack
        // horse stronger than the ridden one with its souls (four attribute keys: HP and
        // attack twice each), a seal the hero wears and one in the pack.
        const std::uint32_t ridden = book.nextUid++;
        book.separate[ridden] = {.id = kRedHare, .attr = {0x00000201, 0, 1}, .position = kDemoRider};
        book.separate[book.nextUid++] = {.id = kWindSoul, .attr = {0x02000070}, .position = ridden << 4 | 2u};
        book.separate[book.nextUid++] = {.id = kFireSoul, .attr = {0x01000032}, .position = ridden << 4 | 5u};
        book.separate[book.nextUid++] = {.id = kDunMare, .attr = {0x04030403}};
        book.separate[book.nextUid++] = {
            .id = kJadeSeal, .attr = {3u | 0b11u << 7, 0x00020302, 0x0001}, .position = kDemoRider};
        book.separate[book.nextUid++] = {.id = kJadeSeal, .attr = {1, 0x0202, 0}};
        // An iron sword worn in slot 0 at enhance level 3 with two refine attributes; the
        // demo lord's carries the first signet type at level 1.
        const std::uint32_t sword = book.nextUid++;
        const std::uint32_t signet = user == RoleBook::kDemoUser ? kDemoSwordSignet : 0;
        book.separate[sword] = {
            .id = kIronSword, .attr = {3 | signet, 0x00020001, 0}, .position = kDemoRider << 16};
        // A ruby of level 3 and craft level 1 in the sword's second socket (its first stays
        // empty: a host takes one jewel of a type), another in the second socket of the
        // hero's first accessory, a greater one in the pack.
        book.separate[book.nextUid++] = {.id = kRuby, .attr = {0x03000190, 150}, .position = sword << 3 | 1u};
        book.separate[book.nextUid++] = {
            .id = kRuby, .attr = {0x03000190, 0}, .position = (kDemoRider << 2) << 6 | 1u << 3 | 7u};
        book.separate[book.nextUid++] = {.id = kGreatRuby, .attr = {0x05000640}};
        // A bronze helmet of the same set in slot 2: the two pieces give the set's first tier.
        book.separate[book.nextUid++] = {.id = kBronzeHelmet, .attr = {0}, .position = kDemoRider << 16 | 2u};
        // Leather armour in the pack for the hero's empty armour slot: the equipment mark.
        book.separate[book.nextUid++] = {.id = kLeatherArmour, .attr = {0}};
        book.separate[book.nextUid++] = {
            .id = kDragonBlade, .attr = {8u << 24}, .position = kBladeBearer << 16};
        const auto now = static_cast<std::uint32_t>(std::time(nullptr));
        for (std::uint32_t agate = 0; agate < kDemoAgates; ++agate)
            book.separate[book.nextUid++] = {.id = kAgate, .stamp = now};
        // A one-star seal on each other fighting hero, so that the whole formation wears
        // seals (the assisting heroes open); the third hero's is the awakened jade seal,
        // whose stripes show.
        for (const std::uint32_t hero : kSealedFighters)
            book.separate[book.nextUid++] = {.id = hero == kStripeBearer ? kAwakenedJadeSeal : kJadeSeal,
                                             .attr = {1, hero == kStripeBearer ? 0x01u : 0x0101u, 0},
                                             .position = hero};
        // A five-star red horse the second hero rides, with a wind soul at level 2 in slot
        // 2, which the refine and awaken buttons show for; a five-star red horse in the pack
        // to awaken it with (also a lineage target) and a four-star one to refine it with.
        const std::uint32_t strong = book.nextUid++;
        book.separate[strong] = {
            .id = kRedHare, .attr = {kFiveStarHorse[0], kFiveStarHorse[1]}, .position = kStrongRider};
        book.separate[book.nextUid++] = {.id = kWindSoul, .attr = {0x02000070}, .position = strong << 4 | 2u};
        book.separate[book.nextUid++] = {.id = kRedHare, .attr = {kFiveStarHorse[0], kFiveStarHorse[1]}};
        book.separate[book.nextUid++] = {.id = kRedHare, .attr = {kFourStarHorse[0], kFourStarHorse[1]}};
        // The demo lord's first hero, the one the equipment window opens with, wears a sword
        // never tempered in slot 3, whose temper page offers the opening, and a tempered one
        // in slot 4; his slot 0, the one the window shows first, stays empty. They come last, so
        // that the pieces before them keep their unique ids.
        if (user == RoleBook::kDemoUser) {
            book.separate[book.nextUid++] = {
                .id = kIronSword, .attr = {0}, .position = kSwordBearer << 16 | kUntemperedSlot};
            book.separate[book.nextUid++] = {
                .id = kIronSword, .attr = {0, 0x00020001, 0}, .position = kSwordBearer << 16 | kTemperedSlot};
        }
        if (const auto prepare = preparations_.find(user); prepare != preparations_.end())
            prepare->second(book);
    }
    return it->second;
}

void ItemBook::PrepareBook(const std::string& user, std::function<void(Book&)> prepare) {
    std::lock_guard lock(mutex_);
    preparations_[user] = std::move(prepare);
}

Reply ItemBook::FullList(const std::string& user, const Role& role) {
    std::lock_guard lock(mutex_);
    const Book& book = Fill(user, role);
    PB::S_Item_List_0x30 list;
    list.ver = book.ver;
    for (const auto& [id, count] : book.stacks) {
        list.stackable.push_back(StackWord(id, count));
        list.stackstamp.push_back(0);
    }
    for (const auto& [slot, count] : book.currencies) list.currency.push_back(CurrencyWord(slot, count));
    for (const auto& [uid, item] : book.separate) {
        PB::Item& record = list.separate.emplace_back();
        record.id = item.id;
        record.uid = uid;
        if (item.stamp != 0) record.stamp(item.stamp);
        record.attr = item.attr;
        if (item.position != 0) record.position(item.position);
    }
    list.protect = {5};
    list.reftime(static_cast<std::uint32_t>(kDemoTempersUsed | kDemoOpeningsUsed << 8));
    return Reply::Of(list);
}

std::vector<Reply> ItemBook::Sync(const std::string& user) {
    std::lock_guard lock(mutex_);
    PB::S_Item_Sync_0x3C sync;
    const auto found = books_.find(user);
    if (found != books_.end()) {
        for (const auto& [slot, count] : found->second.currencies)
            sync.currency.push_back(CurrencyWord(slot, count & 0x7FFFFF));
        // The demo's fast-sync slots: bread and wine.
        for (const std::uint32_t id : {501u, 502u}) {
            const auto stack = found->second.stacks.find(id);
            sync.items.push_back(
                stack == found->second.stacks.end() ? 0 : static_cast<std::uint32_t>(stack->second));
        }
    }
    return {Reply::Of(sync)};
}

namespace {

// A use of the agate `key`: it goes for the gain.
bool UseAgate(Book& book, std::uint32_t key, PB::S_Item_Exchange_0x3B& reply, Change& change) {
    const auto used = book.separate.find(key);
    if (used == book.separate.end() || used->second.id != ItemBook::kAgate) return false;
    book.separate.erase(used);
    change.message.remove.push_back(key);
    Credit(book, {.item = ItemBook::kAgateGain, .count = 1}, 1, reply, change);
    return true;
}

} // namespace

std::vector<Reply> ItemBook::Exchange(const std::string& user, const Bytes& body) {
    return AnswerFromEntry<PB::C_Item_Exchange_0x3B, PB::S_Item_Exchange_0x3B>(
        mutex_, books_, user, body, [](const auto& request, Book& book, auto& reply) -> std::vector<Reply> {
            Change change;
            for (const std::uint64_t word : request.item) {
                if (UseAgate(book, static_cast<std::uint32_t>(word & 0xFFFFFFFFu), reply, change)) continue;
                const auto id = static_cast<std::uint32_t>(word & 0xFFFFu);
                // No count above the key opens one.
                const auto count = std::max(1, static_cast<int>(word >> 32));
                const auto gain = kOpened.find(id);
                const auto stack = book.stacks.find(id);
                if (gain == kOpened.end() || stack == book.stacks.end() || count <= 0 ||
                    stack->second < count) {
                    reply.result = 2;
                    return {Reply::Of(reply)};
                }
                stack->second -= count;
                change.Stack(book, id);
                Credit(book, gain->second, count, reply, change);
            }
            return Answer(book, reply, change);
        });
}

std::vector<Reply> ItemBook::Sell(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Item_Sell_0x36>(body);
    const auto found = books_.find(user);
    // The change message is the only answer; a refused sale is one with result 1 that
    // changes nothing.
    PB::S_Item_Change_0x31 refused;
    refused.result = 1;
    if (!request || found == books_.end()) return {Reply::Of(refused)};
    Book& book = found->second;
    refused.ver = book.ver;
    Change change;
    const auto separate = book.separate.find(request->item);
    const std::uint32_t id = separate != book.separate.end() ? separate->second.id : request->item;
    const auto price = kSellPrices.find(id);
    if (price == kSellPrices.end()) return {Reply::Of(refused)};
    std::int64_t sold = 1;
    if (separate != book.separate.end()) {
        if (separate->second.position != 0) return {Reply::Of(refused)};
        book.separate.erase(separate);
        change.message.remove.push_back(request->item);
    } else {
        const auto stack = book.stacks.find(id);
        sold = request->count();
        if (stack == book.stacks.end() || sold <= 0 || stack->second < sold) return {Reply::Of(refused)};
        stack->second -= sold;
        change.Stack(book, id);
    }
    book.currencies[kSilver] += price->second * sold;
    change.Currency(book, kSilver);
    change.message.ver = ++book.ver;
    return {Reply::Of(change.message)};
}

std::vector<Reply> ItemBook::JewelDevour(const std::string& user, const Bytes& body) {
    // The demo's jewel experience table (constant 64); word 0 holds the level in bits 24
    // to 31 and the experience below, for souls (type 1) as for jewels.
    static constexpr std::uint32_t kJewelExp[] = {100, 200, 400, 800, 1600};
    // The demo souls' thresholds (content horse_soul_exp, by the soul's colour).
    static const std::map<std::uint32_t, std::vector<std::uint32_t>> kSoulExps = {
        {kWindSoul, {0, 100, 300}}, {kFireSoul, {0, 80, 240}}, {4103, {0, 150, 450}}};
    constexpr std::uint32_t kExpMask = 0xFFFFFF, kFamily = 20, kSoulFeed = 1;
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Item_JewelDevour_0x35>(body);
    const auto found = books_.find(user);
    if (!request || request->type > kSoulFeed || found == books_.end()) return {};
    Book& book = found->second;
    const auto target = book.separate.find(request->target);
    if (target == book.separate.end() || target->second.attr.empty()) return {};
    const auto soulExp = request->type == kSoulFeed ? kSoulExps.find(target->second.id) : kSoulExps.end();
    if (request->type == kSoulFeed && soulExp == kSoulExps.end()) return {};
    std::uint32_t experience = target->second.attr[0] & kExpMask;
    for (const std::uint32_t uid : request->material) {
        const auto food = book.separate.find(uid);
        if (uid == request->target || food == book.separate.end() || food->second.position != 0 ||
            food->second.attr.empty())
            return {};
        experience += food->second.attr[0] & kExpMask;
    }
    Change change;
    for (const std::uint32_t uid : request->material) {
        book.separate.erase(uid);
        change.message.remove.push_back(uid);
    }
    std::uint32_t level = 0;
    SeparateItem& jewel = target->second;
    if (request->type == kSoulFeed) {
        // A soul's level is the number of its colour's thresholds it has reached.
        for (const std::uint32_t threshold : soulExp->second)
            if (threshold <= experience) ++level;
    } else {
        while (level < std::size(kJewelExp) && kJewelExp[level] <= experience) ++level;
        jewel.id = (jewel.id - 1) / kFamily * kFamily + level;
    }
    jewel.attr[0] = level << 24 | (experience & kExpMask);
    PB::Item& record = change.message.separate.emplace_back();
    record.id = jewel.id;
    record.uid = request->target;
    record.attr = jewel.attr;
    if (jewel.position != 0) record.position(jewel.position);
    change.message.ver = ++book.ver;
    return {Reply::Of(change.message)};
}

std::optional<Reply> ItemBook::Apply(const std::string& user, const std::vector<std::uint32_t>& spent,
                                     const std::map<std::uint32_t, std::int64_t>& stacks) {
    std::lock_guard lock(mutex_);
    const auto found = books_.find(user);
    if (found == books_.end()) return std::nullopt;
    Book& book = found->second;
    for (const std::uint32_t uid : spent) {
        const auto item = book.separate.find(uid);
        if (item == book.separate.end() || item->second.position != 0) return std::nullopt;
    }
    for (const auto& [id, delta] : stacks)
        if (book.stacks[id] + delta < 0) return std::nullopt;
    Change change;
    for (const std::uint32_t uid : spent) {
        book.separate.erase(uid);
        change.message.remove.push_back(uid);
    }
    for (const auto& [id, delta] : stacks) {
        book.stacks[id] += delta;
        change.Stack(book, id);
    }
    change.message.ver = ++book.ver;
    return Reply::Of(change.message);
}

std::optional<Reply> ItemBook::ReworkItem(const std::string& user, std::uint32_t uid, const Rework& rework) {
    std::lock_guard lock(mutex_);
    const auto found = books_.find(user);
    if (found == books_.end()) return std::nullopt;
    Book& book = found->second;
    const auto item = book.separate.find(uid);
    if (item == book.separate.end()) return std::nullopt;
    SeparateItem reworked = item->second;
    const auto stacks = rework(reworked);
    if (!stacks) return std::nullopt;
    for (const auto& [id, delta] : *stacks)
        if (book.stacks[id] + delta < 0) return std::nullopt;
    item->second = std::move(reworked);
    Change change;
    for (const auto& [id, delta] : *stacks) {
        book.stacks[id] += delta;
        change.Stack(book, id);
    }
    PB::Item& record = change.message.separate.emplace_back();
    record.id = item->second.id;
    record.uid = uid;
    record.attr = item->second.attr;
    if (item->second.position != 0) record.position(item->second.position);
    change.message.ver = ++book.ver;
    return Reply::Of(change.message);
}

std::vector<Reply> ItemBook::Assemble(const std::string& user, const Bytes& body) {
    return AnswerFromEntry<PB::C_Item_Assemble_0x39, PB::S_Item_Assemble_0x39>(
        mutex_, books_, user, body, [](const auto& request, Book& book, auto& reply) -> std::vector<Reply> {
            Change change;
            for (const std::uint64_t word : request.item) {
                const auto id = static_cast<std::uint32_t>(word & 0xFFFFu);
                // No count above the id makes one piece.
                const std::int64_t times = std::max<std::int64_t>(1, static_cast<std::uint32_t>(word >> 16));
                if (const auto avatar = kAvatarShards.find(id); avatar != kAvatarShards.end()) {
                    const AvatarRecipe& shard = avatar->second;
                    const auto stack = book.stacks.find(id);
                    if (stack == book.stacks.end() || stack->second < shard.shards) {
                        reply.result = 1;
                        return {Reply::Of(reply)};
                    }
                    stack->second -= shard.shards;
                    change.Stack(book, id);
                    // The avatar goes to the pool, not the pack: the reply names it by its item
                    // for the gain's display.
                    reply.itemstack.push_back(StackWord(shard.item, 1));
                    book.avatars |= std::uint64_t{1} << (shard.avatar - 1);
                    PB::S_Player_InfoChange_0x21 pool;
                    pool.avatar(book.avatars);
                    std::vector<Reply> replies = Answer(book, reply, change);
                    replies.push_back(Reply::Of(pool));
                    return replies;
                }
                const Recipe* recipe = RecipeOf(word);
                const auto stack = book.stacks.find(id);
                if (!recipe || stack == book.stacks.end() || stack->second < times * recipe->shards) {
                    reply.result = 1;
                    return {Reply::Of(reply)};
                }
                stack->second -= times * recipe->shards;
                change.Stack(book, id);
                for (std::int64_t i = 0; i < times; ++i) {
                    const std::uint32_t uid = book.nextUid++;
                    book.separate[uid] = {.id = recipe->piece, .attr = {0}};
                    PB::Item& record = change.message.separate.emplace_back();
                    record.id = recipe->piece;
                    record.uid = uid;
                    record.attr = {0};
                    reply.iteminst.push_back(uid);
                }
            }
            return Answer(book, reply, change);
        });
}

std::vector<Reply> ItemBook::DarkHeroPellet(const std::string& user, const Bytes& body) {
    return AnswerFromEntry<PB::C_Item_DarkHeroPellet_0x5A, PB::S_Item_DarkHeroPellet_0x5A>(
        mutex_, books_, user, body, [](const auto& request, Book& book, auto& reply) -> std::vector<Reply> {
            std::int64_t energy = book.stacks[kStoredEnergy];
            for (const std::uint64_t word : request.item) {
                const auto id = static_cast<std::uint32_t>(word & 0xFFFFu);
                const auto count = static_cast<std::int64_t>(static_cast<std::uint32_t>(word >> 16));
                const auto per = kPelletEnergy.find(id);
                if (per == kPelletEnergy.end() || count <= 0 || book.stacks[id] < count) {
                    reply.result = 2;
                    return {Reply::Of(reply)};
                }
                energy += per->second * count;
            }
            Change change;
            for (const std::uint64_t word : request.item) {
                const auto id = static_cast<std::uint32_t>(word & 0xFFFFu);
                book.stacks[id] -= static_cast<std::uint32_t>(word >> 16);
                change.Stack(book, id);
            }
            const std::int64_t pellets = energy / kEnergyPerPellet;
            book.stacks[kStoredEnergy] = energy % kEnergyPerPellet;
            change.Stack(book, kStoredEnergy);
            reply.energyLeft = static_cast<std::uint32_t>(book.stacks[kStoredEnergy]);
            if (pellets > 0) {
                book.stacks[kPellet] += pellets;
                change.Stack(book, kPellet);
                reply.itemstack.push_back(StackWord(kPellet, pellets));
            }
            return Answer(book, reply, change);
        });
}

std::vector<Reply> ItemBook::Collapse(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    PB::S_Item_Collapse_0x55 reply;
    const auto request = PB::DecodeAs<PB::C_Item_Collapse_0x55>(body);
    const auto found = books_.find(user);
    const std::uint32_t id = request ? request->item & 0xFFFFu : 0;
    const int count = request ? static_cast<int>(request->item >> 16) : 0;
    // A choice box gives the candidate its target names; another box what it holds.
    std::optional<Gain> gain;
    if (const auto box = kChoiceBoxes.find(id); box != kChoiceBoxes.end()) {
        if (const auto chosen = box->second.find(request->target); chosen != box->second.end())
            gain = Gain{.item = chosen->first, .count = chosen->second};
    } else if (const auto opened = kOpened.find(id); opened != kOpened.end()) {
        gain = opened->second;
    }
    if (found == books_.end() || !gain || count <= 0 || found->second.stacks[id] < count) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    Book& book = found->second;
    Change change;
    book.stacks[id] -= count;
    change.Stack(book, id);
    PB::S_Item_Exchange_0x3B credited;
    Credit(book, *gain, count, credited, change);
    // Entry kind 0: an item word in bits 4 and up.
    for (const std::uint64_t word : credited.itemstack) reply.item.push_back(word << 4);
    return Answer(book, reply, change);
}

std::vector<Reply> ItemBook::Break(const std::string& user, const Bytes& body) {
    return AnswerFromEntry<PB::C_Item_Break_0x3A, PB::S_Item_Break_0x3A>(
        mutex_, books_, user, body, [](const auto& request, Book& book, auto& reply) -> std::vector<Reply> {
            Change change;
            for (const std::uint64_t word : request.itemlist) {
                const auto key = static_cast<std::uint32_t>((word >> 8) & 0xFFFFFFFFu);
                const auto branch = static_cast<std::uint32_t>(word >> 48);
                const auto held = book.separate.find(key);
                const auto gain =
                    held == book.separate.end() ? kBroken.end() : kBroken.find({held->second.id, branch});
                if (gain == kBroken.end()) {
                    reply.result = 2;
                    return {Reply::Of(reply)};
                }
                if (Consumed(held->second.id, branch)) {
                    book.separate.erase(held);
                    change.message.remove.push_back(key);
                }
                Credit(book, gain->second, 1, reply, change);
            }
            return Answer(book, reply, change);
        });
}

namespace {

constexpr std::uint32_t kEquipEquipment = 0, kEquipHorse = 1, kEquipSoul = 2, kEquipSeal = 3, kNotWorn = 99;

// The demo equipment: its wear slot and its enhance cost multiplier (the content's
// equipment rows); a level's unit cost is 100 silver per level from level 0's 100.
struct DemoPiece {
    std::uint32_t slot = 0;
    float costMulti = 1.f;
};
const std::map<std::uint32_t, DemoPiece> kDemoPieces = {{ItemBook::kIronSword, {0, 1.5f}},
                                                        {ItemBook::kLeatherArmour, {1, 1.2f}},
                                                        {ItemBook::kBronzeHelmet, {2, 1.f}},
                                                        {ItemBook::kDragonBlade, {0, 1.f}}};
constexpr std::uint32_t kTenLevels = 10, kEnhanceMask = 0xFFFFu;
// The demo's signet rows: two types of three levels; three re-signets a day.
constexpr std::uint32_t kSignetTypes = 2, kSignetLevels = 3;
constexpr int kResignetsPerDay = 3;

// The demo's jewels: 20 ids per type from id 1.
bool IsJewel(std::uint32_t id) { return id >= 1 && id <= 200; }

std::int64_t EnhanceCost(const DemoPiece& piece, std::uint32_t level) {
    return static_cast<std::int64_t>(piece.costMulti * static_cast<float>(100 * (level + 1)));
}

// Which kind of wearable an item id of the demo content is.
std::uint32_t WearKind(std::uint32_t id) {
    if (kDemoPieces.count(id)) return kEquipEquipment;
    if (id >= 4001 && id <= 4099) return kEquipHorse;
    if (id >= 4101 && id <= 4199) return kEquipSoul;
    if (id >= 4201 && id <= 4299) return kEquipSeal;
    return kNotWorn;
}

// Puts the item `uid` at `position` and answers the relocation; with `displaces`, an item
// there that `sameKind` names goes back to the pack first.
template <class SameKind>
std::vector<Reply> Relocate(Book& book, std::uint32_t uid, std::uint32_t position, bool displaces,
                            SameKind sameKind, PB::S_Item_Relocate_0x32& reply) {
    if (displaces && position != 0)
        for (auto& [otherUid, other] : book.separate)
            if (otherUid != uid && other.position == position && sameKind(other.id)) {
                other.position = 0;
                reply.target.push_back(otherUid);
                reply.position.push_back(0);
            }
    book.separate.at(uid).position = position;
    reply.target.push_back(uid);
    reply.position.push_back(position);
    reply.ver = ++book.ver;
    return {Reply::Of(reply)};
}

} // namespace

std::vector<Reply> ItemBook::Equip(const std::string& user, const Bytes& body) {
    return AnswerFromEntry<PB::C_Item_Equip_0x32, PB::S_Item_Relocate_0x32>(
        mutex_, books_, user, body, [](const auto& request, Book& book, auto& reply) -> std::vector<Reply> {
            const auto item = book.separate.find(request.target);
            if (item == book.separate.end() || WearKind(item->second.id) != request.type) {
                reply.result = 1;
                return {Reply::Of(reply)};
            }
            std::uint32_t position = request.position();
            // A piece goes into its wear slot of the hero.
            if (request.type == kEquipEquipment && position != 0)
                position = position << 16 | kDemoPieces.at(item->second.id).slot;
            // A hero rides one horse and wears one seal: the one there goes to the pack.
            const std::uint32_t kind = request.type;
            return Relocate(
                book, request.target, position, kind != kEquipSoul,
                [kind](std::uint32_t id) { return WearKind(id) == kind; }, reply);
        });
}

std::vector<Reply> ItemBook::Enchant(const std::string& user, const Bytes& body, std::uint32_t lordLevel) {
    std::lock_guard lock(mutex_);
    const auto request = PB::DecodeAs<PB::C_Item_Enchant_0x33>(body);
    const auto found = books_.find(user);
    if (!request || found == books_.end()) return {};
    Book& book = found->second;
    Change change;
    const auto item = book.separate.find(request->target);
    const auto piece = item == book.separate.end() ? kDemoPieces.end() : kDemoPieces.find(item->second.id);
    if (piece != kDemoPieces.end()) {
        std::vector<std::uint32_t>& attr = item->second.attr;
        if (attr.empty()) attr.push_back(0);
        std::uint32_t level = attr[0] & kEnhanceMask;
        const std::uint32_t steps = request->level() >= kTenLevels ? kTenLevels : 1;
        std::int64_t& silver = book.currencies[kSilver];
        for (std::uint32_t i = 0;
             i < steps && level < lordLevel && silver >= EnhanceCost(piece->second, level); ++i)
            silver -= EnhanceCost(piece->second, level++);
        if (level != (attr[0] & kEnhanceMask)) {
            attr[0] = (attr[0] & ~kEnhanceMask) | level;
            PB::Item& record = change.message.separate.emplace_back();
            record.id = item->second.id;
            record.uid = request->target;
            record.attr = attr;
            if (item->second.position != 0) record.position(item->second.position);
            change.Currency(book, kSilver);
        }
    }
    change.message.ver = ++book.ver;
    return {Reply::Of(change.message)};
}

std::vector<Reply> ItemBook::Evolve(const std::string& user, const Bytes& body) {
    return AnswerFromEntry<PB::C_Item_Evolve_0x3D, PB::S_Item_Evolve_0x3D>(
        mutex_, books_, user, body, [](const auto& request, Book& book, auto& reply) -> std::vector<Reply> {
            reply.result = 1;
            reply.itemuid = request.itemuid;
            const auto item = book.separate.find(request.itemuid);
            const auto row = item == book.separate.end() ? kEvolves.end() : kEvolves.find(item->second.id);
            const auto stack =
                row == kEvolves.end() ? book.stacks.end() : book.stacks.find(row->second.material);
            if (stack == book.stacks.end() || stack->second < row->second.count) return {Reply::Of(reply)};
            stack->second -= row->second.count;
            item->second.id = row->second.target;
            reply.result = 0;
            Change change;
            change.Stack(book, row->second.material);
            PB::Item& record = change.message.separate.emplace_back();
            record.id = item->second.id;
            record.uid = request.itemuid;
            record.attr = item->second.attr;
            if (item->second.position != 0) record.position(item->second.position);
            return Answer(book, reply, change);
        });
}

std::vector<Reply> ItemBook::SoulAwake(const std::string& user, const Bytes& body) {
    constexpr std::uint32_t kAwoken = 1, kRefused = 4;
    std::lock_guard lock(mutex_);
    PB::S_Horse_Soulwake_0x503 reply;
    reply.result = kRefused;
    const auto request = PB::DecodeAs<PB::C_Horse_Soulwake_0x503>(body);
    const auto found = books_.find(user);
    if (!request || found == books_.end()) return {Reply::Of(reply)};
    Book& book = found->second;
    reply.uid = request->uid;
    const auto soul = book.separate.find(request->uid);
    const auto row = soul == book.separate.end() ? kSoulAwakes.end() : kSoulAwakes.find(soul->second.id);
    const auto stack = row == kSoulAwakes.end() ? book.stacks.end() : book.stacks.find(row->second.material);
    const std::uint32_t level =
        soul == book.separate.end() || soul->second.attr.empty() ? 0u : soul->second.attr[0] >> 24;
    if (stack == book.stacks.end() || stack->second < row->second.count || level < row->second.soulLevel)
        return {Reply::Of(reply)};
    stack->second -= row->second.count;
    soul->second.id = row->second.target;
    reply.result = kAwoken;
    // The item change first: the reply's handler finds the soul under its new id.
    Change change;
    change.Stack(book, row->second.material);
    PB::Item& record = change.message.separate.emplace_back();
    record.id = soul->second.id;
    record.uid = request->uid;
    record.attr = soul->second.attr;
    if (soul->second.position != 0) record.position(soul->second.position);
    change.message.ver = ++book.ver;
    return {Reply::Of(change.message), Reply::Of(reply)};
}

std::vector<Reply> ItemBook::JewelEquip(const std::string& user, const Bytes& body) {
    return AnswerFromEntry<PB::C_Item_JewelEquip_0x34, PB::S_Item_Relocate_0x32>(
        mutex_, books_, user, body, [](const auto& request, Book& book, auto& reply) -> std::vector<Reply> {
            const auto jewel = book.separate.find(request.target);
            if (jewel == book.separate.end() || !IsJewel(jewel->second.id)) {
                reply.result = 1;
                return {Reply::Of(reply)};
            }
            const std::uint32_t position =
                request.host() == 0 ? 0 : request.host() << 3 | (request.slot() & 7u);
            return Relocate(book, request.target, position, true, IsJewel, reply);
        });
}

std::vector<Reply> ItemBook::Signet(const std::string& user, const Bytes& body) {
    return AnswerFromEntry<PB::C_Item_Signet_0x2F, PB::S_Item_Signet_0x2F>(
        mutex_, books_, user, body, [](const auto& request, Book& book, auto& reply) -> std::vector<Reply> {
            // A request that does not decode, or a user without a book, is refused (1) before.
            constexpr std::uint32_t kRefused = 1, kMaterials = 2, kTop = 3, kNoSignet = 4;
            auto answer = [&reply](std::uint32_t code, int resigned) {
                reply.result = code | static_cast<std::uint32_t>(resigned) << 8;
                return std::vector<Reply>{Reply::Of(reply)};
            };
            const auto item = book.separate.find(request.itemuid);
            if (item == book.separate.end() || !kDemoPieces.count(item->second.id) ||
                item->second.attr.empty())
                return answer(kNoSignet, book.resigned);
            std::uint32_t& word = item->second.attr[0];
            const std::uint32_t type = word >> 16 & 0xFu, level = word >> 20 & 0xFu,
                                chosen = request.SignType;
            if (chosen < 1 || chosen > kSignetTypes) return answer(kRefused, book.resigned);
            std::uint32_t nextType = chosen, nextLevel = level;
            if (type == 0 || level == 0) {
                nextLevel = 1;
            } else if (chosen == type) {
                if (level >= kSignetLevels) return answer(kTop, book.resigned);
                nextLevel = level + 1;
            } else if (book.resigned >= kResignetsPerDay) {
                return answer(kRefused, book.resigned);
            }
            // The materials of the level reached (the demo rows: bread and wine, one each per level).
            const bool resignet = type != 0 && chosen != type;
            if (!resignet) {
                for (const std::uint32_t material : {501u, 502u})
                    if (book.stacks[material] < nextLevel) return answer(kMaterials, book.resigned);
            }
            Change change;
            if (resignet) {
                ++book.resigned;
            } else {
                for (const std::uint32_t material : {501u, 502u}) {
                    book.stacks[material] -= nextLevel;
                    change.Stack(book, material);
                }
            }
            word = (word & ~0xFF0000u) | nextType << 16 | nextLevel << 20;
            PB::Item& record = change.message.separate.emplace_back();
            record.id = item->second.id;
            record.uid = request.itemuid;
            record.attr = item->second.attr;
            if (item->second.position != 0) record.position(item->second.position);
            reply.result = static_cast<std::uint32_t>(book.resigned) << 8;
            // The piece's new word first: the reply's refresh shows the signet it brings.
            change.message.ver = ++book.ver;
            return {Reply::Of(change.message), Reply::Of(reply)};
        });
}

std::optional<Reply> ItemBook::AddStacks(const std::string& user,
                                         const std::vector<std::pair<std::uint32_t, std::int64_t>>& items) {
    std::lock_guard lock(mutex_);
    const auto found = books_.find(user);
    if (found == books_.end()) return std::nullopt;
    Book& book = found->second;
    Change change;
    for (const auto& [id, count] : items) {
        book.stacks[id] += count;
        change.Stack(book, id);
    }
    change.message.result = 0;
    change.message.ver = ++book.ver;
    return Reply::Of(change.message);
}

std::vector<std::uint32_t> ItemBook::AddSeparate(const std::string& user,
                                                 const std::vector<SeparateItem>& items, Reply& change) {
    std::lock_guard lock(mutex_);
    std::vector<std::uint32_t> uids;
    const auto found = books_.find(user);
    if (found == books_.end()) return uids;
    Book& book = found->second;
    PB::S_Item_Change_0x31 message;
    for (const SeparateItem& item : items) {
        const std::uint32_t uid = book.nextUid++;
        book.separate[uid] = item;
        uids.push_back(uid);
        PB::Item& record = message.separate.emplace_back();
        record.id = item.id;
        record.uid = uid;
        record.attr = item.attr;
    }
    message.ver = ++book.ver;
    change = Reply::Of(message);
    return uids;
}

Book ItemBook::Of(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = books_.find(user);
    return found == books_.end() ? Book{} : found->second;
}

std::uint64_t ItemBook::Avatars(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = books_.find(user);
    return found == books_.end() ? 0 : found->second.avatars;
}

void ItemBook::SetVoucherPayment(bool open) {
    std::lock_guard lock(mutex_);
    voucherPayment_ = open;
}

std::vector<Reply> ItemBook::ChargeByVoucher(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    PB::S_Player_ChargeByVoucher_0x1056 reply;
    const auto request = PB::DecodeAs<PB::C_Player_ChargeByVoucher_0x1056>(body);
    const auto found = books_.find(user);
    const auto product = request ? kVoucherProducts.find(request->productId) : kVoucherProducts.end();
    if (!voucherPayment_)
        reply.result = 3;
    else if (found == books_.end() || product == kVoucherProducts.end())
        reply.result = 2;
    else if (found->second.currencies[kVoucher] < product->second.price)
        reply.result = 1;
    if (reply.result != 0) return {Reply::Of(reply)};
    Book& book = found->second;
    Change change;
    book.currencies[kVoucher] -= product->second.price;
    book.currencies[kGold] += product->second.gold;
    change.Currency(book, kVoucher);
    change.Currency(book, kGold);
    PB::S_Player_InfoChange_0x21 account;
    switch (product->second.grant) {
        case Grant::MonthCard:
            book.vipMonthEnd += kMonthCardSeconds;
            account.vipMonthEnd(book.vipMonthEnd);
            break;
        case Grant::ForeverCard:
            book.topupStatus |= kForeverCardBit;
            account.topupStatus(book.topupStatus);
            break;
        case Grant::FirstPurchase:
            book.topupStatus |= 1u << request->productId;
            account.topupStatus(book.topupStatus);
            break;
    }
    std::vector<Reply> replies = Answer(book, reply, change);
    replies.push_back(Reply::Of(account));
    return replies;
}

std::pair<std::uint32_t, std::uint32_t> ItemBook::Topup(const std::string& user) const {
    std::lock_guard lock(mutex_);
    const auto found = books_.find(user);
    return found == books_.end() ? std::pair<std::uint32_t, std::uint32_t>{}
                                 : std::pair{found->second.topupStatus, found->second.vipMonthEnd};
}

std::optional<Reply> ItemBook::Purchase(const std::string& user, int slot, std::int64_t amount,
                                        std::uint32_t itemId, std::int64_t count) {
    std::lock_guard lock(mutex_);
    const auto found = books_.find(user);
    if (found == books_.end() || found->second.currencies[slot] < amount) return std::nullopt;
    Book& book = found->second;
    Change change;
    book.currencies[slot] -= amount;
    change.Currency(book, slot);
    if (itemId != 0) {
        book.stacks[itemId] += count;
        change.Stack(book, itemId);
    }
    change.message.ver = ++book.ver;
    return Reply::Of(change.message);
}

std::optional<Reply> ItemBook::BuyCurrency(const std::string& user, int paySlot, std::int64_t amount,
                                           int gainSlot, std::int64_t gain) {
    std::lock_guard lock(mutex_);
    const auto found = books_.find(user);
    if (found == books_.end() || found->second.currencies[paySlot] < amount) return std::nullopt;
    Book& book = found->second;
    Change change;
    book.currencies[paySlot] -= amount;
    book.currencies[gainSlot] += gain;
    change.Currency(book, paySlot);
    change.Currency(book, gainSlot);
    change.message.ver = ++book.ver;
    return Reply::Of(change.message);
}

std::vector<Reply> ItemBook::Receive(const std::string& user, Reply reply,
                                     const std::vector<std::uint64_t>& itemWords) {
    std::lock_guard lock(mutex_);
    std::vector<Reply> replies;
    replies.push_back(std::move(reply));
    const auto found = books_.find(user);
    if (found == books_.end()) return replies;
    Book& book = found->second;
    Change change;
    for (const std::uint64_t word : itemWords) {
        const auto id = static_cast<std::uint32_t>(word & 0xFFFF);
        const auto count = static_cast<std::int64_t>(word >> 16);
        if (id == 0 || count <= 0) continue;
        book.stacks[id] += count;
        change.Stack(book, id);
    }
    if (change.message.stackable.empty()) return replies;
    change.message.ver = ++book.ver;
    replies.push_back(Reply::Of(change.message));
    return replies;
}

} // namespace Vek::DevServer
