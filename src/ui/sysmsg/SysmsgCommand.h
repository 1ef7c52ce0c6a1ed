#pragma once
// Shows one system message: looks its row up and decides from the row alone between
// an alert, a floating warning tip and chat system lines.

#include "core/Hook.h"
#include "ui/sysmsg/SysmsgSignal.h"
#include "ui/sysmsg/SysmsgVO.h"

#include <functional>
#include <string>

namespace Vek::Module::Sysmsg {
class SysmsgTable;
}

namespace Vek::Core {

// What the command reaches: the table, the player's level and the three ways of showing.
struct SysmsgCommandServices {
    Core::Hook<const Module::Sysmsg::SysmsgTable*()> table{"SysmsgCommandServices.table"};
    Core::Hook<int()> playerLevel{"SysmsgCommandServices.playerLevel"};
    // The shared modal alert: text, callbacks, row id, cancel button, force-execute.
    Core::Hook<void(const std::string& content, SysmsgOk ok, SysmsgClose close, int id, bool hasCancel,
                    bool forceExec)>
        showAlert{"SysmsgCommandServices.showAlert"};
    // Opens the floating warning tip and gives it the text once it is shown.
    Core::Hook<void(const std::string& content)> showWarningTip{"SysmsgCommandServices.showWarningTip"};
    Core::Hook<void(const SysmsgVO& line)> insertChat{"SysmsgCommandServices.insertChat"};
};

class SysmsgCommand {
public:
    int messageId = 0;
    SysmsgArgs args;
    SysmsgOk action;
    SysmsgClose action2;
    const SysmsgCommandServices* services = nullptr;

    void Execute();
};

} // namespace Vek::Core
