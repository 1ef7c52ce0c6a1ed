#pragma once
// What the nobility windows reach: the manager and the model, the own account, the
// window manager and the battle exits. Set by the application's wiring.

#include <cstddef>
#include <functional>
#include <memory>
#include "core/Hook.h"
#include "platform/ScreenManager.h"

namespace Vek::Core {
class UserData;
}
namespace Vek::Module::UI {
class Window;
}
namespace Vek::Module::Battle {
class BattleExitSignal;
}

namespace Vek::Module::NationWar {

class NobilityManager;
class NobilityModel;

struct NobilityViewPorts {
    Core::Hook<NobilityManager*> nobilityManager{"NobilityViewPorts.nobilityManager"};
    Core::Hook<NobilityModel*> model{"NobilityViewPorts.model"};
    Core::Hook<std::shared_ptr<Core::UserData>> user{"NobilityViewPorts.user"};
    Core::Hook<std::shared_ptr<Battle::BattleExitSignal>> battleExit{"NobilityViewPorts.battleExit"};
    // Opens a menu; `opened` (when given) receives its window once it is open.
    Core::Hook<void(int menu, std::function<void(UI::Window&)> opened)> openMenu{
        "NobilityViewPorts.openMenu"};
    Core::Hook<void(int menu)> closeMenu{"NobilityViewPorts.closeMenu"};
    // True when the real-name check asks for verification (and its panel opened).
    Core::Hook<bool(int action)> realNameGate{"NobilityViewPorts.realNameGate"};
    // The send-mail window set to the letter to the own country.
    Core::Hook<void()> countryMail{"NobilityViewPorts.countryMail"};
    // Whether the screen needs notch margins; the screen manager answers.
    Core::Hook<bool()> notched{Core::ScreenManager::IsIPhoneX};
    static NobilityViewPorts& Current();
};

// A house is out of reach when its grade + 1 is below the player's own grade.
constexpr bool HouseInReach(int houseStep, int ownStep) { return houseStep + 1 >= ownStep; }
// The local x of the holder row: the row stays centred for any number of holders.
constexpr float HolderRowX(std::size_t holders) { return 113.f - 100.f * static_cast<float>(holders); }

} // namespace Vek::Module::NationWar
