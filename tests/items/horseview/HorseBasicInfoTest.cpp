// The basic horse line: the name in its quality colour and the horse's stars lit in the
// star list, the rest of the five left dark.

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

constexpr const char* kBasicInfo = R"({"prefab": "UI/Horse/BasicInfo", "root": {"name": "BasicInfo",
  "components": [{"type": "Vek.Module.Horse.HorseBasicInfo"}],
  "children": [
    {"name": "Name", "components": [{"type": "UILabel"}]},
    {"name": "Stars", "components": [{"type": "UIWidget", "width": 140, "height": 24},
                                     {"type": "Vek.Module.CommonUI.StarList"}],
     "children": [
       {"name": "Container", "components": [{"type": "UIWidget", "pivot": "TopLeft"}]},
       {"name": "StarCell", "components": [{"type": "UIWidget", "width": 24, "height": 24},
                                           {"type": "Vek.Module.CommonUI.StarCell"}],
        "children": [
          {"name": "Dark", "components": [{"type": "UISprite", "width": 24, "height": 24}]},
          {"name": "Light", "components": [{"type": "UISprite", "width": 24, "height": 24}]}]}]}]}})";

TEST(HorseBasicInfoTest, TheNameTakesItsColourAndTheStarListLightsTheHorsesStars) {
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

    struct Case {
        int color;
        int starCount;
        const char* litSprite;
    } const cases[] = {
        {3, 2, "T_CommonUI_Star5"},
        {6, 5, "T_CommonUI_Star6"},
        {7, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.color) + "/" + std::to_string(c.starCount));
        info->Show("Dun Mare", c.color, c.starCount);
        EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("Name")->text(),
                  "[" + std::string(Utils::ColorPalette::QualityText(c.color)) + "]Dun Mare[-]");
        ASSERT_EQ(stars->Cells().size(), std::size_t(HorseBasicInfo::kMaxStars));
        for (int i = 0; i < HorseBasicInfo::kMaxStars; ++i) {
            const auto* light = stars->Cells()[std::size_t(i)]->starLight;
            EXPECT_EQ(light->GetGameObject()->ActiveSelf(), i < c.starCount) << i;
            if (i < c.starCount) {
                EXPECT_EQ(light->spriteName, c.litSprite);
            }
        }
    }
}

} // namespace
} // namespace Vek::Module::Horse
