/*
 * Checks how config rows form their table keys from two ids, and which type and asset names they
 * load under.
 */
#include "pve/scripted/ScriptedRows.h"

#include <gtest/gtest.h>

namespace Vek::Core {
namespace {

PB::BiographyHeroConfig Hero(int biography, int hero) {
    PB::BiographyHeroConfig row;
    row.biogId(biography);
    row.heroId(hero);
    return row;
}

// The first id is multiplied and the second added: 3 * 1000 + 125 = 3125 for a hero, 41 * 10 + 2 =
// 412 for a quest, 3 * 1000 + 12 = 3012 for both kinds of city.
TEST(ScriptedRowsTest, CompositeKeysArePlainArithmetic) {
    EXPECT_EQ(ConfigRow<PB::BiographyHeroConfig>::KeyOf(Hero(3, 125)), 3125);
    PB::BiographyQuestConfig quest;
    quest.id(41);
    quest.subId(2);
    EXPECT_EQ(ConfigRow<PB::BiographyQuestConfig>::KeyOf(quest), 412);
    PB::StoryCityConfig city;
    city.mapId(3);
    city.cityId(12);
    PB::StoryRandomCityConfig random;
    random.mapId(3);
    random.cityId(12);
    EXPECT_EQ(ConfigRow<PB::StoryCityConfig>::KeyOf(city), 3012);
    EXPECT_EQ(ConfigRow<PB::StoryRandomCityConfig>::KeyOf(random), 3012);
}

// A second id of 1000 or more runs into the first: 2 * 1000 + 1005 equals 3 * 1000 + 5.
TEST(ScriptedRowsTest, OverflowingIdsCollide) {
    EXPECT_EQ(ConfigRow<PB::BiographyHeroConfig>::KeyOf(Hero(2, 1005)), 3005);
    EXPECT_EQ(ConfigRow<PB::BiographyHeroConfig>::KeyOf(Hero(3, 5)), 3005);
}

TEST(ScriptedRowsTest, RowsNameTheirBlobsWithoutANamespace) {
    EXPECT_EQ(ConfigRow<PB::BiographyTrainConfig>::fullName, "BiographyTrainConfig");
    EXPECT_EQ(ConfigRow<PB::BiographyTrainConfig>::path.assetName, "biography_train");
    EXPECT_EQ(ConfigRow<PB::StoryRandomMapConfig>::path.assetName, "story_random_map");
}

} // namespace
} // namespace Vek::Core
