/*
 * Shows one boss of a tier and starts a fight or a sweep against it. On showing, InitView unpacks
 * the three window parameters, fills in the description, picture and reward icons, and keeps the
 * tier row and boss index. The two buttons later pass those kept values to the model, so they
 * depend on InitView having accepted its parameters.
 */
#include "pve/trionesview/TrionesStepView.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/HeroInfo.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/triones/TrionesModel.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIImage.h"

#include <any>

namespace Vek::Module::Triones {

void TrionesStepView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Dungeon::OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    Dungeon::OnClick(
        self, "btnNormal", [this] { OnClickNormal(); }, this, "OnClickNormal");
    Dungeon::OnClick(
        self, "btnWipe", [this] { OnClickWipe(); }, this, "OnClickWipe");
    OnDeferShow.Add([this] { InitView(); });
    Window::Awake();
}

void TrionesStepView::InitView() {
    if (!parameters || parameters->empty()) return Hide();
    if (parameters->size() < 3) return;
    // Each cast matches the exact stored type, so the opener must put const pointers and an int
    // into the list. The first test of each pair catches a wrong type, the second a null row.
    const auto* army = std::any_cast<const TrionesArmyConfig*>(&(*parameters)[0]);
    const auto* tier = std::any_cast<const TrionesTierConfig*>(&(*parameters)[1]);
    const auto* step = std::any_cast<int>(&(*parameters)[2]);
    if (!army || !*army || !tier || !*tier || !step) return;
    Engine::GameObject* self = GetGameObject();
    Dungeon::SetLabel(self, "descLabel", (*army)->descript());
    if (const auto hero = Hero::HeroInfo::CreateInstance((*army)->heroId()))
        if (auto* picture = self->GetComponentAt<CommonUI::UIImage>("texture"))
            picture->AssetName("Hero_FullBody_" + hero->config.asset());
    // Stored before the icon objects are checked, so the buttons work even if the rewards cannot
    // be drawn. The row is borrowed from the opener and not freed here.
    tier_ = *tier;
    step_ = *step;
    Engine::GameObject* dark = self->FindChild("dark");
    Engine::GameObject* templ = self->FindChild("iconTemplate");
    const std::vector<Core::PB::ItemNum>* rewards = LevelReward(*tier_, step_);
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    if (!dark || !templ || !rewards) return;
    templ->SetActive(false);
    // A reused window shows only this boss's rewards.
    Dungeon::DestroyChildren(dark);
    // Icons go from left to right at x = -73, -5, 63 and so on.
    float x = kFirstIconX;
    for (const Core::PB::ItemNum& reward : *rewards) {
        Engine::GameObject* made = Engine::Object::Instantiate(*templ, dark);
        made->SetActive(true);
        made->SetLocalPosition({x, kIconY, 0});
        x += kIconStep;
        if (auto* icon = made->GetComponent<CommonUI::ItemIcon>(); icon && factory)
            icon->MItem(factory->MakeItem(reward.id(), reward.num()));
    }
}

void TrionesStepView::OnClickNormal() {
    Hide();
    // The tier is null until InitView has accepted a full parameter list, and then the click just
    // closes the window.
    if (TrionesModel* model = TrionesModel::instance; model && tier_) model->Challenge(tier_->id(), step_);
}

void TrionesStepView::OnClickWipe() {
    Hide();
    if (TrionesModel* model = TrionesModel::instance; model && tier_) model->Wipe(tier_->id(), step_);
}

} // namespace Vek::Module::Triones
