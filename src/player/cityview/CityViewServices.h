#pragma once
// What the home-city views share: the service, the player's record, the window
// manager, the layout loader, the clock of touches and the system messages. The
// wiring fills one instance; tests fill their own.

#include "core/Hook.h"
#include "player/city/ImperialCitySignals.h"
#include "player/cityview/CityFeaturePorts.h"
#include "startup/AppSignals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class ModuleContext;
class UserData;
} // namespace Vek::Core
namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::UI {
class MenuManager;
}
namespace Vek::Module::BarrackTech {
class BarrackTechService;
}
namespace Vek::Module::NationWar {
class GlobalPVPService;
class GlobalPVPExService;
} // namespace Vek::Module::NationWar
namespace Vek::Module {
class TowerService;
}

namespace Vek::Module::ImperialCity {

class ImperialCityService;

struct CityViewServices {
    CityViewServices();

    Core::Hook<ImperialCityService*> service{"CityViewServices.service"};
    Core::Hook<std::shared_ptr<Core::UserData>> userData{"CityViewServices.userData"};
    Core::Hook<UI::MenuManager*> menuManager{"CityViewServices.menuManager"};
    // The application context: the entry signals of the features the scripts open and the
    // seasonal view's opening go through it.
    Core::Hook<Core::ModuleContext*> moudleContext{"CityViewServices.moudleContext"};
    // Loads the named text asset and answers with its text (empty when missing).
    Core::Hook<void(const std::string& name, std::function<void(const std::string& text)>)> loadText{
        "CityViewServices.loadText"};
    // Seconds on a monotonic clock (touch debouncing).
    Core::Hook<double()> now{"CityViewServices.now"};
    // System messages (id, arguments): the message manager unless a caller plugs its own.
    Core::Hook<void(int id, std::vector<std::string> args)> showMessage{"CityViewServices.showMessage"};
    Core::Hook<void(const std::string& name)> playSound{"CityViewServices.playSound"};
    // Whether the player sees a structure: the window manager's test of the account's
    // home-city mask and the structure's show level.
    Core::Hook<bool(std::int32_t structureId)> structureVisible{"CityViewServices.structureVisible",
                                                                [](std::int32_t) { return true; }};
    // The services of other features the views read or start, held while they live: the
    // barracks' research (its effect on the barracks), the two tournaments' opening states
    // and the tower, whose state request opens its window.
    Core::Hook<std::weak_ptr<BarrackTech::BarrackTechService>> barrackTechService{
        "CityViewServices.barrackTechService"};
    Core::Hook<std::weak_ptr<NationWar::GlobalPVPService>> globalPVPService{
        "CityViewServices.globalPVPService"};
    Core::Hook<std::weak_ptr<NationWar::GlobalPVPExService>> globalPVPExService{
        "CityViewServices.globalPVPExService"};
    Core::Hook<std::weak_ptr<TowerService>> towerService{"CityViewServices.towerService"};
    // Built-in templates by name (null when missing): the seasonal decorations.
    Core::Hook<Engine::GameObject*(const std::string& name)> loadTemplate{"CityViewServices.loadTemplate"};
    Core::Hook<std::shared_ptr<ImperialCityOpenOptionViewSignal>> openOptionView{
        "CityViewServices.openOptionView"};
    Core::Hook<std::shared_ptr<ImperialCityCloseOptionViewSignal>> closeOptionView{
        "CityViewServices.closeOptionView"};
    Core::Hook<std::shared_ptr<ImperialCityOnClickToOpenMenu>> onClickToOpenMenu{
        "CityViewServices.onClickToOpenMenu"};
    Core::Hook<std::shared_ptr<Core::BarrackTechBusyChangeSignal>> barrackTechBusyChange{
        "CityViewServices.barrackTechBusyChange"};
    Core::Hook<std::shared_ptr<Core::CountryChooseFinishSignal>> countryChooseFinish{
        "CityViewServices.countryChooseFinish"};
    Core::Hook<std::shared_ptr<Core::SolarTermsOverSignal>> solarTermsOver{"CityViewServices.solarTermsOver"};
    OptionFeatures features;
    UnlockTipPorts unlockTips;

    static inline Core::Hook<CityViewServices*> current{"CityViewServices.current"};

    void Message(int id, std::vector<std::string> args = {}) const;
    std::string Text(int id) const;
    void OpenMenu(int menuId, int structureParameter = -1) const;
};

} // namespace Vek::Module::ImperialCity
