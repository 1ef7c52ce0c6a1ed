/*
 * Plays the gate's opening as one routine: the halves slide by texture offset, a short pause
 * follows, OpenGateAction is raised and the dark cover fades in. The end of the cover's tween
 * leads to AlphaCompelet, which closes the gate, hides the cover and raises DarkCompeletAction.
 */
#include "pvp/tournament/view/GlobalPVPGateController.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Material.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "pvp/tournament/view/TournamentViewPorts.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {

// The half's own material (made on first use), so that the two halves move apart.
void SetOffset(Engine::GameObject* half, Engine::Vector2 offset) {
    auto* widget = half ? half->GetComponent<Engine::UIWidget>() : nullptr;
    if (!widget) return;
    if (!widget->material) widget->material = std::make_shared<Engine::Material>();
    widget->material->SetFloat("_texOffX", offset.x);
    widget->material->SetFloat("_texOffY", offset.y);
    // Switched off and on so that the half is drawn again with the new offsets.
    half->SetActive(false);
    half->SetActive(true);
}

} // namespace

void GlobalPVPGateController::Awake() { FindParts(); }

void GlobalPVPGateController::FindParts() {
    // The finish handler below is appended, so a second pass would make AlphaCompelet run twice
    // for each fade.
    if (found_) return;
    found_ = true;
    Engine::GameObject* self = GetGameObject();
    leftGate = Child(self, "leftGate");
    rightGate = Child(self, "rightGate");
    if (Engine::GameObject* dark = Child(self, "darkSp")) {
        darkSp = dark->GetComponent<Engine::TweenAlpha>();
        if (darkSp) darkSp->onFinished.push_back({[this] { AlphaCompelet(); }, this, "AlphaCompelet"});
    }
}

// Here t runs from 0 (closed) to 1 (open) and scales each half's mask: at 0.5 the left half's x
// offset is 0.26.
void GlobalPVPGateController::SetOffsets(float t) {
    opening_ = t;
    SetOffset(leftGate, {t * left_mask.x, t * left_mask.y});
    SetOffset(rightGate, {t * right_mask.x, t * right_mask.y});
}

void GlobalPVPGateController::GateClose() {
    FindParts();
    SetOffsets(0.f);
}

void GlobalPVPGateController::GateOpen() {
    FindParts();
    StartRoutine(Open());
}

Engine::Routine GlobalPVPGateController::Open() {
    float t = 0.f;
    while (t < 1.f) {
        // At rate 2 the opening takes half a second whatever the frame rate: a frame of 0.1 s adds
        // 0.2. The cap keeps a long frame from pushing the halves beyond their masks.
        t = std::min(1.f, t + kOpenRate * static_cast<float>(Engine::Time::DeltaTime()));
        SetOffsets(t);
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitSeconds(kPauseAfterOpen);
    if (OpenGateAction) OpenGateAction();
    if (darkSp) {
        SetShown(darkSp->GetGameObject(), true);
        darkSp->ResetToBeginning();
        darkSp->PlayForward();
    } else {
        // Without a cover no tween would ever report its end, so the sequence is finished
        // directly.
        AlphaCompelet();
    }
}

void GlobalPVPGateController::AlphaCompelet() {
    // The gate jumps shut while the cover is still shown, and only then is the cover removed.
    SetOffsets(0.f);
    if (darkSp) SetShown(darkSp->GetGameObject(), false);
    if (DarkCompeletAction) DarkCompeletAction();
}

} // namespace Vek::Module::NationWar
