#pragma once
// The firework event's map: its fortresses ("actdungeon") and the layers each layer's
// clear reveals ("actdungeon_visibleRule"). Node and layer ids are bit numbers of 64-bit
// masks.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/FortressConfig.h"
#include "proto/FortressLayerConfig.h"

#include <cstdint>
#include <span>

VEK_CONFIG_ROW(FortressConfig, "Vek.Module.Firework", "actdungeon", std::int32_t, row.fortressId());
VEK_CONFIG_ROW(FortressLayerConfig, "Vek.Module.Firework", "actdungeon_visibleRule", std::int32_t,
               row.layerId());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::Firework {

using FortressConfig = Core::PB::FortressConfig;
using FortressLayerConfig = Core::PB::FortressLayerConfig;
using FortressConfigSet = Core::ConfigSet<std::int32_t, FortressConfig>;
using FortressLayerConfigSet = Core::ConfigSet<std::int32_t, FortressLayerConfig>;

// The bit of an id in a 64-bit mask; the shift is taken modulo 64.
constexpr std::uint64_t MaskBit(int id) { return std::uint64_t{1} << (static_cast<unsigned>(id) % 64u); }

// The layers a clear of `layer` makes visible: every visibleId and the layer itself.
std::uint64_t OpenMask(const FortressLayerConfig& layer);

void RegisterFireworkTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> FireworkTableRowClasses();

} // namespace Vek::Module::Firework
