#pragma once
// What the siege windows ask of the program (set by the application's wiring; unset
// ports do nothing and read 0 or false), the service they share and small helpers.

#include "ui/text/Localized.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class SiegeManager;

struct SiegeViewPorts {
    std::function<bool()> notchedScreen;
    std::function<std::int64_t()> silver;
    // The signed-in player's record.
    std::function<std::shared_ptr<CommonUI::CommonPlayer>()> ownPlayer;
    // An OK/cancel system message; `ok` runs on confirmation.
    std::function<void(int id, std::function<void()> ok)> confirm;
    std::function<void(int id)> showSysmsg;
    std::function<void(int menu)> openMenu;
    std::function<void(int menu, std::vector<std::any> parameters)> openMenuWith;
    std::function<void(int menu)> closeMenu;
    std::function<void(std::uint32_t replayId)> playReplay;
    // A uniform draw in [0, n); the same seeded source in tests.
    std::function<int(int n)> draw;
    // Delayed calls: an id for the call, and its cancellation.
    std::function<int(std::function<void()> call, float seconds)> setTimeOut;
    std::function<void(int id)> clearTimeOut;
    static SiegeViewPorts& Current();
};

SiegeManager* Service();
using Utils::Text;
void ShowSysmsg(int id);
void SetSprite(Engine::GameObject* root, std::string_view path, std::string name);
// The anchor shift of the notched screens: moves the children by dx when the screen has a notch.
void ShiftOnNotch(Engine::GameObject* root, std::initializer_list<std::string_view> paths, float dx);
// A coloured text: "[rrggbb]text[-]".
std::string Colored(std::string_view text, std::string_view colour);
// A city's name, without its number in a city of type 3.
std::string CityTitle(const std::string& name, int type, std::uint32_t cityNumber);

} // namespace Vek::Module::NationWar
