#include "items/horseview/HorseBasicInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/ColorPalette.h"

namespace Vek::Module::Horse {

namespace {
constexpr int kFirstStarColour = 2, kLastStarColour = 7;
}

std::string StarSprite(int color) {
    if (color < kFirstStarColour || color > kLastStarColour) return {};
    return "T_CommonUI_Star" + std::to_string(color);
}

void HorseBasicInfo::ShowBasic(const std::string& name, int color, int starCount) {
    MView::Show();
    Engine::GameObject* self = GetGameObject();
    if (auto* label = self->GetComponentAt<Engine::UILabel>("Name"))
        label->text("[" + std::string(Utils::ColorPalette::QualityText(color)) + "]" + name + "[-]");
    const std::string sprite = StarSprite(color);
    for (int i = 0; i < kMaxStars; ++i) {
        Engine::GameObject* star = self->FindChild("Stars/Star" + std::to_string(i));
        if (!star) continue;
        star->SetActive(i < starCount);
        if (auto* picture = star->GetComponent<Engine::UISprite>()) picture->spriteName = sprite;
    }
}

} // namespace Vek::Module::Horse
