#pragma once
// A row of the battle preview table ("battle_preview"), keyed by its id: the window that
// previews the battles of a type, or of a type against one legion.

#include "data/config/ConfigRow.h"
#include "proto/BattlePreviewConfig.h"

#include <cstdint>

VEK_CONFIG_ROW(BattlePreviewConfig, "Vek.Module.Battle", "battle_preview", std::int32_t, row.id());

namespace Vek::Module::Battle {

using BattlePreviewConfig = Core::PB::BattlePreviewConfig;

} // namespace Vek::Module::Battle
