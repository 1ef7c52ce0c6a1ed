#pragma once
// What the shop service asks of the rest of the client. The program fills these; tests
// set the ones they watch. Guild and guide facts come from features built elsewhere and
// answer their neutral default until those are wired.

#include "core/PortDefault.h"
#include "widgets/controls/Prop.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Shop {

class ShopVO;

// An item as a shop cell and the buy window show it.
struct ShopGoods {
    std::string name, icon, description;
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
};

struct ShopPorts {
    // The player's count of an inventory item (currencies included).
    std::function<std::int64_t(int itemId)> itemCount;
    // The item table's type of an item, and the numbers of its `infos` list.
    std::function<int(int itemId)> itemType;
    std::function<std::vector<int>(int itemId)> itemInfos;
    // The warning tip window (menu 201) with the rewards of packed words, inventory uids
    // and hero uids: only the first entry after a purchase, all after automatic buying.
    std::function<void(std::vector<std::uint64_t> words, std::vector<std::uint32_t> inst,
                       std::vector<std::uint32_t> heroes, bool firstOnly)>
        showRewards;
    std::function<void(int id)> showSysmsg;
    std::function<void(int id, std::string arg)> showSysmsgWith;
    std::function<std::optional<ShopGoods>(int itemId)> describeItem;
    // The player's inventory item of an id, made when none is held.
    std::function<std::shared_ptr<CommonUI::Item>(int itemId)> inventoryItem;
    // The buy window (menu 83) for a good in its cell, through its "SetGrowup".
    std::function<void(std::shared_ptr<ShopVO> vo, int index)> openBuyWindow;
    std::function<void(int menuId)> openMenu, closeMenu;
    // The auto-buy settings window (menu 254) for a shop, through its OnInitPanel.
    std::function<void(int type)> openAutoBuy;
    // Back to the auto-buy settings window from the hero choice, with its words.
    std::function<void(int type, std::uint64_t heroWord, std::uint64_t switches)> backToAutoBuy;
    // The hero choice (menu 920) with the hero word and the unsaved switches.
    std::function<void(std::uint64_t heroWord, std::uint64_t switches)> openHeroSelect;
    // The famous heroes of the hero table, in table order.
    std::function<std::vector<ShopHero>()> heroDirectory;
    std::function<void(std::vector<std::uint64_t> words)> showItems;
    std::function<void(const std::string& name)> playSound;
    std::function<void(std::function<void()> call, float seconds)> delay;
    std::function<std::string(int textId)> text;
    std::function<bool(int menuId)> canOpenMenu;
    std::function<void(int structureId, int menuId, std::string icon, int priority)> setStructureBubble;
    std::function<int(std::function<void(std::uint32_t)>)> addCounter;
    std::function<void(int handle)> removeCounter;
    // The guild's level, none without a guild.
    std::function<std::optional<int>()> guildLevel =
        Core::DefaultPort<std::optional<int>()>("ShopManager.guildLevel");
    // The newbie guide's current step, and the report of a step to the server.
    std::function<int()> guideStep = Core::DefaultPort<int()>("ShopManager.guideStep");
    std::function<void(int step)> reportGuideStep =
        Core::DefaultPort<void(int)>("ShopManager.reportGuideStep");
};

} // namespace Vek::Module::Shop
