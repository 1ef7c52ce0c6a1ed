/*
 * Binds the callbacks through which system messages reach the table, the player level, the chat,
 * the alert view and the warning tip to the client's concrete objects.
 */
#include "ui/sysmsg/SysmsgServices.h"

#include "engine/scene/GameObject.h"
#include "ui/sysmsg/AlertPanelView.h"
#include "ui/sysmsg/AlertWithButtonView.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Module::Sysmsg {

Core::SysmsgCommandServices MakeSysmsgServices(SysmsgManager& manager, AlertWithButtonView* alertView,
                                               UI::MenuManager* menus, std::function<int()> playerLevel,
                                               std::function<void(const SysmsgVO&)> insertChat) {
    Core::SysmsgCommandServices services;
    // Captures the manager by reference and asks it again at each call, so the manager must
    // outlive the returned services.
    services.table = [&manager] { return manager.configSet(); };
    services.playerLevel = std::move(playerLevel);
    services.insertChat = std::move(insertChat);
    services.showAlert = [alertView](const std::string& content, Core::SysmsgOk ok, Core::SysmsgClose close,
                                     int id, bool hasCancel, bool forceExec) {
        // Without a view the request is dropped here, and neither the OK nor the close callback is
        // called.
        if (!alertView) return;
        if (Engine::GameObject* object = alertView->GetGameObject()) object->SetActive(true);
        alertView->Restart(content, std::move(ok), std::move(close), id, hasCancel, forceExec);
    };
    services.showWarningTip = [menus](const std::string& content) {
        if (menus) ShowWarningTip(*menus, content);
    };
    return services;
}

} // namespace Vek::Module::Sysmsg
