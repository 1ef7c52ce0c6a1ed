/*
 * Waits for the clip on its own object to end, then hides that object and has the entry window run
 * GetItems.
 */
#include "nationwar/unionview/ThpAnmPlayEnd.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "nationwar/unionview/NWThpEntry.h"

namespace Vek::Module::NationWar {

void ThpAnmPlayEnd::Start() {
    // An entry assigned beforehand is kept; the parents are searched just when it is null.
    if (!entry && GetGameObject()) entry = GetGameObject()->GetComponentInParent<NWThpEntry>();
    if (auto* clip = GetGameObject() ? GetGameObject()->GetComponent<Engine::Animation>() : nullptr)
        clip->onClipEnd = [this] { PlayAnmEnd(); };
}

void ThpAnmPlayEnd::PlayAnmEnd() {
    if (GetGameObject()) GetGameObject()->SetActive(false);
    UpdateInfo();
}

void ThpAnmPlayEnd::UpdateInfo() {
    if (entry) entry->GetItems();
}

} // namespace Vek::Module::NationWar
