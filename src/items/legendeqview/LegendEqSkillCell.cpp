/*
 * Shows one step record and reacts to presses on it. Setting the data stores the key, record and
 * hero, then redraws from those fields, so a later redraw needs no arguments. A press passes the
 * stored key to the information window, while the particle calls leave the stored data untouched.
 */
#include "items/legendeqview/LegendEqSkillCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "items/legendeqview/LegendEqSkillInfoView.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/PressControls.h"

namespace Vek::Module::LegendEquip {
namespace {

constexpr const char* kParticleHolder = "particleSystem";

} // namespace

void LegendEqSkillCell::Awake() {
    // Templates cannot carry the press handler: the cell adds its own.
    auto* press = GetGameObject()->GetComponent<Widgets::LongPressedHandler>();
    if (!press) press = GetGameObject()->AddComponent<Widgets::LongPressedHandler>();
    // The weak reference lets a press that arrives after the cell is gone do nothing.
    press->OnClickHandler = [weak = Engine::Ref<LegendEqSkillCell>(this)] {
        if (LegendEqSkillCell* alive = weak.Get()) alive->OnClickHandler();
    };
    MView::Awake();
}

void LegendEqSkillCell::setData(int key, const StepVO& record, Hero::HeroVO* hero) {
    keyId_ = key;
    vo_ = record;
    // A null hero keeps the earlier one, so a reused cell still greys by that hero. The pointer is
    // not owned and must stay valid for later redraws.
    if (hero) _hero = hero;
    updateView();
}

void LegendEqSkillCell::updateView() {
    Engine::GameObject* self = GetGameObject();
    if (auto* colour = self->GetComponent<Widgets::ColorEffect>()) {
        // A hero at step 3 greys a step 4 cell but not a step 3 one; without a hero the cell keeps
        // normal colours.
        if (_hero && _hero->legendStep < vo_.stepLv)
            colour->ToGray(true, 0.f, 0.f);
        else
            colour->ToNormal(true);
    }
    SetLabel(self, "name", vo_.skill_name);
    SetLabel(self, "level", std::to_string(vo_.stepLv) + Text(kStepWordText));
    if (Engine::GameObject* image = self->FindChild("skillImage"))
        if (auto* sprite = image->GetComponent<Engine::UISprite>()) sprite->spriteName = vo_.icon;
}

void LegendEqSkillCell::OnClickHandler() { OpenMenu(LegendEqSkillInfoView::kMenuId, {keyId_}); }

void LegendEqSkillCell::playParticleSystem() {
    RunParticlesOnce(GetGameObject()->FindChild(kParticleHolder), true);
}
void LegendEqSkillCell::stopparticleSystem() {
    RunParticlesOnce(GetGameObject()->FindChild(kParticleHolder), false);
}

} // namespace Vek::Module::LegendEquip
