// A side's country cell: the players of its country and the country's name sprite; none
// shows 0 without a sprite. The shipped screen draws every country's name, and the flags
// of its figures' name plates, from the country sheet.

#include "engine/render/AtlasFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "nationwar/map/NationWarSiege.h"
#include "nationwar/map/SiegeCountryCell.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/TemplateComponents.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Vek::Module::NationWar {
namespace {

// Checks the country cell first on a hand-built object and then inside the window as it ships. The
// first test feeds a country record and then null through source and reads the label and sprite
// back. The second loads the country sheet from disk, offers it as the template atlas source while
// the window is instantiated, and compares the window's sprites with the sheet, so the source has
// to be set before the window is made.
TEST(SiegeCountryCellTest, ShowsThePlayersAndTheCountryOrZeroForNone) {
    Engine::Scene scene;
    Engine::GameObject* object = Engine::GameObject::Create("cell");
    Engine::GameObject::Create("numLabel", object)->AddComponent<Engine::UILabel>();
    Engine::GameObject::Create("countrySprite", object)->AddComponent<Engine::UISprite>();
    auto* cell = object->AddComponent<SiegeCountryCell>();
    // Country 2 with 14 players: the 2 becomes the suffix of the sprite name and the 14 the
    // label's text.
    cell->source(std::make_shared<SiegeCountryVO>(SiegeCountryVO{2, 14, Side::Defense}));
    EXPECT_EQ(cell->numLabel->text(), "14");
    EXPECT_EQ(cell->countrySprite->spriteName, "NW_CountryName_2");
    // The same cell is reused, so null also has to undo the 14 and the sprite left by the call
    // before.
    cell->source(nullptr);
    EXPECT_EQ(cell->numLabel->text(), "0");
    EXPECT_EQ(cell->countrySprite->spriteName, "");
}

TEST(SiegeCountryCellTest, TheShippedScreensCellsDrawEveryCountrysNameFromTheCountrySheet) {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/assets/src/ui/NationWarCountryAtlas.uiatlas");
    std::stringstream sheet;
    sheet << in.rdbuf();
    const Engine::AtlasPtr countries = Engine::AtlasFile::Read("NationWarCountryAtlas", sheet.str());
    ASSERT_NE(countries, nullptr) << "the demo ships the country sheet";
    // The lambda holds its own share of the sheet and answers null for other atlas names, so a
    // sprite can get this atlas only by naming it.
    UI::SetTemplateAtlasSource(
        [countries](const std::string& name) { return name == countries->name ? countries : nullptr; });
    Engine::Scene scene;
    Engine::GameObject* screen = Vek::Testing::InstantiateShippedWindow("NationWarSiege");
    // The source is global. It is taken back before the next assertion, which could leave the test
    // early and let it leak into others.
    UI::SetTemplateAtlasSource(nullptr);
    ASSERT_NE(screen, nullptr);
    for (const char* list : NationWarSiege::kCountryListPaths) {
        auto* sprite =
            screen->GetComponentAt<Engine::UISprite>(std::string(list) + "/grid/cell/countrySprite");
        ASSERT_NE(sprite, nullptr) << list;
        // Compares pointers: the sprite must hold this very sheet, not another with equal content.
        ASSERT_EQ(sprite->atlas, countries) << list;
        for (int country = 0; country < kCountrySlots; ++country) {
            const std::string name = SiegeCountryCell::kCountrySprite + std::to_string(country);
            const Engine::UISpriteData* drawn = countries->GetSprite(name);
            ASSERT_NE(drawn, nullptr) << name;
            EXPECT_EQ(drawn->width, sprite->width()) << name << " fills the cell's sprite";
            EXPECT_EQ(drawn->height, sprite->height()) << name;
        }
    }
    // The figures' name plates draw their flags from the same sheet.
    auto* plateFlag = screen->GetComponentAt<Engine::UISprite>("stage/unit/playerAvatar/factionSprite");
    ASSERT_NE(plateFlag, nullptr);
    EXPECT_EQ(plateFlag->atlas, countries);
    // The name's prefix is read from a default SiegeUnit, so the check follows the unit's own
    // setting.
    for (int country = 0; country < kCountrySlots; ++country)
        EXPECT_NE(countries->GetSprite(SiegeUnit().sprite_flag + std::to_string(country)), nullptr)
            << country;
    Engine::Object::DestroyImmediate(screen);
}

} // namespace
} // namespace Vek::Module::NationWar
