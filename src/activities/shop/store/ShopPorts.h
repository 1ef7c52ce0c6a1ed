#pragma once
// What the shop service asks of the rest of the client. The program fills these; tests
// set the ones they watch. Guild and guide facts come from features built elsewhere and
// answer their neutral default until those are wired.

#include "core/PortDefault.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Shop {

struct ShopPorts {
    // The player's count of an inventory item (currencies included).
    std::function<std::int64_t(int itemId)> itemCount;
    // The item table's type of an item, and the numbers of its `infos` list.
    std::function<int(int itemId)> itemType;
    std::function<std::vector<int>(int itemId)> itemInfos;
    // The warning tip window (menu 201) with the rewards of packed words, inventory uids
    // and hero uids; it shows the first entry.
    std::function<void(std::vector<std::uint64_t> words, std::vector<std::uint32_t> inst,
                       std::vector<std::uint32_t> heroes)>
        showRewards;
    std::function<void(int id)> showSysmsg;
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
