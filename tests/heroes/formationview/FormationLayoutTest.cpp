// Where the formation window stands its avatars: the diamond of cells, the extras
// beside the field and the workshop unit's asset variant.

#include "heroes/formationview/FormationLayout.h"
#include "heroes/formationview/FormationView.h"

#include <gtest/gtest.h>

namespace Vek::Module::UIFormation {
namespace {

TEST(FormationLayoutTest, TheFivePlacesOfTheDiamondStandOnTheirCells) {
    const struct {
        int cell;
        FieldPoint at;
    } cases[] = {{0, {0, 125}},  {2, {200, 25}},  {4, {0, 25}},    {6, {-200, 25}}, {8, {0, -75}},
                 {1, {100, 75}}, {3, {-100, 75}}, {5, {100, -25}}, {7, {-100, -25}}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormationView::formationPoint()[static_cast<std::size_t>(c.cell)], c.at)
            << "cell " << c.cell;
    }
    // The squad order window's field sits six units lower.
    EXPECT_EQ(FieldPoints({0, 19})[8], (FieldPoint{0, -81}));
}

TEST(FormationLayoutTest, ExtrasAreCentredOnTheExtraPoint) {
    const FieldPoint point{-197, -68}, padding{100, -50};
    EXPECT_TRUE(ExtraPoints(0, point, padding).empty());
    EXPECT_EQ(ExtraPoints(1, point, padding), (std::vector<FieldPoint>{{-197, -68}}));
    EXPECT_EQ(ExtraPoints(2, point, padding), (std::vector<FieldPoint>{{-247, -43}, {-147, -93}}));
}

TEST(FormationLayoutTest, TheWorkshopUnitChangesItsLookAtLevels13And25) {
    const struct {
        int level;
        const char* suffix;
    } cases[] = {{0, ""}, {12, ""}, {13, "_1"}, {24, "_1"}, {25, "_2"}, {60, "_2"}};
    for (const auto& c : cases) EXPECT_EQ(WorkshopSuffix(c.level), c.suffix) << "level " << c.level;
}

} // namespace
} // namespace Vek::Module::UIFormation
