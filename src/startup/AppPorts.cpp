#include "startup/AppPorts.h"

#include "core/Debugger.h"
#include "core/ModuleRoot.h"
#include "core/PortDefault.h"
#include "data/config/ConfigManager.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Core {

namespace {

// The game start's feature steps while heroes, items and horses are not wired: each
// step does nothing and says so once.
class NeutralGameStartSteps final : public IGameStartSteps {
public:
    void RefreshHeroMenuRedPoint() override {
        PortDefaults::Answered("AppPorts.gameStart.RefreshHeroMenuRedPoint");
    }
    void RebuildHeroItems() override { PortDefaults::Answered("AppPorts.gameStart.RebuildHeroItems"); }
    void RefreshYokesAndHorses() override {
        PortDefaults::Answered("AppPorts.gameStart.RefreshYokesAndHorses");
    }
    void RetainHeroAvatars() override { PortDefaults::Answered("AppPorts.gameStart.RetainHeroAvatars"); }
    void StartFeatureHooks() override { PortDefaults::Answered("AppPorts.gameStart.StartFeatureHooks"); }
    void RecheckAssembly() override { PortDefaults::Answered("AppPorts.gameStart.RecheckAssembly"); }

private:
    std::shared_ptr<const PortDefaults::Mark> mark_ = PortDefaults::Register("AppPorts.gameStart");
};

} // namespace

AppPorts::AppPorts()
    : gameStart(std::make_shared<NeutralGameStartSteps>()),
      isAccountInfoInited(DefaultPort<bool()>("AppPorts.isAccountInfoInited")),
      isGameInfoInited(DefaultPort<bool()>("AppPorts.isGameInfoInited")),
      guideStartListening(DefaultPort<void()>("AppPorts.guideStartListening")),
      isNewUser(DefaultPort<bool()>("AppPorts.isNewUser")),
      openMenu([](int menuId) {
          if (Module::UI::MenuManager::instance)
              Module::UI::MenuManager::instance->OpenMenu(menuId);
          else
              Debugger::LogWarning("AppPorts: no window manager; menu " + std::to_string(menuId) +
                                   " stays closed");
      }),
      loadAccountLocalData([] {}),
      showRevisionPanel(DefaultPort<void(int, bool)>("AppPorts.showRevisionPanel")),
      hideRevisionPanel(DefaultPort<void()>("AppPorts.hideRevisionPanel")),
      startConfigLoad([] {
          if (ConfigManager::instance) ConfigManager::instance->Initialize();
      }),
      initDefer([] {
          if (ModuleRoot::instance) ModuleRoot::instance->InitDefer();
      }),
      initAttributeManager(DefaultPort<void()>("AppPorts.initAttributeManager")),
      refreshHorseData(DefaultPort<void()>("AppPorts.refreshHorseData")) {}

AppPorts& AppPorts::Current() {
    static AppPorts ports;
    return ports;
}

} // namespace Vek::Core
