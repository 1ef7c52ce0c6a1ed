// The nobility ranking's rows by lord, a row that is handed no player after one, and the
// report row's opponent.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "pvp/nobility/NobilityRankList.h"
#include "pvp/nobility/NobilityRankLook.h"
#include "pvp/nobility/NobilityReplayList.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// Lord 29 is the first rank below the crowned three and lord 0 is no rank at all. Both end in the
// same plain look: the title is shown as text, the title and crown sprites are empty, and the
// background is number 0. The second argument stays 1 throughout, so the expected names hold for
// that value.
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
    // A failed EXPECT does not stop the loop, so the streamed lord number is what tells which case
    // went wrong.
    for (const Case& c : cases) {
        const NobilityRankLook look = NobilityRankLook::Of(c.lord, 1);
        EXPECT_EQ(look.titleText, c.titleText) << c.lord;
        EXPECT_EQ(look.titleSprite, c.title) << c.lord;
        EXPECT_EQ(look.crownSprite, c.crown) << c.lord;
        EXPECT_EQ(look.background, c.background) << c.lord;
    }
}

TEST(NobilityRankLookTest, ARowHandedNoPlayerKeepsNothingOfThePlayerBefore) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* row = Engine::GameObject::Create("item");
    // The cell is added after its children, and the two lambdas below find those children again by
    // the same names, so a renamed child has to change in both places.
    for (const char* label : {"titleLabel", "nameLabel", "bpLabel"})
        Engine::GameObject::Create(label, row)->AddComponent<Engine::UILabel>();
    for (const char* sprite : {"titleSprite", "crownSprite", "bgSprite", "flagSprite"})
        Engine::GameObject::Create(sprite, row)->AddComponent<Engine::UISprite>();
    auto* cell = row->AddComponent<NobilityRankCell>();
    const auto text = [row](const char* path) {
        return row->FindChild(path)->GetComponent<Engine::UILabel>()->text();
    };
    const auto sprite = [row](const char* path) {
        return row->FindChild(path)->GetComponent<Engine::UISprite>()->spriteName;
    };

    auto holder = std::make_shared<CommonUI::CommonPlayer>();
    holder->name = "Brand";
    holder->faction = 1;
    // Lord 31 has a title sprite as well as a crown, so the row really holds something that the
    // null source must then remove.
    holder->lord(31);
    cell->source(holder);
    // These two checks have to stop the test: if the cell had never filled the row, the checks for
    // empty parts further down would prove nothing.
    ASSERT_EQ(sprite("crownSprite"), "T_Crown_1");
    ASSERT_EQ(text("nameLabel"), "Brand");

    cell->source(nullptr);
    EXPECT_EQ(cell->lord, 0u);
    for (const char* label : {"titleLabel", "nameLabel", "bpLabel"}) EXPECT_EQ(text(label), "") << label;
    for (const char* part : {"titleSprite", "crownSprite", "flagSprite"}) EXPECT_EQ(sprite(part), "") << part;
    // The background is the one part that is not emptied. It falls back to the plain one, which is
    // also what lord 0 gets in the table above.
    EXPECT_EQ(sprite("bgSprite"), "T_CommonUI_List_ItemBg0");
}

TEST(NobilityRankLookTest, AReportRowNamesTheOpponentPlainlyWithTheFlagOfHisCountry) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* row = Engine::GameObject::Create("item");
    for (const char* label : {"nameLabel", "levelLabel"})
        Engine::GameObject::Create(label, row)->AddComponent<Engine::UILabel>();
    Engine::GameObject::Create("flag", row)->AddComponent<Engine::UISprite>();
    auto* cell = row->AddComponent<NobilityReplayCell>();
    auto report = std::make_shared<Battle::CommonReplayVO>();
    report->player = std::make_shared<CommonUI::CommonPlayer>();
    report->player->name = "Brand";
    report->player->faction = 4;
    report->player->level = 37;
    cell->source(report);
    EXPECT_EQ(row->FindChild("nameLabel")->GetComponent<Engine::UILabel>()->text(), "Brand");
    EXPECT_EQ(row->FindChild("levelLabel")->GetComponent<Engine::UILabel>()->text(), "37");
    // Faction 4 shows flag 2, so the number in the sprite name is derived from the faction and is
    // not the faction itself.
    EXPECT_EQ(row->FindChild("flag")->GetComponent<Engine::UISprite>()->spriteName,
              "T_CommonUI_SmallCountryFlag2");
}

} // namespace
} // namespace Vek::Module::NationWar
