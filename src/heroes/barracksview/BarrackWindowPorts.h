#pragma once
// What the barracks windows ask of the client: the technology service, the VIP discount
// on research time (percent), the player's gold and count of a cost currency item, the
// formation names, system messages (with a confirmation) and engine time. The client fills
// one set before the first window opens; unset entries answer neutrally.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "core/Hook.h"

namespace Vek::Module::BarrackTech {

class BarrackTechService;
struct BarrackTechVO;

struct BarrackWindowPorts {
    Core::Hook<BarrackTechService*> service{"BarrackWindowPorts.service"};
    Core::Hook<int()> vipDiscount{"BarrackWindowPorts.vipDiscount"};
    Core::Hook<std::int64_t()> gold{"BarrackWindowPorts.gold"};
    Core::Hook<std::int64_t(int itemId)> itemCount{"BarrackWindowPorts.itemCount"};
    // The currency slot of an item (its icon is "T_CommonUI_MoneyIcon" and the slot).
    Core::Hook<int(int itemId)> currencySlot{"BarrackWindowPorts.currencySlot"};
    // The name of a formation (none: no formation row).
    Core::Hook<std::optional<std::string>(int formationId)> formationName{"BarrackWindowPorts.formationName"};
    // `arguments` fill the message; `confirm` runs on its confirmation.
    Core::Hook<void(int messageId, std::vector<std::string> arguments, std::function<void()> confirm)>
        showMessage{"BarrackWindowPorts.showMessage"};
    Core::Hook<float()> realTime{"BarrackWindowPorts.realTime"};
    // Opens the level-up window (menu 20) on a technology.
    Core::Hook<void(BarrackTechVO* vo)> openUpLevel{"BarrackWindowPorts.openUpLevel"};

    static Core::Hook<BarrackWindowPorts*> current;
};

} // namespace Vek::Module::BarrackTech
