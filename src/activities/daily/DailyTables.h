#pragma once
// The daily board's cards ("daily", keyed by the card's DailyState): order, target menu,
// texts separated by "|", picture and highlight flags.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/DailyConfig.h"

#include <cstdint>
#include <span>
#include <string>

VEK_CONFIG_ROW(DailyConfig, "Vek.Module.Daily", "daily", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Activity {

using DailyConfig = Core::PB::DailyConfig;
using DailyConfigSet = Core::ConfigSet<std::int32_t, DailyConfig>;

inline int Rank(const DailyConfig& row) { return row.rank(); }
inline int OpenMenuId(const DailyConfig& row) { return row.opid(); }
inline const std::string& DescribeDaily(const DailyConfig& row) { return row.describe(); }
inline bool EffectIsShow(const DailyConfig& row) { return row.isEffect() == 1; }
inline bool RankIsShow(const DailyConfig& row) { return row.isrank() == 1; }
inline bool TipsEffectShow(const DailyConfig& row) { return row.isTipEffect() == 1; }

void RegisterDailyTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> DailyTableRowClasses();

} // namespace Vek::Module::Activity
