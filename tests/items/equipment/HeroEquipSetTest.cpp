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

constexpr std::uint32_t kFirstHero = 5, kSecondHero = 7, kSetSwordUid = 600;

class HeroEquipSetTest : public EquipmentFixture {
protected:
    // The pointers run both ways: the set model looks up worn pieces in the sub-system, and the
    // sub-system reports later moves to the set model.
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
    // The steps share one set model and depend on their order. Each mask bit is a piece's setPos:
    // the sword is bit 0 and the plain sword bit 1, so arming the sword twice sets the same bit
    // again. With two pieces, the tiers for one (HP 5) and two (HP 7) both count, while the tier
    // for three does not.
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
        step.arm ? sets.Arm(kFirstHero, step.item) : sets.Disarm(kFirstHero, step.item);
        EXPECT_EQ(sets.SetInfo(kFirstHero, kSet), step.mask);
        // The piece count is the number of set bits; the cast is needed because popcount takes
        // unsigned types only.
        EXPECT_EQ(sets.SetCount(kFirstHero, kSet), std::popcount(static_cast<unsigned>(step.mask)));
        EXPECT_EQ(Values(sets.Properties(kFirstHero)), step.bonus);
    }
    // A hero who once wore a set piece keeps an entry, now empty, while a hero who never did has
    // none.
    ASSERT_TRUE(sets.AllSet(kFirstHero));
    EXPECT_TRUE(sets.AllSet(kFirstHero)->empty());
    EXPECT_FALSE(sets.AllSet(kSecondHero));
}

TEST_F(HeroEquipSetTest, TheInitialListIsCountedAtGameStartAndMovesAfterwards) {
    List(Record(kSword, kSetSwordUid, {0}, Worn(kFirstHero, 2)));
    EXPECT_EQ(sets.SetInfo(kFirstHero, kSet), 0) << "no bookkeeping during the initial list";
    // Takes in the pieces already worn by the named heroes. From here on a relocate alone must
    // move the count from one hero to the other.
    sets.InitData({kFirstHero, kSecondHero});
    EXPECT_EQ(sets.SetInfo(kFirstHero, kSet), 0b01);
    Relocate(kSetSwordUid, Worn(kSecondHero, 2));
    EXPECT_EQ(sets.SetInfo(kFirstHero, kSet), 0);
    EXPECT_EQ(sets.SetInfo(kSecondHero, kSet), 0b01);
    // The position still names the second hero, but slot 15 does not count as wearing, so the
    // hero's uid alone is not enough.
    Relocate(kSetSwordUid, Worn(kSecondHero, 15));
    EXPECT_EQ(sets.SetInfo(kSecondHero, kSet), 0) << "a bound piece is not worn";
}

TEST_F(HeroEquipSetTest, TheEquipmentListEndsWithTheSetBonuses) {
    const auto sword = Make(kSword, {0});
    const auto plain = Make(kPlainSword, {0});
    // The pieces are armed directly and never listed, so the sub-system has no worn piece to
    // contribute. What the list holds can then only be the set bonuses of the tiers for one and
    // two pieces.
    sets.Arm(kFirstHero, sword);
    sets.Arm(kFirstHero, plain);
    HeroItemProp props;
    props.equipment = &subsys;
    props.eqset = &sets;
    const auto lists = props.GetPropItems(kFirstHero);
    std::vector<double> values;
    for (const auto& prop : lists[0]->props()) values.push_back(prop->pvalue());
    EXPECT_EQ(values, (std::vector<double>{5, 7})) << "nothing worn in the sub-system, only the armed pair";
}

// The start-up list names the set model; it then starts with the other services.
TEST(HeroEquipSetService, TheStartUpListsNameResolvesToTheSetModel) {
    // Needs no tables, only the registry and binder, so it runs without the fixture.
    Engine::TypeRegistry registry;
    RegisterEquipmentInjectables(registry);
    Engine::InjectionBinder binder;
    Core::ModelResolver resolver(registry, binder);
    // The name has to match the registered text, which differs from the class's C++ namespace.
    const auto model = resolver.Model("Vek.Module.Item.HeroEquipSet", "test");
    ASSERT_TRUE(model);
    // Both ways must lead to one instance, or the start-up would initialize a different model from
    // the one injected elsewhere. The cast makes both sides pointers to the same base before they
    // are compared.
    EXPECT_EQ(model.get(), static_cast<Core::IModel*>(binder.GetInstance<HeroEquipSet>().get()));
    // Cleanup brings the status back to None, the state before a start.
    model->Initialize();
    EXPECT_EQ(model->Status(), Core::InitState::Inited);
    model->Cleanup();
    EXPECT_EQ(model->Status(), Core::InitState::None);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
