#pragma once
// What the sign-in window needs from the rest of the client; the program wires them.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "core/Hook.h"

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Activity {

struct RegisterPorts {
    // The item-get window with the packed item words and the owned items of the keys;
    // the call runs once it has closed.
    Core::Hook<void(std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst,
                    std::function<void()> onClosed)>
        showItems{"RegisterPorts.showItems"};
    Core::Hook<int()> lordLevel{"RegisterPorts.lordLevel", [] { return 0; }};
    Core::Hook<int()> vipLevel{"RegisterPorts.vipLevel", [] { return 0; }};
    // The server-list edition mode that hides VIP marks.
    Core::Hook<bool()> isEditionMode{"RegisterPorts.isEditionMode", [] { return false; }};
    // The server's current year and month.
    Core::Hook<std::pair<int, int>()> serverYearMonth{"RegisterPorts.serverYearMonth", [] {
                                                          return std::pair<int, int>{2000, 1};
                                                      }};
    // A confirmation message with arguments; the call runs when the player confirms.
    Core::Hook<void(int id, std::vector<std::string> args, std::function<void()> onOk)> confirm{
        "RegisterPorts.confirm"};
    Core::Hook<void(int menuId)> openMenu{"RegisterPorts.openMenu"};
    // The item-tips window (menu 91) for an item and count beside the pressed cell, and
    // its closing when the press ends.
    Core::Hook<void(int itemId, int count, Engine::GameObject* anchor)> showTips{"RegisterPorts.showTips"};
    Core::Hook<void()> hideTips{"RegisterPorts.hideTips"};

    static RegisterPorts& Current();
};

} // namespace Vek::Module::Activity
