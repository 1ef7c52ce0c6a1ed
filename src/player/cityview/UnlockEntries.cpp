/*
 * Scans the configuration tables for rows that open exactly one level above the given one and
 * turns them into display entries. Rows of one structure kind or one tech are merged through a
 * shared helper, so each appears once, at its highest matching level. Structure, skill and tech
 * entries carry pointers to table rows instead of copies, and an absent table contributes nothing.
 */
#include "player/cityview/UnlockEntries.h"

#include <map>

namespace Vek::Module::ImperialCity {
namespace {

// Adds a levelled entry, or lets the group's entry of a lower level take its level and row.
void AddLevelled(std::vector<UnlockEntry>& entries, std::map<std::int32_t, std::size_t>& byGroup,
                 std::int32_t group, UnlockEntry entry) {
    // The map keeps an index, not a pointer, because push_back may move the elements. The size
    // before the push is the new entry's index: after two grids and one skill the first structure
    // gets 3.
    const auto [at, added] = byGroup.try_emplace(group, entries.size());
    if (added) {
        entries.push_back(std::move(entry));
        return;
    }
    UnlockEntry& held = entries[at->second];
    // Strictly lower, so on equal levels the first row stays. Type and picture name need no
    // update, as they are the same throughout a group.
    if (held.level < entry.level) {
        held.level = entry.level;
        held.data = entry.data;
    }
}

} // namespace

std::vector<UnlockEntry> PalaceUnlocks(const UnlockTables& tables, std::int32_t palaceLevel) {
    const std::int32_t next = palaceLevel + 1;
    std::vector<UnlockEntry> entries;
    if (tables.grids)
        for (const auto& key : tables.grids->Keys())
            if (const auto* row = (*tables.grids)[key]; row && row->mainPalaceLevel() == next)
                entries.push_back({ImperialCityUnlockCellType::MasterSkillGrid,
                                   "T_ImperialCity_MasterSkill_GridOpen", 0, std::monostate{}});
    // The test above 0 keeps rows with opening level 0 out even when palaceLevel is -1 and next is
    // 0.
    if (tables.skills)
        for (const auto& key : tables.skills->Keys())
            if (const auto* row = (*tables.skills)[key];
                row && row->openMainPalaceLevel() > 0 && row->openMainPalaceLevel() == next)
                entries.push_back({ImperialCityUnlockCellType::MasterSkill,
                                   "T_MasterSkill_" + std::to_string(row->id()), 0, row});
    std::map<std::int32_t, std::size_t> kinds;
    if (tables.structures)
        for (const auto& key : tables.structures->Keys()) {
            const LevelConfig* row = (*tables.structures)[key];
            if (!row || row->typeId() == 0 || row->openLevel() != next) continue;
            // With next = 5, rows of kind 3 at levels 1 and 2 that both open at 5 give one entry
            // of level 2.
            AddLevelled(entries, kinds, row->typeId(),
                        {ImperialCityUnlockCellType::ImperialCityStructure,
                         "T_ImperialCity_StructureIcon_" + std::to_string(row->typeId()), row->level(), row});
        }
    return entries;
}

std::vector<UnlockEntry> BarrackUnlocks(const UnlockTables& tables, std::int32_t barrackLevel) {
    std::vector<UnlockEntry> entries;
    std::map<std::int32_t, std::size_t> techs;
    if (!tables.techs) return entries;
    for (const auto& key : tables.techs->Keys()) {
        const BarrackTech::LevelConfig* row = (*tables.techs)[key];
        if (!row || row->openBarrackLevel() != barrackLevel + 1) continue;
        AddLevelled(entries, techs, row->id(),
                    {ImperialCityUnlockCellType::BarrackTech, "T_BarrackTech_" + std::to_string(row->id()),
                     row->level(), row});
    }
    return entries;
}

} // namespace Vek::Module::ImperialCity
