/*
 * Chains the removal of a pop-up onto its action's completion callback, while a click removes the
 * pop-up directly.
 */
#include "widgets/effects/PopUpText.h"

#include "engine/scene/GameObject.h"

namespace Vek::Module::Effects {

void PopUpAction::OnClickCompelet() {
    if (PlayCompelet) PlayCompelet();
}

void PopUpText::Start() {
    if (!act) return;
    Engine::Ref<Engine::GameObject> self(GetGameObject());
    // An earlier callback is kept and runs first. It may remove the pop-up itself, hence the
    // reference that is checked before destroying.
    act->PlayCompelet = [previous = std::move(act->PlayCompelet), self] {
        if (previous) previous();
        if (Engine::GameObject* object = self.Get()) Engine::Object::Destroy(object);
    };
}

void PopUpText::OnClick() { Engine::Object::Destroy(GetGameObject()); }

} // namespace Vek::Module::Effects
