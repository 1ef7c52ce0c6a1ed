// A side's country cell: the players of its country and the country's name sprite; none
// shows 0 without a sprite.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/SiegeCountryCell.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

TEST(SiegeCountryCellTest, ShowsThePlayersAndTheCountryOrZeroForNone) {
    Engine::Scene scene;
    Engine::GameObject* object = Engine::GameObject::Create("cell");
    Engine::GameObject::Create("numLabel", object)->AddComponent<Engine::UILabel>();
    Engine::GameObject::Create("countrySprite", object)->AddComponent<Engine::UISprite>();
    auto* cell = object->AddComponent<SiegeCountryCell>();
    cell->source(std::make_shared<SiegeCountryVO>(SiegeCountryVO{2, 14, Side::Defense}));
    EXPECT_EQ(cell->numLabel->text(), "14");
    EXPECT_EQ(cell->countrySprite->spriteName, "NW_CountryName_2");
    cell->source(nullptr);
    EXPECT_EQ(cell->numLabel->text(), "0");
    EXPECT_EQ(cell->countrySprite->spriteName, "");
}

} // namespace
} // namespace Vek::Module::NationWar
