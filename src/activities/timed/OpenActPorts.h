#pragma once
// What the timed activities need from the rest of the client; the program wires them.

#include "core/PortDefault.h"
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
    std::function<bool(std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst,
                       std::vector<std::uint32_t> heroes, std::function<void()> onClosed)>
        showItems = [](auto, auto, auto, auto) { return false; };
    // The same rewards in the trial's reward list (menu 64), for reward kind 41.
    std::function<bool(std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst,
                       std::vector<std::uint32_t> heroes, std::function<void()> onClosed)>
        showRewardList = Core::DefaultPort<bool(std::vector<std::uint64_t>, std::vector<std::uint32_t>,
                                                std::vector<std::uint32_t>, std::function<void()>)>(
            "Activity.showRewardList", [](auto, auto, auto, auto) { return false; });
    std::function<void(int id, std::vector<std::string> args)> showSysmsg = [](int, auto) {};
    // The server list's flag-1 mode, the top-up switch and the SDK channel.
    // The server's current Unix time.
    std::function<std::uint32_t()> serverNow = [] { return 0u; };
    // The player's local preferences (the refine-box view keeps a number there).
    std::function<int(const std::string& key)> loadInt = [](const std::string&) { return 0; };
    std::function<void(const std::string& key, int value)> saveInt = [](const std::string&, int) {};
    std::function<bool()> isFlag1Mode = [] { return false; };
    std::function<bool()> isOpenTopup = [] { return true; };
    std::function<std::string()> channelId = [] { return std::string(); };
    // Menu 146's marks on the main screen: the red point and the new word.
    std::function<void(bool redPoint, bool newWord)> markButton = [](bool, bool) {};
    // The publisher SDK's access token of the signed-in account, empty when it has none.
    std::function<std::string()> accessToken = [] { return std::string(); };
    // The server-open day of the user data; the bound phone number of the account.
    std::function<void(std::uint32_t day)> setServerOpenDay = [](std::uint32_t) {};
    std::function<int()> serverOpenDay = [] { return 0; };
    std::function<void(const std::string& phone)> storePhoneNumber = [](const std::string&) {};
    std::function<std::string()> boundPhoneNumber = [] { return std::string(); };
    // The platform login record's account site (1: authenticated with the publisher's
    // account service), and the publisher's user centre when the platform offers it.
    std::function<int()> accountSite = [] { return -1; };
    std::function<void(int site)> setAccountSite = [](int) {};
    // Opens the user centre; false when the platform has none or its account is not signed in.
    std::function<bool()> openUserCenter = [] { return false; };
    // A poll hero's name and card picture.
    struct PollHero {
        std::string name, cardAsset;
    };
    std::function<PollHero(int heroId)> pollHero = [](int) { return PollHero{}; };
    std::function<void(std::function<void()> call, float seconds)> delay = [](std::function<void()> call,
                                                                              float) { call(); };
    std::function<int()> lordLevel = [] { return 0; };
    std::function<int()> vipLevel = [] { return 0; };
    std::function<std::uint64_t()> battlePoints = [] { return std::uint64_t(0); };
    std::function<void(int menuId)> openMenu = [](int) {};
    std::function<void(int menuId)> closeMenu = [](int) {};
    // Opens a window and hands it to `onOpen` once it is shown.
    std::function<void(int menuId, std::function<void(UI::Window&)> onOpen)> openWindow = [](int, auto) {};
    std::function<void(const std::string& url)> openUrl = Engine::Application::OpenURL;
    // The item tip (menu 91) of an item and count at an anchor, with the tip's hide flags;
    // and its closing.
    std::function<void(int itemId, int count, Engine::GameObject* anchor, int hideFlag)> showTips =
        [](int, int, Engine::GameObject*, int) {};
    std::function<void()> hideTips = [] {};
    std::function<void(const std::string& text)> copyText = [](const std::string&) {};
    // The VIP service's top-up of a product; `onConfirmed` runs when the player confirms
    // the payment message.
    std::function<void(int itemId, std::function<void()> onConfirmed)> topupByItemId = [](int, auto) {};
    // The top-up table's row of a product item id; none when the table lacks it.
    std::function<std::optional<Core::TopupConfig>(int itemId)> topupRow = [](int) {
        return std::optional<Core::TopupConfig>();
    };
    // The platform's payment results (none without a platform).
    Core::TopupResultSignal* topupResults = nullptr;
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
    std::function<int(int heroId)> heroMaterials = [](int) { return 0; };
    std::function<int(int heroId)> heroCurrency = [](int) { return 0; };
    std::function<std::optional<OwnedItem>(int itemId)> ownedItem = [](int) {
        return std::optional<OwnedItem>();
    };
    // The kind (`rough`) of an item's type row; none without a row.
    std::function<std::optional<int>(int itemId)> itemRough = [](int) { return std::optional<int>(); };
    // The turntable spins the VIP level lets the player pay with gold, and the gold held.
    std::function<int()> vipTurnTableCount = [] { return 0; };
    std::function<std::int64_t()> gold = [] { return std::int64_t(0); };
    // The month card's remaining seconds of the account.
    std::function<std::uint32_t()> monthCardSeconds = [] { return 0u; };
};

} // namespace Vek::Module::Activity
