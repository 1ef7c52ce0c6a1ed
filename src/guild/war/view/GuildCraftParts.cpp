/*
 * Rebuilds a map cell's city list from its direct children, in child order, when it wakes.
 */
#include "guild/war/view/GuildCraftParts.h"

#include "engine/scene/GameObject.h"

namespace Vek::Module::GuildCraft {

void GcraftMapCell::Awake() {
    cities.clear();
    Engine::GameObject* self = GetGameObject();
    for (std::size_t i = 0; i < self->ChildCount(); ++i) cities.push_back(self->Child(i));
}

} // namespace Vek::Module::GuildCraft
