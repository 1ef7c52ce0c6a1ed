/*
 * Turns the components the program already has into callbacks and adapters that the flow, the
 * commands and the start-up services call later. PlugStartupServices is the entry point, and
 * afterwards control runs the other way: the flow calls DataInitPort or startPreload, these call
 * the service or the PreLoadManager, and the latter reaches the asset and window managers through
 * ComponentPreloadHost. Services are held by shared pointers, but components are captured as raw
 * pointers, so they must outlive whatever was plugged here.
 */
#include "startup/StartupPlug.h"

#include "core/Debugger.h"
#include "core/ModuleContext.h"
#include "core/TimeManager.h"
#include "data/AssetManager.h"
#include "data/Preferences.h"
#include "engine/scene/GameObject.h"
#include "flow/FlowCommands.h"
#include "flow/FlowServices.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"
#include "startup/AppPorts.h"
#include "startup/ModelCatalog.h"
#include "startup/ModuleInitializeService.h"
#include "startup/PreLoadManager.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuServices.h"
#include "ui/framework/ModuleManager.h"

namespace Vek::Core {
namespace {

// The asset and window managers of this build as the pre-load sees them.
class ComponentPreloadHost final : public IPreloadHost {
public:
    // Either manager may be null, so each method below checks before use. Neither is owned.
    ComponentPreloadHost(AssetManager* assets, Module::UI::MenuManager* menus,
                         std::function<void(Module::UI::Window&)> prepareHomeCity)
        : assets_(assets), menus_(menus), prepareHomeCity_(std::move(prepareHomeCity)) {}

    Module::UI::IMenuConfigSource* MenuConfigs() override {
        return menus_ ? menus_->MenuConfigSet() : nullptr;
    }
    std::shared_ptr<AssetList> LoadList(const std::string& tag, AssetCells cells, bool resAsync,
                                        std::function<void()> done, bool saveMode) override {
        // Falls back to the neutral base instead of returning early, so that the caller's `done`
        // is still dealt with when there is no asset manager.
        if (!assets_)
            return IPreloadHost::LoadList(tag, std::move(cells), resAsync, std::move(done), saveMode);
        return assets_->LoadList(tag, std::move(cells), resAsync, std::move(done), saveMode);
    }
    bool HasWindow(int menuId) const override { return menus_ && menus_->GetWindow(menuId) != nullptr; }
    void OpenMenu(int menuId, Module::UI::Parameters parameters) override {
        if (menus_) menus_->OpenMenu(menuId, std::move(parameters));
    }
    // The result says that the build was requested, not that the window exists: the template
    // source may answer later, and a null template builds nothing.
    bool BuildHomeCity(const Engine::AssetPtr&, const Module::UI::MenuConfig& row) override {
        // The window manager's template source holds the loaded template as an object.
        if (!menus_ || !menus_->templateSource || !prepareHomeCity_) return false;
        // The callback may run after this method has returned, so it takes copies of the manager
        // pointer, the id and the prepare function, and neither `row` nor `this`.
        Module::UI::MenuManager* menus = menus_;
        const std::int32_t menuId = row.menuId;
        menus->templateSource->Load(row.PrefabName(),
                                    [menus, menuId, prepare = prepareHomeCity_](
                                        const std::string&, Engine::GameObject* windowTemplate) {
                                        if (windowTemplate)
                                            menus->PreloadWindow(*windowTemplate, menuId, prepare);
                                    });
        return true;
    }

private:
    AssetManager* assets_;
    Module::UI::MenuManager* menus_;
    std::function<void(Module::UI::Window&)> prepareHomeCity_;
};

// Fetches the one instance of T, binding it first if needed. The name serves only the error
// message; on null the caller skips its wiring and start-up goes on.
template <class T>
std::shared_ptr<T> SingleOf(ModuleContext& context, std::string_view fullName) {
    auto instance = context.injectionBinder().GetOrBindSingle<T>();
    if (!instance) Debugger::LogError("PlugStartupServices: no instance of " + std::string(fullName));
    return instance;
}

void PlugDataInitPorts(ModuleInitializeService& service, const StartupWiring& wiring) {
    DataInitPorts& ports = service.ports;
    // Preferences given explicitly win over the platform manager's. With neither, both preference
    // ports keep what they had.
    IPreferences* prefs =
        wiring.prefs ? wiring.prefs : (wiring.platform ? wiring.platform->prefs.get() : nullptr);
    if (prefs) {
        // A key that was never written reads as 0, so callers can't tell it from a stored 0.
        ports.readPrefInt = [prefs](const std::string& key) { return prefs->GetInt(key, 0); };
        // Saves after each write, so that a value is not left waiting for some later save.
        ports.writePrefInt = [prefs](const std::string& key, int value) {
            prefs->SetInt(key, value);
            prefs->Save();
        };
    }
    if (PlatformManager* platform = wiring.platform) {
        // Looks the service up at each call instead of once, so a platform service set or replaced
        // after the wiring is still found. A null service or one of another class gives null, and
        // the port then does nothing.
        auto service_of = [platform] { return dynamic_cast<PlatformService*>(platform->service.get()); };
        ports.setLoginEntries = [service_of] {
            if (PlatformService* sdk = service_of()) sdk->SetLoginEntries();
        };
        ports.agreeProto = [service_of](const std::string& agreed) {
            if (PlatformService* sdk = service_of()) sdk->AgreeProto(agreed);
        };
    }
    // An empty function is not copied over the port, since calling an empty std::function throws.
    if (wiring.callUpdateAgreementView) ports.callUpdateAgreementView = wiring.callUpdateAgreementView;
    if (wiring.cleanRules) ports.cleanRules = wiring.cleanRules;
}

// Unlike the ports above, these belong to shared objects reached through Current(), so a later
// wiring replaces the steps of an earlier one for each component it provides.
void PlugComponentPorts(const StartupWiring& wiring) {
    GameLogoutSteps& steps = GameLogoutSteps::Current();
    if (TimeManager* time = wiring.time) steps.removeTimerCallbacks = [time] { time->ResetAllActions(); };
    if (Module::UI::ModuleManager* modules = wiring.modules)
        steps.removeUiModules = [modules] { modules->RemoveAll(); };
    if (Module::UI::MenuManager* menus = wiring.menus) {
        steps.clearMenus = [menus] { menus->Clear(); };
        AppPorts::Current().openMenu = [menus](int menuId) { menus->OpenMenu(menuId); };
    }
}

} // namespace

void DataInitPort::Initialize() { service_->Initialize(); }
// Any state other than Inited answers false, so a caller that polls this keeps waiting.
bool DataInitPort::IsInited() const { return service_->Status() == InitState::Inited; }
void DataInitPort::Cleanup() { service_->Cleanup(); }
void DataInitPort::Logout() { service_->Logout(); }

// The blocks are independent: a service that can't be made is logged by SingleOf, and its slot in
// `services` stays as it was while the rest is still wired.
void PlugStartupServices(FlowServices& services, ModuleContext& context, const StartupWiring& wiring) {
    if (auto dataInit = SingleOf<ModuleInitializeService>(context, "Vek.Core.ModuleInitializeService")) {
        // The ports are filled before the flow gets the service, so Initialize can't run on it
        // through this new port with unfilled ones.
        PlugDataInitPorts(*dataInit, wiring);
        services.dataInit = std::make_shared<DataInitPort>(dataInit);
    }
    if (auto preLoad = SingleOf<PreLoadManager>(context, "Vek.Core.PreLoadManager")) {
        preLoad->host =
            std::make_shared<ComponentPreloadHost>(wiring.assets, wiring.menus, wiring.prepareHomeCity);
        // The callback shares ownership, which keeps the pre-load manager alive as long as the
        // flow holds it.
        services.startPreload = [preLoad] { preLoad->StartPreLoad(); };
    }
    PlugComponentPorts(wiring);
    // The model is resolved when the port is called, and if none is found the call does nothing.
    // The context is captured by reference and must outlive the port.
    AppPorts::Current().initAttributeManager = [&context] {
        ModelResolver resolver(context.Registry(), context.injectionBinder());
        if (auto attributes = resolver.Model("Vek.Module.Props.PropertyManager", "BattleOKCommand"))
            attributes->Initialize();
    };
}

} // namespace Vek::Core
