#pragma once
// One strategy card of the nation war as the player holds it: its table row, how often
// it was used and its remaining cool-down.

#include "ui/framework/Hook.h"

#include <memory>
#include <string>

namespace Vek::Module::NationWar {

struct NationWarCardConfig {
    int id = 0;
    std::string name;
    std::string description;
    // The card's picture.
    std::string icon;
    int maxUse = 0;
    int cost = 0;
    int freeCount = 0;
    float cd = 0.f;
    // The effect a played card shows (none when empty) after `delay` seconds: on the own
    // figure (target 1) or on the shown cells of the buff `buffId` (target 2).
    int buffId = 0;
    std::string fxAsset;
    int fxTarget = 0;
    float delay = 0.f;
};

// A card's cool-down: the seconds the server sent, counting down by whole seconds from
// when they were stored (by the engine's real-time clock); below 0 once over. It reads and assigns as the
// seconds left.
class CardCooldown {
public:
    CardCooldown& operator=(float seconds);
    operator float() const;

private:
    float seconds_ = 0.f;
    double stamp_ = 0.;
};

struct NationWarCardVO {
    NationWarCardConfig config;
    int usedCount = 0;
    CardCooldown cd; // remaining cool-down seconds
    // Raised by the model once the server changed the card's uses or cool-down.
    UI::Hook OnChange;
    // Expires with the card: a cell that outlives the world's model leaves it alone.
    std::shared_ptr<const bool> life = std::make_shared<const bool>(true);

    // The free uses left, never below 0.
    int leftCount() const { return usedCount < config.freeCount ? config.freeCount - usedCount : 0; }
    bool isDisable() const { return usedCount >= config.maxUse; }
};

} // namespace Vek::Module::NationWar
