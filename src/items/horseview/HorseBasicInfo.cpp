/*
 * Draws a horse's name and stars in two separate ways. HorseBasicInfo::Show writes the coloured
 * name and hands the stars to a StarList, which it then moves under the name. ShowStarRow needs no
 * such component: it switches, pictures and positions up to five named children itself, taking the
 * sprite from StarSprite.
 */
#include "items/horseview/HorseBasicInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/text/ColorPalette.h"
#include "widgets/icons/StarList.h"

#include <algorithm>

namespace Vek::Module::Horse {

namespace {
constexpr int kFirstStarColour = 2, kLastStarColour = 7;
}

std::string StarSprite(int color) {
    if (color < kFirstStarColour || color > kLastStarColour) return {};
    return "T_CommonUI_Star" + std::to_string(color);
}

void HorseBasicInfo::Awake() {
    labelHorseName = GetGameObject()->GetComponentAt<Engine::UILabel>("Name");
    starContainer = GetGameObject()->GetComponentAt<CommonUI::StarList>("Stars");
    MView::Awake();
}

void HorseBasicInfo::Show(const std::string& name, int color, int starCount) {
    MView::Show();
    if (Engine::UILabel* label = labelHorseName.Get())
        label->text("[" + std::string(Utils::ColorPalette::QualityText(color)) + "]" + name + "[-]");
    CommonUI::StarList* stars = starContainer.Get();
    if (!stars) return;
    // One star per star of the horse, the row centred under the name.
    stars->count = std::max(starCount, 0);
    stars->InitStarList();
    Engine::GameObject* row = stars->GetGameObject();
    const auto* rowWidget = row->GetComponent<Engine::UIWidget>();
    const Engine::UILabel* label = labelHorseName.Get();
    if (rowWidget && label) {
        Engine::Vector3 at = row->LocalPosition();
        // Moves the row left by half its scaled width, so its middle falls on the label's x. With
        // the label at 10, a width of 100 and a scale of 0.5, x becomes 10 - 25 = -15.
        at.x = label->GetGameObject()->LocalPosition().x -
               0.5f * row->LocalScale().x * static_cast<float>(rowWidget->width());
        row->SetLocalPosition(at);
    }
    stars->UpdateStarList(starCount, color);
}

void ShowStarRow(Engine::GameObject* stars, int count, int color) {
    if (!stars) return;
    // Counts below 0 show no star and counts above 5 show five, matching the children the loop
    // visits.
    const int shown = std::clamp(count, 0, static_cast<int>(HorseBasicInfo::kMaxStars));
    const std::string sprite = StarSprite(color);
    for (int i = 0; i < HorseBasicInfo::kMaxStars; ++i) {
        Engine::GameObject* star = stars->FindChild("Star" + std::to_string(i));
        if (!star) continue;
        star->SetActive(i < shown);
        auto* picture = star->GetComponent<Engine::UISprite>();
        if (!picture) continue;
        picture->spriteName = sprite;
        Engine::Vector3 at = star->LocalPosition();
        // Spacing is one sprite width around x = 0. Three stars of width 20 stand at -20, 0 and
        // 20; two stand at -10 and 10. Stars past the count get a position too, but are inactive.
        at.x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.f) *
               static_cast<float>(picture->width());
        star->SetLocalPosition(at);
    }
}

} // namespace Vek::Module::Horse
