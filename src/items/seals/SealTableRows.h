/*
 * Ties each seal message type to its table name and to a formula that packs the row's identifying
 * fields into one integer key. The ConfigSet aliases below repeat the key type of each row, so the
 * two must change together. Code that looks up a row has to build the same number as the formula
 * here.
 */
#pragma once
// The seal tables as the configuration manager keys them.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/HoroscopeConfig.h"
#include "proto/ReforceConfig.h"
#include "proto/SealConfig.h"
#include "proto/SealPropConfig.h"
#include "proto/SealStripeConfig.h"
#include "proto/SealWeakUpConfig.h"

#include <cstdint>
#include <span>

// Id 12 at star 3 gives 1203. Keys stay distinct only while the star is below 100.
VEK_CONFIG_ROW(SealConfig, "", "seal", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) * 100u + std::uint32_t(row.star())));
VEK_CONFIG_ROW(SealPropConfig, "", "seal_prop", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) * 1000u + std::uint32_t(row.level())));
// Id 7, index 2, level 15 gives 7215, so the index must stay below 10 and the level below 100.
VEK_CONFIG_ROW(SealStripeConfig, "", "seal_stripe", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) * 1000u + std::uint32_t(row.index()) * 100u +
                                     std::uint32_t(row.level())));
VEK_CONFIG_ROW(SealWeakUpConfig, "", "seal_weakup", std::uint32_t, row.oldId());
VEK_CONFIG_ROW(HoroscopeConfig, "", "horoscope", std::int32_t, row.id());
// Id 41 at level 3 gives 4103; SuccorModel::getReforceConfig builds this key by hand for level 1.
VEK_CONFIG_ROW(ReforceConfig, "", "reforce", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) * 100u + std::uint32_t(row.level())));

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Seal {

using SealConfig = Core::PB::SealConfig;
using SealPropConfig = Core::PB::SealPropConfig;
using SealStripeConfig = Core::PB::SealStripeConfig;
using SealWeakUpConfig = Core::PB::SealWeakUpConfig;
using ReforceConfig = Core::PB::ReforceConfig;
using HoroscopeConfig = Core::PB::HoroscopeConfig;
using SealConfigSet = Core::ConfigSet<std::int32_t, SealConfig>;
using SealPropSet = Core::ConfigSet<std::int32_t, SealPropConfig>;
using SealStripeSet = Core::ConfigSet<std::int32_t, SealStripeConfig>;
using SealWeakUpSet = Core::ConfigSet<std::uint32_t, SealWeakUpConfig>;
using ReforceConfigSet = Core::ConfigSet<std::int32_t, ReforceConfig>;
using HoroscopeConfigSet = Core::ConfigSet<std::int32_t, HoroscopeConfig>;

void RegisterSealTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> SealTableRowClasses();

} // namespace Vek::Module::Seal
