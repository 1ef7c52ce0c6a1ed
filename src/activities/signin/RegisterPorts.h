#pragma once
// What the sign-in window needs from the rest of the client; the program wires them.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Activity {

struct RegisterPorts {
    // The item-get window with the packed item words and the owned items of the keys;
    // the call runs once it has closed.
    std::function<void(std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst,
                       std::function<void()> onClosed)>
        showItems;
    std::function<int()> lordLevel = [] { return 0; };
    std::function<int()> vipLevel = [] { return 0; };
    // The server-list edition mode that hides VIP marks.
    std::function<bool()> isEditionMode = [] { return false; };
    // The server's current year and month.
    std::function<std::pair<int, int>()> serverYearMonth = [] { return std::pair<int, int>{2000, 1}; };
    // A confirmation message with arguments; the call runs when the player confirms.
    std::function<void(int id, std::vector<std::string> args, std::function<void()> onOk)> confirm;
    std::function<void(int menuId)> openMenu;
    // The item-tips window (menu 91) for an item and count beside the pressed cell, and
    // its closing when the press ends.
    std::function<void(int itemId, int count, Engine::GameObject* anchor)> showTips;
    std::function<void()> hideTips;

    static RegisterPorts& Current();
};

} // namespace Vek::Module::Activity
