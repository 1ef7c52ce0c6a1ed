#pragma once
// What the shop service asks of the rest of the client. The program fills these; tests
// set the ones they watch. Guild and guide facts come from features built elsewhere and
// answer their neutral default until those are wired.

#include "core/Hook.h"
#include "widgets/controls/Prop.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Shop {

class ShopVO;

// An item as a shop cell and the buy window show it.
struct ShopGoods {
    std::string name, icon, description;
    // The item's quality, which colours its name.
    int quality = 1;
    // The item table's type and the player's count of the item.
    int type = 0;
    std::int64_t count = 0;
    // An equipment item: its grade, battle points and first base attribute, if any.
    struct Equipment {
        int grade = 0;
        std::uint64_t battlePoints = 0;
        std::optional<Widgets::Prop> firstBase;
    };
    std::optional<Equipment> equipment;
    // A hero card's hero: its type name and potential.
    struct Hero {
        std::string typeName;
        int potential = 0;
    };
    std::optional<Hero> hero;
};

// A hero of the hero table as the auto-buy hero choice shows it.
struct ShopHero {
    int id = 0;
    std::string name, head;
    int color = 0;
    // A famous hero (potential above 100) may be chosen for the automatic buying.
    bool isFamous = false;
};

struct ShopPorts {
    // The player's count of an inventory item (currencies included).
    Core::Hook<std::int64_t(int itemId)> itemCount{"ShopPorts.itemCount"};
    // The item table's type of an item, and the numbers of its `infos` list.
    Core::Hook<int(int itemId)> itemType{"ShopPorts.itemType"};
    Core::Hook<std::vector<int>(int itemId)> itemInfos{"ShopPorts.itemInfos"};
    // The warning tip window (menu 201) with the rewards of packed words, inventory uids
    // and hero uids: only the first entry after a purchase, all after automatic buying.
    Core::Hook<void(std::vector<std::uint64_t> words, std::vector<std::uint32_t> inst,
                    std::vector<std::uint32_t> heroes, bool firstOnly)>
        showRewards{"ShopPorts.showRewards"};
    Core::Hook<void(int id)> showSysmsg{"ShopPorts.showSysmsg"};
    Core::Hook<void(int id, std::string arg)> showSysmsgWith{"ShopPorts.showSysmsgWith"};
    Core::Hook<std::optional<ShopGoods>(int itemId)> describeItem{"ShopPorts.describeItem"};
    // The player's inventory item of an id, made when none is held.
    Core::Hook<std::shared_ptr<CommonUI::Item>(int itemId)> inventoryItem{"ShopPorts.inventoryItem"};
    // The buy window (menu 83) for a good in its cell, through its "SetGrowup".
    Core::Hook<void(std::shared_ptr<ShopVO> vo, int index)> openBuyWindow{"ShopPorts.openBuyWindow"};
    Core::Hook<void(int menuId)> openMenu{"ShopPorts.openMenu"};
    Core::Hook<void(int menuId)> closeMenu{"ShopPorts.closeMenu"};
    // The auto-buy settings window (menu 254) for a shop, through its OnInitPanel.
    Core::Hook<void(int type)> openAutoBuy{"ShopPorts.openAutoBuy"};
    // Back to the auto-buy settings window from the hero choice, with its words.
    Core::Hook<void(int type, std::uint64_t heroWord, std::uint64_t switches)> backToAutoBuy{
        "ShopPorts.backToAutoBuy"};
    // The hero choice (menu 920) with the hero word and the unsaved switches.
    Core::Hook<void(std::uint64_t heroWord, std::uint64_t switches)> openHeroSelect{
        "ShopPorts.openHeroSelect"};
    // The famous heroes of the hero table, in table order.
    Core::Hook<std::vector<ShopHero>()> heroDirectory{"ShopPorts.heroDirectory"};
    Core::Hook<void(std::vector<std::uint64_t> words)> showItems{"ShopPorts.showItems"};
    Core::Hook<void(const std::string& name)> playSound{"ShopPorts.playSound"};
    Core::Hook<void(std::function<void()> call, float seconds)> delay{"ShopPorts.delay"};
    Core::Hook<std::string(int textId)> text{"ShopPorts.text"};
    // A text the text table names by a key instead of a number.
    Core::Hook<std::string(std::string_view key)> keyedText{"ShopPorts.keyedText"};
    Core::Hook<bool(int menuId)> canOpenMenu{"ShopPorts.canOpenMenu"};
    Core::Hook<void(int structureId, int menuId, std::string icon, int priority)> setStructureBubble{
        "ShopPorts.setStructureBubble"};
    Core::Hook<int(std::function<void(std::uint32_t)>)> addCounter{"ShopPorts.addCounter"};
    Core::Hook<void(int handle)> removeCounter{"ShopPorts.removeCounter"};
    // The guild's level, none without a guild.
    Core::Hook<std::optional<int>()> guildLevel{"ShopManager.guildLevel"};
    // The newbie guide's current step, and the report of a step to the server.
    Core::Hook<int()> guideStep{"ShopManager.guideStep"};
    Core::Hook<void(int step)> reportGuideStep{"ShopManager.reportGuideStep"};
    // A guild-war camp handed to the guild shop: what refreshes the camp's marker when the
    // shop hides; none for anything that is not a camp.
    Core::Hook<std::function<void()>(const std::any& camp)> campRefresh{"ShopPorts.campRefresh"};
};

} // namespace Vek::Module::Shop
