#pragma once
// Makes the client's user interface usable in one call: the window manager on the
// client's root object, the module manager, window templates from the asset manager,
// the menu and system-message tables from the configuration manager, and the system
// messages' command.
//
//   // at start, with the other libraries' tables:
//   Vek::Module::UI::UiWiring::RegisterInjectables(registry);
//   // once the root carries the asset and configuration managers, before it is activated:
//   auto ui = std::make_unique<Vek::Module::UI::UiWiring>(Vek::Module::UI::UiWiringInputs{
//       .root = root, .assets = assets, .config = config, .packets = packets});
//   // keep `ui` as long as the root lives; destroy it before the root.
//
// The window manager's Initialize and the system-message manager's Initialize stay with
// the start-up's data initialisation; the menu table is read on first use.

#include "core/Hook.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>

struct SysmsgVO;

namespace Vek::Core {
class AssetManager;
class ConfigManager;
class PacketManager;
} // namespace Vek::Core
namespace Vek::Engine {
class GameObject;
class TypeRegistry;
} // namespace Vek::Engine
namespace Vek::Module::Sysmsg {
class AlertWithButtonView;
class SysmsgManager;
} // namespace Vek::Module::Sysmsg

namespace Vek::Module::UI {

class AssetWindowTemplateSource;
class IPlayerProgress;
class IViewContext;
class MenuConfigSource;
class MenuManager;
class ModuleManager;
class SysmsgTableSource;

struct UiWiringInputs {
    Engine::GameObject* root = nullptr; // the window manager is added here
    Core::AssetManager* assets = nullptr;
    Core::ConfigManager* config = nullptr;
    Core::PacketManager* packets = nullptr;                      // system-message pushes; none: not handled
    IViewContext* context = nullptr;                             // pairs views with mediators; none: unpaired
    IPlayerProgress* progress = nullptr;                         // unlock levels; none: every menu unlocked
    Core::Hook<int()> playerLevel{"UiWiringInputs.playerLevel"}; // system messages above it are not shown
    Core::Hook<int()> flowState{"UiWiringInputs.flowState"}; // the game flow's state, for the not-open notice
    Sysmsg::AlertWithButtonView* alertView = nullptr;        // the shared alert; none: alerts are dropped
    Core::Hook<void(const SysmsgVO&)> insertChat{
        "UiWiringInputs.insertChat"}; // chat system lines; none: not shown in chat
};

class UiWiring {
public:
    // The window templates ship as built-in resources in this folder, named by their
    // asset names (content/ui).
    static constexpr const char* kBuiltInWindowFolder = "windows/";

    explicit UiWiring(const UiWiringInputs& inputs);
    ~UiWiring();
    UiWiring(const UiWiring&) = delete;
    UiWiring& operator=(const UiWiring&) = delete;

    // The framework's and the system messages' classes, by full class name.
    static void RegisterInjectables(Engine::TypeRegistry& registry);
    // The framework's components that templates may carry: "Vek.Module.UI.Window" and
    // "Vek.Module.UI.MenuTween" (the constructor runs it too).
    static void RegisterTemplateComponents();

    // The window manager lives on the root: null once the root is gone.
    MenuManager* Menus() const { return menus_.Get(); }
    // Expires with the wiring: what may outlive it (a service's ports that capture it)
    // checks this before asking it anything.
    std::weak_ptr<const void> Lifetime() const { return alive_; }
    ModuleManager& Modules() const { return *modules_; }
    Sysmsg::SysmsgManager& Sysmsg() const { return *sysmsg_; }
    AssetWindowTemplateSource& Templates() const { return *templates_; }
    // System messages of the alert kinds show in this window from now on (it is made
    // after the wiring, with the flow's windows).
    void SetAlertView(Sysmsg::AlertWithButtonView* alertView);
    Sysmsg::AlertWithButtonView* AlertView() const { return inputs_.alertView; }

private:
    struct SystemMessages;

    Engine::Ref<MenuManager> menus_;
    std::unique_ptr<ModuleManager> modules_;
    std::unique_ptr<AssetWindowTemplateSource> templates_;
    std::unique_ptr<MenuConfigSource> menuTable_;
    std::unique_ptr<SysmsgTableSource> sysmsgTable_;
    std::unique_ptr<Sysmsg::SysmsgManager> sysmsg_;
    std::unique_ptr<SystemMessages> refusals_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
    UiWiringInputs inputs_;
};

} // namespace Vek::Module::UI
