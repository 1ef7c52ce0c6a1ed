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

namespace Vek::Module::BarrackTech {

class BarrackTechService;
struct BarrackTechVO;

struct BarrackWindowPorts {
    BarrackTechService* service = nullptr;
    std::function<int()> vipDiscount;
    std::function<std::int64_t()> gold;
    std::function<std::int64_t(int itemId)> itemCount;
    // The currency slot of an item (its icon is "T_CommonUI_MoneyIcon" and the slot).
    std::function<int(int itemId)> currencySlot;
    // The name of a formation (none: no formation row).
    std::function<std::optional<std::string>(int formationId)> formationName;
    // `arguments` fill the message; `confirm` runs on its confirmation.
    std::function<void(int messageId, std::vector<std::string> arguments, std::function<void()> confirm)>
        showMessage;
    std::function<float()> realTime;
    // Opens the level-up window (menu 20) on a technology.
    std::function<void(BarrackTechVO* vo)> openUpLevel;

    static BarrackWindowPorts* current;
};

} // namespace Vek::Module::BarrackTech
