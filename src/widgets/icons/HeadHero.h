#pragma once
// A hero as head icons and head lists show it (the hero model's record).

#include "engine/inject/Signal.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vek::Module::CommonUI {

enum class HeroState : int { Idle = 0, Fight = 1, Exit_Team = 2 };

class IHeadHero {
public:
    virtual ~IHeadHero() = default;
    virtual std::uint32_t uid() const = 0;
    virtual std::string htmlName() const = 0;
    virtual std::string AssetHead() const = 0;
    // Display colour: 10 dark, 9 carmot, 8 violet, 7 gold, 6 red, 5 legend, lower from potential.
    virtual int color() const = 0;
    virtual int darkHeroDestiny() const = 0;
    virtual int type() const = 0;
    virtual HeroState state() const = 0;
    virtual int starLevel() const = 0;
    virtual int starColor() const = 0;
    // The asset name of the hero's voice line (empty: none).
    virtual std::string HeroAudioClip() const { return {}; }
};

// The growth record behind a head's hero, as the head watchers follow it: its red point
// and its step line.
class IHeroRecord {
public:
    virtual ~IHeroRecord() = default;
    // False for another player's hero.
    virtual bool IsOwn() const = 0;
    virtual bool hasPointRed() const = 0;
    // Listens to the record's red point, or to its step line; removing the answer ends the
    // listening. A record without that notification answers an empty subscription.
    virtual Engine::Subscription OnPointRedChange(std::function<void()> listener) = 0;
    virtual Engine::Subscription OnUpstepChange(std::function<void()> listener) = 0;
};

} // namespace Vek::Module::CommonUI
