#pragma once
// What the quests and their window need from the rest of the client. The program
// wires them; the campaign's, the contest's and the siege's jumps are plugged by those
// features' wiring.

#include "core/Hook.h"
#include "items/core/ItemNum.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::Activity {

struct QuestPorts {
    // The window manager's unlock test of a level value (guild gate, lord or campaign level).
    Core::Hook<bool(int level)> checkLevel{"QuestPorts.checkLevel", [](int) { return true; }};
    Core::Hook<bool()> isGuest{"QuestPorts.isGuest", [] { return true; }};
    Core::Hook<int()> lordLevel{"QuestPorts.lordLevel", [] { return 0; }};
    // The red point of a main-screen menu button.
    Core::Hook<void(int menuId, bool on)> markMenu{"QuestPorts.markMenu"};
    // The item-get window with these rewards; the call runs once it has closed.
    Core::Hook<void(std::vector<Inventory::ItemNum> rewards, std::function<void()> onClosed)> showRewards{
        "QuestPorts.showRewards"};
    Core::Hook<void(std::function<void()> call, float seconds)> delay{"QuestPorts.delay"};
    // The player's count of an item.
    Core::Hook<int(int itemId)> itemCount{"QuestPorts.itemCount", [](int) { return 0; }};
    // The menu's unlock test, showing its refusal message when locked.
    Core::Hook<bool(int menuId)> checkMenuOpen{"QuestPorts.checkMenuOpen", [](int) { return false; }};
    // The same test without a message.
    Core::Hook<bool(int menuId)> checkMenuOpenQuiet{"QuestPorts.checkMenuOpenQuiet",
                                                    [](int) { return false; }};
    // Whether the menu's window is of the full-screen show class.
    Core::Hook<bool(int menuId)> isFullScreen{"QuestPorts.isFullScreen", [](int) { return false; }};
    Core::Hook<void(int menuId, std::vector<std::any> parameters)> openMenu{"QuestPorts.openMenu"};
    // Opens the menu and calls its method of that name with the arguments once shown.
    Core::Hook<void(int menuId, std::string method, std::vector<std::any> arguments)> openMenuWith{
        "QuestPorts.openMenuWith"};
    Core::Hook<void(int menuId)> closeMenu{"QuestPorts.closeMenu"};
    Core::Hook<void(int id)> showSysmsg{"QuestPorts.showSysmsg"};

    // The campaign: whether a level's chapter is open, and the campaign opened on it.
    Core::Hook<bool(int levelId)> checkDungeonChapterOpen{"QuestPorts.checkDungeonChapterOpen"};
    Core::Hook<void(int levelId)> openSpecifyDungeonLevel{"QuestPorts.openSpecifyDungeonLevel"};
    // The contest asks for its information and opens when it is running.
    Core::Hook<void()> openContest{"QuestPorts.openContest"};
    // The siege window, or message 490 outside the siege's time.
    Core::Hook<void()> openSiege{"QuestPorts.openSiege"};

    static QuestPorts& Current();
};

} // namespace Vek::Module::Activity
