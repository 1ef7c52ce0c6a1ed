#pragma once
// What the quests and their window need from the rest of the client. The program
// wires those whose subsystems it has; the campaign, the contest and the siege are
// not built yet and answer their neutral defaults.

#include "core/PortDefault.h"
#include "items/core/ItemNum.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::Activity {

struct QuestPorts {
    // The window manager's unlock test of a level value (guild gate, lord or campaign level).
    std::function<bool(int level)> checkLevel = [](int) { return true; };
    std::function<bool()> isGuest = [] { return true; };
    std::function<int()> lordLevel = [] { return 0; };
    // The red point of a main-screen menu button.
    std::function<void(int menuId, bool on)> markMenu;
    // The item-get window with these rewards; the call runs once it has closed.
    std::function<void(std::vector<Inventory::ItemNum> rewards, std::function<void()> onClosed)> showRewards;
    std::function<void(std::function<void()> call, float seconds)> delay;
    // The player's count of an item.
    std::function<int(int itemId)> itemCount = [](int) { return 0; };
    // The menu's unlock test, showing its refusal message when locked.
    std::function<bool(int menuId)> checkMenuOpen = [](int) { return false; };
    // The same test without a message.
    std::function<bool(int menuId)> checkMenuOpenQuiet = [](int) { return false; };
    // Whether the menu's window is of the full-screen show class.
    std::function<bool(int menuId)> isFullScreen = [](int) { return false; };
    std::function<void(int menuId, std::vector<std::any> parameters)> openMenu;
    // Opens the menu and calls its method of that name with the arguments once shown.
    std::function<void(int menuId, std::string method, std::vector<std::any> arguments)> openMenuWith;
    std::function<void(int menuId)> closeMenu;
    std::function<void(int id)> showSysmsg;

    // The campaign: whether a level's chapter is open, and the campaign opened on it.
    std::function<bool(int levelId)> checkDungeonChapterOpen =
        Core::DefaultPort<bool(int)>("QuestPorts.checkDungeonChapterOpen");
    std::function<void(int levelId)> openSpecifyDungeonLevel =
        Core::DefaultPort<void(int)>("QuestPorts.openSpecifyDungeonLevel");
    // The contest asks for its information and opens when it is running.
    std::function<void()> openContest = Core::DefaultPort<void()>("QuestPorts.openContest");
    // The siege window, or message 490 outside the siege's time.
    std::function<void()> openSiege = Core::DefaultPort<void()>("QuestPorts.openSiege");

    static QuestPorts& Current();
};

} // namespace Vek::Module::Activity
