/*
 * Keeps group membership and makes entities from templates. A world offers an entity to its groups
 * by mask, while an entity can join or leave a single group by id through its world. Both ways end
 * in Group, which refuses duplicates and strangers and calls its handlers around each change.
 */
#include "nationwar/map/NationWarEntities.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

namespace Vek::Module::NationWar {

bool Group::AddEntity(Entity* entity) {
    if (!entity) {
        Core::Debugger::LogError("group " + std::to_string(id_) + ": no entity to add");
        return false;
    }
    if (std::find(entities_.begin(), entities_.end(), entity) != entities_.end()) {
        Core::Debugger::LogError("group " + std::to_string(id_) + ": the entity is already a member");
        return false;
    }
    // Handlers called here still find the entity absent from the list; those called after find it
    // there.
    beforeAddEntity(entity);
    entities_.push_back(entity);
    afterAddEntity(entity);
    return true;
}

bool Group::RemoveEntity(Entity* entity) {
    const auto at = std::find(entities_.begin(), entities_.end(), entity);
    if (!entity || at == entities_.end()) {
        Core::Debugger::LogError("group " + std::to_string(id_) + ": no such member to remove");
        return false;
    }
    beforeRemoveEntity(entity);
    // Found again: a handler may have changed the members.
    entities_.erase(std::find(entities_.begin(), entities_.end(), entity));
    afterRemoveEntity(entity);
    return true;
}

bool Entity::AddToGroup(int groupId) {
    // Needs `world` to be set: neither copying an entity nor CreateEntity does that.
    Group* group = world ? world->GetGroup(groupId) : nullptr;
    return group && group->AddEntity(this);
}

bool Entity::RemoveFromGroup(int groupId) {
    Group* group = world ? world->GetGroup(groupId) : nullptr;
    return group && group->RemoveEntity(this);
}

Entity* EntityCreator::CreateEntity(const Engine::GameObject* original) {
    if (!original) {
        Core::Debugger::LogError("no template to make an entity of");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(*original, GetGameObject());
    Entity* entity = copy->GetComponent<Entity>();
    return entity ? entity : copy->AddComponent<Entity>();
}

// Both constructors run this, so a copied world starts with empty groups of its own.
void World::InitializeGroup() {
    all_ = std::make_unique<Group>(-1);
    groups_.clear();
    for (int id = 0; id < GROUP_COUNT; ++id) groups_.push_back(std::make_unique<Group>(id));
}

Group* World::GetGroup(int id) {
    return id >= 0 && id < GROUP_COUNT ? groups_[static_cast<std::size_t>(id)].get() : nullptr;
}

void World::AddEntity(Entity& entity) {
    // A mask of 5 (bits 0 and 2) puts the entity into groups 0 and 2.
    for (const auto& group : groups_)
        if (group->mask() & entity.groupMask) group->AddEntity(&entity);
}

void World::RemoveEntity(Entity& entity) {
    // The mask must be the one the entity was added with, or groups it never joined log errors and
    // old ones keep it.
    for (const auto& group : groups_)
        if (group->mask() & entity.groupMask) group->RemoveEntity(&entity);
}

} // namespace Vek::Module::NationWar
