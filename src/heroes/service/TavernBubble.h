#pragma once
// The tavern's bubble on the home city: shown on the tavern structure while the tavern
// is unlocked and the player holds a common recruit token, or, once the campaign has
// opened the free gold recruit, when that recruit's countdown has run out. It follows
// the token stack's count and the tavern's countdown.

#include "core/Hook.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Hero {

class HeroGrogshopModel;

// Unset ports read as locked and not passed and show nothing.
struct TavernBubblePorts {
    Core::Hook<bool(int menuId)> menuUnlocked{"TavernBubblePorts.menuUnlocked"};
    Core::Hook<bool(int levelId)> dungeonLevelPassed{"TavernBubblePorts.dungeonLevelPassed"};
    Core::Hook<void(int structure, int menuId, const std::string& asset, int priority)> setStructureBubble{
        "TavernBubblePorts.setStructureBubble"};
};

class TavernBubble {
public:
    static constexpr int kTavernMenu = 37, kTavernStructure = 10, kFreeGoldLevel = 2004;
    static constexpr const char* kAsset = "T_ImperialCity_BubbleIcon6";

    TavernBubble() = default;
    TavernBubble(const TavernBubble&) = delete;
    TavernBubble& operator=(const TavernBubble&) = delete;
    ~TavernBubble() { Stop(); }

    // Watches the tavern's current token stack and countdown (the previous ones let go).
    void checkBubble();
    // Recomputes with the watched stack's count.
    void itemChangeFun();
    void updateBubble(std::int64_t count);
    void Stop();

    TavernBubblePorts ports;
    // Held weakly: the tavern model and the hero service go in no fixed order.
    std::weak_ptr<HeroGrogshopModel> tavern;

private:
    std::shared_ptr<CommonUI::Item> orderItem_;
    int itemListener_ = 0;
    Engine::ListenerId timeListener_ = 0;
};

} // namespace Vek::Module::Hero
