#pragma once
// What the tavern windows ask of the client: the tavern requests and the tavern model, the
// account's level, gold and soul gems, whether a campaign level is passed, system
// messages (with a confirmation), sounds, the hero directory, engine time and delayed
// calls. The client fills one set before the tavern opens; unset entries answer neutrally.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "core/Hook.h"

namespace Vek::Module::Hero {

class HeroGrogshopModel;

struct TavernWindowPorts {
    // The hero service's tavern state request and recruit request (kind, count).
    Core::Hook<void()> askState{"TavernWindowPorts.askState"};
    Core::Hook<void(int kind, int count)> recruit{"TavernWindowPorts.recruit"};
    Core::Hook<HeroGrogshopModel*> model{"TavernWindowPorts.model"};
    Core::Hook<int()> accountLevel{"TavernWindowPorts.accountLevel"};
    Core::Hook<std::int64_t()> gold{"TavernWindowPorts.gold"};
    Core::Hook<std::int64_t()> soulGems{"TavernWindowPorts.soulGems"};
    Core::Hook<bool(int levelId)> dungeonLevelPassed{"TavernWindowPorts.dungeonLevelPassed"};
    // `arguments` fill the message's placeholders; `confirm` runs on its confirmation.
    Core::Hook<void(int messageId, std::vector<std::string> arguments, std::function<void()> confirm)>
        showMessage{"TavernWindowPorts.showMessage"};
    Core::Hook<void(const std::string& sound)> playSound{"TavernWindowPorts.playSound"};
    Core::Hook<void(int menuId)> openMenu{"TavernWindowPorts.openMenu"};
    // The text list of a constant row (empty when missing).
    Core::Hook<std::vector<std::string>(int constId)> constTexts{"TavernWindowPorts.constTexts"};
    Core::Hook<float()> realTime{"TavernWindowPorts.realTime"};
    Core::Hook<void(float seconds, std::function<void()> action)> delay{"TavernWindowPorts.delay"};

    static Core::Hook<TavernWindowPorts*> current;
};

} // namespace Vek::Module::Hero
