#pragma once
// The seven skill entries of a hero that the hero screens list beside the step gifts:
// the main skill and the skills of the legend, red, gold, violet, carmot and dark lines.
// Each is made on first request from the hero's tables and kept; the dark skill follows
// the hero's destiny, so its texts are chosen again on every request.

#include "heroes/core/SkillVO.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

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
    // The hero changed its row: every entry is made again from the new row's tables on
    // its next request. The old entries stay alive, since a screen that listed them lets
    // go of them only when it refreshes on the hero's change.
    void Forget();

private:
    const HeroInfo& hero_;
    std::array<std::unique_ptr<SkillVO>, kHeroSkillKinds> records_;
    std::array<bool, kHeroSkillKinds> missing_{};
    std::vector<std::unique_ptr<SkillVO>> retired_;
};

} // namespace Vek::Module::Hero
