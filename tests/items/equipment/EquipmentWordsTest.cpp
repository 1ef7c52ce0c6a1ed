// The attribute words of equipment: enhance, signet and awakening in word 0, refine
// keys in word pairs, and the totals and battle points they give.

#include "data/config/ConfigManager.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemTables.h"
#include "items/core/RoughKind.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipment/EquipmentKind.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "player/props/PropStatic.h"
#include "proto/ItemProp.h"
#include "proto/PropConfig.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory::Testing {
namespace {

namespace PB = Core::PB;
using Props::PropId;

constexpr std::uint32_t kSword = 2001, kPlainSword = 2002;

std::uint32_t Low(std::uint64_t key) { return static_cast<std::uint32_t>(key); }
std::uint32_t High(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }

class EquipmentWordsTest : public ::testing::Test {
protected:
    EquipmentWordsTest() {
        Props::PropConfig::Slots slots;
        for (auto [id, weight] :
             {std::pair{PropId::HpAdd, 0.0f}, {PropId::Hp, 1.0f}, {PropId::AtkAdd, 0.0f}}) {
            auto row = std::make_shared<PB::PropConfig>();
            row->id(id);
            row->name("attribute");
            row->format("{0}");
            row->powerCoefficient(weight);
            slots[static_cast<std::size_t>(id)] = row;
        }
        Props::PropConfig::Initialize(slots);
        const auto handle = [](int id, float value) { return Props::PropStatic::Register(id, value, 0); };

        PB::SingleItemType type;
        type.typeId(40);
        type.rough(Rough::Equipment);
        type.info(2);
        std::vector<PB::ItemConfig> items(2);
        items[0].id(kSword);
        items[0].type(40);
        items[1].id(kPlainSword);
        items[1].type(40);
        std::vector<PB::EquipmentConfig> equipment(2);
        equipment[0].itemid(static_cast<int>(kSword));
        equipment[0].propMaxNum(3);
        equipment[0].propMulti(1.5f);
        equipment[0].grade(4);
        equipment[1].itemid(static_cast<int>(kPlainSword));
        std::vector<PB::EnhanceConfig> enhance(2);
        for (int i = 0; i < 2; ++i) {
            enhance[static_cast<std::size_t>(i)].part(2);
            enhance[static_cast<std::size_t>(i)].level(10 + i);
            enhance[static_cast<std::size_t>(i)].property = {
                handle(PropId::HpAdd, 10.0f * static_cast<float>(i + 1))};
        }
        std::vector<PB::EquipRefineConfig> refine;
        for (int id = 1; id <= 6; ++id) {
            PB::EquipRefineConfig& row = refine.emplace_back();
            row.itemid(static_cast<int>(kSword));
            row.id(id);
            row.prop(handle(PropId::HpAdd, static_cast<float>(id)));
        }
        std::vector<PB::ItemProp> base(1);
        base[0].id(static_cast<int>(kSword));
        base[0].props = {handle(PropId::HpAdd, 100)};

        Core::Testing::BundleBuilder bundle;
        bundle.Table("item_type", Core::Testing::Rows(std::move(type)))
            .Table("item", items)
            .Table("equipment", equipment)
            .Table("enhance", enhance)
            .Table("item_refine", refine)
            .Table("item_prop", base);
        const Engine::AssetPtr asset = bundle.Asset();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        RegisterItemTables(config);
        RegisterEquipmentTables(config);
        config.Initialize();
        factory.configManager = &config;
        factory.Initialize();
        PlugEquipmentKind(factory);
    }
    ~EquipmentWordsTest() override { Props::PropStatic::Load({}); }

    std::shared_ptr<EquipmentItem> Make(std::uint32_t id, const std::vector<std::uint32_t>& words) {
        auto item = std::dynamic_pointer_cast<EquipmentItem>(factory.Make(id));
        if (item) item->ApplyAttrs(words);
        return item;
    }
    static std::vector<double> Values(const std::vector<PropPtr>& props) {
        std::vector<double> values;
        for (const PropPtr& prop : props) values.push_back(prop->Null ? -1 : prop->pvalue());
        return values;
    }

    Core::ConfigManager config;
    ItemFactory factory;
};

TEST_F(EquipmentWordsTest, WordZeroHoldsEnhanceSignetAndAwakening) {
    const auto item = Make(kSword, {0x0305000A});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Enhance(), 10);
    EXPECT_EQ(item->SignetType(), 5);
    EXPECT_EQ(item->SignetLevel(), 0);
    EXPECT_EQ(item->AwakeLevel(), 3);
    EXPECT_TRUE(item->props.empty());
    EXPECT_FALSE(item->HasTempProps());
    EXPECT_EQ(item->EquipSlot(), 2);
}

TEST_F(EquipmentWordsTest, ALoneWordAfterWordZeroIsNoRefineGroup) {
    EXPECT_TRUE(Make(kSword, {0, 0x00010002})->props.empty());
}

TEST_F(EquipmentWordsTest, AGroupFillsItsEmptyPlacesWithDefaultRows) {
    // Ids 1 and 3 in slices 0 and 2; an id without a row is a null attribute.
    const std::uint64_t key = 1ull | 3ull << 32 | 40ull << 48;
    const auto item = Make(kSword, {0, Low(key), High(key)});
    ASSERT_EQ(item->refinepropConfig.size(), 3u) << "three ids; propMaxNum 3 needs no default";
    EXPECT_EQ(item->refinepropConfig[2], nullptr);
    EXPECT_EQ(Values(item->props), (std::vector<double>{1, 3, -1}));
    const auto sparse = Make(kSword, {0, 2, 0});
    EXPECT_EQ(sparse->refinepropConfig, (std::vector<const EquipRefineConfig*>{
                                            sparse->refinepropConfig[0], EquipmentItem::DefaultRefine(),
                                            EquipmentItem::DefaultRefine()}));
}

TEST_F(EquipmentWordsTest, APendingGroupCountsOnlyForTheRefineBattlePoint) {
    const std::uint64_t current = 1ull | 2ull << 16;
    const std::uint64_t pending = 4ull | 5ull << 16 | 6ull << 32;
    // Enhance level 10: HP 10 × 1.5 from the enhance row, HP 100 from the base row.
    const auto item = Make(kSword, {10, Low(current), High(current), Low(pending), High(pending)});
    ASSERT_EQ(item->props.size(), 6u);
    EXPECT_TRUE(item->HasTempProps());
    EXPECT_EQ(item->BattlePoint(), 100 + 15 + 1 + 2);
    EXPECT_EQ(item->RefineBattlePoint(), 100 + 15 + 4 + 5 + 6);
    EXPECT_EQ(Values(item->EnhancePropNext()), (std::vector<double>{30}));
}

TEST_F(EquipmentWordsTest, WithoutRefinePlacesTheIdsStandAlone) {
    const auto item = Make(kPlainSword, {0, 7, 0});
    EXPECT_EQ(item->propMaxNum, 0);
    EXPECT_EQ(item->props.size(), 1u);
}

TEST_F(EquipmentWordsTest, AnEmptyWordListChangesOnlyTheSortKeys) {
    const auto item = Make(kSword, {0x0305000A});
    item->ApplyAttrs({});
    EXPECT_EQ(item->Enhance(), 10);
    EXPECT_EQ(item->AwakeLevel(), 3);
}

TEST_F(EquipmentWordsTest, SortKeysOrderByBattlePointAndGrade) {
    const auto item = Make(kSword, {10});
    EXPECT_EQ(item->SortPrio(1), 1ull << 63 | static_cast<std::uint64_t>(0xFFFFu - kSword) << 32 | 115u);
    EXPECT_EQ(item->SortPrio(12), (0u << 24 | 4u << 16 | kSword));
    EXPECT_EQ(item->SortPrio(17), kSword);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
