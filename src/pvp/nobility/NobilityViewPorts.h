#pragma once
// What the nobility windows reach: the manager and the model, the own account, the
// window manager and the battle exits. Set by the application's wiring.

#include <cstddef>
#include <functional>
#include <memory>

namespace Vek::Core {
class UserData;
}
namespace Vek::Module::Battle {
class BattleExitSignal;
}

namespace Vek::Module::NationWar {

class NobilityManager;
class NobilityModel;

struct NobilityViewPorts {
    NobilityManager* manager = nullptr;
    NobilityModel* model = nullptr;
    std::shared_ptr<Core::UserData> user;
    std::shared_ptr<Battle::BattleExitSignal> battleExit;
    std::function<void(int menu, std::function<void()> opened)> openMenu;
    std::function<void(int menu)> closeMenu;
    // True when the real-name check asks for verification (and its panel opened).
    std::function<bool(int action)> realNameGate;
    // The send-mail window set to the letter to the own country.
    std::function<void()> countryMail;
    // Whether the screen needs notch margins; the screen manager answers when unset.
    std::function<bool()> notched;
    static NobilityViewPorts& Current();
};

// A house is out of reach when its grade + 1 is below the player's own grade.
constexpr bool HouseInReach(int houseStep, int ownStep) { return houseStep + 1 >= ownStep; }
// The local x of the holder row: the row stays centred for any number of holders.
constexpr float HolderRowX(std::size_t holders) { return 113.f - 100.f * static_cast<float>(holders); }

} // namespace Vek::Module::NationWar
