#pragma once
// What the hero windows ask of the client around them: the hero service and roster,
// the window manager, the account's level and avatar words, the item kinds and lack
// messages, system messages with a confirmation, and constant rows. The client fills
// one set before the first window opens; unset entries answer neutrally.

#include "engine/inject/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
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

struct HeroWindowServices {
    HeroService* heroService = nullptr;
    UserHeroData* roster = nullptr;
    UI::MenuManager* menuManager = nullptr;
    std::function<int()> accountLevel;
    // Avatar id n is bit n - 1: owned and shown avatars.
    std::function<std::uint64_t()> avatarPool, avatarActivated;
    // The item's type row has rough kind 0 (a currency).
    std::function<bool(int itemId)> isCurrency;
    // The missing-item message of the item's type.
    std::function<void(int itemId)> itemLack;
    // A system message; `confirm` runs on its confirmation (none: a plain message).
    std::function<void(int messageId, std::function<void()> confirm)> showMessage;
    // The first int and the text list of a constant row (empty when missing).
    std::function<int(int constId)> constInt;
    std::function<std::vector<std::string>(int constId)> constTexts;
    // Real time in seconds (counting animations) and the fixed-step hook (rolling values).
    std::function<float()> realTime;
    Engine::Signal<>* fixedUpdate = nullptr;
    // The attribute ids a card's back lists, in order (unset: the hero model's defaults).
    std::function<std::vector<int>()> cardAttributes;
    // Plays an interface sound by its asset name.
    std::function<void(const std::string& name)> playSound;
    // Opens a window and runs `onShown` once it is shown.
    std::function<void(int menuId, std::function<void(UI::Window&)> onShown)> openWindow;
    // The hero as a grid item, one per hero, through the item code's hero adapter (none: not shown).
    std::function<std::shared_ptr<Inventory::Item>(const HeroInfo& hero)> heroItem;

    static HeroWindowServices& Shared();
    static HeroWindowServices* current;
};

// The first window parameter that shows another player's heroes (read-only).
struct OtherPlayerHeroes {
    std::vector<std::shared_ptr<HeroInfo>> heros;
    std::uint64_t avatar = 0;
};

} // namespace Vek::Module::Hero
