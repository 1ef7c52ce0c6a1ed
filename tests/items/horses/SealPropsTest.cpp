// The attributes a seal adds to its hero.

#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

// A repeated id would overwrite the earlier value, not add to it. The sums expected below
// therefore also show that props() merges equal attributes into one entry.
std::map<int, double> ById(const std::vector<PropPtr>& props) {
    std::map<int, double> values;
    for (const PropPtr& prop : props) values[prop->id()] = prop->pvalue();
    return values;
}

using SealPropsTest = HorseFixture;

TEST_F(SealPropsTest, SlotAttributesScaleByTheStarThenTheStarAddsItsOwn) {
    auto seal = std::dynamic_pointer_cast<Seal::SealItem>(factory.Make(kSeal));
    ASSERT_TRUE(seal);
    // Three stars; slots at levels 2, 1 and 1.
    seal->ApplyAttrs({3, 0x00010102, 0});
    const auto values = ById(seal->props());
    // Slot 0 gives 20 HP at level 2 and slot 2 gives 100 at level 1. Three stars double both to
    // 240, and the 5 of AtkAdd to 10.
    EXPECT_DOUBLE_EQ(values.at(PropId::Hp), (20 + 100) * 2.0);
    EXPECT_DOUBLE_EQ(values.at(PropId::AtkAdd), 5 * 2.0);
    EXPECT_DOUBLE_EQ(values.at(PropId::Strength), 3) << "the star's own attribute is not scaled by it";
}

TEST_F(SealPropsTest, StripesRaiseTheSealsAttributesByTheirSharesAndAddTheirOwnUnscaled) {
    auto seal = std::dynamic_pointer_cast<Seal::SealItem>(factory.Make(kSeal));
    // Stripes 1 and 2 active, the levelled stripe at level 2 (cumulative: levels 1 and 2).
    const std::uint32_t stripe = 0b11 | 2u << 6;
    // The low six bits of the stripe word are one flag per stripe and the bits above hold the
    // levelled stripe's level, so the word is 3 + 128 = 131. The shares add up to 0.45: HP is 240
    // * 1.45 = 348 and AtkAdd is 10 * 1.45 + 2 = 16.5.
    seal->ApplyAttrs({3 | stripe << 7, 0x00010102, 0});
    const auto values = ById(seal->props());
    const double share = 1 + (0.1f + 0.05f) + (0.1f + 0.2f);
    EXPECT_NEAR(values.at(PropId::Hp), 240 * share, 1e-4);
    EXPECT_NEAR(values.at(PropId::AtkAdd), 10 * share + 2, 1e-4);
    EXPECT_NEAR(values.at(PropId::Strength), 3 * share + 3, 1e-4);
    EXPECT_TRUE(seal->StripeIsAct(0));
    EXPECT_FALSE(seal->StripeIsAct(2));
    EXPECT_TRUE(seal->StripeIsAct(6)) << "the levelled stripe is active from level 1";
}

TEST_F(SealPropsTest, AClosedSlotAddsNothingAndTheListFollowsEveryChange) {
    auto seal = std::dynamic_pointer_cast<Seal::SealItem>(factory.Make(kSeal));
    seal->ApplyAttrs({2, 0x00010101, 0});
    EXPECT_FALSE(ById(seal->props()).contains(PropId::Strength));
    EXPECT_DOUBLE_EQ(ById(seal->props()).at(PropId::Hp), 10) << "slot 2 opens at three stars";
    // Only slot 0 changes, from level 1 to 3. The list was already read above, so a kept copy
    // would still answer 10.
    seal->ApplyAttrs({2, 0x00010103, 0});
    EXPECT_DOUBLE_EQ(ById(seal->props()).at(PropId::Hp), 30);
}

} // namespace
} // namespace Vek::Module::Horse::Testing
