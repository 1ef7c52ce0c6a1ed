#pragma once
// The picks of the break and melt windows: items picked in pick order, the one shown on
// the left (the last picked), and how the left panel and the grid show them.

#include "items/core/IItemSubSys.h"

#include <vector>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::Inventory {
class ItemGrid;
}

namespace Vek::Module::Forge {

using Inventory::ItemPtr;

class BreakPicks {
public:
    // Picks an item not picked yet, else drops it; true when it was added.
    bool Toggle(const ItemPtr& item);
    // A pass of the quality dialog: its last pick is shown, repeats stay once.
    void AddPass(const std::vector<ItemPtr>& pass);
    // After a list change: the picks go when the first of them is no longer listed.
    void Follow(const std::vector<ItemPtr>& list);
    void Clear();

    void Mark(Inventory::ItemGrid* grid) const;
    // The icon of the shown pick (or the empty frame), the badge above one pick, the hint.
    void DrawLeft(Engine::GameObject* root, const std::string& hint) const;
    // The icon of the shown pick grows in.
    void PopIn(Engine::GameObject* root) const;

    const std::vector<ItemPtr>& Picked() const { return itemSelect_; }
    const ItemPtr& Shown() const { return selectCache_; }

private:
    std::vector<ItemPtr> itemSelect_;
    ItemPtr selectCache_;
};

} // namespace Vek::Module::Forge
