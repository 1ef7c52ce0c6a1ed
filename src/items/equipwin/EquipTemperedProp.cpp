/*
 * Draws one refine attribute row with a lock or an icon, a coloured caption, arrows and a top
 * mark. The owner sets the public fields and then calls UpdateView, since changing a field alone
 * redraws nothing. Clicks on the lock go through the owner's lockEvent and unlockEvent and end in
 * another UpdateView.
 */
#include "items/equipwin/EquipTemperedProp.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/WidgetRefs.h"
#include "player/props/Prop.h"
#include "ui/text/StringUtils.h"

#include <sstream>

namespace Vek::Module::Inventory {

// Finds the children once. UpdateView and ShowArrow call it too, so they also work on a row whose
// Awake has not run yet.
void EquipTemperedProp::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* self = GetGameObject();
    lockImage_ = self->GetComponentAt<Engine::UISprite>("Lock");
    commonImage_ = self->GetComponentAt<Engine::UISprite>("Icon");
    label_ = self->GetComponentAt<Engine::UILabel>("Label");
    upArrow_ = self->FindChild("Up");
    downArrow_ = self->FindChild("Down");
    MaxMark = self->FindChild("Max");
}

void EquipTemperedProp::Awake() {
    Bind();
    if (lockImage_)
        Engine::UIEventListener::Get(lockImage_->GetGameObject())->onClick = {
            [this](Engine::GameObject*) { OnLockClick(); }, this, "OnLockClick"};
    MView::Awake();
}

double EquipTemperedProp::Value() const { return prop ? prop->pvalue() : 0.0; }

// The stream drops trailing zeros, so 12.0 is written as 12 and 12.5 stays 12.5. A row without an
// attribute gives an empty name and 0.
std::string EquipTemperedProp::Caption() const {
    std::ostringstream value;
    value << Value();
    return Utils::StringUtils::AddColor((prop ? prop->Name() : std::string()) + " +" + value.str(), color);
}

void EquipTemperedProp::UpdateView(bool emerge, float delay) {
    Bind();
    // With showMax off the mark is left as it is, not hidden.
    if (showMax) ShowObject(MaxMark, max);
    Engine::UISprite* lock = lockImage_.Get();
    Engine::UISprite* icon = commonImage_.Get();
    if (lock) lock->GetGameObject()->SetActive(lockAble);
    if (icon) icon->GetGameObject()->SetActive(!lockAble);
    if (lockAble) {
        if (lock) lock->spriteName = locked ? "EquipTemperedlock" : "unlock";
    } else if (icon) {
        icon->spriteName = "prop" + std::to_string(prop ? prop->id() : 0);
    }
    if (label_) label_->text(Caption());
    if (emerge) Emerge(delay);
}

// Makes the row transparent at once, then starts its fade after the delay, so rows with growing
// delays appear one after another.
void EquipTemperedProp::Emerge(float delay) {
    auto* panel = GetGameObject()->GetComponent<Engine::UIPanel>();
    auto* tween = GetGameObject()->GetComponent<Engine::TweenAlpha>();
    if (panel) panel->alpha = 0.f;
    if (!tween) return;
    // Stops a running tween from raising the alpha during the wait.
    tween->SetEnabled(false);
    Core::CallUtil::Instance().SetTimeOut(
        [ref = Engine::Ref<Engine::TweenAlpha>(tween)] {
            // The row may be destroyed before the delay ends; the reference then gives null.
            if (Engine::TweenAlpha* alive = ref.Get()) {
                alive->ResetToBeginning();
                alive->SetEnabled(true);
            }
        },
        delay);
}

// Shows one arrow, up or down, or neither when the attribute is at its top.
void EquipTemperedProp::ShowArrow(bool up) {
    Bind();
    ShowObject(upArrow_, !max && up);
    ShowObject(downArrow_, !max && !up);
}

// Unlocking always succeeds, while locking needs lockEvent to return true. A refusal, or no
// lockEvent at all, leaves the row unlocked and shows the message.
void EquipTemperedProp::OnLockClick() {
    if (!lockAble) return;
    if (locked) {
        if (unlockEvent) unlockEvent();
        locked = false;
    } else if (lockEvent && lockEvent()) {
        locked = true;
    } else if (const EquipServices* services = EquipServices::current) {
        services->Message(kNoMoreLocksMessage);
    }
    UpdateView(false, 0.f);
}

} // namespace Vek::Module::Inventory
