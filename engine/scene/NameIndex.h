#pragma once
// Internal to the scene library: the game objects of one scene by name, so that looking an
// object up by its name (GameObject::Find) costs what the objects of that name cost, not the
// whole scene. Every object of the scene is listed from its construction to its destruction,
// under its current name; where an object sits in the hierarchy does not matter here.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vek::Engine {

class GameObject;

class NameIndex {
public:
    // Lists `object` under its name. Each object is listed once.
    void Add(GameObject* object);
    // Takes `object` off its name's list (in constant time: the last one takes its place).
    void Remove(GameObject* object);
    // The objects listed under `name`, in no particular order.
    std::span<GameObject* const> Named(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Looked up only, never walked: the order of the buckets decides nothing.
    std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>> byName_;
};

} // namespace Vek::Engine
