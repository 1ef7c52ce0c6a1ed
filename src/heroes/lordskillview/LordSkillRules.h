#pragma once
// The rules of the lord-skill window that need no scene: what a click on a skill asks,
// where a skill falls on the pages of six, and where a tip stays inside its container.
//
//   const SkillClick click = DecideSkillClick(service.Model(), skillId);
//   if (click.message) ShowMessage(click.message); else if (click.posId >= 0) Send(...);

#include "engine/scene/Vector.h"
#include "heroes/lordskills/MasterSkillModel.h"
#include "heroes/window/PagedSheets.h"

namespace Vek::Module::MasterSkill {

// A message to show (0: none), or a slot to send the request for (-1: nothing to send).
struct SkillClick {
    int message = 0;
    int posId = -1;
    bool equip = false;
};

inline constexpr int kFourEquippedMessage = 146, kSameTypeMessage = 145;

// A locked or unknown skill asks nothing; an equipped one leaves its slot; otherwise it
// goes into the first open empty slot unless four are equipped (146) or one of its type
// is (145).
SkillClick DecideSkillClick(const MasterSkillModel& model, int skillId);

// Skill i on its page of `row` columns and `line` lines, pages side by side.
Engine::Vector3 SkillCellPosition(int index, float panelWidth, float cellWidth, float cellHeight);

// A tip shown left of its cell, kept inside a container centred on the origin: its left
// edge and lower edge (y - height) stop at the container's.
Engine::Vector3 ClampTip(Engine::Vector3 at, float tipHeight, float containerWidth, float containerHeight);

inline constexpr int kSkillLines = 2, kSkillRows = 3, kSkillsPerPage = kSkillLines * kSkillRows;

} // namespace Vek::Module::MasterSkill
