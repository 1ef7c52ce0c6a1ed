#pragma once
// The development game server's inventories, one per user: what the full item list
// sends at login, and how the item requests (sync, exchange, collapse, break)
// change it. Every change raises the version and is announced with an item change
// message after the request's own reply. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vek::DevServer {

// An item and its count as the replies carry them: the item in the low 16 bits, the count
// above.
constexpr std::uint64_t ItemWord(std::uint64_t item, std::uint64_t count) { return item | (count << 16); }
// The same for a stack whose count the client sends signed: its low 32 bits.
constexpr std::uint64_t StackWord(std::uint32_t id, std::int64_t count) {
    return ItemWord(id, static_cast<std::uint32_t>(count));
}
// Items the desks hand out as rewards and costs.
inline constexpr std::uint32_t kSilverItem = 2, kSwordItem = 501;

struct Role;

// One item with a uid: its item id, attribute words and position (0: the pack).
struct SeparateItem {
    std::uint32_t id = 0;
    std::vector<std::uint32_t> attr;
    std::uint32_t position = 0;
    // Seconds since the epoch when it was gained; 0 for items that do not expire.
    std::uint32_t stamp = 0;
};

struct Book {
    std::uint32_t ver = 1;
    std::map<std::uint32_t, std::int64_t> stacks;   // item id -> count
    std::map<int, std::int64_t> currencies;         // currency slot -> count
    std::map<std::uint32_t, SeparateItem> separate; // uid -> item
    std::uint32_t nextUid = 90001;
    // Re-signets done today.
    int resigned = 0;
    // The lord avatars owned: avatar n (from 1) is bit n - 1.
    std::uint64_t avatars = 0;
    // The account's top-up flags (bit n: product n bought once, bit 30: the forever card)
    // and the month card's seconds left, as the voucher purchases leave them.
    std::uint32_t topupStatus = 0;
    std::uint32_t vipMonthEnd = 0;
};

class ItemBook {
public:
    // The demo's horses, souls and seals, and the hero who rides and wears them.
    static constexpr std::uint32_t kRedHare = 4001, kDunMare = 4002, kWindSoul = 4101, kFireSoul = 4102,
                                   kJadeSeal = 4201, kIronSword = 2001, kLeatherArmour = 2002,
                                   kBronzeHelmet = 2003, kDemoRider = 7001;
    // The demo lord's sword signet in the piece's word 0: type 1 (bits 16 to 19) at level 1
    // (bits 20 to 23).
    static constexpr std::uint32_t kDemoSwordSignet = 1u << 16 | 1u << 20;
    // The other fighting heroes, each wearing a one-star seal; the stripe bearer's is the
    // awakened jade seal.
    static constexpr std::uint32_t kAwakenedJadeSeal = 4202, kStripeBearer = 7003;
    static constexpr std::uint32_t kSealedFighters[] = {7002, kStripeBearer, 7004, 7005};
    // The second hero's horse; a horse's attribute keys (six: five stars, five: four).
    static constexpr std::uint32_t kStrongRider = 7002;
    static constexpr std::uint32_t kFiveStarHorse[] = {0x02010201, 0x0201},
                                   kFourStarHorse[] = {0x02010201, 0x01};
    // Three recruit orders: sellable goods whose use opens the tavern.
    static constexpr std::uint32_t kRecruitOrder = 560;
    // The pack's horse soul shards (twelve) and the storm soul the rarer shards make.
    static constexpr std::uint32_t kSoulShard = 298, kStormSoul = 4103;
    // The horse shard that the farm's identifications drop and that assembles a red horse.
    static constexpr std::uint32_t kHorseShard = 17701;
    // The shards of the first lord avatar, the first hero's autumn robe.
    static constexpr std::uint32_t kAutumnRobeShard = 1301;
    // An awakening-set blade the second demo hero wears at awakening level 8.
    static constexpr std::uint32_t kDragonBlade = 2004, kBladeBearer = 7002;
    // The demo lord's hero wearing an iron sword never tempered and a tempered one, and
    // their slots.
    static constexpr std::uint32_t kSwordBearer = 7005, kUntemperedSlot = 3, kTemperedSlot = 4;
    // The demo's rubies (jewel type 2: ids 21 to 40, the level in the id mod 20).
    static constexpr std::uint32_t kRuby = 23, kGreatRuby = 25;
    // Two agates in the pack that expire two days after the login; a use takes one for a wine.
    static constexpr std::uint32_t kAgate = 861, kDemoAgates = 2, kAgateGain = 502;
    // Currency slots of the demo content.
    static constexpr int kGold = 0, kSilver = 1, kStamina = 11, kIron = 12, kVoucher = 13;
    static constexpr std::int64_t kDemoStamina = 118, kDemoIron = 40, kDemoVouchers = 100;
    // Tempers and temper openings used before the demo logs in.
    static constexpr int kDemoTempersUsed = 2, kDemoOpeningsUsed = 1;

    // The user's full item list; a first login fills the book from the role.
    Reply FullList(const std::string& user, const Role& role);
    std::vector<Reply> Sync(const std::string& user);
    std::vector<Reply> Exchange(const std::string& user, const Bytes& body);
    // C_Item_Collapse_0x55: `count` boxes (the count above bit 16 of the item word) open
    // for what they hold, a choice box for the candidate `target` names; answered with the
    // gained words and the item change, result 1 and nothing changed for a refused opening.
    std::vector<Reply> Collapse(const std::string& user, const Bytes& body);
    // C_Item_Assemble_0x39: shards into pieces (a word's count above bit 16, none for one).
    // An avatar's shards give the lord the avatar, and the information change that names
    // the new avatar pool follows the item change.
    std::vector<Reply> Assemble(const std::string& user, const Bytes& body);
    // C_Item_DarkHeroPellet_0x5A: whole stacks of materials into pellets by energy; the
    // rest of the energy is kept as the stored-energy item.
    std::vector<Reply> DarkHeroPellet(const std::string& user, const Bytes& body);
    // C_Item_Sell_0x36: the pieces go for silver; answered by the item change message,
    // with result 1 for a sale it refuses.
    std::vector<Reply> Sell(const std::string& user, const Bytes& body);
    std::vector<Reply> Break(const std::string& user, const Bytes& body);
    // C_Item_Equip_0x32 of equipment (type 0), a horse (1), a soul (2) or a seal (3): the
    // item moves, and the piece of that wear slot, the horse or the seal the hero had goes
    // to the pack; answered with the relocation.
    std::vector<Reply> Equip(const std::string& user, const Bytes& body);
    // C_Item_Enchant_0x33: one enhance level of a piece, or up to ten (`level` 10), each for
    // the silver of its level and never past the lord's level; answered by the item change
    // with the piece's new word 0 (an empty change when no level was gained).
    std::vector<Reply> Enchant(const std::string& user, const Bytes& body, std::uint32_t lordLevel);
    // C_Item_Evolve_0x3D: a piece with an evolve row becomes its target, keeping its uid,
    // place and words, for the row's material stack; answered with the result and the item
    // change (result 1 and no change without the row or the materials).
    std::vector<Reply> Evolve(const std::string& user, const Bytes& body);
    // C_Horse_Soulwake_0x503: a soul with an awakening row, at the row's level or above,
    // becomes its awakened soul in place for the row's material stack; answered by the item
    // change, then result 1 (result 4 and nothing changed otherwise).
    std::vector<Reply> SoulAwake(const std::string& user, const Bytes& body);
    // C_Item_JewelEquip_0x34: the jewel goes to host << 3 | slot (host 0: the pack) and a
    // jewel in that socket goes to the pack; answered with the relocation.
    std::vector<Reply> JewelEquip(const std::string& user, const Bytes& body);
    // C_Item_Signet_0x2F: a piece without a signet takes the chosen type at level 1, its own
    // type the next level (up to the demo's signet levels), another type its level in that
    // type while re-signets are left today. The reply word carries the code and the day's
    // re-signets; a success is followed by the item change with the piece's new word 0.
    std::vector<Reply> Signet(const std::string& user, const Bytes& body);
    // Adds stackable items (id, count) to a user's book; the change message, or none
    // before the user's first item list.
    std::optional<Reply> AddStacks(const std::string& user,
                                   const std::vector<std::pair<std::uint32_t, std::int64_t>>& items);
    // New pack items (item id and attribute words) for a feature's gains: their uids and
    // the change message that announces them.
    std::vector<std::uint32_t> AddSeparate(const std::string& user, const std::vector<SeparateItem>& items,
                                           Reply& change);
    // A voucher payment of a demo top-up product: 0 paid (vouchers off, gold on, and the
    // account's top-up flags or month card updated), 1 too few vouchers, 2 a product
    // vouchers cannot buy, 3 voucher payment switched off.
    std::vector<Reply> ChargeByVoucher(const std::string& user, const Bytes& body);
    // Items taken from mails (item id in bits 0 to 15, count from bit 16): `reply`, then
    // the change message for them when the user has a book and the words name items.
    std::vector<Reply> Receive(const std::string& user, Reply reply,
                               const std::vector<std::uint64_t>& itemWords);
    void SetVoucherPayment(bool open);
    // Pays `amount` of a currency slot for `count` of an item (item 0: nothing gained); the
    // item change message, or none when the user holds too little.
    std::optional<Reply> Purchase(const std::string& user, int slot, std::int64_t amount,
                                  std::uint32_t itemId, std::int64_t count);
    // Pays `amount` of the currency slot `paySlot` for `gain` of the slot `gainSlot`; the
    // item change message, or none when the user holds too little.
    std::optional<Reply> BuyCurrency(const std::string& user, int paySlot, std::int64_t amount, int gainSlot,
                                     std::int64_t gain);
    // C_Item_JewelDevour_0x35: the pack jewels (type 0) or souls (type 1) fed to the target
    // add their experience to it (a jewel's level and id follow the demo's experience
    // table, a soul's level its colour's thresholds); answered by the item change message,
    // nothing for a refused feed.
    std::vector<Reply> JewelDevour(const std::string& user, const Bytes& body);
    // Takes the pack items `spent` (uids) and adds `stacks` (item id -> count, negative to
    // pay); the change message, or none when an item is missing or worn or a stack too small.
    std::optional<Reply> Apply(const std::string& user, const std::vector<std::uint32_t>& spent,
                               const std::map<std::uint32_t, std::int64_t>& stacks);
    // Reworks one held item: `rework` may change its words and answers the stacks to add
    // (negative to pay), or nothing to refuse; the change message with the item's new words
    // and the paid stacks, or none when refused, the item is missing or a stack too small.
    using Rework = std::function<std::optional<std::map<std::uint32_t, std::int64_t>>(SeparateItem&)>;
    std::optional<Reply> ReworkItem(const std::string& user, std::uint32_t uid, const Rework& rework);
    Book Of(const std::string& user) const;
    // The lord avatars the user owns (Book::avatars); none before the first item list.
    std::uint64_t Avatars(const std::string& user) const;
    // The user's top-up flags and month-card seconds (Book); none before the first item list.
    std::pair<std::uint32_t, std::uint32_t> Topup(const std::string& user) const;
    // Runs once on the user's book right after the demo items fill it (at the first item
    // list), so that a test starts the user from an inventory of its own.
    void PrepareBook(const std::string& user, std::function<void(Book&)> prepare);

private:
    Book& Fill(const std::string& user, const Role& role);

    mutable std::mutex mutex_;
    std::map<std::string, Book> books_;
    std::map<std::string, std::function<void(Book&)>> preparations_;
    bool voucherPayment_ = true;
};

} // namespace Vek::DevServer
