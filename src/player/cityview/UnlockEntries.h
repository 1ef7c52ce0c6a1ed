#pragma once
// What the next level of the main palace or the barracks unlocks, as the upgrade panel
// lists it: the lord-skill slots and lord skills the next palace level opens, the
// structure levels it allows, and the barracks technologies of the next barracks level.

#include "heroes/barracks/BarrackTechTables.h"
#include "heroes/lordskills/MasterSkillTables.h"
#include "player/city/CityTableRows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Vek::Module::ImperialCity {

enum class ImperialCityUnlockCellType : std::int32_t {
    None = 0,
    MasterSkillGrid = 1,
    MasterSkill = 2,
    ImperialCityStructure = 3,
    BarrackTech = 4,
};

// The row a cell stands for; a lord-skill slot has none.
using UnlockRow = std::variant<std::monostate, const MasterSkill::MasterSkillConfig*, const LevelConfig*,
                               const BarrackTech::LevelConfig*>;

struct UnlockEntry {
    ImperialCityUnlockCellType type = ImperialCityUnlockCellType::None;
    std::string icon;
    // The level the label names; 0 for the cells without label.
    std::int32_t level = 0;
    UnlockRow data;
};

struct UnlockTables {
    std::shared_ptr<MasterSkill::GridConfigSet> grids;
    std::shared_ptr<MasterSkill::SkillConfigSet> skills;
    std::shared_ptr<LevelTable> structures;
    std::shared_ptr<BarrackTech::LevelConfigSet> techs;
};

// In table order: slots, skills, then structures of every kind but the palace. Several
// levels of one structure kind (or one technology) keep one entry with the highest.
std::vector<UnlockEntry> PalaceUnlocks(const UnlockTables& tables, std::int32_t palaceLevel);
std::vector<UnlockEntry> BarrackUnlocks(const UnlockTables& tables, std::int32_t barrackLevel);

} // namespace Vek::Module::ImperialCity
