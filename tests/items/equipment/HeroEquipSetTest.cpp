// The item sets a hero wears, and the set bonuses they give.

#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "items/equipment/EquipmentInjectables.h"
#include "items/equipment/HeroEquipSet.h"
#include "items/equipment/HeroItemProp.h"
#include "player/props/PropList.h"
#include "startup/ModelCatalog.h"
#include "tests/items/equipment/EquipmentTestKit.h"

#include <bit>

namespace Vek::Module::Inventory::Testing {
namespace {

constexpr std::uint32_t Worn(std::uint32_t hero, std::uint32_t slot) { return hero << 16 | slot; }
constexpr std::uint32_t kFirst = 5, kSecond = 7, kSwordUid = 600;

class HeroEquipSetTest : public EquipmentFixture {
protected:
    HeroEquipSetTest() {
        sets.setConfig = config.GetConfig<std::int32_t, PB::ItemSetConfig>().get();
        sets.equipment = &subsys;
        subsys.eqset = &sets;
    }
    HeroEquipSet sets;
};

TEST_F(HeroEquipSetTest, TwoPiecesGiveEveryTierUpToTwoAndOnePieceNone) {
    const auto sword = Make(kSword, {0});
    const auto plain = Make(kPlainSword, {0});
    ASSERT_TRUE(sword && plain && sets.setConfig);
    struct Step {
        const char* name;
        std::shared_ptr<EquipmentItem> item;
        bool arm;
        int mask;
        std::vector<double> bonus;
    } const steps[] = {
        {"one piece, though the first tier needs one", sword, true, 0b01, {}},
        {"two pieces: the tiers of one and two", plain, true, 0b11, {5, 7}},
        {"the sword again changes nothing", sword, true, 0b11, {5, 7}},
        {"one piece left", sword, false, 0b10, {}},
        {"the last piece removes the pair", plain, false, 0, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.arm ? sets.Arm(kFirst, step.item) : sets.Disarm(kFirst, step.item);
        EXPECT_EQ(sets.SetInfo(kFirst, kSet), step.mask);
        EXPECT_EQ(sets.SetCount(kFirst, kSet), std::popcount(static_cast<unsigned>(step.mask)));
        EXPECT_EQ(Values(sets.Properties(kFirst)), step.bonus);
    }
    ASSERT_TRUE(sets.AllSet(kFirst));
    EXPECT_TRUE(sets.AllSet(kFirst)->empty());
    EXPECT_FALSE(sets.AllSet(kSecond));
}

TEST_F(HeroEquipSetTest, TheInitialListIsCountedAtGameStartAndMovesAfterwards) {
    List(Record(kSword, kSwordUid, {0}, Worn(kFirst, 2)));
    EXPECT_EQ(sets.SetInfo(kFirst, kSet), 0) << "no bookkeeping during the initial list";
    sets.InitData({kFirst, kSecond});
    EXPECT_EQ(sets.SetInfo(kFirst, kSet), 0b01);
    Relocate(kSwordUid, Worn(kSecond, 2));
    EXPECT_EQ(sets.SetInfo(kFirst, kSet), 0);
    EXPECT_EQ(sets.SetInfo(kSecond, kSet), 0b01);
    Relocate(kSwordUid, Worn(kSecond, 15));
    EXPECT_EQ(sets.SetInfo(kSecond, kSet), 0) << "a bound piece is not worn";
}

TEST_F(HeroEquipSetTest, TheEquipmentListEndsWithTheSetBonuses) {
    const auto sword = Make(kSword, {0});
    const auto plain = Make(kPlainSword, {0});
    sets.Arm(kFirst, sword);
    sets.Arm(kFirst, plain);
    HeroItemProp props;
    props.equipment = &subsys;
    props.eqset = &sets;
    const auto lists = props.GetPropItems(kFirst);
    std::vector<double> values;
    for (const auto& prop : lists[0]->props()) values.push_back(prop->pvalue());
    EXPECT_EQ(values, (std::vector<double>{5, 7})) << "nothing worn in the sub-system, only the armed pair";
}

// The start-up list names the set model; it then starts with the other services.
TEST(HeroEquipSetService, TheStartUpListsNameResolvesToTheSetModel) {
    Engine::TypeRegistry registry;
    RegisterEquipmentInjectables(registry);
    Engine::InjectionBinder binder;
    Core::ModelResolver resolver(registry, binder);
    const auto model = resolver.Model("Vek.Module.Item.HeroEquipSet", "test");
    ASSERT_TRUE(model);
    EXPECT_EQ(model.get(), static_cast<Core::IModel*>(binder.GetInstance<HeroEquipSet>().get()));
    model->Initialize();
    EXPECT_EQ(model->Status(), Core::InitState::Inited);
    model->Cleanup();
    EXPECT_EQ(model->Status(), Core::InitState::None);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
