/*
 * Fills the two legend states by child name. A quest is stored before it is drawn, so resetView
 * can redraw it later from the same pointer.
 */
#include "heroes/window/LegendStates.h"

#include "engine/scene/GameObject.h"
#include "heroes/legend/LegendQuestVO.h"
#include "heroes/window/HeroViewKit.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Hero {

void LegendQuestProgress::VO(LegendQuestVO* value) {
    _vo = value;
    resetView();
}

void LegendQuestProgress::resetView() {
    // Without a config row the texts and picture already on screen stay as they are.
    if (!_vo || !_vo->config()) return;
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, "questName", _vo->name());
    SetLabel(root, "questContent", _vo->describe());
    if (auto* img = root->GetComponentAt<CommonUI::UIImage>("img"))
        img->AssetName(_vo->config()->iconAssets());
}

void LegendActivated::SetText(const std::string& text) { SetLabel(GetGameObject(), "content", text); }

} // namespace Vek::Module::Hero
