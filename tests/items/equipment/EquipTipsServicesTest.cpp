// What the equipment tips read of the items subsystem: the set row with one attribute
// list per tier, the set's pieces, a jewel's item and attribute rows, the signet rows by
// type, level and position, and the signets the hero wears at a level or higher.

#include "items/equipment/EquipTipsServices.h"
#include "items/equipment/HeroEquipSet.h"
#include "items/jewels/JewelDetail.h"
#include "player/account/UserData.h"
#include "tests/items/equipment/EquipmentTestKit.h"

namespace Vek::Module::Inventory::Testing {
namespace {

constexpr std::uint32_t kSignetWearer = 5, kSignetSwordUid = 700;
// Word 0 of a piece: signet type in bits 16 to 19, its level in bits 20 to 23.
constexpr std::uint32_t SignetWord(std::uint32_t type, std::uint32_t level) {
    // Nothing is masked, so each argument must stay within 0 to 15 or it spills past its own four
    // bits. Type 1 at level 3 gives 0x10000 | 0x300000 = 0x00310000.
    return type << 16 | level << 20;
}

class EquipTipsServicesTest : public EquipmentFixture {
protected:
    // The base fixture's constructor has already loaded the tables when this runs, so the set rows
    // can be fetched here. The set model and the equipment sub-system each hold a plain pointer to
    // the other.
    EquipTipsServicesTest() {
        sets.setConfig = config.GetConfig<std::int32_t, PB::ItemSetConfig>().get();
        sets.equipment = &subsys;
        subsys.eqset = &sets;
        tips.cm = &config;
        tips.itemModel = &model;
        tips.eqset = &sets;
        tips.userData = &user;
    }
    HeroEquipSet sets;
    Core::UserData user;
    EquipTipsServices tips;
};

TEST_F(EquipTipsServicesTest, TheSetRowGivesEachTierItsPiecesAndAttributes) {
    const auto set = tips.ItemSet(kSet);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->items, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(set->Props.size(), 3u);
    // HP of the tiers for one, two and three pieces. Each tier's size is asserted first, because
    // indexing an empty list would be undefined.
    const char* values[] = {"5", "7", "11"};
    for (std::size_t tier = 0; tier < 3; ++tier) {
        ASSERT_EQ(set->Props[tier].size(), 1u) << "tier " << tier;
        EXPECT_EQ(set->Props[tier][0].valueText, values[tier]) << "tier " << tier;
    }
    EXPECT_FALSE(tips.ItemSet(kSet + 1)) << "no row";
    // The pieces come in the order of their setPos: the fixture gives the sword 0 and the plain
    // sword 1.
    const auto pieces = tips.SetItemId(kSet);
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], kSword);
    EXPECT_EQ(pieces[1], kPlainSword);
    EXPECT_TRUE(tips.SetItemId(kSet + 1).empty());
}

TEST_F(EquipTipsServicesTest, AJewelWordNamesItsRowsAndAnUnknownIdNone) {
    EXPECT_EQ(tips.JewelId(JewelDetail::JewelMin(kRuby, 1, 0)), kRuby);
    EXPECT_EQ(tips.JewelId(0), 0u) << "an empty socket";
    const auto ruby = tips.JewelRow(kRuby);
    ASSERT_TRUE(ruby);
    ASSERT_TRUE(ruby->firstProp);
    EXPECT_EQ(ruby->firstProp->valueText, "60");
    EXPECT_FALSE(tips.JewelRow(9999)) << "an id without an item row is an empty socket";
}

TEST_F(EquipTipsServicesTest, SignetRowsMatchTypeLevelAndPosition) {
    // Each miss differs from an existing row in a single key: level 4, type 2 or position 3. A
    // lookup must therefore match all three, and level 4 does not fall back to the level 3 row at
    // position 8.
    struct Case {
        int type, level, position;
        bool found;
        const char* value;
    } const cases[] = {
        {1, 5, 2, true, "7"}, {1, 3, 8, true, "40"}, {1, 5, 8, true, "90"},
        {1, 4, 8, false, ""}, {2, 5, 2, false, ""},  {1, 5, 3, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.level) + "/" +
                     std::to_string(c.position));
        const auto row = tips.Signet(c.type, c.level, c.position);
        // Asserted, so that an absent row ends the test before it is dereferenced.
        ASSERT_EQ(row.has_value(), c.found);
        if (c.found) {
            EXPECT_EQ(row->props.at(0).valueText, c.value);
        }
    }
}

TEST_F(EquipTipsServicesTest, WornSignetsCountAtTheirLevelAndBelow) {
    // Worn(5, 2) is 0x50002. The count is expected straight after the list, with no InitData call.
    List(Record(kSword, kSignetSwordUid, {SignetWord(1, 3)}, Worn(kSignetWearer, 2)));
    struct Case {
        std::uint32_t hero;
        int type, level, count;
    } const cases[] = {{kSignetWearer, 1, 1, 1},
                       {kSignetWearer, 1, 3, 1},
                       {kSignetWearer, 1, 4, 0},
                       {kSignetWearer, 2, 1, 0},
                       {kSignetWearer + 1, 1, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(tips.SignetSetInfo(c.hero, c.type, c.level), c.count)
            << "hero " << c.hero << ", type " << c.type << ", level " << c.level;
}

TEST_F(EquipTipsServicesTest, TheEnhanceCapIsTheAccountLevel) {
    // Set after the constructor stored &user, so the getter has to read the level at the time of
    // the call.
    user.Account.level = 42;
    EXPECT_EQ(tips.AccountLevel(), 42);
    // Nothing is plugged in here, and the getters answer with 0 or an empty value. The wired
    // object finds the same set and signet row, so the difference lies in the wiring and not in
    // the tables.
    EquipTipsServices unplugged;
    EXPECT_EQ(unplugged.AccountLevel(), 0);
    EXPECT_FALSE(unplugged.ItemSet(kSet));
    EXPECT_FALSE(unplugged.Signet(1, 5, 2));
    EXPECT_EQ(unplugged.SignetSetInfo(kSignetWearer, 1, 1), 0);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
