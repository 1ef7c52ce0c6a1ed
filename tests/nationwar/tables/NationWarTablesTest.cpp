// The nation war's row keys: the barbarian rewards by difficulty and event, and the
// barbarian buff table under its bare name.

#include "nationwar/tables/NationWarTables.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

TEST(NationWarTables, ABarbarianRewardIsKeyedByDifficultyPlusTenTimesItsEvent) {
    PB::NanbanWarRewardConfig row;
    row.eventId(3);
    row.difficult(2);
    EXPECT_EQ(Core::ConfigRow<PB::NanbanWarRewardConfig>::KeyOf(row), 32);
}

} // namespace
} // namespace Vek::Module::NationWar
