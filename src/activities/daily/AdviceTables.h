#pragma once
// The advice guide ("advice": category × 1000 + section × 10 + entry; entry 0 is a
// section title) and the advice quests ("advice_quest").

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/AdviceConfig.h"
#include "proto/AqConfig.h"

#include <cstdint>
#include <span>
#include <vector>

VEK_CONFIG_ROW(AdviceConfig, "Vek.Module.Advice", "advice", std::int32_t, row.id());
VEK_CONFIG_ROW(AqConfig, "Vek.Module.Advice", "advice_quest", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Activity {

using AdviceConfig = Core::PB::AdviceConfig;
using AqConfig = Core::PB::AqConfig;
using AdviceConfigSet = Core::ConfigSet<std::int32_t, AdviceConfig>;
using AqConfigSet = Core::ConfigSet<std::int32_t, AqConfig>;

constexpr bool IsSectionTitle(int id) { return id % 1000 % 10 == 0; }
constexpr int CategoryOf(int id) { return id / 1000; }
// A title's number of entries, and an entry's values (item ids, or the menu it opens).
inline int childrenNum(const AdviceConfig& row) { return row.childrenNums(); }
inline const std::vector<std::int32_t>& dataArray(const AdviceConfig& row) { return row.dataArrays; }

void RegisterAdviceTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> AdviceTableRowClasses();

} // namespace Vek::Module::Activity
