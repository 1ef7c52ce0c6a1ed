#pragma once
// The battlefield mode's tables. The mode runs in the scripts, which read every row; the
// compiled client only carries them in the configuration. The city and reward tables go
// by their bare table names, as the scripts ask for them; a reward row is keyed by
// id x 1000 + its first rank.

#include "data/config/ConfigRow.h"
#include "proto/BfieldBuffConfig.h"
#include "proto/BfieldCityConfig.h"
#include "proto/BfieldQuestConfig.h"
#include "proto/BfieldRewardConfig.h"
#include "proto/NCEvent.h"
#include "proto/NCStrategy.h"

VEK_CONFIG_ROW(BfieldBuffConfig, "Vek.Module.NationWar", "bfield_buff", std::int32_t, row.id());
VEK_CONFIG_ROW(BfieldCityConfig, "", "NationsClash_city", std::int32_t, row.id());
VEK_CONFIG_ROW(BfieldQuestConfig, "Vek.Module.NationWar", "bfield_quest", std::int32_t, row.id());
VEK_CONFIG_ROW(BfieldRewardConfig, "", "NationsClash_reward", std::int32_t,
               Vek::Core::KeyFormula(static_cast<std::uint32_t>(row.id()) * 1000u +
                                     static_cast<std::uint32_t>(row.rank_num_one())));
VEK_CONFIG_ROW(NCEvent, "Vek.Module.NationWar", "nc_event", std::int32_t, row.id());
VEK_CONFIG_ROW(NCStrategy, "Vek.Module.NationWar", "nc_strategy", std::int32_t, row.id());
