#pragma once
// The stamina price table: the gold price of each purchase of the day, keyed by
// which purchase it is (1 = the first).

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/BuyStaminaConfig.h"

#include <cstdint>

VEK_CONFIG_ROW(BuyStaminaConfig, "Vek.Module.MainUI", "buy_stamina", std::int32_t, row.times());

namespace Vek::Module::MainUI {
using BuyStaminaConfig = Core::PB::BuyStaminaConfig;
using BuyStaminaTable = Core::ConfigSet<std::int32_t, BuyStaminaConfig>;
} // namespace Vek::Module::MainUI
