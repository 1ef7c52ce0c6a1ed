#pragma once
// The accessory pages' decisions: which block an enhance level shows, when a step into
// a new grade waits for the team, and which temper cost item is chosen by default.

#include "items/equipwin/EquipRules.h"

#include <optional>
#include <vector>

namespace Vek::Module::Inventory::AccessoryEnhRules {

inline constexpr int kTeamBehindMessage = 2375, kTopLevelMessage = 2376;

// What the enhancement page shows for the level: an ordinary step, a step into the next
// grade, or the top level. At the top the next-level cells are hidden: there is no next
// row to read them from.
enum class Block { None, Ordinary, GradeStep, Top };
Block BlockFor(std::optional<int> grade, std::optional<int> nextGrade);
inline bool NextCellsShown(Block block) { return block == Block::Ordinary || block == Block::GradeStep; }

// The first level of a grade (the row below has another grade) waits until the team may
// step up; levels 0 and 1 never wait.
bool WaitsForTeam(int level, std::optional<int> previousGrade, int grade, bool teamCanStepUp);
// The refusal of one enhancement, or none.
std::optional<int> EnhanceRefusal(int level, Block block, std::optional<int> previousGrade, int grade,
                                  bool teamCanStepUp);

// The floating texts of a level step: each attribute of the new row from the second on
// that rose (its gain), or that the old row lacks (its whole value), 0.3 s apart from
// 0.3 s; without an old row every one with its whole value.
std::vector<EquipRules::FloatText> LevelGains(const std::optional<EquipRules::PropList>& before,
                                              const EquipRules::PropList& after);

// The last held cost item in list order; -1 when none is held.
int DefaultCostIndex(const std::vector<bool>& held);

} // namespace Vek::Module::Inventory::AccessoryEnhRules
