#pragma once
// Another player's gear over small tables: six set pieces of equipment, one per wear
// slot (item 2001 + slot, set 1 at position slot), a shield of wear slot 9 that fits
// no slot, and the three accessories 16901 to 16903 (the first with a row of level 7);
// horses, souls and seals come from the horse test tables.

#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "items/accessories/AccessoryKind.h"
#include "items/accessories/AccessoryTableRows.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemTables.h"
#include "items/core/RoughKind.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipment/EquipmentKind.h"
#include "items/equipment/EquipmentTableRows.h"
#include "items/horses/HorseKinds.h"
#include "items/horses/HorseTableRows.h"
#include "items/seals/SealKinds.h"
#include "items/seals/SealTableRows.h"
#include "proto/S_Player_OtherInfo_0x28.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/items/horses/HorseTestKit.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vek::Module::OtherPlayer::Testing {

namespace PB = Core::PB;

constexpr std::uint32_t kPiece = 2001, kShield = 2010, kRing = 16901;
constexpr int kRingLevel = 7;
constexpr const char* kRingPicture = "Accessory_16901";

// A bundle of the equipment and accessory rows.
inline Core::Testing::BundleBuilder GearBundle() {
    std::vector<PB::SingleItemType> types;
    std::vector<PB::ItemConfig> items;
    std::vector<PB::EquipmentConfig> equipment;
    const auto piece = [&](std::uint32_t id, int type, int slot, int set, int sockets = 0) {
        types.push_back(Horse::Testing::Type(type, Inventory::Rough::Equipment, slot));
        PB::ItemConfig& row = items.emplace_back(Horse::Testing::Row(id, type, 3));
        row.setId(set);
        row.setPos(slot);
        PB::EquipmentConfig& gear = equipment.emplace_back();
        gear.itemid(static_cast<int>(id));
        gear.slots(sockets);
        gear.fullpic("Equip_" + std::to_string(id));
    };
    // The first piece opens four sockets.
    for (int slot = 0; slot < 6; ++slot)
        piece(kPiece + static_cast<std::uint32_t>(slot), 40 + slot, slot, 1, slot == 0 ? 4 : 0);
    piece(kShield, 49, 9, 0);
    types.push_back(Horse::Testing::Type(50, Inventory::Rough::Accessory));
    for (std::uint32_t id = kRing; id < kRing + 3; ++id) items.push_back(Horse::Testing::Row(id, 50, 4));
    // The first ring's row at enhance level 7, with its picture.
    std::vector<PB::AccessoryConfig> accessories(1);
    accessories[0].itemid(static_cast<int>(kRing));
    accessories[0].level(kRingLevel);
    accessories[0].fullpic(kRingPicture);
    Core::Testing::BundleBuilder bundle;
    bundle.Table("item_type", types)
        .Table("item", items)
        .Table("equipment", equipment)
        .Table("accessory", accessories);
    return bundle;
}

// A factory over a bundle, with the equipment, horse and seal kinds plugged in.
class FactoryOver {
public:
    explicit FactoryOver(Core::Testing::BundleBuilder bundle) {
        const Engine::AssetPtr asset = bundle.Asset();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        Inventory::RegisterItemTables(config);
        Inventory::RegisterEquipmentTables(config);
        Inventory::RegisterAccessoryTables(config);
        Horse::RegisterHorseTables(config);
        Seal::RegisterSealTables(config);
        Core::RegisterDataConfigs(config);
        config.Initialize();
        factory.configManager = &config;
        factory.Initialize();
        Inventory::PlugEquipmentKind(factory);
        Inventory::PlugAccessoryKind(factory, nullptr);
        Horse::PlugHorseKinds(factory);
        Seal::PlugSealKind(factory);
    }

    Core::ConfigManager config;
    Inventory::ItemFactory factory;
};

// Heroes are matched by position only: unnamed slots stand for them.
inline std::vector<HeroPtr> Heroes(std::size_t count) { return std::vector<HeroPtr>(count); }

inline PB::S_Player_OtherInfo_0x28 Reply(std::vector<std::uint64_t> words) {
    PB::S_Player_OtherInfo_0x28 reply;
    reply.separateItems = std::move(words);
    return reply;
}

// An equipment head: id, first attribute word, jewel mask, refine bit.
inline std::uint64_t Head(std::uint32_t id, std::uint32_t attr = 0, unsigned jewels = 0,
                          bool refine = false) {
    return id | static_cast<std::uint64_t>(attr) << 16 | static_cast<std::uint64_t>(jewels) << 48 |
           (refine ? 1ull << 51 : 0);
}

inline std::uint64_t Pair(std::uint32_t low, std::uint32_t high) {
    return low | static_cast<std::uint64_t>(high) << 32;
}

} // namespace Vek::Module::OtherPlayer::Testing
