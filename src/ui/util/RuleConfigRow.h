#pragma once
// The rule table: the help texts of the feature screens, keyed by rule type.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/RuleConfig.h"

#include <cstdint>

VEK_CONFIG_ROW(RuleConfig, "", "rule", std::int32_t, row.type());

namespace Vek::Module::Rule {
using RuleConfig = Core::PB::RuleConfig;
using RuleConfigSet = Core::ConfigSet<std::int32_t, RuleConfig>;
} // namespace Vek::Module::Rule
