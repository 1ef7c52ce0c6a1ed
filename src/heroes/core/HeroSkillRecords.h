#pragma once
// The seven skill entries of a hero that the hero screens list beside the step gifts:
// the main skill and the skills of the legend, red, gold, violet, carmot and dark lines.
// Each is made on first request from the hero's tables and kept; the dark skill follows
// the hero's destiny, so its texts are chosen again on every request.

#include "heroes/core/SkillVO.h"

#include <array>
#include <cstddef>
#include <memory>

namespace Vek::Module::Hero {

class HeroInfo;

enum class HeroSkillKind : std::size_t {
    Main,
    Legend,
    RedHero,
    GoldHero,
    VioletGold,
    CarmotHero,
    DarkHero,
};
inline constexpr std::size_t kHeroSkillKinds = 7;

class HeroSkillRecords {
public:
    explicit HeroSkillRecords(const HeroInfo& hero) : hero_(hero) {}

    // Nothing when the line's row is missing from its table (legend, red, gold and
    // violet lines), so a screen never lists a skill it cannot describe.
    SkillVO* Get(HeroSkillKind kind);

private:
    const HeroInfo& hero_;
    std::array<std::unique_ptr<SkillVO>, kHeroSkillKinds> records_;
    std::array<bool, kHeroSkillKinds> missing_{};
};

} // namespace Vek::Module::Hero
