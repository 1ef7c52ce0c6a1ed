/*
 * Checks that the watch carries the hero states over to one record of marks per hero, whose
 * listeners are told only when a mark changes, and that it leaves the installed slot when
 * destroyed.
 */
#include "items/equipwin/HeroEquipWatch.h"

#include "items/equipment/HeroEquipState.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::Inventory {
namespace {

constexpr std::uint32_t kHero = 5;

TEST(HeroEquipWatchTest, AHeadsMarksFollowTheHerosStateEachTimeTheStatesAreWorkedOut) {
    auto states = std::make_shared<HeroEquipState>();
    auto watch = std::make_unique<HeroEquipWatch>(states);
    EXPECT_EQ(CommonUI::IHeroEquipState::installed, watch.get());

    const auto marks = (*watch)[kHero];
    EXPECT_EQ((*watch)[kHero], marks) << "one record per hero";
    int told = 0;
    marks->OnChange.Add([&told] { ++told; });

    (*states)[kHero].upgradable = true;
    // The flag was written straight into the state, so this call is what brings it to the marks.
    states->UpdateFormationHero();
    EXPECT_TRUE(marks->upgradable);
    EXPECT_FALSE(marks->equipable);
    EXPECT_EQ(told, 1);
    states->UpdateFormationHero();
    EXPECT_EQ(told, 1) << "unchanged marks tell nobody";

    (*states)[kHero].equipable = true;
    states->UpdateFormationHero();
    EXPECT_TRUE(marks->equipable);
    EXPECT_EQ(told, 2);

    // The watch goes first while the states live on, so the last call runs without a follower.
    watch.reset();
    EXPECT_EQ(CommonUI::IHeroEquipState::installed, nullptr);
    states->UpdateFormationHero(); // no watch left to follow it
}

} // namespace
} // namespace Vek::Module::Inventory
