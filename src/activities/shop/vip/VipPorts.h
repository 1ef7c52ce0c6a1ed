#pragma once
// What the VIP service asks of the platform layer, the windows and the clock. The
// program fills these; tests set the ones they watch. An unset port answers "no".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Core {
class TopupData;
}

namespace Vek::Module::Vip {

struct VipPorts {
    // Platform gates and order hand-over.
    std::function<bool(int panelType)> isOpenRealNamePanel;
    std::function<void()> openRealNamePanel;
    std::function<int(int priceInFen)> checkPayLimit;
    std::function<std::string()> channelId;
    std::function<bool()> isAndroid;
    std::function<bool()> isNostalgic;
    std::function<bool()> isOpenTopup;
    std::function<bool()> iserotSAveRC;
    std::function<Core::TopupData*()> topupData;
    std::function<void(const std::vector<std::string>& order)> platformTopup;
    std::function<int()> serverId;
    // Null when the platform has no record of the current server.
    std::function<std::optional<std::string>()> serverName;
    std::function<void()> openAchievementView;
    // The display name of an item; null for an id the item table does not know.
    std::function<std::optional<std::string>(int itemId)> itemName;
    std::function<std::string(int textId)> text;
    // System messages: plain, and OK/cancel with one argument whose OK hands back the id.
    std::function<void(int id)> showSysmsg;
    std::function<void(int id, std::string arg)> showSysmsgWith;
    std::function<void(int id, std::string arg, std::function<void(int id)> ok)> confirm;
    std::function<void(int menuId)> openMenu;
    // The item-get window with the items of the packed words; onClose runs when it closes.
    std::function<void(std::vector<std::uint64_t> words, std::function<void()> onClose)> showItems;
    // The item-get window listing items by id and count under a title (the VIP gift).
    std::function<void(std::vector<std::pair<int, int>> idCounts, std::string title)> showGift;
    std::function<void(std::function<void()> call, float seconds)> delay;
    // The time manager's per-counter hook: add returns a handle that remove takes.
    std::function<int(std::function<void(std::uint32_t)>)> addCounter;
    std::function<void(int handle)> removeCounter;
};

} // namespace Vek::Module::Vip
