/*
 * Sends one-step or ten-step requests through the derived page's Request and answers an accepted
 * one with effect and sound. BindButtons has to run first, since it fills the effect and
 * floating-text references the other methods use.
 */
#include "items/equipwin/EnhancePage.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/core/UIHuDTween.h"
#include "items/equipwin/EffectOnce.h"
#include "items/equipwin/EquipServices.h"

namespace Vek::Module::Inventory {

void EnhancePage::BindButtons(const std::string& step, const std::string& tenSteps) {
    hud_ = GetGameObject()->GetComponent<UIHuDTween>();
    // A label already set on the part wins; the child is a fallback.
    if (hud_ && !hud_->label) hud_->label = GetGameObject()->GetComponentAt<Engine::UILabel>("HudLabel");
    singleEffect_ = Child("SingleEffect");
    multiEffect_ = Child("MultiEffect");
    OnClick(step, [this] { Enhance(); });
    OnClick(tenSteps, [this] { AutoEnhance(); });
}

void EnhancePage::OnEnable() {
    // An effect cut off when the page was switched off would otherwise still be showing on its
    // return.
    HideEffects();
    BaseEquipPage::OnEnable();
}

void EnhancePage::HideEffects() {
    for (Engine::GameObject* effect : {singleEffect_.Get(), multiEffect_.Get()})
        if (effect) effect->SetActive(false);
}

void EnhancePage::OnAlter() {
    if (source) PlayPicture();
}

void EnhancePage::Send(bool tenSteps) {
    // A refused request plays neither effect nor sound.
    if (!Request(tenSteps)) return;
    PlayOnce((tenSteps ? multiEffect_ : singleEffect_).Get(), this);
    if (const EquipServices* services = Services()) services->Sound(kEnhanceSound);
}

void EnhancePage::Float(const std::vector<EquipRules::FloatText>& lines, const char* page) {
    Engine::GameObject* image = Child("Image");
    for (const EquipRules::FloatText& line : lines) {
        // Without the floating-text part the gains are still logged.
        if (hud_) hud_->HuD(image, line.text, -1).Play(line.delay);
        Core::Debugger::Log(std::string(page) + ": floats " + line.text + " after " +
                            std::to_string(line.delay) + " s");
    }
}

} // namespace Vek::Module::Inventory
