#pragma once
// Plugging the login screens, the role-creation window and the flow's view into the
// client. The program (app/ClientRoot.cpp) calls, in this order:
//
//   // with the other libraries' tables, before the binding description is applied:
//   Vek::Core::RegisterLoginViewInjectables(registry);
//   // before any window template is built:
//   Vek::Core::RegisterLoginViewComponents();
//   // once the platform manager, the window manager and the login service exist:
//   Vek::Core::LoginViewLinks links{.platform = platformManager, ...};
//   Vek::Core::PlugLoginViews(Vek::Core::FlowServices::Current(), std::move(links));
//   // at shutdown, before those services go:
//   Vek::Core::UnplugLoginViews(Vek::Core::FlowServices::Current());
//
// Every link may stay empty: the screens then show less (no server list, no sound)
// and the flow's view does nothing for the missing part.
//
// The start-up window and the shared alert are no menus: FlowWindows (FlowWindows.h)
// loads their templates through the window template source, places them under the UI
// root and fills LoginViewLinks::flowView with them:
//   Vek::Core::FlowWindows(ui.Templates(), *uiRoot).FillParts(links.flowView);
// Menus 2, 3, 40 and 200 come from the menu table like any window.
//
// Object paths the scripted input clicks (under the window's root object) and types into:
//   login window (menu 2, "LoginPanelView"):
//     LoginView/LoginButton, LoginView/ServerButton, LoginView/AgreementToggle,
//     LoginView/AgreementLink, LoginView/NoticeButton, LoginView/SwitchButton,
//     LoginView/EditionButton, LoginView/ResetButton, LoginView/NameInput (UIInput, Dev mode),
//     ServerListView/GroupScroll/GroupCell (one per group, highest first),
//     ServerListView/ServerCells/ServerCell (ten, top-left first), ServerListView/LastServer,
//     ServerListView/MyServerButton, ServerListView/CloseButton,
//     ChoosePlatformView/GuestButton, ChoosePlatformView/PlatformButton,
//     SwitchGameView/NewCell, SwitchGameView/OldCell
//   role creation (menu 3, "CreateRoleView"):
//     NameInput (UIInput), ManToggle, WomanToggle, RandomButton, CreateButton, WarningLabel
//   switch account (menu 200): SwitchButton, LogoutButton
//   shared alert ("AlertWithButtonView"): Buttons/OkButton, Buttons/CancelButton

#include "core/Hook.h"
#include "data/AssetManager.h"
#include "loginview/FlowView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Vek::Engine {
class Texture2D;
class TypeRegistry;
template <class... Args>
class Signal;
} // namespace Vek::Engine

namespace Vek::Core {

class CreateRoleModel;
class IPreferences;
class LoginModel;
class PlatformManager;
struct FlowServices;

struct LoginViewLinks {
    // What the links below answer unless the program plugs them otherwise.
    static void GameFlowEvent(int eventId);
    static std::shared_ptr<Engine::Texture2D> TemplateTexture(const std::string& name);

    Core::Hook<PlatformManager*> platform{"LoginViewLinks.platform"};
    // The login service's and the role service's models (made again at their
    // initialisation, so they are asked for each time).
    Core::Hook<LoginModel*()> loginModel{"LoginViewLinks.loginModel"};
    Core::Hook<CreateRoleModel*()> roleModel{"LoginViewLinks.roleModel"};
    Core::Hook<std::string(int sexId)> randomName{"LoginViewLinks.randomName"};
    Core::Hook<void(const std::string& name, int sexId)> sendRegister{"LoginViewLinks.sendRegister"};
    // True when the text holds a forbidden word.
    Core::Hook<bool(const std::string& text)> forbidden{"LoginViewLinks.forbidden"};
    Core::Hook<Engine::Signal<int>*> roleWarnings{"LoginViewLinks.roleWarnings"};
    // The context's signals the login screens follow: a finished real-name check starts
    // the login, a platform login shows the login view again. The platform manager's
    // server-open callback is chained to the screens' refresh as well.
    Core::Hook<Engine::Signal<>*> realNameSignal{"LoginViewLinks.realNameSignal"};
    Core::Hook<Engine::Signal<>*> platformLoginSignal{"LoginViewLinks.platformLoginSignal"};
    // The preferences the login screens keep their choices in.
    Core::Hook<std::shared_ptr<IPreferences>> prefs{"LoginViewLinks.prefs"};
    // The game flow's events (GameFlow's single instance unless plugged otherwise).
    Core::Hook<void(int eventId)> flowEvent{&GameFlowEvent};
    Core::Hook<void(int sysmsgId, const std::string& argument, std::function<void()> onOk)> confirm{
        "LoginViewLinks.confirm"};
    Core::Hook<void(const std::string& name)> playSound{"LoginViewLinks.playSound"};
    // Resource textures (the window templates' texture source unless plugged otherwise).
    Core::Hook<std::shared_ptr<Engine::Texture2D>(const std::string& name)> texture{&TemplateTexture};
    // The asset update's progress: updating, bundles and bytes done and in all.
    Core::Hook<UpdateProgress()> assetUpdate{"LoginViewLinks.assetUpdate"};
    Core::Hook<void()> forcedQuit{"LoginViewLinks.forcedQuit"};
    // The login service's user-agreement window.
    Core::Hook<void()> openAgreementView{"LoginViewLinks.openAgreementView"};
    // The parts the flow's view shows.
    FlowView::Parts flowView;
};

// Installs the screens' host over the links and the flow's view into `services`.
void PlugLoginViews(FlowServices& services, LoginViewLinks links);
void UnplugLoginViews(FlowServices& services);

// The screens' components by full class name ("Vek.Core.LoginPanelView"), for templates.
void RegisterLoginViewComponents();
// The panel and its mediator, the role window, and the signals, for the binding description.
void RegisterLoginViewInjectables(Engine::TypeRegistry& registry);

} // namespace Vek::Core
