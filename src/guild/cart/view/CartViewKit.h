#pragma once
// What the escort-cart windows ask of the program (set by the application's wiring;
// unset ports do nothing and read 0), and the time text they share.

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
    std::function<void(int id, std::vector<std::string> args)> showSysmsg;
    // An OK/cancel system message; `ok` runs on confirmation.
    std::function<void(int id, std::vector<std::string> args, std::function<void()> ok)> confirm;
    std::function<std::int64_t()> gold;
    std::function<void(int menu, std::vector<std::any> parameters)> openMenuWith;
    std::function<void(std::uint32_t replayId)> playReplay;
    std::function<std::shared_ptr<CommonUI::Item>(int itemId, int count)> makeItem;
    std::function<bool()> notchedScreen;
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
