// The house window's rules: the reach by grade and the holder row's place.

#include "pvp/nobility/NobilityViewPorts.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

TEST(NobilityViewRulesTest, AHouseMoreThanOneGradeBelowIsOutOfReach) {
    struct Case {
        int houseStep, ownStep;
        bool reach;
    };
    for (const Case c : {Case{3, 5, false}, {4, 5, true}, {5, 5, true}, {9, 1, true}, {0, 2, false}})
        EXPECT_EQ(HouseInReach(c.houseStep, c.ownStep), c.reach) << c.houseStep << " for grade " << c.ownStep;
}

TEST(NobilityViewRulesTest, TheHolderRowMovesLeftByAHundredAHolder) {
    EXPECT_FLOAT_EQ(HolderRowX(2), -87.f);
    EXPECT_FLOAT_EQ(HolderRowX(0), 113.f);
    EXPECT_FLOAT_EQ(HolderRowX(4), -287.f);
}

} // namespace
} // namespace Vek::Module::NationWar
