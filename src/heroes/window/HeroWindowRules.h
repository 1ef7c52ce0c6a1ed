#pragma once
// The decisions of the hero window and its sub-panels that depend on numbers only:
// which tab a hero may show, the next avatar of the change-avatar control, why a
// step-up is refused, the connector line of the bond diagram, and where list cells and floating texts go. The
// views read their inputs from the models and act on the answers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Hero {

// The legend tab (3) is there for own heroes of hero-table potential 120 and up.
constexpr int kLegendTab = 3;
constexpr int kLegendTabPotential = 120;
bool HasLegendTab(bool ownHero, int tablePotential);
// The tab to show after selecting a hero: the legend tab falls back to the stars tab.
int TabAfterSelect(int curtab, bool ownHero, int tablePotential);

// One press of the change-avatar control. Positions are 1-based in the hero's avatar
// list; 0 is the default picture. Avatar id n is bit n - 1 of the owned word.
struct AvatarPress {
    int position = 0;                  // the position now shown
    std::optional<int> takeOff, putOn; // avatar ids to send with opt 0, then opt 1
};
AvatarPress NextAvatar(const std::vector<int>& avatars, int current, std::uint64_t owned);
// The position of the first activated avatar, 0 when none is.
int ActivatedAvatarPosition(const std::vector<int>& avatars, std::uint64_t activated);
bool OwnsAnyAvatar(const std::vector<int>& avatars, std::uint64_t owned);

// What a step-up asks of the hero and the account, and what they hold.
struct UpstepLimits {
    int userLevel = 0, potential = 0, stepLimit = 0, violeStepLimit = 0, carmotLimit = 0, darkLimit = 0;
    std::string stepDes;
};
struct UpstepHolding {
    int accountLevel = 0, potential = 0, rosterAtStepLimit = 0, violetStage = 0, carmotLevel = 0,
        darkDestiny = 0;
};
// The first failing reason in order (account level, potential, roster steps, violet,
// carmot, dark destiny), none when all pass. Dark destiny 0 never blocks.
enum class UpstepRefusal { AccountLevel, Potential, RosterSteps, Violet, Carmot, Dark };
constexpr int kRosterStepHeroes = 5;
std::optional<UpstepRefusal> FirstUpstepRefusal(const UpstepLimits& limits, const UpstepHolding& holding);

// The connector line of a bond diagram of `type` (members - 1) over the indices of its
// active members: the line points it runs between, none when no member is active.
struct YokeLine {
    int start = 0, end = 0;
};
std::optional<YokeLine> YokeLineSpan(int type, const std::vector<int>& activeIndices);

// Skill list cells: two columns, 95 units per row.
struct CellPlace {
    float x = 0, y = 0;
};
CellPlace SkillCellPlace(int index);
// The legend panel's progress line: text 236, step, "/", step count, text 131.
std::string LegendProgressLine(const std::string& before, int step, int stepMax, const std::string& after);

} // namespace Vek::Module::Hero
