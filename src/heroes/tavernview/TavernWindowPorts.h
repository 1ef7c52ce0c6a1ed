#pragma once
// What the tavern windows ask of the client: the tavern requests and the tavern model, the
// account's level, gold and soul gems, whether a campaign level is passed, system
// messages (with a confirmation), sounds, the hero directory, engine time and delayed
// calls. The client fills one set before the tavern opens; unset entries answer neutrally.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Module::Hero {

class HeroGrogshopModel;

struct TavernWindowPorts {
    // The hero service's tavern state request and recruit request (kind, count).
    std::function<void()> askState;
    std::function<void(int kind, int count)> recruit;
    HeroGrogshopModel* model = nullptr;
    std::function<int()> accountLevel;
    std::function<std::int64_t()> gold, soulGems;
    std::function<bool(int levelId)> dungeonLevelPassed;
    // `arguments` fill the message's placeholders; `confirm` runs on its confirmation.
    std::function<void(int messageId, std::vector<std::string> arguments, std::function<void()> confirm)>
        showMessage;
    std::function<void(const std::string& sound)> playSound;
    std::function<void(int menuId)> openMenu;
    // The text list of a constant row (empty when missing).
    std::function<std::vector<std::string>(int constId)> constTexts;
    std::function<float()> realTime;
    std::function<void(float seconds, std::function<void()> action)> delay;

    static TavernWindowPorts* current;
};

} // namespace Vek::Module::Hero
