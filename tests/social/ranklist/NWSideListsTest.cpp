// The nation-war rank window's side lists: the menu's entries 85 apart, the own row
// pinned only on the own country's honour board, and the honour boards drawn in the
// nation-war row template alone.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "social/ranklist/NWLeftList.h"
#include "social/ranklist/NWRightList.h"
#include "social/ranklist/RLRightList.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

TEST(NWSideLists, TheMenuStacksItsEntriesEightyFiveApart) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("leftList");
    Engine::GameObject::Create("entries", root);
    Engine::GameObject::Create("cell", root)->SetActive(false);
    auto* list = root->AddComponent<NWLeftList>();
    // All three entries share one empty cell object. That is enough here because only the
    // positions are read.
    Ranklist::Menu menu(3, std::make_shared<Ranklist::RanklistCellVO>());
    list->ResetDdate(&menu);
    std::vector<float> heights;
    for (int i = 0; i < 3; ++i)
        heights.push_back(root->FindChild("entries/Entry" + std::to_string(i))->LocalPosition().y);
    // Entry i stands at -4 - 85 * i, which gives -4, -89 and -174. These whole numbers are exact
    // as floats, so a plain comparison works.
    EXPECT_EQ(heights, (std::vector<float>{-4.f, -89.f, -174.f}));
}

TEST(NWSideLists, TheOwnRowIsPinnedOnlyOnTheOwnCountrysBoard) {
    struct Case {
        std::uint32_t type, faction;
        bool hasGuild, shown;
    };
    // Each honour board belongs to the faction numbered type - 10: 10 pairs with faction 0 and 12
    // with faction 2, while 11 refuses faction 0. Type 1 pairs with faction 1 in the same way.
    // Type 6 depends on having a guild, and type 4 shows the row without one.
    const Case cases[] = {{10, 0, false, true},  {11, 0, false, false}, {12, 2, false, true},
                          {12, 1, false, false}, {1, 1, false, true},   {1, 0, false, false},
                          {6, 0, false, false},  {6, 0, true, true},    {4, 2, false, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Ranklist::RLRightList::ShowsOwnRow(c.type, c.faction, c.hasGuild), c.shown)
            << c.type << " for faction " << c.faction;
}

TEST(NWSideLists, OnlyTheNationWarRowTemplateDrawsTheHonourBoards) {
    using State = Ranklist::RLRightCell::RanklistRightState;
    struct Case {
        State state;
        std::uint32_t type;
        bool fits;
    };
    // Template and type must both fit. The guozhan template is refused for 13 and 3 because of the
    // type, and type 11 is refused under battlePower because of the template.
    const Case cases[] = {{State::guozhan, 10, true},      {State::guozhan, 12, true},
                          {State::guozhan, 13, false},     {State::guozhan, 3, false},
                          {State::battlePower, 11, false}, {State::huangcheng, 1, false}};
    const NWRightList board;
    for (const Case& c : cases)
        EXPECT_EQ(board.RowFits(c.state, c.type), c.fits) << static_cast<int>(c.state) << " " << c.type;
    // The base list answers false for the guozhan template, so the rule accepting it has to stay
    // in NWRightList and not move into the shared class.
    EXPECT_FALSE(Ranklist::RLRightList().RowFits(State::guozhan, 11)) << "the leaderboard keeps its own rule";
}

} // namespace
} // namespace Vek::Module::NationWar
