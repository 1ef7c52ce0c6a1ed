#pragma once
// What the VIP service asks of the platform layer, the windows and the clock. The
// program fills these; tests set the ones they watch. An unset port answers "no".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "core/Hook.h"

namespace Vek::Core {
class TopupData;
}
namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Vip {

struct VipPorts {
    // Platform gates and order hand-over.
    Core::Hook<bool(int panelType)> isOpenRealNamePanel{"VipPorts.isOpenRealNamePanel"};
    Core::Hook<void()> openRealNamePanel{"VipPorts.openRealNamePanel"};
    Core::Hook<int(int priceInFen)> checkPayLimit{"VipPorts.checkPayLimit"};
    Core::Hook<std::string()> channelId{"VipPorts.channelId"};
    Core::Hook<bool()> isAndroid{"VipPorts.isAndroid"};
    Core::Hook<bool()> isNostalgic{"VipPorts.isNostalgic"};
    Core::Hook<bool()> isOpenTopup{"VipPorts.isOpenTopup"};
    Core::Hook<bool()> iserotSAveRC{"VipPorts.iserotSAveRC"};
    Core::Hook<Core::TopupData*()> topupData{"VipPorts.topupData"};
    Core::Hook<void(const std::vector<std::string>& order)> platformTopup{"VipPorts.platformTopup"};
    Core::Hook<int()> serverId{"VipPorts.serverId"};
    // Null when the platform has no record of the current server.
    Core::Hook<std::optional<std::string>()> serverName{"VipPorts.serverName"};
    Core::Hook<void()> openAchievementView{"VipPorts.openAchievementView"};
    // The regional edition's web payment: server id, channel id, account level.
    Core::Hook<void(std::string serverId, std::string channelId, int level)> vornYapWithBew{
        "VipPorts.vornYapWithBew"};
    // The display item of an item id, from the item factory; null for an id the item
    // table does not know.
    Core::Hook<std::shared_ptr<CommonUI::Item>(int itemId)> makeItem{"VipPorts.makeItem"};
    Core::Hook<std::string(int textId)> text{"VipPorts.text"};
    // System messages: plain, and OK/cancel with one argument whose OK hands back the id.
    Core::Hook<void(int id)> showSysmsg{"VipPorts.showSysmsg"};
    Core::Hook<void(int id, std::string arg)> showSysmsgWith{"VipPorts.showSysmsgWith"};
    Core::Hook<void(int id, std::string arg, std::function<void(int id)> ok)> confirm{"VipPorts.confirm"};
    Core::Hook<void(int menuId)> openMenu{"VipPorts.openMenu"};
    // The item-get window with the items of the packed words; onClose runs when it closes.
    Core::Hook<void(std::vector<std::uint64_t> words, std::function<void()> onClose)> showItems{
        "VipPorts.showItems"};
    // The item-get window listing items by id and count under a title (the VIP gift).
    Core::Hook<void(std::vector<std::pair<int, int>> idCounts, std::string title)> showGift{
        "VipPorts.showGift"};
    Core::Hook<void(std::function<void()> call, float seconds)> delay{"VipPorts.delay"};
    // The time manager's per-counter hook: add returns a handle that remove takes.
    Core::Hook<int(std::function<void(std::uint32_t)>)> addCounter{"VipPorts.addCounter"};
    Core::Hook<void(int handle)> removeCounter{"VipPorts.removeCounter"};
};

} // namespace Vek::Module::Vip
