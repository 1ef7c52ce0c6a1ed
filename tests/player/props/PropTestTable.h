#pragma once
// A small attribute table installed for the attribute tests: plain and percent rows
// with their formats and priorities.

#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "proto/PropConfig.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace Vek::Module::Props::Testing {

inline PropConfig::Row Row(int id, std::string name, std::string format, bool percent, int priority = 0) {
    auto row = std::make_shared<Core::PB::PropConfig>();
    row->id(id);
    row->name(std::move(name));
    row->format(std::move(format));
    row->isPercent(percent);
    row->priority(priority);
    return row;
}

// Hp, AtkAdd ("+{0}"), AtkPer ("{0}%", percent), criticalRate (percent), BattlePoints
// and a bare "{0}" row at 100.
inline void InstallTestTable() {
    PropConfig::Slots slots;
    slots[PropId::Strength] = Row(PropId::Strength, "Strength", "{0}", false, 3);
    slots[PropId::Hp] = Row(PropId::Hp, "HP", "{0}", false, 1);
    slots[PropId::AtkAdd] = Row(PropId::AtkAdd, "Attack", "+{0}", false, 2);
    slots[PropId::AtkPer] = Row(PropId::AtkPer, "Attack %", "{0}%", true, 2);
    slots[PropId::criticalRate] = Row(PropId::criticalRate, "Critical rate", "{0}%", true);
    slots[PropId::BattlePoints] = Row(PropId::BattlePoints, "Battle points", "{0}", false);
    slots[100] = Row(100, "Plain", "{0}", false);
    PropConfig::Initialize(slots);
}

// Only plain "{0}" rows of these ids and names.
inline void InstallNamedRows(std::initializer_list<std::pair<int, const char*>> rows) {
    PropConfig::Slots slots{};
    for (const auto& [id, name] : rows) slots[static_cast<std::size_t>(id)] = Row(id, name, "{0}", false);
    PropConfig::Initialize(slots);
}

} // namespace Vek::Module::Props::Testing
