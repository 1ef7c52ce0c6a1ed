#pragma once
// What the red-hero windows ask of the client around them: the window manager, system
// messages with a confirmation, the pack items a training star consumes, the item
// detail window and the screen's shape. The
// client fills one set before the first window opens; unset entries do nothing (no
// window opens, a confirmation is never given, the pack is empty).

#include "core/Hook.h"
#include "ui/framework/MenuChangeVO.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vek::Module::Hero {

// A pack item as the training costs weigh it: `rough` is its kind (13 seal, 10 horse
// soul, 3 equipment), `rank` its seal stars, horse-soul level or enhancement level,
// `exp` a horse soul's experience, and `raised` tells that consuming it loses the
// player's work on it (a cultivated seal, a fed horse soul, enhanced equipment).
struct RedHeroPackItem {
    std::uint32_t uid = 0;
    int count = 0;
    int rough = 0;
    int rank = 0;
    int exp = 0;
    bool raised = false;
};

class RedHeroManager;

struct RedHeroViewPorts {
    Core::Hook<RedHeroManager*()> manager{"RedHeroViewPorts.manager"};
    Core::Hook<void(int menuId, UI::Parameters parameters)> openMenu{"RedHeroViewPorts.openMenu"};
    Core::Hook<void(int menuId)> closeMenu{"RedHeroViewPorts.closeMenu"};
    // A system message; `confirm` (may be empty) runs on its confirmation.
    Core::Hook<void(int messageId, std::function<void()> confirm)> message{"RedHeroViewPorts.message"};
    Core::Hook<std::vector<RedHeroPackItem>(int itemId)> packItems{"RedHeroViewPorts.packItems"};
    // The item detail window (menu 350) for a cost: the item and the count it needs.
    Core::Hook<void(int itemId, int count)> openItemDetail{"RedHeroViewPorts.openItemDetail"};
    // The screen has a notch (the screen manager's answer unless a test sets its own).
    Core::Hook<bool()> isNotched{"RedHeroViewPorts.isNotched"};

    static RedHeroViewPorts& Current();
};

} // namespace Vek::Module::Hero
