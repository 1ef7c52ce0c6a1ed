/*
 * Keeps one list of objects per name and stores each object's slot in the object itself, so
 * removal needs no search. Remove looks under the name the object has now, so a rename has to
 * remove it first and add it again afterwards.
 */
#include "engine/scene/NameIndex.h"

#include "engine/scene/GameObject.h"

namespace Vek::Engine {

void NameIndex::Add(GameObject* object) {
    auto it = byName_.find(std::string_view(object->name_));
    if (it == byName_.end()) it = byName_.emplace(object->name_, std::vector<GameObject*>{}).first;
    object->nameSlot_ = it->second.size();
    it->second.push_back(object);
}

void NameIndex::Remove(GameObject* object) {
    const auto it = byName_.find(std::string_view(object->name_));
    if (it == byName_.end()) return;
    std::vector<GameObject*>& named = it->second;
    const std::size_t slot = object->nameSlot_;
    // An object already taken off fails this check, so removing it again changes nothing.
    if (slot >= named.size() || named[slot] != object) return;
    // Removing A from [A, B, C] leaves [C, B], with C now at slot 0.
    named[slot] = named.back();
    named[slot]->nameSlot_ = slot;
    named.pop_back();
    // Names made for one object each (a record's id in it) would otherwise pile up.
    if (named.empty()) byName_.erase(it);
}

std::span<GameObject* const> NameIndex::Named(std::string_view name) const {
    const auto it = byName_.find(name);
    if (it == byName_.end()) return {};
    return it->second;
}

} // namespace Vek::Engine
