#include "items/equipwin/EquipTemperedProp.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/equipwin/EquipServices.h"
#include "player/props/Prop.h"
#include "ui/text/StringUtils.h"

#include <sstream>

namespace Vek::Module::Inventory {

void EquipTemperedProp::Awake() {
    if (Engine::GameObject* lock = GetGameObject()->FindChild("Lock"))
        Engine::UIEventListener::Get(lock)->onClick = {[this](Engine::GameObject*) { OnLockClick(); }, this,
                                                       "OnLockClick"};
    MView::Awake();
}

void EquipTemperedProp::ShowPart(const std::string& path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

double EquipTemperedProp::Value() const { return prop ? prop->pvalue() : 0.0; }

std::string EquipTemperedProp::Caption() const {
    std::ostringstream value;
    value << Value();
    return Utils::StringUtils::AddColor((prop ? prop->Name() : std::string()) + " +" + value.str(), color);
}

void EquipTemperedProp::UpdateView(bool emerge, float delay) {
    Engine::GameObject* self = GetGameObject();
    if (showMax && self->FindChild("Max")) ShowPart("Max", max);
    ShowPart("Lock", lockAble);
    ShowPart("Icon", !lockAble);
    if (lockAble) {
        if (auto* lock = self->GetComponentAt<Engine::UISprite>("Lock"))
            lock->spriteName = locked ? "EquipTemperedlock" : "unlock";
    } else if (auto* icon = self->GetComponentAt<Engine::UISprite>("Icon")) {
        icon->spriteName = "prop" + std::to_string(prop ? prop->id() : 0);
    }
    if (auto* label = self->GetComponentAt<Engine::UILabel>("Label")) label->text(Caption());
    if (emerge) Emerge(delay);
}

void EquipTemperedProp::Emerge(float delay) {
    auto* panel = GetGameObject()->GetComponent<Engine::UIPanel>();
    auto* tween = GetGameObject()->GetComponent<Engine::TweenAlpha>();
    if (panel) panel->alpha = 0.f;
    if (!tween) return;
    tween->SetEnabled(false);
    Core::CallUtil::Instance().SetTimeOut(
        [ref = Engine::Ref<Engine::TweenAlpha>(tween)] {
            if (Engine::TweenAlpha* alive = ref.Get()) {
                alive->ResetToBeginning();
                alive->SetEnabled(true);
            }
        },
        delay);
}

void EquipTemperedProp::ShowArrow(bool up) {
    ShowPart("Up", !max && up);
    ShowPart("Down", !max && !up);
}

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
