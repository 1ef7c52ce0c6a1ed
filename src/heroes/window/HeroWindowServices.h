#pragma once
// What the hero windows ask of the client around them: the hero service and roster,
// the window manager, the account's level and avatar words, the item kinds and lack
// messages, system messages with a confirmation, and constant rows. The client fills
// one set before the first window opens; unset entries answer neutrally.

#include "core/Hook.h"
#include "engine/inject/Signal.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::UI {
class MenuManager;
class Window;
} // namespace Vek::Module::UI

namespace Vek::Module::Inventory {
class Item;
}

namespace Vek::Module::Hero {

class HeroService;
class HeroInfo;
class UserHeroData;

// The first window parameter that shows another player's heroes (read-only).
struct OtherPlayerHeroes {
    std::vector<std::shared_ptr<HeroInfo>> heros;
    std::uint64_t avatar = 0;
};

struct HeroWindowServices {
    Core::Hook<HeroService*> heroService{"HeroWindowServices.heroService"};
    Core::Hook<UserHeroData*> roster{"HeroWindowServices.roster"};
    Core::Hook<UI::MenuManager*> menuManager{"HeroWindowServices.menuManager"};
    Core::Hook<int()> accountLevel{"HeroWindowServices.accountLevel"};
    // Avatar id n is bit n - 1: owned and shown avatars.
    Core::Hook<std::uint64_t()> avatarPool{"HeroWindowServices.avatarPool"};
    Core::Hook<std::uint64_t()> avatarActivated{"HeroWindowServices.avatarActivated"};
    // The item's type row has rough kind 0 (a currency).
    Core::Hook<bool(int itemId)> isCurrency{"HeroWindowServices.isCurrency"};
    // Whether the item's row names where it can be had, and that source list opened.
    Core::Hook<bool(int itemId)> hasSource{"HeroWindowServices.hasSource"};
    Core::Hook<void(int itemId)> openSource{"HeroWindowServices.openSource"};
    // The missing-item message of the item's type.
    Core::Hook<void(int itemId)> itemLack{"HeroWindowServices.itemLack"};
    // A system message; `confirm` runs on its confirmation (none: a plain message).
    Core::Hook<void(int messageId, std::function<void()> confirm)> showMessage{
        "HeroWindowServices.showMessage"};
    // The first int and the text list of a constant row (empty when missing).
    Core::Hook<int(int constId)> constInt{"HeroWindowServices.constInt"};
    Core::Hook<std::vector<std::string>(int constId)> constTexts{"HeroWindowServices.constTexts"};
    // Real time in seconds (counting animations) and the fixed-step hook (rolling values).
    Core::Hook<float()> realTime{"HeroWindowServices.realTime"};
    Core::Hook<Engine::Signal<>*> fixedUpdate{"HeroWindowServices.fixedUpdate"};
    // The attribute ids a card's back lists, in order (unset: the hero model's defaults).
    Core::Hook<std::vector<int>()> cardAttributes{"HeroWindowServices.cardAttributes"};
    // Plays an interface sound by its asset name.
    Core::Hook<void(const std::string& name)> playSound{"HeroWindowServices.playSound"};
    // Whether the legend tab offers the optional hero art for download (a device that can
    // hold it, and the art not there yet), and the flow step that downloads it.
    Core::Hook<bool()> offersArtDownload{"HeroWindowServices.offersArtDownload"};
    Core::Hook<void()> downloadArt{"HeroWindowServices.downloadArt"};
    // Opens a window and runs `onShown` once it is shown.
    Core::Hook<void(int menuId, std::function<void(UI::Window&)> onShown)> openWindow{
        "HeroWindowServices.openWindow"};
    // The hero as a grid item, one per hero, through the item code's hero adapter (none: not shown).
    Core::Hook<std::shared_ptr<Inventory::Item>(const HeroInfo& hero)> heroItem{
        "HeroWindowServices.heroItem"};

    // Another feature's record of another player, as the hero window's first parameter,
    // read as that player's heroes (none: not such a record).
    Core::Hook<std::optional<OtherPlayerHeroes>(const std::any& parameter)> otherPlayerHeroes{
        "HeroWindowServices.otherPlayerHeroes"};

    static HeroWindowServices& Shared();
    static Core::Hook<HeroWindowServices*> current;
};

} // namespace Vek::Module::Hero
