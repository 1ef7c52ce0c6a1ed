#pragma once
// A row of the battle preview table ("battle_preview"), keyed by its id: the window that
// previews the battles of a type, or of a type against one legion, and the preview step's
// choice of a row for a settled battle.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/BattlePreviewConfig.h"

#include <cstdint>

VEK_CONFIG_ROW(BattlePreviewConfig, "Vek.Module.Battle", "battle_preview", std::int32_t, row.id());

namespace Vek::Module::Battle {

using BattlePreviewConfig = Core::PB::BattlePreviewConfig;
using BattlePreviewTable = Core::ConfigSet<std::int32_t, BattlePreviewConfig>;

// The last row (in table order) serving the battle type and, against the computer, the
// enemy legion (a row's legion 0 serves any); none when no row fits or there is no table.
const BattlePreviewConfig* PreviewRowFor(const BattlePreviewTable* table, int battleType, bool pvp,
                                         int enemyLegion);

} // namespace Vek::Module::Battle
