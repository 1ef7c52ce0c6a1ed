#pragma once
// A hero as head icons and head lists show it (the hero model's record).

#include <cstdint>
#include <string>

namespace Vek::Module::CommonUI {

enum class HeroState : int { None = 0, Fight = 1, Exit_Team = 2 };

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

} // namespace Vek::Module::CommonUI
