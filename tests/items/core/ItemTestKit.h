/*
 * Builds a small set of item tables in memory, loads them through the real config manager and
 * hands tests a fixture with a running item model. A test describes server state with the word
 * helpers, wraps the words in a full list or a change, and delivers that through the packet
 * manager. It then reads the pack or the model, or the calls recorded in the fixture. The item
 * clock is the one piece of state shared between fixtures, so the constructor points it at the
 * fixture's fields and the destructor takes it back.
 */
#pragma once
// A small inventory for the item tests: item and type rows of every kind the tests
// touch, the factory, tools, pack, currency sub-system, change collector, assembly
// watcher and item model wired as the client wires them, the real packet manager,
// and clocks the tests set.

#include "data/config/ConfigManager.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/HeroRoster.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemClock.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/ItemTables.h"
#include "items/core/ItemTools.h"
#include "items/core/SubSysCurrency.h"
#include "items/core/SubSysPack.h"
#include "proto/ConstVarsConfig.h"
#include "proto/ItemAssembleSet.h"
#include "proto/S_Item_Change_0x31.h"
#include "proto/S_Item_List_0x30.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/items/core/ItemModelParts.h"
#include "tests/login/LoginTestKit.h"

#include <map>
#include <string>
#include <vector>

namespace Vek::Module::Inventory::Testing {

namespace PB = Core::PB;

// Item ids of the test tables.
enum TestItem : std::uint32_t {
    kGold = 1,
    kSilver = 2,
    kGoldAlias = 3, // a second gold row: the last gold row is the canonical one
    kStamina = 12,
    kIron = 13,
    kVoucher = 14,
    kBread = 501,  // consumable, fast-sync slot 1
    kWine = 502,   // consumable, fast-sync slot 2
    kPass = 503,   // consumable that expires 10 minutes after its stamp
    kTicket = 504, // the same
    kLoot = 651,
    kChest = 751,   // a batch-openable chest, 3 for one opening
    kAgate = 861,   // step 3 of 10, 2 for one use
    kSword = 1001,  // equipment shard, 10 for one sword
    kShield = 1002, // equipment shard, 10 for one shield
    kHeroShard = 1101,
    kSealShard = 1301, // colour 4: not watched
    kBadge = 801,      // separate
    kMedal = 802,      // separate, what a badge becomes
    kArmour = 2001,    // equipment (a rich kind without its class yet)
    kHeroCard = 17005,
    kTradeCoin = 20002, // the icon of sale prices
};

inline PB::SingleItemType Type(int id, int rough, int info = 0, int display = 0, int prio = 0) {
    PB::SingleItemType type;
    type.typeId(id);
    type.rough(rough);
    type.info(info);
    type.display(display);
    type.prio(prio);
    return type;
}

inline PB::ItemConfig Row(std::uint32_t id, int type, const char* name, int colour = 1) {
    PB::ItemConfig row;
    row.id(id);
    row.type(type);
    row.name(name);
    row.color(colour);
    return row;
}

inline PB::ItemNum Pair(int id, int num) {
    PB::ItemNum pair;
    pair.id(id);
    pair.num(num);
    return pair;
}

// For the currency types, info is the slot the currency is found under: type 12 has info 11, so
// stamina is read from slot 11. No type has info 10, which leaves that slot without a currency.
// Type 14 has rough 1 rather than 0 and still yields a currency, in slot 13.
inline std::vector<PB::SingleItemType> TestTypes() {
    return Core::Testing::Rows(Type(1, 0, 0), Type(2, 0, 1), Type(12, 0, 11), Type(13, 0, 12),
                               Type(14, 1, 13), Type(20, 1, 0, 0b10001, 2), Type(22, 11, 0, 1),
                               Type(24, 8, 0, 0b10001, 4), Type(25, 2, 0, 1, 6), Type(30, 4), Type(31, 4),
                               Type(33, 7, 0, 0b11, 8), Type(34, 7, 0, 0b101, 9), Type(76, 7, 0, 1),
                               Type(40, 3, 0, 0b11), Type(26, 6));
}

// The order of the two gold rows matters: both have type 1 and the later one gives slot 0 its item
// id. The optional fields are set through rows.back(), so each of those lines must directly follow
// the row it belongs to.
inline std::vector<PB::ItemConfig> TestItems() {
    std::vector<PB::ItemConfig> rows;
    rows.push_back(Row(kGold, 1, "Gold"));
    rows.push_back(Row(kSilver, 2, "Silver"));
    rows.push_back(Row(kGoldAlias, 1, "Gold"));
    rows.push_back(Row(kStamina, 12, "Stamina"));
    rows.push_back(Row(kIron, 13, "Iron"));
    rows.push_back(Row(kVoucher, 14, "Voucher"));
    rows.push_back(Row(kBread, 20, "Bread"));
    rows.back().sync(1);
    rows.push_back(Row(kWine, 20, "Wine"));
    rows.back().sync(2);
    for (std::uint32_t id : {kPass, kTicket}) {
        rows.push_back(Row(id, 20, "Pass"));
        rows.back().expire(10);
    }
    rows.push_back(Row(kLoot, 22, "Loot"));
    rows.push_back(Row(kChest, 24, "Chest"));
    rows.push_back(Row(kAgate, 26, "Agate"));
    // The agate reads these as its step and its highest step, in this order.
    rows.back().infos = {3, 10};
    rows.push_back(Row(kSword, 33, "Sword shard", 3));
    rows.push_back(Row(kShield, 33, "Shield shard", 4));
    rows.push_back(Row(kHeroShard, 34, "Hero shard", 5));
    rows.push_back(Row(kSealShard, 76, "Seal shard", 4));
    rows.push_back(Row(kBadge, 25, "Badge"));
    rows.push_back(Row(kMedal, 25, "Medal"));
    rows.push_back(Row(kArmour, 40, "Armour"));
    rows.push_back(Row(kHeroCard, 30, "Hero"));
    rows.push_back(Row(kTradeCoin, 20, "Trade coin"));
    rows.back().icon("Icon/Item/20002");
    return rows;
}

// Recipes and keys are filled in step: a key's value is the index of its recipe in assembles, so
// 1001 gives 0 and 1101 gives 4. A recipe added without its key, or at another place, would shift
// the lookups after it.
inline PB::ItemAssembleSet TestRecipes() {
    PB::ItemAssembleSet set;
    int index = 0;
    for (auto [shard, count, target] :
         {std::tuple{1001, 10, 2001}, {1002, 10, 2001}, {751, 3, 501}, {861, 2, 502}, {1101, 20, 17005}}) {
        PB::ItemAssembleConfig& row = set.assembles.emplace_back();
        row.itemId(shard);
        row.itemCount(count);
        row.targetItem.push_back(Pair(target, 1));
        PB::ItemAssembleKey& key = set.itemKey.emplace_back();
        key.key(shard);
        key.value(index++);
    }
    return set;
}

// The id takes the low 16 bits and the count the 32 bits above them: 3 of item 501 is 0x301F5. The
// cast to 32 bits keeps a negative count from filling bits 48 and up. The id is not masked, so it
// must stay below 0x10000.
inline std::uint64_t Stack(std::uint32_t id, std::int64_t count) {
    return id | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(count)) << 16);
}
// The slot takes the low 8 bits and the count everything above: slot 1 with 1200 is 1 + 1200 * 256
// = 307201. The count is not cut, so a full list can carry more than 32 bits of it.
inline std::uint64_t Currency(int slot, std::uint64_t count) {
    return static_cast<std::uint64_t>(slot) | (count << 8);
}
inline PB::Item Separate(std::uint32_t id, std::uint32_t uid) {
    PB::Item record;
    record.id = id;
    record.uid = uid;
    return record;
}

// A roster with the heroes the test puts in.
class TestRoster final : public IHeroRoster {
public:
    std::map<std::uint32_t, std::shared_ptr<HeroInfo>> heroes;
    std::shared_ptr<HeroInfo> Find(std::uint32_t uid) const override {
        const auto found = heroes.find(uid);
        return found == heroes.end() ? nullptr : found->second;
    }
    // Answers from the hero id alone and ignores the heroes map: hero 5 has 2 cards, any other
    // hero 0.
    int GetCardHadNum(int heroId, std::uint32_t) const override { return heroId == 5 ? 2 : 0; }
};

// The test framework builds a new fixture for each test, so tables, pack and recorded calls start
// fresh every time.
class ItemFixture : public Core::Testing::PacketsFixture, public ItemModelParts, public ::testing::Test {
protected:
    ItemFixture() {
        PB::ConstVarsConfig limit;
        Core::Testing::BundleBuilder bundle;
        bundle.Table("item_type", TestTypes())
            .Table("item", TestItems())
            .Blob("item_assemble", PB::Encode(TestRecipes()));
        const Engine::AssetPtr asset = bundle.Asset();
        // Every table name gets the same bundle, and the callback runs before the loader returns,
        // so loading needs no frames.
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        RegisterItemTables(config);
        config.Initialize();
        // Both clocks read the fixture's fields on each call, so a test moves time by assigning to
        // serverNow or engineSeconds.
        ItemClock::Current().serverNow = [this] { return serverNow; };
        ItemClock::Current().engineSeconds = [this] { return engineSeconds; };

        JoinItemModel(pm);
        pack.heroes = &roster;
        model.heroes = &roster;
        // Each call adds one entry to shown, so its size counts openings and an entry holds the
        // items of one opening.
        model.ports.openItemGet = [this](std::vector<ItemPtr> items) { shown.push_back(std::move(items)); };
        model.ports.showSysmsg = [this](int id) { sysmsgs.push_back(id); };
        model.Ctor();
        model.Initialize();
        check.packChangeSignal->AddListener([this] { ++packChanges; });
    }

    ~ItemFixture() override {
        // The old clock functions captured this fixture and would read freed memory if called
        // after it is gone. The new ones capture nothing and answer 0.
        ItemClock::Current() = ItemClock{.serverNow = [] { return 0u; }, .engineSeconds = [] { return 0.0; }};
    }

    // A full list with the given stackables (stamp 0 each) and currencies.
    PB::S_Item_List_0x30 List(std::uint32_t ver, std::vector<std::uint64_t> stacks,
                              std::vector<std::uint64_t> currencies = {}) {
        PB::S_Item_List_0x30 list;
        list.ver = ver;
        // The stamps run parallel to the stackables, one per word. Their number must be taken
        // before the move on the next line empties the vector.
        list.stackstamp.assign(stacks.size(), 0);
        list.stackable = std::move(stacks);
        list.currency = std::move(currencies);
        return list;
    }
    PB::S_Item_Change_0x31 Change(std::vector<std::uint64_t> stacks) {
        PB::S_Item_Change_0x31 change;
        change.stackstamp.assign(stacks.size(), 0);
        change.stackable = std::move(stacks);
        return change;
    }
    std::vector<std::uint32_t> Ids(PackSortType type) {
        std::vector<std::uint32_t> ids;
        for (const ItemPtr& item : pack.GetItemSorted(type)) ids.push_back(item->ItemId());
        return ids;
    }

    std::uint32_t serverNow = 1'000'000;
    double engineSeconds = 100.0;
    TestRoster roster;
    std::vector<std::vector<ItemPtr>> shown;
    std::vector<int> sysmsgs;
    int packChanges = 0;
};

} // namespace Vek::Module::Inventory::Testing
