#pragma once
// What the timed activities need from the rest of the client; the program wires them.

#include "core/Hook.h"
#include "engine/scene/Application.h"
#include "platform/PlatformTopup.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::UI {
class Window;
}

namespace Vek::Module::Activity {

struct OpenActPorts {
    // The item-get window with packed item words, owned item keys and hero uids; the
    // call runs once it has closed. Returns false when nothing could be shown.
    Core::Hook<bool(std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst,
                    std::vector<std::uint32_t> heroes, std::function<void()> onClosed)>
        showItems{"OpenActPorts.showItems", [](auto, auto, auto, auto) { return false; }};
    // The same rewards in the trial's reward list (menu 64), for reward kind 41.
    Core::Hook<bool(std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst,
                    std::vector<std::uint32_t> heroes, std::function<void()> onClosed)>
        showRewardList{"Activity.showRewardList", [](auto, auto, auto, auto) { return false; }};
    Core::Hook<void(int id, std::vector<std::string> args)> showSysmsg{"OpenActPorts.showSysmsg",
                                                                       [](int, auto) {}};
    // The server list's flag-1 mode, the top-up switch and the SDK channel.
    // The server's current Unix time.
    Core::Hook<std::uint32_t()> serverNow{"OpenActPorts.serverNow", [] { return 0u; }};
    // The player's local preferences (the refine-box view keeps a number there).
    Core::Hook<int(const std::string& key)> loadInt{"OpenActPorts.loadInt",
                                                    [](const std::string&) { return 0; }};
    Core::Hook<void(const std::string& key, int value)> saveInt{"OpenActPorts.saveInt",
                                                                [](const std::string&, int) {}};
    Core::Hook<bool()> isFlag1Mode{"OpenActPorts.isFlag1Mode", [] { return false; }};
    Core::Hook<bool()> isOpenTopup{"OpenActPorts.isOpenTopup", [] { return true; }};
    Core::Hook<std::string()> channelId{"OpenActPorts.channelId", [] { return std::string(); }};
    // Menu 146's marks on the main screen: the red point and the new word.
    Core::Hook<void(bool redPoint, bool newWord)> markButton{"OpenActPorts.markButton", [](bool, bool) {}};
    // The publisher SDK's access token of the signed-in account, empty when it has none.
    Core::Hook<std::string()> accessToken{"OpenActPorts.accessToken", [] { return std::string(); }};
    // The server-open day of the user data; the bound phone number of the account.
    Core::Hook<void(std::uint32_t day)> setServerOpenDay{"OpenActPorts.setServerOpenDay",
                                                         [](std::uint32_t) {}};
    Core::Hook<int()> serverOpenDay{"OpenActPorts.serverOpenDay", [] { return 0; }};
    Core::Hook<void(const std::string& phone)> storePhoneNumber{"OpenActPorts.storePhoneNumber",
                                                                [](const std::string&) {}};
    Core::Hook<std::string()> boundPhoneNumber{"OpenActPorts.boundPhoneNumber", [] { return std::string(); }};
    // The platform login record's account site (1: authenticated with the publisher's
    // account service), and the publisher's user centre when the platform offers it.
    Core::Hook<int()> accountSite{"OpenActPorts.accountSite", [] { return -1; }};
    Core::Hook<void(int site)> setAccountSite{"OpenActPorts.setAccountSite", [](int) {}};
    // Opens the user centre; false when the platform has none or its account is not signed in.
    Core::Hook<bool()> openUserCenter{"OpenActPorts.openUserCenter", [] { return false; }};
    // A poll hero's name and card picture.
    struct PollHero {
        std::string name, cardAsset;
    };
    Core::Hook<PollHero(int heroId)> pollHero{"OpenActPorts.pollHero", [](int) { return PollHero{}; }};
    Core::Hook<void(std::function<void()> call, float seconds)> delay{
        "OpenActPorts.delay", [](std::function<void()> call, float) { call(); }};
    Core::Hook<int()> lordLevel{"OpenActPorts.lordLevel", [] { return 0; }};
    Core::Hook<int()> vipLevel{"OpenActPorts.vipLevel", [] { return 0; }};
    Core::Hook<std::uint64_t()> battlePoints{"OpenActPorts.battlePoints", [] { return std::uint64_t(0); }};
    Core::Hook<void(int menuId)> openMenu{"OpenActPorts.openMenu", [](int) {}};
    Core::Hook<void(int menuId)> closeMenu{"OpenActPorts.closeMenu", [](int) {}};
    // Opens a window and hands it to `onOpen` once it is shown.
    Core::Hook<void(int menuId, std::function<void(UI::Window&)> onOpen)> openWindow{
        "OpenActPorts.openWindow", [](int, auto) {}};
    Core::Hook<void(const std::string& url)> openUrl{Engine::Application::OpenURL};
    // The item tip (menu 91) of an item and count at an anchor, with the tip's hide flags;
    // and its closing.
    Core::Hook<void(int itemId, int count, Engine::GameObject* anchor, int hideFlag)> showTips{
        "OpenActPorts.showTips", [](int, int, Engine::GameObject*, int) {}};
    Core::Hook<void()> hideTips{"OpenActPorts.hideTips", [] {}};
    Core::Hook<void(const std::string& text)> copyText{"OpenActPorts.copyText", [](const std::string&) {}};
    // The VIP service's top-up of a product; `onConfirmed` runs when the player confirms
    // the payment message.
    Core::Hook<void(int itemId, std::function<void()> onConfirmed)> topupByItemId{
        "OpenActPorts.topupByItemId", [](int, auto) {}};
    // The top-up table's row of a product item id; none when the table lacks it.
    Core::Hook<std::optional<Core::TopupConfig>(int itemId)> topupRow{
        "OpenActPorts.topupRow", [](int) { return std::optional<Core::TopupConfig>(); }};
    // The platform's payment results (none without a platform).
    Core::Hook<Core::TopupResultSignal*> topupResults{"OpenActPorts.topupResults"};
    // The player's item of an id (made with count 0 when not held); none without an item row.
    struct OwnedItem {
        std::string name, asset;
        std::int64_t count = 0;
        // The `typeid` of the item's type row (31: a hero currency).
        int typeId = 0;
    };
    // The player's heroes of a hero id that may be exchanged (idle, neither they nor their
    // accessory reinforced), and those counted as a festival currency (idle, not legend,
    // not stepped up).
    Core::Hook<int(int heroId)> heroMaterials{"OpenActPorts.heroMaterials", [](int) { return 0; }};
    Core::Hook<int(int heroId)> heroCurrency{"OpenActPorts.heroCurrency", [](int) { return 0; }};
    Core::Hook<std::optional<OwnedItem>(int itemId)> ownedItem{
        "OpenActPorts.ownedItem", [](int) { return std::optional<OwnedItem>(); }};
    // The kind (`rough`) of an item's type row; none without a row.
    Core::Hook<std::optional<int>(int itemId)> itemRough{"OpenActPorts.itemRough",
                                                         [](int) { return std::optional<int>(); }};
    // The turntable spins the VIP level lets the player pay with gold, and the gold held.
    Core::Hook<int()> vipTurnTableCount{"OpenActPorts.vipTurnTableCount", [] { return 0; }};
    Core::Hook<std::int64_t()> gold{"OpenActPorts.gold", [] { return std::int64_t(0); }};
    // The month card's remaining seconds of the account.
    Core::Hook<std::uint32_t()> monthCardSeconds{"OpenActPorts.monthCardSeconds", [] { return 0u; }};
};

} // namespace Vek::Module::Activity
