/*
 * Binds the trade quest row to its table, keyed by the row's id, and declares the functions that
 * register that table and list its row class.
 */
#pragma once
// The merchant's own table: the daily trade's quests.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/GemRefineQuestConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(GemRefineQuestConfig, "Vek.Module.GemRefine", "trade_quest", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::GemRefine {

using GemRefineQuestConfig = Core::PB::GemRefineQuestConfig;

void RegisterGemRefineTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> GemRefineTableRowClasses();

} // namespace Vek::Module::GemRefine
