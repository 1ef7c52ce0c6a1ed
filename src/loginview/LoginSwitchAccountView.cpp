/*
 * Picks one row of texts and a style from the login mode each time the window is shown, then lets
 * that style decide what the two buttons do. The style is the only state carried from showing to
 * clicking. Both click handlers act through the host and then close the window.
 */
#include "loginview/LoginSwitchAccountView.h"

#include "core/FlowIds.h"
#include "core/FlowSession.h"
#include "engine/ui/UILabel.h"
#include "loginview/LoginTexts.h"
#include "loginview/LoginViewHost.h"
#include "loginview/ViewParts.h"
#include "ui/framework/MenuType.h"

namespace Vek::Core {

using namespace ViewParts;

namespace {

// The first three fields are text table ids for LoginText; style is the value the click handlers
// branch on.
struct ModeTexts {
    int name, switchButton, logoutButton, style;
};

// A guest gets 301, 302 and 303 with GuestStyle. A mode that is neither platform nor guest gets
// its own name text, 304, but shares button texts 299 and 300 with the platform row.
ModeTexts TextsFor(int loginMode) {
    if (loginMode == LoginData::Mode_Platform) return {298, 299, 300, LoginSwitchAccountView::PlatformStyle};
    if (loginMode == LoginData::Mode_Guest) return {301, 302, 303, LoginSwitchAccountView::GuestStyle};
    return {304, 299, 300, LoginSwitchAccountView::OtherStyle};
}

} // namespace

void LoginSwitchAccountView::Init() {
    Window::Init();
    OnClick(
        Child(GetGameObject(), kSwitchButton), [this] { OnSwitchClick(); }, this, "OnSwitchClick");
    OnClick(
        Child(GetGameObject(), kLogoutButton), [this] { OnLogoutClick(); }, this, "OnLogoutClick");
    // Filled on show rather than here, since the login mode can change between two openings of the
    // window.
    OnShow.Add([this] { ShowByLoginMode(); });
}

void LoginSwitchAccountView::ShowByLoginMode() {
    LoginData* login = ILoginViewHost::Current().Login();
    // Without login data the mode counts as Mode_None, so the texts are still filled.
    ModeTexts texts = TextsFor(login ? login->loginMode : LoginData::Mode_None);
    Engine::GameObject* self = GetGameObject();
    SetText(Find<Engine::UILabel>(self, kNameLabel), LoginText(texts.name));
    SetText(Find<Engine::UILabel>(self, kSwitchLabel), LoginText(texts.switchButton));
    SetText(Find<Engine::UILabel>(self, kLogoutLabel), LoginText(texts.logoutButton));
    style = texts.style;
}

void LoginSwitchAccountView::OnSwitchClick() {
    ILoginViewHost& host = ILoginViewHost::Current();
    if (style == GuestStyle) {
        host.RaiseFlowEvent(EventID::Game_BindGuest);
    } else if (host.ChannelId() == kSwitchInSdkChannel) {
        // The flag is stored before the switch or logout starts, so whatever that call sets off
        // already reads the new value. The other branch writes false explicitly, which clears a
        // true left by an earlier switch.
        FlowSession::Set("non-auto-loginplat", true);
        host.SwitchAccount();
    } else {
        FlowSession::Set("non-auto-loginplat", false);
        host.GameLogout(true);
    }
    Close();
}

void LoginSwitchAccountView::OnLogoutClick() {
    ILoginViewHost& host = ILoginViewHost::Current();
    if (style == GuestStyle)
        host.GuestLogout();
    else if (style == AccountCentreStyle)
        host.OpenAccountCentre("1", LoginText(735), host.ClientRevisionText());
    else
        host.GameLogout(true);
    Close();
}

void LoginSwitchAccountView::Close() {
    ILoginViewHost::Current().CloseMenu(Module::UI::MenuId(Module::UI::MenuType::SwitchAccount));
}

} // namespace Vek::Core
