#pragma once
// The window manager's way of telling the player why a window did not open: the
// refusal's system message, shown like every other one.

#include "ui/framework/MenuServices.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Module::Sysmsg {

class SysmsgMenuMessages final : public UI::ISystemMessages {
public:
    void ShowSysmsg(int messageId) override { SysmsgManager::Execute(messageId); }
};

} // namespace Vek::Module::Sysmsg
