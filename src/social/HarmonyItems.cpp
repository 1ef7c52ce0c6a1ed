/*
 * Finds the child for a character: the root looks it up in its map, a branch compares the keys of
 * its children in the shared list.
 */
#include "social/HarmonyItems.h"

#include "proto/HarmonyNodeItem.h"

namespace Vek::Module::Harmony {

std::uint16_t HarmonyRootItem::Next(std::uint16_t key) const {
    const auto it = items.find(key);
    return it == items.end() ? NotFound : it->second;
}

// The list is held by reference, so children appended after this node are found; it must outlive
// the node and stay in place.
HarmonyBranchItem::HarmonyBranchItem(const Core::PB::HarmonyNodeItem& node, const HarmonyItemList& items)
    : key(static_cast<std::uint16_t>(node.key())), leaf(node.leaf()), list(items) {
    nexts.reserve(node.nexts.size());
    for (std::uint32_t next : node.nexts) nexts.push_back(static_cast<std::uint16_t>(next));
}

std::uint16_t HarmonyBranchItem::Next(std::uint16_t wanted) const {
    for (std::uint16_t index : nexts) {
        // A child index past the list (a damaged table) matches nothing.
        if (index < list.size() && list[index] && list[index]->Key() == wanted) return index;
    }
    return NotFound;
}

} // namespace Vek::Module::Harmony
