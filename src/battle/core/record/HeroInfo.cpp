/*
 * Keeps hero rows in one shared map, filled by Set or on demand from the source hook, and builds
 * heroes from copies of them. Changing a built hero's attributes therefore leaves the table as it
 * was.
 */
#include "battle/core/record/HeroInfo.h"

#include "core/Debugger.h"
#include "core/Hook.h"
#include "player/props/PropId.h"

#include <map>

namespace Vek::Module::Battle {

namespace {
std::map<int, HeroPropertyRow>& Rows() {
    static std::map<int, HeroPropertyRow> rows;
    return rows;
}
} // namespace

Core::Hook<std::optional<HeroPropertyRow>(int id)> HeroPropertyTable::source{"HeroPropertyTable.source"};

void HeroPropertyTable::Set(HeroPropertyRow row) { Rows()[row.config.id] = std::move(row); }

const HeroPropertyRow* HeroPropertyTable::Get(int id) {
    auto found = Rows().find(id);
    if (found != Rows().end()) return &found->second;
    if (!source) return nullptr;
    std::optional<HeroPropertyRow> row = source(id);
    // A miss is not stored, so the next Get for this id asks the source again.
    if (!row) return nullptr;
    // Makes the row's own id agree with the key it is stored under.
    row->config.id = id;
    // Map nodes do not move, so the returned pointer survives later inserts, but not Clear.
    return &(Rows()[id] = std::move(*row));
}

void HeroPropertyTable::Clear() { Rows().clear(); }

std::uint64_t HeroInfo::BattlePoints() const {
    if (heroProp == nullptr || heroProp->propSet == nullptr) return 0;
    const double points = heroProp->propSet->Stored(Props::PropId::BattlePoints);
    // Truncates 1234.9 to 1234; a negative or NaN value gives 0 instead of an undefined
    // conversion.
    return points > 0.0 ? static_cast<std::uint64_t>(points) : 0;
}

std::shared_ptr<HeroInfo> HeroInfo::CreateInstance(int id, bool hasProp) {
    const HeroPropertyRow* row = HeroPropertyTable::Get(id);
    if (row == nullptr) {
        Core::Debugger::LogWarning("HeroInfo.CreateInstance: no hero row " + std::to_string(id));
        return nullptr;
    }
    auto info = std::make_shared<HeroInfo>();
    info->id = id;
    info->name = row->name;
    info->config = row->config;
    if (hasProp) {
        info->heroProp = std::make_shared<HeroProperty>();
        info->heroProp->propSet = std::make_shared<HeroPropValues>(row->props);
    }
    return info;
}

} // namespace Vek::Module::Battle
