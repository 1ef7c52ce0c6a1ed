// The fighting countries' flags: a cell names its country's flag and side, none empties
// both; the list spaces two flags 178 apart and three or more 146 apart.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/CountryCardCell.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// Checks one country card and then the list that lays such cards out in a grid. MakeCountryCard
// gives a card its two sprites before adding the cell, and setting a cell's source changes their
// sprite names. The list takes its countries the same way and chooses the grid's cell width by
// their number.
Engine::GameObject* MakeCountryCard(Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("card", parent);
    for (const char* name : {"flagSprite", "sideSprite"})
        Engine::GameObject::Create(name, object)->AddComponent<Engine::UISprite>();
    object->AddComponent<CountryCardCell>();
    return object;
}

TEST(CountryCardCellTest, ACellNamesItsFlagAndSideAndNoneEmptiesBoth) {
    Engine::Scene scene;
    Engine::GameObject* object = MakeCountryCard(nullptr);
    auto* cell = object->GetComponent<CountryCardCell>();
    // The faction number ends the flag's name, so 2 gives CountryFlag2, and the defending side
    // gives Side1.
    cell->source(std::make_shared<SiegeCountryVO>(SiegeCountryVO{2, 14, Side::Defense}));
    EXPECT_EQ(object->GetComponentAt<Engine::UISprite>("flagSprite")->spriteName, "T_CommonUI_CountryFlag2");
    EXPECT_EQ(object->GetComponentAt<Engine::UISprite>("sideSprite")->spriteName, "T_CommonUI_Side1");
    cell->source(nullptr);
    EXPECT_EQ(object->GetComponentAt<Engine::UISprite>("flagSprite")->spriteName, "");
    EXPECT_EQ(object->GetComponentAt<Engine::UISprite>("sideSprite")->spriteName, "");
    Engine::Object::DestroyImmediate(object);
}

TEST(CountryCardCellTest, TwoFlagsStandWiderApartThanThree) {
    // The clock is shared by the whole program, so the test puts the system clock back at its end;
    // otherwise later tests would run on this one.
    const auto clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    Engine::GameObject* root = Engine::GameObject::Create("countries");
    Engine::GameObject* gridObject = Engine::GameObject::Create("grid", root);
    auto* grid = gridObject->AddComponent<Engine::UIGrid>();
    // The grid gets a single card, yet the list must end up with at least two cells, so it has to
    // make the others itself.
    MakeCountryCard(gridObject);
    auto* list = root->AddComponent<CountryCardList>();
    const auto country = [](int faction) {
        return std::make_shared<SiegeCountryVO>(SiegeCountryVO{faction, 1, Side::Attack});
    };
    struct Case {
        int count;
        float width;
    } const cases[] = {{3, 146}, {1, 178}, {2, 178}};
    for (const Case& c : cases) {
        std::vector<SiegeCountryPtr> countries;
        for (int i = 0; i < c.count; ++i) countries.push_back(country(i));
        list->source(countries);
        // A frame runs before the checks, so that the grid can place its cells.
        scene.RunFrames(*clock, 1, 0.1);
        EXPECT_FLOAT_EQ(grid->cellWidth, c.width) << c.count;
    }
    // The last case shows two flags, but the earlier one of three may have left more cells behind,
    // hence at least two.
    ASSERT_GE(list->cells.size(), 2u);
    EXPECT_FLOAT_EQ(list->cells[1]->GetGameObject()->LocalPosition().x -
                        list->cells[0]->GetGameObject()->LocalPosition().x,
                    178.f);
    Engine::Object::DestroyImmediate(root);
    Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
}

} // namespace
} // namespace Vek::Module::NationWar
