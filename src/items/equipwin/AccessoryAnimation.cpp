/*
 * Ties the steps of a timed clip to calls on the equipment window. Awake registers a message
 * handler per step and puts events with the same names on the clip; Begin stores the window and
 * starts the clip, whose events then run the steps. Each step that calls the window first checks
 * that parentView still resolves.
 */
#include "items/equipwin/AccessoryAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "items/equipwin/EquipmentView.h"

#include <any>

namespace Vek::Module::Inventory {

void AccessoryAnimation::Awake() {
    const struct {
        const char* name;
        void (AccessoryAnimation::*step)();
    } steps[] = {{"PlayStart", &AccessoryAnimation::PlayStart},
                 {"PlayNext", &AccessoryAnimation::PlayNext},
                 {"PlayEQMoveUp", &AccessoryAnimation::PlayEQMoveUp},
                 {"PlayEnd", &AccessoryAnimation::PlayEnd}};
    for (const auto& entry : steps)
        RegisterMessage(entry.name, [this, step = entry.step](const std::any&) { (this->*step)(); });
    if (auto* clip = GetComponent<Engine::Animation>()) {
        clip->playAutomatically = false;
        // Events already on the clip are dropped first, so each step is scheduled once. The names
        // must match those registered above, or the step never runs.
        clip->events.erase(clip->clipName);
        clip->AddEvent(clip->clipName, kStartAt, "PlayStart");
        clip->AddEvent(clip->clipName, kNextAt, "PlayNext");
        clip->AddEvent(clip->clipName, kMoveUpAt, "PlayEQMoveUp");
        clip->AddEvent(clip->clipName, clip->clipLength, "PlayEnd");
    }
}

void AccessoryAnimation::Begin(EquipmentView& parent) {
    parentView = Engine::Ref<EquipmentView>(&parent);
    GetGameObject()->SetActive(true);
    // PlayEnd deactivates the object, so Begin activates it again before each run.
    if (auto* clip = GetComponent<Engine::Animation>(); clip && clip->Play(clip->clipName)) return;
    // Without a clip the steps run at once.
    PlayNext();
    PlayEQMoveUp();
    PlayEnd();
}

void AccessoryAnimation::PlayNext() {
    if (EquipmentView* view = parentView.Get()) view->HideWaitOpen();
}

void AccessoryAnimation::PlayEQMoveUp() {
    if (EquipmentView* view = parentView.Get()) view->PlayEQMoveUp();
}

void AccessoryAnimation::PlayEnd() {
    GetGameObject()->SetActive(false);
    if (EquipmentView* view = parentView.Get()) view->PlayAccessoryEnd();
}

} // namespace Vek::Module::Inventory
