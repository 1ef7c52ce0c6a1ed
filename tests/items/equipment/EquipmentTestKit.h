/*
 * Builds a complete set of item tables in memory, loads them through the real config manager and
 * wires the item factory, model and sub-systems on top, so that tests run against known numbers.
 * The order is fixed: attributes first, then rows that refer to them, then table registration and
 * loading, then the item kinds and the model. Tests either make a loose item from attribute words,
 * which no sub-system knows of, or deliver list and relocate messages that pass through the model.
 * The attribute store is static and shared between tests, so the fixture resets it when it is
 * destroyed.
 */
#pragma once
// Equipment over a small attribute table: two swords of wear slot 2 with their
// equipment, enhance, refine and base rows, made by the factory with the equipment
// kind plugged in; jewels of type 2 (ids 23 and 25, the second with promotions) and
// the three accessories; and an item model with the pack and the equipment and jewel
// sub-systems.

#include "data/config/ConfigManager.h"
#include "items/accessories/AccessoryKind.h"
#include "items/accessories/AccessoryTableRows.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemTables.h"
#include "items/core/ItemTools.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysCurrency.h"
#include "items/core/SubSysPack.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipment/EquipmentKind.h"
#include "items/equipment/SubSysEquipment.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/JewelKind.h"
#include "items/jewels/SubSysJewel.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/ConstVarsConfig.h"
#include "proto/ItemProp.h"
#include "proto/PropConfig.h"
#include "proto/S_Item_List_0x30.h"
#include "proto/S_Item_Relocate_0x32.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/items/core/ItemModelParts.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory::Testing {

// The bag position of a worn piece: the wearer's uid over the wear slot.
constexpr std::uint32_t Worn(std::uint32_t hero, std::uint32_t slot) { return hero << 16 | slot; }

namespace PB = Core::PB;
using Props::PropId;

constexpr std::uint32_t kSword = 2001, kPlainSword = 2002, kRuby = 23, kStarRuby = 25;
constexpr int kSet = 1, kJewelType = 2, kBothDefencesPer = 87;
// The jewel experience table (constant 64): levels 1 to 3, full from level 4.
inline const std::vector<std::int32_t> kJewelExp{0, 100, 300, 600};

// A 64-bit refine key travels as two attribute words, the low one first. For ids 1, 0, 3 and 40 in
// its 16-bit slices, Low gives 0x00000001 and High gives 0x00280003.
inline std::uint32_t Low(std::uint64_t key) { return static_cast<std::uint32_t>(key); }
inline std::uint32_t High(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }

// The parts wired here, such as config, factory, pack and model, are inherited and so exist before
// the constructor body runs. The setup sits in the constructor and not in SetUp, which lets the
// constructor of a derived fixture use the loaded tables.
class EquipmentFixture : public Core::Testing::PacketsFixture, public ItemModelParts, public ::testing::Test {
protected:
    EquipmentFixture() {
        Props::PropConfig::Slots slots;
        // The first pair is spelled out because it gives the list its element type; the bare
        // braces after it could not be deduced alone. Only Hp has a weight, so an HpAdd value
        // reaches a battle point by way of Hp, once: the sword's base 100 counts as 100.
        for (auto [id, weight] : {std::pair{PropId::HpAdd, 0.0f},
                                  {PropId::Hp, 1.0f},
                                  {PropId::AtkAdd, 0.0f},
                                  {PropId::PhyDefPer, 0.0f},
                                  {PropId::MagDefPer, 0.0f},
                                  {kBothDefencesPer, 0.0f}}) {
            auto row = std::make_shared<PB::PropConfig>();
            row->id(id);
            row->name("attribute");
            row->format("{0}");
            row->powerCoefficient(weight);
            row->isPercent(id == PropId::PhyDefPer || id == PropId::MagDefPer || id == kBothDefencesPer);
            // The slot index is the attribute id itself, so ids without a row here stay empty.
            slots[static_cast<std::size_t>(id)] = row;
        }
        Props::PropConfig::Initialize(slots);
        // Config rows store the handle that Register returns, not the attribute's value. An
        // attribute must therefore be registered before its row can be filled.
        const auto handle = [](int id, float value) { return Props::PropStatic::Register(id, value, 0); };

        // An item row names a type row, and the type's rough value selects the kind that makes the
        // item. For equipment, info is the wear slot, which is why both swords report slot 2.
        PB::SingleItemType type;
        type.typeId(40);
        type.rough(Rough::Equipment);
        type.info(2);
        PB::SingleItemType jewelType;
        jewelType.typeId(41);
        jewelType.rough(Rough::Jewel);
        jewelType.info(kJewelType);
        PB::SingleItemType accessoryType;
        accessoryType.typeId(42);
        accessoryType.rough(Rough::Accessory);
        std::vector<PB::ItemConfig> items(7);
        items[0].id(kSword);
        items[0].type(40);
        items[1].id(kPlainSword);
        items[1].type(40);
        items[2].id(kRuby);
        items[2].type(41);
        items[3].id(kStarRuby);
        items[3].type(41);
        items[3].signPromotPropStr("2,3");
        // Fills places 4 to 6 with the ids 16901, 16902 and 16903.
        for (std::uint32_t i = 0; i < 3; ++i) {
            items[4 + i].id(16901 + i);
            items[4 + i].type(42);
        }
        // Pieces 0 and 1 of set 1, whose tiers need 1, 2 and 3 pieces.
        for (int piece = 0; piece < 2; ++piece) {
            items[static_cast<std::size_t>(piece)].setId(kSet);
            items[static_cast<std::size_t>(piece)].setPos(piece);
        }
        PB::ItemSetConfig set;
        set.id(kSet);
        // These are the piece counts each tier needs, not item ids; the pieces are tied to the set
        // by setId in their own rows. Only two pieces exist, so the third tier stays out of reach
        // of a worn set.
        set.items = {1, 2, 3};
        set.props0 = {handle(PropId::Hp, 5)};
        set.props1 = {handle(PropId::Hp, 7)};
        set.props2 = {handle(PropId::Hp, 11)};
        std::vector<PB::EquipmentConfig> equipment(2);
        equipment[0].itemid(static_cast<int>(kSword));
        // A refine group of the sword has three places. The plain sword leaves this unset, reads 0
        // and so gets no places filled up.
        equipment[0].propMaxNum(3);
        // Scales the enhance row: HP 10 at level 10 counts as 15, and HP 20 at level 11 as 30.
        equipment[0].propMulti(1.5f);
        equipment[0].grade(4);
        equipment[0].costMulti(1.5f);
        // The number of jewel sockets, unrelated to the wear slot, which is also 2.
        equipment[0].slots(2);
        equipment[1].itemid(static_cast<int>(kPlainSword));
        std::vector<PB::EnhanceConfig> enhance(2);
        for (int i = 0; i < 2; ++i) {
            // The part matches the swords' wear slot. Levels 10 and 11 are the only ones with a
            // row, so a test of the current and the next enhancement starts from level 10.
            enhance[static_cast<std::size_t>(i)].part(2);
            enhance[static_cast<std::size_t>(i)].level(10 + i);
            enhance[static_cast<std::size_t>(i)].unitcost(100 * (i + 1));
            enhance[static_cast<std::size_t>(i)].property = {
                handle(PropId::HpAdd, 10.0f * static_cast<float>(i + 1))};
        }
        std::vector<PB::EquipRefineConfig> refine;
        // The value equals the id, so a refine result shows directly which ids were read. Ids
        // above 6 have no row, and neither has any id for the plain sword; tests use 7 and 40 for
        // that.
        for (int id = 1; id <= 6; ++id) {
            PB::EquipRefineConfig& row = refine.emplace_back();
            row.itemid(static_cast<int>(kSword));
            row.id(id);
            row.prop(handle(PropId::HpAdd, static_cast<float>(id)));
        }
        std::vector<PB::ItemProp> base(3);
        base[0].id(static_cast<int>(kSword));
        base[0].props = {handle(PropId::HpAdd, 100)};
        base[1].id(static_cast<int>(kRuby));
        base[1].props = {handle(PropId::HpAdd, 60)};
        base[2].id(static_cast<int>(kStarRuby));
        base[2].props = {handle(PropId::HpAdd, 100)};
        PB::ItemCraftConfig craft;
        craft.gemId((kJewelType - 1) * 20);
        craft.levexp = {3, 5, 8};
        craft.levpow = {10, 20, 50};
        PB::DiamondsConfig diamonds;
        diamonds.itemType(static_cast<int>(kStarRuby));
        diamonds.props = {handle(PropId::AtkAdd, 1), handle(PropId::AtkAdd, 2), handle(PropId::AtkAdd, 3)};
        diamonds.addProps = {handle(PropId::AtkAdd, 10), handle(PropId::AtkAdd, 20),
                             handle(PropId::AtkAdd, 30)};
        PB::ConstVarsConfig jewelExp;
        jewelExp.id(64);
        jewelExp.value = kJewelExp;
        PB::ConstVarsConfig openLevel;
        openLevel.id(1703);
        openLevel.value = {30};
        PB::ConstVarsConfig temperColor;
        temperColor.id(1702);
        // The ids are written from PropId, so the text follows the enum if its numbers change.
        temperColor.strValue = {std::to_string(PropId::HpAdd) + ",3,6,9",
                                std::to_string(PropId::PhyDefPer) + ",3,6,9"};
        // Accessory 0 at levels 0 to 2 (HP 10, 20, 30, two sockets), accessory 1 with
        // both defences at level 0, accessory 2 without a row.
        std::vector<PB::AccessoryConfig> accessories(4);
        for (int level = 0; level < 3; ++level) {
            PB::AccessoryConfig& row = accessories[static_cast<std::size_t>(level)];
            row.itemid(16901);
            row.level(level);
            row.slots(2);
            row.accessoryName("Jade ring");
            row.props = {handle(PropId::HpAdd, 10.0f * static_cast<float>(level + 1))};
        }
        // Signet type 1: group rows of levels 3 and 5 (HP 40, 90), a piece row of level 5 in wear slot 2.
        std::vector<PB::SignetConfig> signets(3);
        // The second and third rows share type 1 and level 5, so only the position tells the group
        // row from the piece row.
        for (int i = 0; i < 3; ++i) {
            PB::SignetConfig& row = signets[static_cast<std::size_t>(i)];
            row.id(i + 1);
            row.type(1);
            row.grade(i == 0 ? 3 : 5);
            row.position(i < 2 ? 8 : 2);
            row.props = {i < 2 ? handle(PropId::Hp, i == 0 ? 40.0f : 90.0f) : handle(PropId::AtkAdd, 7)};
        }
        // Place 3, after the three level rows of accessory 16901.
        accessories[3].itemid(16902);
        accessories[3].level(0);
        accessories[3].props = {handle(kBothDefencesPer, 0.05f)};

        Core::Testing::BundleBuilder bundle;
        bundle
            .Table("item_type",
                   Core::Testing::Rows(std::move(type), std::move(jewelType), std::move(accessoryType)))
            .Table("item", items)
            .Table("item_set", Core::Testing::Rows(std::move(set)))
            .Table("equipment", equipment)
            .Table("enhance", enhance)
            .Table("item_refine", refine)
            .Table("item_prop", base)
            .Table("craft", Core::Testing::Rows(std::move(craft)))
            .Table("diamonds", Core::Testing::Rows(std::move(diamonds)))
            .Table("const_vars",
                   Core::Testing::Rows(std::move(jewelExp), std::move(openLevel), std::move(temperColor)))
            .Table("accessory", accessories)
            .Table("signet", signets);
        // One asset answers every name, and the callback runs before the loader returns, so no
        // test has to wait for loading.
        const Engine::AssetPtr asset = bundle.Asset();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        // All tables have to be registered before Initialize, and the kinds and the model come
        // after it because they work from the loaded rows.
        RegisterItemTables(config);
        RegisterEquipmentTables(config);
        RegisterAccessoryTables(config);
        config.Initialize();
        JoinItemModel(pm);
        // The jewel sub-system is passed by address while its own pointers are still unset. They
        // are filled in below, before the first item is made.
        PlugEquipmentKind(factory, &jewels);
        PlugJewelKind(factory);
        PlugAccessoryKind(factory, &jewels);
        model.Ctor();
        subsys.pack = &pack;
        subsys.model = &model;
        subsys.itemCheck = &check;
        model.SetSubSys(Rough::Equipment, &subsys);
        jewels.pack = &pack;
        jewels.equipment = &subsys;
        jewels.factory = &factory;
        model.SetSubSys(Rough::Jewel, &jewels);
        model.Initialize();
        // Keeps every report in order, repeats included; the second argument is dropped.
        check.battlePointDirty = [this](std::uint32_t uid, int) { dirtyHeroes.push_back(uid); };
    }
    // The registered attributes are static and would otherwise remain for the next test.
    ~EquipmentFixture() override { Props::PropStatic::Load({}); }

    // Gives null for an id the factory cannot make and for an item of another kind, such as a
    // ruby. The words are applied only to a real piece, and the piece is not put in the pack.
    std::shared_ptr<EquipmentItem> Make(std::uint32_t id, const std::vector<std::uint32_t>& words) {
        auto item = std::dynamic_pointer_cast<EquipmentItem>(factory.Make(id));
        if (item) item->ApplyAttrs(words);
        return item;
    }
    // A null attribute becomes -1, which stays distinct because the tables hold positive values
    // only. The pointers themselves must not be null.
    static std::vector<double> Values(const std::vector<PropPtr>& props) {
        std::vector<double> values;
        for (const PropPtr& prop : props) values.push_back(prop->Null ? -1 : prop->pvalue());
        return values;
    }

    // Delivers all records in one message, each under a higher version than the last message,
    // starting at 1. Without records it delivers an empty list.
    template <class... Records>
    void List(Records... records) {
        PB::S_Item_List_0x30 list;
        list.ver = ++ver;
        (list.separate.push_back(std::move(records)), ...);
        Deliver(std::move(list));
    }
    // Target and position are parallel lists, here of one entry each. The position is the whole
    // new place, so a worn piece needs the value from Worn.
    void Relocate(std::uint32_t uid, std::uint32_t position) {
        PB::S_Item_Relocate_0x32 message;
        message.target = {uid};
        message.position = {position};
        Deliver(std::move(message));
    }
    static PB::Item Record(std::uint32_t id, std::uint32_t uid, std::vector<std::uint32_t> attr,
                           std::uint32_t position = 0) {
        PB::Item record;
        record.id = id;
        record.uid = uid;
        record.attr = std::move(attr);
        // A position of 0 leaves the field unset, so a record made here cannot carry an explicit
        // 0.
        if (position != 0) record.position(position);
        return record;
    }

    std::uint32_t ver = 0;
    SubSysEquipment subsys;
    SubSysJewel jewels;
    std::vector<std::uint32_t> dirtyHeroes;
};

} // namespace Vek::Module::Inventory::Testing
