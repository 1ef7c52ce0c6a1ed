// The basic horse line: the name in its quality colour and a star row of the horse's stars,
// all lit, centred under the name.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/horseview/HorseBasicInfo.h"
#include "items/horseview/HorseWindows.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "ui/text/ColorPalette.h"
#include "widgets/icons/ItemIconTemplates.h"
#include "widgets/icons/StarList.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::Horse {
namespace {

// The smallest prefab the component needs. The object names are the paths used for lookups, so
// "Name" and "Stars" must stay as they are. The name sits at x 40, the centre the star row is
// measured from.
constexpr const char* kBasicInfo = R"({"prefab": "UI/Horse/BasicInfo", "root": {"name": "BasicInfo",
  "components": [{"type": "Vek.Module.Horse.HorseBasicInfo"}],
  "children": [
    {"name": "Name", "pos": [40, 0], "components": [{"type": "UILabel"}]},
    {"name": "Stars", "components": [{"type": "UIWidget", "width": 140, "height": 24},
                                     {"type": "Vek.Module.CommonUI.StarList"}],
     "children": [
       {"name": "Container", "components": [{"type": "UIWidget", "pivot": "TopLeft"}]},
       {"name": "StarCell", "components": [{"type": "UIWidget", "width": 24, "height": 24},
                                           {"type": "Vek.Module.CommonUI.StarCell"}],
        "children": [
          {"name": "Dark", "components": [{"type": "UISprite", "width": 24, "height": 24}]},
          {"name": "Light", "components": [{"type": "UISprite", "width": 24, "height": 24}]}]}]}]}})";

TEST(HorseBasicInfoTest, TheNameTakesItsColourAndTheStarRowHoldsTheHorsesStarsUnderIt) {
    // The template refers to its components by type name, so both registrations have to come
    // before the build.
    RegisterHorseTemplateComponents();
    CommonUI::RegisterItemIconTemplates();
    Engine::Scene scene;
    scene.MakeActive();
    std::string error;
    Engine::GameObject* root = UI::BuildWindowTemplateFromJson(kBasicInfo, &error);
    ASSERT_TRUE(root) << error;
    auto* info = root->GetComponent<HorseBasicInfo>();
    auto* stars = root->GetComponentAt<CommonUI::StarList>("Stars");
    ASSERT_TRUE(info && stars);

    // Cells 24 wide with a gap of 5: n stars make a row 29n - 5 wide.
    struct Case {
        // The expected rowX is 40 less half the row's width. Two stars are 29 * 2 - 5 = 53 wide,
        // so the row starts at 40 - 26.5; five are 140 wide and start at 40 - 70. With no stars
        // there is no width to halve and the row stays at 40.
        int color;
        int starCount;
        const char* litSprite;
        float rowX;
    } const cases[] = {
        {3, 2, "T_CommonUI_Star5", 40.f - 26.5f},
        {6, 5, "T_CommonUI_Star6", 40.f - 70.f},
        {5, 3, "T_CommonUI_Star5", 40.f - 41.f},
        {7, 0, "", 40.f},
    };
    // The same component is shown again for each case, going from 2 stars to 5, 3 and 0. Cells of
    // a longer row must therefore be gone from Cells() when a shorter one follows.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.color) + "/" + std::to_string(c.starCount));
        info->Show("Dun Mare", c.color, c.starCount);
        // The colour is written into the text as markup, and [-] closes it after the name.
        EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("Name")->text(),
                  "[" + std::string(Utils::ColorPalette::QualityText(c.color)) + "]Dun Mare[-]");
        // Stops the test on a wrong count, since the loop below checks only the cells that exist.
        // With no stars the loop does not run, so that case's empty sprite name is never compared.
        ASSERT_EQ(stars->Cells().size(), std::size_t(c.starCount));
        for (const CommonUI::StarCell* cell : stars->Cells()) {
            EXPECT_TRUE(cell->starLight->GetGameObject()->ActiveSelf());
            EXPECT_EQ(cell->starLight->spriteName, c.litSprite);
        }
        EXPECT_FLOAT_EQ(stars->GetGameObject()->LocalPosition().x, c.rowX);
    }
}

} // namespace
} // namespace Vek::Module::Horse
