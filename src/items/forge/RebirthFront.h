#pragma once
// What the rebirth window and the furnace's rebirth panel share: the mode (hero
// rebirth, seal rebirth, equipment disruption), its list in the grid, the one selected
// thing on the left, the request and the handling of its replies. Its owner binds it to
// its layout once and says where the two front ends differ.

#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"

#include <vector>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Core::PB {
class S_Hero_Revive_0x12C;
class S_Item_Break_0x3A;
} // namespace Vek::Core::PB
namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Inventory {
class ItemGrid;
}

namespace Vek::Module::Forge {

using Inventory::ItemPtr;

class RebirthFront {
public:
    struct Differences {
        // Heroes whose only growth is an enhanced accessory are listed.
        bool withAccessories = false;
        // The disruption mode sets the title too.
        bool disruptTitle = false;
        // The circle decoration shows only while nothing is selected.
        bool circleWhileEmpty = false;
    };

    void Bind(Engine::GameObject* root, Differences differences);
    void ResetView(int mode);
    void UpdateGrid();
    void UpdateLeft();
    void OnClickItem(CommonUI::ItemIcon* icon);
    void OnClickRebirth();
    void OnRevive(const Core::PB::S_Hero_Revive_0x12C& reply);
    void OnBreak(const Core::PB::S_Item_Break_0x3A& reply);
    void HeroRevive() { UpdateGrid(); }

    int Mode() const { return type_; }
    const ItemPtr& Selected() const { return heroSelect_; }
    const std::vector<ItemPtr>& Listed() const { return list_; }
    Inventory::ItemGrid* Grid() const { return grid_.Get(); }
    // Back to hero mode without touching the layout; the next showing redraws it.
    void ForgetMode() { type_ = 0; }

private:
    std::vector<ItemPtr> ListOf(int mode) const;
    CommonUI::ItemIcon* Icon() const;

    Differences differences_;
    // Held weakly: a closing window loses its grid before its own teardown.
    Engine::Ref<Inventory::ItemGrid> grid_;
    Engine::Ref<Engine::GameObject> root_;
    // The round icon of heroes and seals with its decoration, and the square one of equipment.
    Engine::Ref<CommonUI::ItemIcon> iconCircle_, iconSqure_;
    Engine::Ref<Engine::GameObject> objCircle_;
    std::vector<ItemPtr> list_;
    ItemPtr heroSelect_;
    int type_ = 0;
};

} // namespace Vek::Module::Forge
