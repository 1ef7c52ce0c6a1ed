/*
 * Carries out the login flow's requests on its windows: alert, startup window, login window,
 * notice panel and indicum service. Windows and services are fetched through the hooks in parts_
 * on each call and never kept, so a replaced one is picked up by the next call. A part that is
 * unset or answers null turns the request into no action, and the two queries into false.
 */
#include "loginview/FlowView.h"

#include "engine/scene/GameObject.h"
#include "loginview/LoginPanelView.h"
#include "loginview/LoginSignal.h"
#include "loginview/RevisionUpdatePanel.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/sysmsg/AlertWithButtonView.h"
#include "ui/sysmsg/IndicumService.h"
#include "ui/sysmsg/SysmsgNoticeManager.h"

namespace Vek::Core {

namespace {
// Merges an unset hook and a hook that answers null into one null result, so callers need a single
// check.
template <class T>
T* Get(const Hook<T*()>& part) {
    return part ? part() : nullptr;
}
} // namespace

Module::UI::MenuManager* FlowView::SharedMenus() { return Module::UI::MenuManager::instance.get(); }

// Lends the shared instance without passing on ownership; null when there is none.
Module::Indicum::IndicumService* FlowView::SharedIndicum() {
    return Module::Indicum::IndicumService::instance.get();
}

void FlowView::OpenSharedNoticePanel() { Module::SysmsgNotice::SysmsgNoticeManager::openNoticePanel(); }

FlowView::FlowView(Parts parts) : parts_(std::move(parts)) {}

// Without an alert the text is dropped and onOk is not called, so a flow waiting for the OK gets
// no answer.
void FlowView::Alert(const std::string& text, std::function<void()> onOk) {
    auto* alert = Get(parts_.alert);
    if (!alert) return;
    // No cancel button; forced execution keeps the flow's OK when another alert replaces it.
    alert->Restart(
        text,
        [onOk = std::move(onOk)](int) {
            // Calling an empty std::function would throw, so an alert without an action is allowed
            // for here.
            if (onOk) onOk();
        },
        0, false, true);
}

void FlowView::AlertOff() {
    if (auto* alert = Get(parts_.alert)) alert->Close();
}

void FlowView::StartupWindow(const std::string& text, bool progressBar) {
    auto* window = Get(parts_.startupWindow);
    if (!window) return;
    // StartupWindowOff only deactivates the object, so it has to be activated again here before a
    // text can be seen.
    window->GetGameObject()->SetActive(true);
    if (progressBar)
        window->SetLabelWithProgressBar(text);
    else
        window->SetLabelWithoutProgressBar(text);
}

void FlowView::StartupWindowOff() {
    if (auto* window = Get(parts_.startupWindow)) window->GetGameObject()->SetActive(false);
}

void FlowView::StartupWindowOnShow() {
    if (auto* window = Get(parts_.startupWindow)) window->OnShow();
}

void FlowView::ShowLoginWindow() {
    auto* menus = Get(parts_.menus);
    if (!menus) return;
    auto* panel =
        dynamic_cast<LoginPanelView*>(menus->GetWindow(Module::UI::MenuId(Module::UI::MenuType::Login)));
    // Only a panel that has started and is visible is refreshed in place. One that exists but is
    // hidden or has not started goes through OpenMenu, like a missing one.
    if (panel && panel->IsHadStarted() && panel->GetGameObject()->ActiveInHierarchy())
        panel->UpdateView();
    else
        menus->OpenMenu(Module::UI::MenuType::Login);
}

// True as soon as the menu manager holds a login panel, even a hidden one; ShowLoginWindow tests
// more strictly.
bool FlowView::LoginWindowOpen() const {
    auto* menus = Get(parts_.menus);
    return menus && dynamic_cast<LoginPanelView*>(
                        menus->GetWindow(Module::UI::MenuId(Module::UI::MenuType::Login))) != nullptr;
}

void FlowView::CloseLoginWindow() {
    if (auto* menus = Get(parts_.menus)) menus->CloseMenu(Module::UI::MenuType::Login);
}

void FlowView::OpenNoticePanel() {
    if (parts_.openNoticePanel) parts_.openNoticePanel();
}

void FlowView::RefreshServerList() { LoginSignal::refreshServerListSgianl.Dispatch(); }

void FlowView::IndicumOpened(bool open) {
    if (auto* indicum = Get(parts_.indicum)) indicum->OnIndicumOpen(open);
}

void FlowView::IndicumChange(int value, int mask) {
    if (auto* indicum = Get(parts_.indicum)) indicum->OnIndicumChange(value, mask);
}

void FlowView::IndicumReconn(int attempt, int attempts) {
    if (auto* indicum = Get(parts_.indicum)) indicum->OnIndicumReconn(attempt, attempts);
}

// False both without a menu manager and while the manager is not yet Inited, so it can be polled
// from the start.
bool FlowView::WindowsReady() const {
    auto* menus = Get(parts_.menus);
    return menus && menus->Status() == InitState::Inited;
}

} // namespace Vek::Core
