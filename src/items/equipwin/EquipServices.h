#pragma once
// What the equipment window and its pages share: the inventory and its equipment and
// jewel parts, the heroes' slot marks and item attribute lists, the accessories, the
// signets, the request sender, the window manager, the system messages and the signals
// the window follows. The wiring fills one instance; tests fill their own.

#include "core/Hook.h"
#include "items/core/IItemSubSys.h"
#include "items/core/ItemSignals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class ConfigManager;
class PacketManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class MenuManager;
}
namespace Vek::Module::Signet {
class SignetManager;
}
namespace Vek::Module {
class AccessoryModel;
}

namespace Vek::Module::Inventory {

class HeroEquipState;
class HeroItemProp;
class IHeroAccessories;
class ItemModel;
class SubSysEquipment;
class SubSysJewel;

// A hero of the head list: the roster's heroes that have not left the team, in its order.
// The hero id names the figure; a legend hero shows its optional figure where one is held.
struct EquipHero {
    std::uint32_t uid = 0;
    std::string name;
    int color = 0;
    // The hero's portrait asset.
    std::string head;
    int heroId = 0;
    bool legend = false;
};

struct EquipServices {
    Core::Hook<ItemModel*> items{"EquipServices.items"};
    Core::Hook<SubSysEquipment*> equipment{"EquipServices.equipment"};
    Core::Hook<const SubSysJewel*> jewels{"EquipServices.jewels"};
    Core::Hook<HeroEquipState*> herostate{"EquipServices.herostate"};
    Core::Hook<HeroItemProp*> itprop{"EquipServices.itprop"};
    Core::Hook<IHeroAccessories*> accessories{"EquipServices.accessories"};
    // The accessories' requests and rules of the accessory pages.
    Core::Hook<AccessoryModel*> accessoryModel{"EquipServices.accessoryModel"};
    Core::Hook<Signet::SignetManager*> signets{"EquipServices.signets"};
    Core::Hook<Core::PacketManager*> packets{"EquipServices.packets"};
    Core::Hook<UI::MenuManager*> menus{"EquipServices.menus"};
    Core::Hook<Core::ConfigManager*> configs{"EquipServices.configs"};
    Core::Hook<std::vector<EquipHero>()> heroes{"EquipServices.heroes"};
    Core::Hook<int()> accountLevel{"EquipServices.accountLevel"};
    Core::Hook<std::int64_t()> silver{"EquipServices.silver"};
    Core::Hook<std::int64_t()> gold{"EquipServices.gold"};
    Core::Hook<void(int id)> showMessage{"EquipServices.showMessage"};
    // Shows a question message; `onAccept` runs when the player accepts.
    Core::Hook<void(int id, std::function<void()> onAccept)> ask{"EquipServices.ask"};
    Core::Hook<void(const std::string& clip)> playSound{"EquipServices.playSound"};
    // Asks the server to unlock the hero's accessories.
    Core::Hook<void(std::uint32_t heroUid)> openAccessories{"EquipServices.openAccessories"};
    Core::Hook<std::shared_ptr<UpdateEquipViewSignal>> updateEquipView{"EquipServices.updateEquipView"};
    Core::Hook<std::shared_ptr<UpdatePackViewSignal>> updatePackView{"EquipServices.updatePackView"};
    Core::Hook<std::shared_ptr<UpdateJewelViewSignal>> updateJewelView{"EquipServices.updateJewelView"};
    Core::Hook<std::shared_ptr<EvolveSuccessSignal>> evolveSuccess{"EquipServices.evolveSuccess"};
    Core::Hook<std::shared_ptr<ItemSourceSignal>> itemSource{"EquipServices.itemSource"};
    Core::Hook<std::shared_ptr<EquipForgeSignal>> equipForge{"EquipServices.equipForge"};
    // Raised after every applied item change.
    Core::Hook<std::shared_ptr<OmniItemChangeSiganl>> itemChange{"EquipServices.itemChange"};

    static inline Core::Hook<EquipServices*> current{"EquipServices.current"};

    void Message(int id) const;
    void Ask(int id, std::function<void()> onAccept) const;
    // The pack's count of an item id.
    std::int64_t Held(std::uint32_t itemId) const;
    std::int64_t Gold() const { return gold ? gold() : 0; }
    void Sound(const std::string& clip) const;
    int AccountLevel() const { return accountLevel ? accountLevel() : 0; }
    // A constant's integers; empty without the row.
    std::vector<std::int32_t> Constant(int id) const;
    int ConstantFirst(int id) const;
    // C_Item_Equip_0x32 of equipment (type 0): on the hero, or into the pack with position 0.
    void SendEquip(std::uint32_t target, std::uint32_t position) const;
    // C_Item_Enchant_0x33: one level, or ten asked for; answered by the item change.
    void SendEnchant(std::uint32_t target, bool tenLevels) const;
};

} // namespace Vek::Module::Inventory
