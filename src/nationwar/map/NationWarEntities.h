#pragma once
// Entities of the nation-war scene and the groups they belong to. A world holds 32
// groups; group i takes the entities whose mask has bit i. The group of every entity
// (id -1, mask 0xFFFFFF) is the world's `all` and is not among its 32. The world's
// creator makes entities from object templates.

#include "engine/scene/Component.h"
#include "ui/framework/Hook.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::NationWar {

class Entity;
class World;

class Group {
public:
    explicit Group(int id) : id_(id), mask_(id >= 0 && id < 32 ? 1u << id : 0xFFFFFFu) {}

    int id() const { return id_; }
    std::uint32_t mask() const { return mask_; }
    const std::vector<Entity*>& entities() const { return entities_; }

    UI::Multicast<Entity*> beforeAddEntity, afterAddEntity, beforeRemoveEntity, afterRemoveEntity;

    // False (and an error line) for a missing entity or one already a member.
    bool AddEntity(Entity* entity);
    // False (and an error line) for a missing entity or one that is not a member.
    bool RemoveEntity(Entity* entity);

private:
    int id_;
    std::uint32_t mask_;
    std::vector<Entity*> entities_;
};

class Entity : public Engine::CloneableComponent<Entity> {
public:
    Entity() = default;
    Entity(const Entity& other) : CloneableComponent(other), groupMask(other.groupMask) {}

    World* world = nullptr;
    std::uint32_t groupMask = 0;

    bool AddToGroup(int groupId);
    bool RemoveFromGroup(int groupId);
};

class EntityCreator : public Engine::CloneableComponent<EntityCreator> {
public:
    EntityCreator() = default;
    EntityCreator(const EntityCreator& other) : CloneableComponent(other) {}

    World* world = nullptr;

    // A copy of the template under the creator's object, with its entity (added when the
    // template has none); none without a template.
    Entity* CreateEntity(const Engine::GameObject* original);
};

class World : public Engine::CloneableComponent<World> {
public:
    static constexpr int GROUP_COUNT = 32;

    EntityCreator* creator = nullptr;

    World() { InitializeGroup(); }
    World(const World& other) : CloneableComponent(other) { InitializeGroup(); }

    Group& all() { return *all_; }
    // The group of an id from 0 to 31, none for any other.
    Group* GetGroup(int id);
    // Into every group whose mask shares a bit with the entity's.
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);

private:
    void InitializeGroup();
    std::unique_ptr<Group> all_;
    std::vector<std::unique_ptr<Group>> groups_;
};

} // namespace Vek::Module::NationWar
