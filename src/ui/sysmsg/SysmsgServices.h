#pragma once
// The client's standard way of showing system messages: alerts in the shared alert
// view under the scene root, warnings in the floating tip window (menu 40), chat
// lines through the chat service.

#include "ui/sysmsg/SysmsgCommand.h"

namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::Sysmsg {

class AlertWithButtonView;
class SysmsgManager;

Core::SysmsgCommandServices MakeSysmsgServices(SysmsgManager& manager, AlertWithButtonView* alertView,
                                               UI::MenuManager* menus, std::function<int()> playerLevel,
                                               std::function<void(const SysmsgVO&)> insertChat);

} // namespace Vek::Module::Sysmsg
