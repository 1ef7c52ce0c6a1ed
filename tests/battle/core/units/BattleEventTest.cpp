// The event hub keeps listeners in order and a removal takes out the last equal one.

#include "battle/core/units/BattleEvent.h"

#include <gtest/gtest.h>

namespace Vek::Module::Battle {
namespace {

void First(UnitAI*) {}
void Second(UnitAI*) {}

TEST(BattleEventTest, ARemovalTakesTheLastEqualListenerOnly) {
    BattleEvent hub;
    EXPECT_TRUE(hub.OnUnitDamaged.handlers().empty());
    hub.OnUnitDamaged.Add(&First);
    hub.OnUnitDamaged.Add(&Second);
    hub.OnUnitDamaged.Add(&First);
    hub.OnUnitDamaged.Remove(&First);
    EXPECT_EQ(hub.OnUnitDamaged.handlers(), (std::vector<UnitEventHandler>{&First, &Second}));
    hub.OnUnitDamaged.Remove(&Second);
    hub.OnUnitDamaged.Remove(&Second); // not there any more: nothing
    EXPECT_EQ(hub.OnUnitDamaged.handlers(), (std::vector<UnitEventHandler>{&First}));
    EXPECT_TRUE(hub.OnUnitStateChange.handlers().empty()) << "each event has its own list";
}

} // namespace
} // namespace Vek::Module::Battle
