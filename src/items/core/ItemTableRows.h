#pragma once
// The item tables as the configuration manager keys them: items by id, the small
// per-item tables of the item kinds, and the sets and diamond rows.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/DarkheroPelletConfig.h"
#include "proto/DiamondsConfig.h"
#include "proto/ItemConfig.h"
#include "proto/ItemConfineConfig.h"
#include "proto/ItemCraftConfig.h"
#include "proto/ItemEvolveConfig.h"
#include "proto/ItemProp.h"
#include "proto/ItemSetConfig.h"
#include "proto/ItemSrcCfg.h"

#include <cstdint>

VEK_CONFIG_ROW(ItemConfig, "Vek.Module.Inventory", "item", std::uint32_t, row.id());
VEK_CONFIG_ROW(ItemConfineConfig, "Vek.Module.Inventory", "item_confine", std::int32_t, row.itemId());
VEK_CONFIG_ROW(ItemCraftConfig, "Vek.Module.Inventory", "craft", std::int32_t, row.gemId());
// Evolve and property rows of one item differ by their forge level.
VEK_CONFIG_ROW(ItemEvolveConfig, "Vek.Module.Inventory", "item_evolve", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.itemId()) | (std::uint32_t(row.forge()) << 16u)));
VEK_CONFIG_ROW(ItemProp, "Vek.Module.Inventory", "item_prop", std::int32_t,
               Vek::Core::KeyFormula(std::uint32_t(row.id()) | (std::uint32_t(row.forge()) << 16u)));
VEK_CONFIG_ROW(ItemSetConfig, "Vek.Module.Inventory", "item_set", std::int32_t, row.id());
VEK_CONFIG_ROW(DiamondsConfig, "Vek.Module.Inventory", "diamonds", std::int32_t, row.itemType());
VEK_CONFIG_ROW(DarkheroPelletConfig, "Vek.Module.Forge", "darkhero_pellet", std::int32_t, row.itemid());
VEK_CONFIG_ROW(ItemSrcCfg, "Vek.Module.Inventory", "item_source", std::int32_t, row.id());

namespace Vek::Module::Inventory {

using ItemConfig = Core::PB::ItemConfig;
using ItemConfigSet = Core::ConfigSet<std::uint32_t, ItemConfig>;
using ItemConfineSet = Core::ConfigSet<std::int32_t, Core::PB::ItemConfineConfig>;
using ItemCraftSet = Core::ConfigSet<std::int32_t, Core::PB::ItemCraftConfig>;
using ItemEvolveSet = Core::ConfigSet<std::int32_t, Core::PB::ItemEvolveConfig>;
using ItemPropSet = Core::ConfigSet<std::int32_t, Core::PB::ItemProp>;
using ItemSetConfigSet = Core::ConfigSet<std::int32_t, Core::PB::ItemSetConfig>;
using DiamondsSet = Core::ConfigSet<std::int32_t, Core::PB::DiamondsConfig>;
using ItemSrcSet = Core::ConfigSet<std::int32_t, Core::PB::ItemSrcCfg>;

// The key of an evolve or property row: the item id with the forge level above it.
constexpr std::int32_t ToKey(std::int32_t itemId, std::int32_t forge) {
    return Core::KeyFormula(std::uint32_t(itemId) | (std::uint32_t(forge) << 16u));
}

} // namespace Vek::Module::Inventory
