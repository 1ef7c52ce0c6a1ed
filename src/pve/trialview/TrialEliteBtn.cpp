#include "pve/trialview/TrialEliteBtn.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "pve/trial/TrialSignals.h"
#include "pve/trialview/TrialViewKit.h"

#include <string>

namespace Vek::Module::Trial {

void TrialEliteBtn::TakeParts() {
    // On a template the picture is the button's own sprite and the effect its "effect"
    // child; a button is set up before it first wakes.
    Engine::GameObject* self = GetGameObject();
    if (!image) image = self->GetComponent<Engine::UISprite>();
    if (!tEffect) tEffect = self->FindChild("effect");
}

void TrialEliteBtn::Awake() {
    TakeParts();
    Trial::OnClick(
        GetGameObject(), "", [this] { OnClick(); }, this, "OnClick");
    MView::Awake();
}

void TrialEliteBtn::RemapReferences(const Engine::CloneMap& map) {
    MView::RemapReferences(map);
    image = map.Map(image);
    tEffect = map.Map(tEffect);
}

void TrialEliteBtn::SetDate(int layer) {
    index = layer;
    SetSelected(false);
}

void TrialEliteBtn::SetSelected(bool selected) {
    TakeParts();
    if (image) image->spriteName = (selected ? "trial_btnUp_" : "trial_btnDown_") + std::to_string(index);
}

void TrialEliteBtn::ShowEffect(bool shown) {
    TakeParts();
    if (tEffect) tEffect->SetActive(shown);
}

void TrialEliteBtn::OnClick() { TrialEliteSignal::TrialEliteOnClick.Dispatch(index); }

} // namespace Vek::Module::Trial
