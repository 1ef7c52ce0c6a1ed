#include "loginview/LoginChoosePlatformView.h"

#include "loginview/LoginViewHost.h"
#include "loginview/ViewParts.h"

namespace Vek::Core {

void LoginChoosePlatformView::Init()
{
    MView::Init();
    ViewParts::OnClick(ViewParts::Child(GetGameObject(), kGuestButton), [this] { OnGuestClick(); }, this, "OnGuestClick");
    ViewParts::OnClick(ViewParts::Child(GetGameObject(), kPlatformButton),
                       [] { ILoginViewHost::Current().RaiseFlowEvent(EventLoginPlat); }, this, "OnPlatformClick");
}

void LoginChoosePlatformView::OnGuestClick()
{
    ILoginViewHost& host = ILoginViewHost::Current();
    host.RaiseFlowEvent(host.IsDevMode() ? EventLoginPlat : EventLoginGuest);
}

} // namespace Vek::Core
