/*
 * Builds config tables in memory, loads them into a real item model and lets tests drive that
 * model with server messages. HorseBundle registers attributes, writes their handles into the rows
 * and returns the bundle; HorseFixture loads it, plugs in the item kinds and connects the
 * sub-systems. Tests then call List to hand over items and Relocate to move them, and look at the
 * results through Held, the sub-systems and the recorded signals. Relations, seals and attributes
 * live in static storage, so the fixture's destructor empties them between tests.
 */
#pragma once
// A small inventory with horses, horse souls and seals: their item and type rows,
// the horse and seal tables over a test attribute table, and the item model with the
// pack and the horse, soul and seal sub-systems wired as the client wires them.

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/core/ItemTables.h"
#include "items/core/ItemTools.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysCurrency.h"
#include "items/core/SubSysPack.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseKinds.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horses/SubSysHorseSoul.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealKinds.h"
#include "items/seals/SealSignals.h"
#include "items/seals/SealTableRows.h"
#include "items/seals/SubSysSeal.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/ConstVarsConfig.h"
#include "proto/ItemAssembleSet.h"
#include "proto/S_Item_Change_0x31.h"
#include "proto/S_Item_List_0x30.h"
#include "proto/S_Item_Relocate_0x32.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/items/core/ItemModelParts.h"
#include "tests/login/LoginTestKit.h"
#include "tests/player/props/PropTestTable.h"

#include <string>
#include <vector>

namespace Vek::Module::Horse::Testing {

namespace PB = Core::PB;
using Props::PropId;

// These ids tie the tables together: the same number keys an item's row in the item table and its
// rows in the horse, soul, seal or recipe tables.
enum TestItem : std::uint32_t {
    kOrange = 3001,   // six soul slots, awakens into kAwakened
    kBlue = 3002,     // four soul slots, dismantled by a recipe
    kAwakened = 3003, // an awakened orange horse: two holes, an awakening attribute
    kSoulA = 3101,    // soul type 3, three levels
    kSoulB = 3102,    // soul type 1
    kSeal = 3201,     // stars 1 to 5
    kSealDust = 3301, // the seal slots' refine material
};

// Attribute handles of the test attribute table.
struct Handles {
    std::vector<int> key; // horse attribute keys 1 to 8: HP 1 to 8
    int awake = 0, secSkill = 0, soulHole = 0;
    // One handle for each level of soul A: HP 11, 12 and 13. Soul B shares the first.
    std::vector<int> soulLevels;
    // The names join attribute and value, so atk5 is an attack bonus of 5.
    int hp10 = 0, atk5 = 0, hp100 = 0, str3 = 0, str1 = 0, str2 = 0, atk1 = 0;
};

// Registers an attribute in the static table and returns its handle, which is what config rows
// store in place of the value.
inline int Handle(int id, float value) { return Props::PropStatic::Register(id, value, 0); }

// Links a type id to the rough kind that decides which sub-system takes the item. For souls the
// info number tells the soul types apart: 53 is used for type 3 and 51 for type 1.
inline PB::SingleItemType Type(int id, int rough, int info = 0) {
    PB::SingleItemType type;
    type.typeId(id);
    type.rough(rough);
    type.info(info);
    type.display(1);
    return type;
}

// The type must be one of the ids in the item_type table; colour 5 is what makes a horse orange.
inline PB::ItemConfig Row(std::uint32_t id, int type, int colour) {
    PB::ItemConfig row;
    row.id(id);
    row.type(type);
    row.name("item " + std::to_string(id));
    row.color(colour);
    return row;
}

using Core::Testing::Const;

inline PB::ItemNum Pair(int id, int num) {
    PB::ItemNum pair;
    pair.id(id);
    pair.num(num);
    return pair;
}

// With `shards`, the horse shard item and its recipe (30 shards a horse, 5 assemblies).
inline Core::Testing::BundleBuilder HorseBundle(Handles& h, bool shards = false) {
    // The test table has to be installed before the first Handle call, since the handles are
    // registered in it. The handles are appended to h, so h must come in empty.
    Props::Testing::InstallTestTable();
    for (int k = 1; k <= 8; ++k) h.key.push_back(Handle(PropId::Hp, static_cast<float>(k)));
    h.awake = Handle(PropId::Hp, 50);
    h.soulHole = Handle(PropId::AtkAdd, 9);
    for (float v : {11.0f, 12.0f, 13.0f}) h.soulLevels.push_back(Handle(PropId::Hp, v));
    h.hp10 = Handle(PropId::Hp, 10);
    h.atk5 = Handle(PropId::AtkAdd, 5);
    h.hp100 = Handle(PropId::Hp, 100);
    h.str3 = Handle(PropId::Strength, 3);
    h.str1 = Handle(PropId::Strength, 1);
    h.str2 = Handle(PropId::Strength, 2);
    h.atk1 = Handle(PropId::AtkAdd, 1);

    std::vector<PB::HorseInfoConfig> info;
    // The awakened horse repeats the slots and effects of the orange one, so what differs between
    // them in a test comes from the awakening row.
    for (auto [id, slots, effects] :
         {std::tuple{kOrange, 6, "a,b"}, {kBlue, 4, "c"}, std::tuple{kAwakened, 6, "a,b"}}) {
        PB::HorseInfoConfig& row = info.emplace_back();
        row.id(static_cast<int>(id));
        row.soulCount(slots);
        row.skillEffects(effects);
    }
    std::vector<PB::HorsePropConfig> keys;
    for (int k = 1; k <= 8; ++k) {
        PB::HorsePropConfig& row = keys.emplace_back();
        row.propId(k);
        // Keys count from 1 and the vector from 0, so key 3 takes h.key[2], which is HP 3.
        row.props(h.key[static_cast<std::size_t>(k - 1)]);
    }
    std::vector<PB::HorseSecondSkillConfig> skills(1);
    // Matched by the third attribute word of a horse record: {0x01, 0, 7} has this skill.
    skills[0].type(7);
    skills[0].skillEffects("d");
    // Keyed by the horse before awakening. It gives only the number of holes; constant 76 names
    // the slots they fall on.
    std::vector<PB::HorseAwakeConfig> wake(1);
    wake[0].id(static_cast<int>(kOrange));
    wake[0].awakeHorseId(static_cast<int>(kAwakened));
    wake[0].holeCount(2);
    wake[0].propArr = {h.awake};
    // Soul A has an extra attribute for sitting in a hole and three levels. Soul B has a single
    // level and no hole attribute.
    std::vector<PB::HorseSoulConfig> souls(2);
    souls[0].id(static_cast<int>(kSoulA));
    souls[0].propExint(h.soulHole);
    souls[0].propArr = h.soulLevels;
    souls[1].id(static_cast<int>(kSoulB));
    souls[1].propArr = {h.soulLevels[0]};

    // The rows change at star 3: stars 1 and 2 have slots 11 and 12 at factor 1, while stars 3 to
    // 5 add slot 13 and use factor 2. Only star 3 has attributes of its own, so a test can tell a
    // star's own row from its neighbours'.
    std::vector<PB::SealConfig> stars;
    for (int star = 1; star <= 5; ++star) {
        PB::SealConfig& row = stars.emplace_back();
        row.id(static_cast<int>(kSeal));
        row.star(star);
        row.sealProps = star < 3 ? std::vector<std::int32_t>{11, 12} : std::vector<std::int32_t>{11, 12, 13};
        row.propPre(star < 3 ? 1.0f : 2.0f);
        if (star == 3) row.props = {h.str3};
        row.sealPropL(star * 2);
    }
    std::vector<PB::SealPropConfig> slots;
    // Each slot level asks for twice its number in seal dust, so level 3 takes 6.
    const auto slot = [&slots](int id, int level, int handle) {
        PB::SealPropConfig& row = slots.emplace_back();
        row.id(id);
        row.level(level);
        row.props = {handle};
        row.items.push_back(Pair(static_cast<int>(kSealDust), level * 2));
    };
    // Slot 11 has five levels, HP 10 to 50 in steps of 10, to test growth. Slots 12 and 13 stop at
    // level 1.
    slot(11, 1, h.hp10);
    slot(11, 2, Handle(PropId::Hp, 20));
    slot(11, 3, Handle(PropId::Hp, 30));
    slot(11, 4, Handle(PropId::Hp, 40));
    slot(11, 5, Handle(PropId::Hp, 50));
    slot(12, 1, h.atk5);
    slot(13, 1, h.hp100);
    std::vector<PB::SealStripeConfig> stripes;
    const auto stripe = [&stripes](int index, int level, float share, int handle) {
        PB::SealStripeConfig& row = stripes.emplace_back();
        row.id(static_cast<int>(kSeal));
        row.index(index);
        row.level(level);
        row.propPre(share);
        row.props = {handle};
    };
    stripe(1, 1, 0.1f, h.str1);
    stripe(2, 1, 0.05f, h.str2);
    stripe(7, 1, 0.1f, h.atk1);
    // Both levels of stripe 7 share one handle, so only the share tells them apart.
    stripe(7, 2, 0.2f, h.atk1);

    PB::ItemAssembleSet recipes;
    PB::ItemAssembleConfig& recipe = recipes.assembles.emplace_back();
    recipe.itemId(static_cast<int>(kBlue));
    recipe.itemCount(1);
    // A key maps an item id to the position of its recipe in assembles, so the value must follow
    // the order in which recipes are added: 0 for the blue horse.
    PB::ItemAssembleKey& key = recipes.itemKey.emplace_back();
    key.key(static_cast<int>(kBlue));
    key.value(0);
    // Left out by default, so that tests can also cover a shard without a recipe.
    if (shards) {
        PB::ItemAssembleConfig& shard = recipes.assembles.emplace_back();
        shard.itemId(static_cast<int>(SubSysHorse::shardId));
        shard.itemCount(30);
        shard.groupValue(5);
        shard.targetItem.push_back(Pair(static_cast<int>(kOrange), 1));
        PB::ItemAssembleKey& shardKey = recipes.itemKey.emplace_back();
        shardKey.key(static_cast<int>(SubSysHorse::shardId));
        // The second recipe added, hence position 1.
        shardKey.value(1);
    }

    // Tables are stored row by row, but the recipes are a single message holding two lists, so
    // they go in as one encoded blob.
    Core::Testing::BundleBuilder bundle;
    bundle
        .Table("item_type", Core::Testing::Rows(
                                Type(90, Inventory::Rough::Horse), Type(91, Inventory::Rough::HorseSoul, 53),
                                Type(92, Inventory::Rough::HorseSoul, 51),
                                Type(93, Inventory::Rough::SealItem), Type(94, Inventory::Rough::Shard)))
        .Table("item", Core::Testing::Rows(Row(kOrange, 90, 5), Row(kBlue, 90, 3), Row(kAwakened, 90, 5),
                                           Row(kSoulA, 91, 4), Row(kSoulB, 92, 2), Row(kSeal, 93, 4),
                                           Row(SubSysHorse::shardId, 94, 5)))
        .Table("const_vars", Core::Testing::Rows(Const(76, {2, 5, 7}), Const(1294, {11, 1, 12, 2, 13, 3, 99}),
                                                 Const(1295, {20})))
        .Table("horse_info", info)
        .Table("horse_prop_get", keys)
        .Table("horse_secondaryskill", skills)
        .Table("horse_wake", wake)
        .Table("horse_soul", souls)
        .Table("seal", stars)
        .Table("seal_prop", slots)
        .Table("seal_stripe", stripes)
        .Blob("item_assemble", PB::Encode(recipes));
    return bundle;
}

// Builds an item as the server would send it. The position is a hero's uid for a horse or seal,
// and a packed horse and slot for a soul.
inline PB::Item Record(std::uint32_t id, std::uint32_t uid, std::vector<std::uint32_t> attr = {},
                       std::int64_t position = 0) {
    PB::Item record;
    record.id = id;
    record.uid = uid;
    record.attr = std::move(attr);
    // The field is optional, and zero leaves it unset, so the record has no position at all and
    // the item belongs to the pack.
    if (position != 0) record.position(static_cast<std::uint32_t>(position));
    return record;
}

class HorseFixture : public Core::Testing::PacketsFixture,
                     public Inventory::Testing::ItemModelParts,
                     public ::testing::Test {
protected:
    // The order matters: tables are registered before the config loads, item kinds are plugged in
    // before any list arrives, and the sub-systems get their pointers before the model is
    // initialized.
    explicit HorseFixture(bool shards = false) {
        const Engine::AssetPtr asset = HorseBundle(h, shards).Asset();
        // Every requested name is answered at once with the same bundle, so loading is finished
        // when Initialize returns.
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        Inventory::RegisterItemTables(config);
        RegisterHorseTables(config);
        Seal::RegisterSealTables(config);
        Core::RegisterDataConfigs(config);
        config.Initialize();
        JoinItemModel(pm);
        // Without these kinds the factory could not turn a record into a horse, soul or seal
        // object.
        PlugHorseKinds(factory);
        Seal::PlugSealKind(factory);
        model.Ctor();
        for (Inventory::IItemSubSys* subsys :
             std::initializer_list<Inventory::IItemSubSys*>{&horses, &souls, &seals}) {
            subsys->Initialize();
        }
        horses.pack = souls.pack = seals.pack = &pack;
        horses.itemCheck = souls.itemCheck = seals.itemCheck = &check;
        horses.itemModel = souls.imodel = seals.itemModel = &model;
        // Routes items by rough kind, so a listed or moved horse reaches the horse sub-system.
        model.SetSubSys(Inventory::Rough::Horse, &horses);
        model.SetSubSys(Inventory::Rough::HorseSoul, &souls);
        model.SetSubSys(Inventory::Rough::SealItem, &seals);
        model.Initialize();
        // Signals are recorded in order of arrival, which lets tests check sequence as well as
        // number.
        check.updateHeroHorseSignal->AddListener([this](bool horse) { horseUpdates.push_back(horse); });
        check.battlePointDirty = [this](std::uint32_t uid, int) { dirtyHeroes.push_back(uid); };
    }

    // Relations, seals and attributes are static and would otherwise leak into the next test. The
    // body runs before the members are destroyed, so they are emptied while the sub-systems still
    // exist.
    ~HorseFixture() override {
        HeroHorse::Clear();
        Seal::SubSysSeal::Seals.clear();
        Props::PropStatic::Load({});
    }

    // The comma fold adds the records in the order of the arguments, which tests rely on when a
    // soul must arrive before its horse. Each list gets a higher version than the one before,
    // starting at 1.
    template <class... Records>
    void List(Records... records) {
        PB::S_Item_List_0x30 list;
        list.ver = ++ver;
        (list.separate.push_back(std::move(records)), ...);
        Deliver(std::move(list));
    }
    // Targets and positions are parallel lists, here with one entry each. Position 0 takes the
    // item off.
    void Relocate(std::uint32_t uid, std::uint32_t position) {
        PB::S_Item_Relocate_0x32 message;
        message.target = {uid};
        message.position = {position};
        Deliver(std::move(message));
    }
    // Gives null when the held item is not a T, so comparing with it also checks the kind.
    template <class T>
    std::shared_ptr<T> Held(std::uint32_t uid) const {
        return std::dynamic_pointer_cast<T>(model.Item(uid));
    }

    Handles h;
    std::uint32_t ver = 0;
    SubSysHorse horses;
    SubSysHorseSoul souls;
    Seal::SubSysSeal seals;
    // One entry for each update signal: true for a horse, false for a soul.
    std::vector<bool> horseUpdates;
    // Heroes whose battle points were marked for recalculation, in order and with repeats kept.
    std::vector<std::uint32_t> dirtyHeroes;
};

} // namespace Vek::Module::Horse::Testing
