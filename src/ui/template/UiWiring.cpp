/*
 * Puts the window manager on the client's root object and joins it to the template source, the
 * configuration tables, the module manager and the system messages. The constructor builds these
 * services, then hands raw pointers and callbacks to the managers; the destructor takes back those
 * that lead into this object. The system-message manager is also reached through a static instance
 * and a bound command, which SetAlertView binds again. Template component factories are registered
 * here under full class names, the same names a template's "type" gives.
 */
#include "ui/template/UiWiring.h"

#include "data/AssetManager.h"
#include "data/config/ConfigManager.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/FrameworkInjectables.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuServices.h"
#include "ui/framework/MenuTween.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/Window.h"
#include "ui/sysmsg/SysmsgInjectables.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/sysmsg/SysmsgServices.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/ConfigTableSources.h"
#include "ui/template/TemplateComponents.h"
#include "ui/template/UiConfigRows.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace Vek::Module::UI {

// Refused opens show their message through the system messages.
struct UiWiring::SystemMessages final : ISystemMessages {
    void ShowSysmsg(int messageId) override { Sysmsg::SysmsgManager::Execute(messageId); }
};

void UiWiring::RegisterInjectables(Engine::TypeRegistry& registry) {
    // The UI:: qualifier matters: unqualified, the name would find this member function and not
    // the namespace's free function.
    UI::RegisterInjectables(registry);
    Sysmsg::RegisterInjectables(registry);
}

void UiWiring::RegisterTemplateComponents() {
    RegisterTemplateComponent("Vek.Module.UI.Window",
                              [](Engine::GameObject& node) { return node.AddComponent<Window>(); });
    // A window's open and close animation: its kind ("tweenType": "TweenScale1"), the
    // containers it moves ("panelContainerList": "Content,Frame", paths below the window;
    // "." for the window's own widget) and whether each direction animates
    // ("isPlayOpenTween": "false").
    RegisterTemplateComponentWithTexts(
        "Vek.Module.UI.MenuTween",
        [](Engine::GameObject& node, const TemplateTexts& texts) -> Engine::Component* {
            // The component is added before its texts are read, so a missing or unreadable text
            // leaves the component's own default and the window still builds.
            auto* tween = node.AddComponent<MenuTween>();
            const auto warn = [&node](const std::string& what) {
                Engine::EngineLog::Write(Engine::LogType::Warning, node.Path() + " (MenuTween): " + what);
            };
            if (const auto type = texts.find("tweenType"); type != texts.end()) {
                // The position in this list becomes the enum value, so the order must follow
                // MenuTweenType: "TweenPosition1" is found at index 2 and is cast from 2.
                constexpr std::string_view kTypes[] = {"TweenAlpha1", "TweenScale1", "TweenPosition1",
                                                       "TweenPosition2", "TweenPosition3"};
                const auto* named = std::find(std::begin(kTypes), std::end(kTypes), type->second);
                if (named == std::end(kTypes))
                    warn("tweenType \"" + type->second + "\" is no kind; the fade kept");
                else
                    tween->tweenType = static_cast<MenuTweenType>(named - std::begin(kTypes));
            }
            // Each key is paired with the address of the flag it sets, so both directions share
            // one parser; an absent key leaves its flag untouched.
            for (auto [key, flag] : {std::pair{"isPlayOpenTween", &tween->isPlayOpenTween},
                                     std::pair{"isPlayCloseTween", &tween->isPlayCloseTween}}) {
                const auto text = texts.find(key);
                if (text == texts.end()) continue;
                if (text->second == "true" || text->second == "false")
                    *flag = text->second == "true";
                else
                    warn(std::string(key) + " \"" + text->second + "\" is neither true nor false; true kept");
            }
            if (const auto list = texts.find("panelContainerList"); list != texts.end()) {
                std::string_view paths = list->second;
                // Takes one path per pass: "Content,Frame" gives "Content" and leaves "Frame",
                // which has no comma and empties the rest. Spaces are not trimmed, so "A, B" looks
                // for " B". A trailing comma adds no entry, but a doubled one gives an empty path
                // to look up.
                while (!paths.empty()) {
                    const std::size_t comma = paths.find(',');
                    const std::string_view path = paths.substr(0, comma);
                    paths.remove_prefix(comma == std::string_view::npos ? paths.size() : comma + 1);
                    // The lookup can reach widgets anywhere below the node because the builder
                    // adds the toolkit's components to the whole tree before it runs this factory.
                    Engine::UIWidget* widget = path == "." ? node.GetComponent<Engine::UIWidget>()
                                                           : node.GetComponentAt<Engine::UIWidget>(path);
                    if (widget)
                        tween->panelContainerList.emplace_back(widget);
                    else
                        warn("container \"" + std::string(path) + "\" has no widget; left out");
                }
            }
            return tween;
        });
    // A button that replays the tweens of a widget when clicked ("widget": its path below
    // the button; "." for the button's own).
    RegisterTemplateComponentWithTexts(
        "Vek.Module.UI.UI_PlayTweenForMenu",
        [](Engine::GameObject& node, const TemplateTexts& texts) -> Engine::Component* {
            // Leaving "widget" out means the same as ".". When no widget is found the component is
            // still added, with a null widget, after the warning.
            const auto path = texts.find("widget");
            Engine::UIWidget* widget = path == texts.end() || path->second == "."
                                           ? node.GetComponent<Engine::UIWidget>()
                                           : node.GetComponentAt<Engine::UIWidget>(path->second);
            if (!widget)
                Engine::EngineLog::Write(Engine::LogType::Warning,
                                         node.Path() + " (UI_PlayTweenForMenu): no widget to replay");
            auto* replay = node.AddComponent<UI_PlayTweenForMenu>();
            replay->widget = widget;
            return replay;
        });
}

// The inputs are kept as a copy because SetAlertView needs the player level and chat hooks again
// when it rebuilds the services.
UiWiring::UiWiring(const UiWiringInputs& inputs) : inputs_(inputs) {
    RegisterTemplateComponents();
    Core::ConfigManager::AddRegistrar(&RegisterUiConfigs);

    Core::AssetManager* assets = inputs.assets;
    // Answers through `done`, with null when there is no asset manager. A listed asset goes
    // straight to Load; an unlisted name "X" is first tried as the built-in "windows/X", and falls
    // through to Load if that is absent.
    templates_ = std::make_unique<AssetWindowTemplateSource>([assets](const std::string& name, auto done) {
        if (!assets) {
            done(name, nullptr);
            return;
        }
        // Before the asset list is in, the windows that ship with the client (the flow's
        // start-up window and alert among them) come straight from the built-in resources.
        if (!assets->InAssetsList(name)) {
            if (Engine::AssetPtr builtIn = assets->LoadBuiltIn(kBuiltInWindowFolder + name)) {
                done(name, std::move(builtIn));
                return;
            }
        }
        assets->Load(name, false, std::move(done));
    });
    // Without a configuration manager both sources stay null, and the table callbacks below then
    // answer null.
    if (inputs.config) {
        menuTable_ = std::make_unique<MenuConfigSource>(*inputs.config);
        sysmsgTable_ = std::make_unique<SysmsgTableSource>(*inputs.config);
    }

    modules_ = std::make_unique<ModuleManager>();
    refusals_ = std::make_unique<SystemMessages>();
    // The root must not be null. It owns the manager, so this object keeps only a Ref, which reads
    // as null once the root is gone.
    MenuManager* menus = inputs.root->AddComponent<MenuManager>();
    menus_ = menus;
    menus->templateSource = templates_.get();
    menus->unloadUnusedAssets = [assets] {
        if (assets) assets->UnloadAssets(false, true);
    };
    // The table is asked for at each call, not here, so wiring the manager does not read the menu
    // table. The captured pointer belongs to this object, which is why the destructor clears the
    // callback.
    menus->menuConfigProvider = [table = menuTable_.get()]() { return table ? table->Table() : nullptr; };
    menus->progress = inputs.progress;
    menus->sysmsg = refusals_.get();
    menus->context = inputs.context;
    menus->moduleManager = modules_.get();
    // Runs after the manager's fields are set, so the module manager is given one that already
    // carries its services.
    modules_->Initialize(menus);

    sysmsg_ = std::make_unique<Sysmsg::SysmsgManager>();
    Sysmsg::SysmsgManager::instance = sysmsg_.get();
    sysmsg_->packetManager = inputs.packets;
    sysmsg_->tableSource = [table = sysmsgTable_.get()]() { return table ? table->Table() : nullptr; };
    sysmsg_->flowState = inputs.flowState;
    // Captures the Ref and not the raw pointer, so a message that names a menu after the root is
    // destroyed gets no name instead of reading a dead manager. An unknown menu id gives no name
    // either.
    sysmsg_->menuName = [ref = menus_](std::int32_t menuId) -> std::optional<std::string> {
        const MenuConfig* row = ref ? ref->GetMenuConfig(menuId) : nullptr;
        return row ? std::optional<std::string>(row->name) : std::nullopt;
    };
    Sysmsg::SysmsgManager::BindCommand(
        Sysmsg::MakeSysmsgServices(*sysmsg_, inputs.alertView, menus, inputs.playerLevel, inputs.insertChat));
}

// The alert view is passed in when the services are made, so changing it means making and binding
// a new set; the stored input is updated too, for AlertView() to answer.
void UiWiring::SetAlertView(Sysmsg::AlertWithButtonView* alertView) {
    inputs_.alertView = alertView;
    Sysmsg::SysmsgManager::BindCommand(Sysmsg::MakeSysmsgServices(
        *sysmsg_, alertView, menus_.Get(), inputs_.playerLevel.Plugged(), inputs_.insertChat.Plugged()));
}

// Unbinds the command first, while the system-message manager its services were made from still
// exists. The members are destroyed only after this body ends.
UiWiring::~UiWiring() {
    Sysmsg::SysmsgManager::UnbindCommand();
    // Clears the static pointer only if it still names this object's manager; one set by a later
    // wiring stays.
    if (Sysmsg::SysmsgManager::instance == sysmsg_.get()) Sysmsg::SysmsgManager::instance = nullptr;
    // The manager may outlive this object, so the pointers and callbacks that lead to members here
    // are dropped. If the root went first there is nothing to clear.
    if (MenuManager* menus = menus_.Get()) {
        menus->templateSource = nullptr;
        menus->menuConfigProvider = nullptr;
        menus->unloadUnusedAssets = nullptr;
        menus->sysmsg = nullptr;
        menus->moduleManager = nullptr;
    }
}

} // namespace Vek::Module::UI
