/*
 * Plays the group-up effect as a chain of delayed steps. PlayEffect shows the object of the
 * group's effect; its controller waits and then calls PlayTextAction, which shows the text effect.
 * The controller on that text waits in turn and brings up the button, whose click reports the
 * effect number through effectCompeletAct. CloseEffectPanel hides everything again, so that
 * showing an object the next time restarts its delay.
 */
#include "pvp/tournament/view/GPVPStep1UpEffectPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "items/equipwin/HSAEffectController.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/effects/Shake.h"

#include <algorithm>

namespace Vek::Module::NationWar {

void GPVPStep1EffectControler::PlayGlobalStep1Effect() {
    if (playTextAction) playTextAction();
}

void GPVPStep1EffectControler::PlaGlobalStep1Text() {
    if (playText2Action) playText2Action();
}

// The delay starts each time the object becomes active, so showing a controller's object is what
// sets off its event.
void GPVPStep1EffectControler::OnEnable() { StartRoutine(RaiseAfterDelay()); }

Engine::Routine GPVPStep1EffectControler::RaiseAfterDelay() {
    co_await Engine::WaitSeconds(eventDelay);
    // One class serves both steps: textEvent decides whether the text's callback or the effect's
    // callback is raised.
    if (textEvent)
        PlaGlobalStep1Text();
    else
        PlayGlobalStep1Effect();
}

void GPVPStep1UpEffectPanel::Awake() { FindParts(); }

void GPVPStep1UpEffectPanel::FindParts() {
    if (found_) return;
    found_ = true;
    Engine::GameObject* self = GetGameObject();
    effect = Child(self, "effect");
    effectBg = Child(self, "effectBg");
    btn = Child(self, "btn");
    // The bound is included, so kTopEffect has an object of its own. Objects without a controller
    // are skipped, so a position in the list equals the effect number only while all of them have
    // one.
    for (int i = 0; i <= kTopEffect; ++i) {
        Engine::GameObject* object = Child(self, "effect" + std::to_string(i));
        auto* controler = object ? object->GetComponent<GPVPStep1EffectControler>() : nullptr;
        if (controler) effectControlers.push_back(controler);
    }
    shakeUI = self->GetComponent<Effects::ShakeUIScreen>();
    // A shaker already on the object is reused, which keeps its settings.
    if (!shakeUI) shakeUI = self->AddComponent<Effects::ShakeUIScreen>();
    const TournamentViewPorts& ports = TournamentViewPorts::Current();
    if (ports.camera2D) shakeUI->camera = ports.camera2D();
    Engine::UIEventListener::BindClicks(self, this, {{"btn", [this] { OnClick(); }}});
}

// The shaker is forced to shake at once: the shake starts with the effect.
void GPVPStep1UpEffectPanel::PlayEffect(int group) {
    FindParts();
    effectid = group;
    if (shakeUI) {
        shakeUI->state = Effects::ShakeUIScreen::State::SHAKING;
        shakeUI->Shake(kShakeSeconds, 0.f);
    }
    // Groups above the last effect play that one, and OnClick later reports this capped number,
    // not the group passed in. A negative group plays no effect but still shows the background.
    effectid = std::min(effectid, kTopEffect);
    if (effectid >= 0 && effectid < static_cast<int>(effectControlers.size())) {
        GPVPStep1EffectControler* controler = effectControlers[static_cast<std::size_t>(effectid)];
        // The callback is set before the object is shown, because showing it starts the delay that
        // ends in this call.
        controler->playTextAction = [this] { PlayTextAction(); };
        SetShown(controler->GetGameObject(), true);
    }
    SetShown(effectBg, true);
}

// The text effect plays its text without particles and stays until the panel closes; the
// controller on its text relays the text's event.
void GPVPStep1UpEffectPanel::PlayTextAction() {
    auto* text = effect ? effect->GetComponent<Inventory::HSAEffectController>() : nullptr;
    Engine::GameObject* textObject = Child(effect, kEffectText);
    auto* control = textObject ? textObject->GetComponent<GPVPStep1EffectControler>() : nullptr;
    // Set before the text is shown, for the same reason as in PlayEffect.
    if (control) control->playText2Action = [this] { ShowBtn(); };
    SetShown(effect, true);
    if (!text) return;
    text->hidDelyTime = 0.f;
    text->playe(false, false, false);
}

void GPVPStep1UpEffectPanel::ShowBtn() { SetShown(btn, true); }

void GPVPStep1UpEffectPanel::OnClick() {
    if (effectCompeletAct) effectCompeletAct(effectid);
}

// The button is hidden too, so in the next run it stays away until the text's event arrives.
void GPVPStep1UpEffectPanel::CloseEffectPanel() {
    FindParts();
    SetShown(effect, false);
    SetShown(effectBg, false);
    SetShown(btn, false);
    for (GPVPStep1EffectControler* controler : effectControlers) SetShown(controler->GetGameObject(), false);
}

} // namespace Vek::Module::NationWar
