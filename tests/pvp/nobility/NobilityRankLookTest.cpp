// The nobility ranking's rows by lord.

#include "pvp/nobility/NobilityRankLook.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

TEST(NobilityRankLookTest, TheKingAndTheTwoHighestRanksWearCrowns) {
    struct Case {
        std::uint32_t lord;
        bool titleText;
        const char* title;
        const char* crown;
        const char* background;
    };
    const Case cases[] = {
        {32, false, "T_King_1", "T_Crown_0", "T_CommonUI_List_ItemBg2"},
        {31, false, "T_Nobility_Title_31", "T_Crown_1", "T_CommonUI_List_ItemBg1"},
        {30, false, "T_Nobility_Title_30", "T_Crown_2", "T_CommonUI_List_ItemBg3"},
        {29, true, "", "", "T_CommonUI_List_ItemBg0"},
        {0, true, "", "", "T_CommonUI_List_ItemBg0"},
    };
    for (const Case& c : cases) {
        const NobilityRankLook look = NobilityRankLook::Of(c.lord, 1);
        EXPECT_EQ(look.titleText, c.titleText) << c.lord;
        EXPECT_EQ(look.titleSprite, c.title) << c.lord;
        EXPECT_EQ(look.crownSprite, c.crown) << c.lord;
        EXPECT_EQ(look.background, c.background) << c.lord;
    }
}

} // namespace
} // namespace Vek::Module::NationWar
