#pragma once
// What the escort-cart windows ask of the program (set by the application's wiring;
// unset ports do nothing and read 0), and the time text they share.

#include "core/Hook.h"
#include "ui/text/Localized.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Cart {

class CartService;

struct CartViewPorts {
    Core::Hook<void(int id, std::vector<std::string> args)> showSysmsg{"CartViewPorts.showSysmsg"};
    // An OK/cancel system message; `ok` runs on confirmation.
    Core::Hook<void(int id, std::vector<std::string> args, std::function<void()> ok)> confirm{
        "CartViewPorts.confirm"};
    Core::Hook<std::int64_t()> gold{"CartViewPorts.gold"};
    Core::Hook<void(int menu, std::vector<std::any> parameters)> openMenuWith{"CartViewPorts.openMenuWith"};
    Core::Hook<void(std::uint32_t replayId)> playReplay{"CartViewPorts.playReplay"};
    Core::Hook<std::shared_ptr<CommonUI::Item>(int itemId, int count)> makeItem{"CartViewPorts.makeItem"};
    Core::Hook<bool()> notchedScreen{"CartViewPorts.notchedScreen"};
    static CartViewPorts& Current();
};

CartService* Service();
using Utils::Text;
void ShowSysmsg(int id, std::vector<std::string> args = {});
// Minutes and seconds of that many seconds ("mm:ss"; whole hours are not shown).
std::string MinutesSeconds(int seconds);
// A draw in [low, high) of the generator (the same on every standard library).
int DrawIn(std::minstd_rand& generator, int low, int high);
// Shows the item icon on `cell` with the item and count; a missing cell is skipped.
void ShowItemCell(Engine::GameObject* cell, int itemId, int count);

} // namespace Vek::Module::Cart
