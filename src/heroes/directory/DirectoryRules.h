#pragma once
// The directory's layout and lists that need no scene: where the heads of a tab stand and
// how high their container grows, which heroes a tab lists, where the skills of the skills
// window stand, and which points the bond diagram uses for its member count.

#include "engine/scene/Vector.h"

#include <memory>
#include <vector>

namespace Vek::Module::Hero {

class HeroDirVo;

inline constexpr int kTavernHeroesConst = 1475, kHeadsPerRow = 3, kFamousPotential = 100;

// Head i of a tab: three to a row from (87, -95), 115 apart and rows 112 apart.
Engine::Vector3 HeadPosition(int index);
// 95 down to the last head's y (120 for a tab with only its title, whose y is -25).
int ContainerHeight(int heads);
// The entries in `tavern` whose famous flag (potential above 100) differs from the tab
// mode: mode false (every show starts there) lists the famous heroes.
std::vector<HeroDirVo*> TabHeroes(const std::vector<std::shared_ptr<HeroDirVo>>& entries,
                                  const std::vector<int>& tavern, bool mode);
// Skill i of the skills window: two columns from (-199, 75), 95 a line.
Engine::Vector3 SkillPosition(int index);

} // namespace Vek::Module::Hero
