#pragma once
// Wiring of the start-up services into the flow and the commands, for the program
// (app/) to call once the context has started and the scene components exist:
//
//   Vek::Core::StartupWiring wiring{.platform = PlatformManager::instance,
//                                   .assets = AssetManager::instance,
//                                   .menus = MenuManager::instance, ...};
//   Vek::Core::PlugStartupServices(Vek::Core::FlowServices::Current(), context, wiring);
//
// It binds the data-initialisation service and the pre-load manager as single
// instances when the binding description did not, plugs the data-initialisation
// state (9) onto the service, routes FlowServices::startPreload to the pre-load
// manager, and fills the command ports from the components given. Null components
// leave their ports neutral. Call RegisterStartupInjectables first.

#include "flow/FlowPorts.h"

#include <functional>
#include <memory>

namespace Vek::Module::UI {
class Window;
class MenuManager;
class ModuleManager;
} // namespace Vek::Module::UI

namespace Vek::Core {

struct FlowServices;
class AssetManager;
class IPreferences;
class ModuleContext;
class ModuleInitializeService;
class PlatformManager;
class TimeManager;

struct StartupWiring {
    PlatformManager* platform = nullptr;
    AssetManager* assets = nullptr;
    Module::UI::MenuManager* menus = nullptr;
    Module::UI::ModuleManager* modules = nullptr;
    TimeManager* time = nullptr;
    // The local preferences; the platform manager's when not given.
    IPreferences* prefs = nullptr;
    // The login service's agreement-update window and the rule windows' Clean.
    std::function<void()> callUpdateAgreementView;
    std::function<void()> cleanRules;
    // Readies the home-city window that the pre-load builds before its first open.
    std::function<void(Module::UI::Window&)> prepareHomeCity;
};

// The data-initialisation state's view of the service.
class DataInitPort final : public IFlowDataInit {
public:
    explicit DataInitPort(std::shared_ptr<ModuleInitializeService> service) : service_(std::move(service)) {}
    void Initialize() override;
    bool IsInited() const override;
    void Cleanup() override;
    void Logout() override;

private:
    std::shared_ptr<ModuleInitializeService> service_;
};

void PlugStartupServices(FlowServices& services, ModuleContext& context, const StartupWiring& wiring);

} // namespace Vek::Core
