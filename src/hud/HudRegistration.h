#pragma once
// The HUD's entries for the client: the game components its window templates name,
// its injectable classes, and the wiring of the main UI service and the views'
// collaborators.
//
//   // at start, with the other libraries' tables (the integrator, app/ClientRoot.cpp):
//   Vek::Module::MainUI::RegisterHudInjectables(registry);
//   Vek::Module::MainUI::RegisterHudTemplateComponents();
//   // once the window manager exists (after UiWiring):
//   auto hud = std::make_unique<Vek::Module::MainUI::HudWiring>(Vek::Module::MainUI::HudWiringInputs{...});
//   // the data initialisation then calls hud->Service().Initialize() in its list order.

#include "core/Hook.h"
#include "hud/HudServices.h"
#include "hud/MainUISignals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class ConfigManager;
}
namespace Vek::Engine {
class GameObject;
class TypeRegistry;
} // namespace Vek::Engine

namespace Vek::Module::MainUI {

class MainUIService;

// "Vek.Module.MainUI.MainUIPanelView", the boards, cells, the purchase window, the
// tooltip, warning-tip and rule windows and their parts (and the shared press
// repeater when nobody registered it).
void RegisterHudTemplateComponents();
// The service, its signals and the purchase signal by full class name.
void RegisterHudInjectables(Engine::TypeRegistry& registry);

struct HudWiringInputs {
    UI::MenuManager* menus = nullptr;
    Core::ConfigManager* config = nullptr;
    Core::PacketManager* packets = nullptr;
    Core::TimeManager* time = nullptr;
    Core::UserData* userData = nullptr;
    Core::UserCurrencyChangeSignal* currencyChange = nullptr;
    Core::UserInfoInitSignal* infoInit = nullptr;
    Core::UserInfoChangeSignal* infoChange = nullptr;
    Core::UserVoucherChangeSignal* voucherChange = nullptr;
    Core::Hook<void()> openVipPanel{"HudWiringInputs.openVipPanel"};
    // Built-in templates by name, at once (the asset manager's TryLoad of a template).
    Core::Hook<Engine::GameObject*(const std::string& name)> loadTemplate{"HudWiringInputs.loadTemplate"};
};

// Owns the main UI service, fills the views' shared collaborators and points the rule
// manager at the managers. Destroy it before the managers it was given; the signals
// it was given must outlive the HUD's windows.
class HudWiring {
public:
    explicit HudWiring(const HudWiringInputs& inputs);
    ~HudWiring();
    HudWiring(const HudWiring&) = delete;
    HudWiring& operator=(const HudWiring&) = delete;

    MainUIService& Service() const { return *service_; }
    HudServices& Services() { return HudServices::Shared(); }
    // The HUD's own signals live for the whole run, so views that outlive the wiring
    // still unsubscribe safely.
    static MenuButtonMarkSignal& MarkSignal();
    static BuyStaminaUpdateSignal& BuyStaminaUpdate();
    // The daily counters of the daily reset and of the VIP data change; the time
    // manager's two hooks dispatch them.
    static DailyCountersSignal& PassDay();
    static DailyCountersSignal& VipDataChange();

private:
    using DailyHook = std::function<void(const std::vector<std::uint64_t>&)>;

    Core::TimeManager* time_ = nullptr;
    DailyHook passdayBefore_, vipDataBefore_;
    std::unique_ptr<MainUIService> service_;
};

} // namespace Vek::Module::MainUI
