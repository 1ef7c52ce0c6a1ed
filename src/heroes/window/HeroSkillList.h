#pragma once
// The skills the hero information list shows, in list order (by sortId): the main
// skill; each special line's skill once the hero's display colour reaches the step
// colour at which that line is shown, marked active by whether the hero is of the
// line; then the gift of every step that can show.

#include <vector>

namespace Vek::Module::Hero {

class HeroInfo;
class HeroUpstepModel;
class SkillVO;

std::vector<SkillVO*> ListedSkills(const HeroInfo& hero, const HeroUpstepModel& model);

} // namespace Vek::Module::Hero
