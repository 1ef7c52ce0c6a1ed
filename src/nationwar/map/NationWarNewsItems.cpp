/*
 * Lets a news line switch its own object off on being disabled, and has each template look up its
 * labels on waking.
 */
#include "nationwar/map/NationWarNewsItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"

#include <string>

namespace Vek::Module::NationWar {

void NationWarNewsLine::OnDisable() {
    // Going away anyway: nothing to hide.
    if (IsDestroying()) return;
    // An object whose own flag is already off is left alone.
    if (Engine::GameObject* self = GetGameObject(); self && self->ActiveSelf()) self->SetActive(false);
}

void NationWarNewsItem::Awake() { label = GetGameObject()->GetComponentAt<Engine::UILabel>("label"); }

void NationWarNewsItemHuge::Awake() {
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = GetGameObject()->GetComponentAt<Engine::UILabel>("label" + std::to_string(i));
}

} // namespace Vek::Module::NationWar
