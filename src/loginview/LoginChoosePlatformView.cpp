/*
 * Turns the two buttons into flow events; the host is looked up at each click, so the view keeps
 * no state.
 */
#include "loginview/LoginChoosePlatformView.h"

#include "core/FlowIds.h"
#include "loginview/LoginViewHost.h"
#include "loginview/ViewParts.h"

namespace Vek::Core {

void LoginChoosePlatformView::Init() {
    MView::Init();
    ViewParts::OnClick(
        ViewParts::Child(GetGameObject(), kGuestButton), [this] { OnGuestClick(); }, this, "OnGuestClick");
    ViewParts::OnClick(
        ViewParts::Child(GetGameObject(), kPlatformButton),
        [] { ILoginViewHost::Current().RaiseFlowEvent(EventID::Game_LoginPlat); }, this, "OnPlatformClick");
}

void LoginChoosePlatformView::OnGuestClick() {
    ILoginViewHost& host = ILoginViewHost::Current();
    // In dev mode the guest button raises the same event as the platform button.
    host.RaiseFlowEvent(host.IsDevMode() ? EventID::Game_LoginPlat : EventID::Game_LoginGuest);
}

} // namespace Vek::Core
