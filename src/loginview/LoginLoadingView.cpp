/*
 * Polls the host on each update, scales the bar and, once no asset update runs, hides itself and
 * signals for the login view.
 */
#include "loginview/LoginLoadingView.h"

#include "engine/ui/UIWidget.h"
#include "loginview/LoginSignal.h"
#include "loginview/LoginViewHost.h"
#include "loginview/ViewParts.h"

namespace Vek::Core {

float LoginLoadingView::Progress(int updated, int total) {
    // The casts keep the fraction: 3 of 4 gives 0.75, where whole numbers would give 0.
    return total <= 0 ? 0.f : float(updated) / float(total);
}

void LoginLoadingView::Awake() {
    fill_ = ViewParts::Find<Engine::UIWidget>(GetGameObject(), kBarFill);
    // Taken before Update first resizes the bar, as the width of a full one.
    fullWidth_ = fill_ ? fill_->width() : 0;
}

void LoginLoadingView::Update() {
    ILoginViewHost& host = ILoginViewHost::Current();
    if (host.AssetsUpdating())
        ViewParts::SetBar(fill_, fullWidth_, Progress(host.UpdatedBundles(), host.TotalBundles()));
    else {
        // Once is enough: the login view replaces the bar.
        GetGameObject()->SetActive(false);
        LoginSignal::showLoginViewSignal.Dispatch();
    }
}

} // namespace Vek::Core
