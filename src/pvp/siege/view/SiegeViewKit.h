#pragma once
// What the siege windows ask of the program (set by the application's wiring; unset
// ports do nothing and read 0 or false), the service they share and small helpers.

#include "core/Hook.h"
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
    Core::Hook<bool()> notchedScreen{"SiegeViewPorts.notchedScreen"};
    Core::Hook<std::int64_t()> silver{"SiegeViewPorts.silver"};
    // The signed-in player's record.
    Core::Hook<std::shared_ptr<CommonUI::CommonPlayer>()> ownPlayer{"SiegeViewPorts.ownPlayer"};
    // An OK/cancel system message; `ok` runs on confirmation.
    Core::Hook<void(int id, std::function<void()> ok)> confirm{"SiegeViewPorts.confirm"};
    Core::Hook<void(int id)> showSysmsg{"SiegeViewPorts.showSysmsg"};
    Core::Hook<void(int menu)> openMenu{"SiegeViewPorts.openMenu"};
    Core::Hook<void(int menu, std::vector<std::any> parameters)> openMenuWith{"SiegeViewPorts.openMenuWith"};
    Core::Hook<void(int menu)> closeMenu{"SiegeViewPorts.closeMenu"};
    Core::Hook<void(std::uint32_t replayId)> playReplay{"SiegeViewPorts.playReplay"};
    // A uniform draw in [0, n); the same seeded source in tests.
    Core::Hook<int(int n)> draw{"SiegeViewPorts.draw"};
    // Delayed calls: an id for the call, and its cancellation.
    Core::Hook<int(std::function<void()> call, float seconds)> setTimeOut{"SiegeViewPorts.setTimeOut"};
    Core::Hook<void(int id)> clearTimeOut{"SiegeViewPorts.clearTimeOut"};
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
