#pragma once
// What the bag's window and panels share: the inventory, the request sender, the
// window manager, the system messages and the signals the bag follows and raises.
// The wiring fills one instance; tests fill their own.

#include "core/Hook.h"
#include "items/core/IItemSubSys.h"
#include "items/core/ItemSignals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class PacketManager;
}
namespace Vek::Module::UI {
class MenuManager;
}
namespace Vek::Module::Horse {
class HorseFarmItem;
}

namespace Vek::Module::Inventory {

class ItemModel;
class SubSysPack;

// The heroes a magic box of heroes offers and what choosing one does; the hero
// selection window (menu 791) receives it with the number of boxes.
struct HeroSelection {
    std::vector<int> heroIds;
    Core::Hook<void(int heroId)> onChosen{"HeroSelection.onChosen"};
};

struct BagServices {
    static constexpr int kMagicBoxMenu = 790;

    Core::Hook<ItemModel*> items{"BagServices.items"};
    Core::Hook<SubSysPack*> pack{"BagServices.pack"};
    Core::Hook<Core::PacketManager*> packets{"BagServices.packets"};
    Core::Hook<UI::MenuManager*> menus{"BagServices.menus"};
    // The horse farm's silver summons.
    Core::Hook<Horse::HorseFarmItem*> horseFarm{"BagServices.horseFarm"};
    Core::Hook<void(int id)> showMessage{"BagServices.showMessage"};
    // A system message with a confirm button, its content formatted with `args`; `onConfirm`
    // runs when the player confirms.
    Core::Hook<void(int id, std::vector<std::string> args, std::function<void()> onConfirm)> confirm{
        "BagServices.confirm"};
    Core::Hook<std::shared_ptr<UpdatePackViewSignal>> updatePackView{"BagServices.updatePackView"};
    Core::Hook<std::shared_ptr<ShowGetItemSignal>> showGetItem{"BagServices.showGetItem"};
    Core::Hook<std::shared_ptr<ItemSourceSignal>> itemSource{"BagServices.itemSource"};
    // Opens the hero selection window (menu 791) on the selection's heroes with the
    // number of boxes; the hero windows own that window, so the wiring fills this in.
    Core::Hook<void(HeroSelection selection, int count)> openHeroSelect{"BagServices.openHeroSelect"};
    // Whether the player owns lord avatar `n` (from 1).
    Core::Hook<bool(int n)> ownsAvatar{"BagServices.ownsAvatar"};

    static inline Core::Hook<BagServices*> current{"BagServices.current"};

    void Message(int id) const;
    void Confirm(int id, std::function<void()> onConfirm, std::vector<std::string> args = {}) const;
    // C_Item_Sell_0x36, answered by the item change message.
    void Sell(std::uint32_t key, std::optional<std::uint32_t> count) const;
    // C_Item_Exchange_0x3B with one word.
    void Exchange(std::uint64_t word) const;
    // C_Item_Assemble_0x39 with one word.
    void Assemble(std::uint32_t key) const;
    void OpenMenu(int menu) const;
    // The sell of an item as the panels do it: asks first above quality colour 3.
    // A magic box of heroes: the heroes of every second entry of its row's infos (from the
    // first, less the collapse base); the chosen one is collapsed for with `count` boxes.
    static HeroSelection HeroesOf(const Item& box, int count, ItemModel* items);
    void PickHero(const Item& box, int count) const;
    // A magic box of items: its candidate window (menu 790) with the box and the count.
    void PickCandidate(const ItemPtr& box, int count) const;
    void SellChecked(const Item& item, std::optional<std::uint32_t> count, std::function<void()> after) const;
};

} // namespace Vek::Module::Inventory
