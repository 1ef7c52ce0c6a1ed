// Applying a full list of 3,000 stacks to the store and its sorted pack lists, and
// 1,000 count changes that move items within the lists.

#include "data/config/ConfigManager.h"
#include "data/config/RowListReader.h"
#include "engine/bundle/Asset.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemTables.h"
#include "items/core/ItemTools.h"
#include "items/core/PackSortType.h"
#include "items/core/SubSysCurrency.h"
#include "items/core/SubSysPack.h"
#include "proto/Codec.h"
#include "proto/ConfigInfoList.h"
#include "proto/ItemConfig.h"
#include "proto/S_Item_Change_0x31.h"
#include "proto/S_Item_List_0x30.h"
#include "proto/SingleItemType.h"

#include <benchmark/benchmark.h>

namespace Inventory = Vek::Module::Inventory;
namespace PB = Vek::Core::PB;

namespace {

// Times the item model taking a full list of 3,000 stacks, and taking batches of 1,000 count
// changes. Inventory_ loads generated type and item tables and wires the factory, tools, pack,
// currency and watcher to the model. Messages enter through the model, and the sorted lists are
// then read back from the pack. Ids start at kFirstId in both the tables and the messages, so each
// stack sent has a config row.
constexpr std::uint32_t kItems = 3000;
constexpr std::uint32_t kChanges = 1000;
constexpr std::uint32_t kFirstId = 1000;

template <class T>
void AddTable(PB::ConfigInfoList& bundle, const char* name, const std::vector<T>& rows) {
    PB::Bytes blob;
    for (const T& row : rows) Vek::Core::AppendRow(blob, PB::Encode(row));
    PB::ConfigInfo& info = bundle.datas.emplace_back();
    info.name(name);
    info.content(std::move(blob));
}

Vek::Engine::AssetPtr Tables() {
    std::vector<PB::SingleItemType> types;
    for (int id = 20; id < 24; ++id) {
        PB::SingleItemType& type = types.emplace_back();
        type.typeId(id);
        type.rough(1);
        type.display(0b10001);
        type.prio(id);
    }
    std::vector<PB::ItemConfig> items;
    for (std::uint32_t i = 0; i < kItems; ++i) {
        PB::ItemConfig& row = items.emplace_back();
        row.id(kFirstId + i);
        // Types cycle through 20 to 23, the four rows made above: i = 5 gives item 1005 of type
        // 21.
        row.type(20 + static_cast<int>(i % 4));
        row.name("Item");
    }
    PB::ConfigInfoList bundle;
    AddTable(bundle, "item_type", types);
    AddTable(bundle, "item", items);
    const PB::Bytes bytes = PB::Encode(bundle);
    return std::make_shared<Vek::Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
}

struct Inventory_ {
    Inventory_() {
        const Vek::Engine::AssetPtr asset = Tables();
        config.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
        Inventory::RegisterItemTables(config);
        // The config has to be loaded before the factory and the tools initialise, since both are
        // given it as their source.
        config.Initialize();
        factory.configManager = &config;
        factory.Initialize();
        tools.configManager = &config;
        tools.Initialize();
        pack.icheck = &check;
        pack.awatch = &awatch;
        pack.itool = &tools;
        model.factory = &factory;
        model.pack = &pack;
        model.currency = &currency;
        model.check = &check;
        model.awatch = &awatch;
        // Ctor and Initialize come last, once the model's five pointers and those of the pack are
        // set.
        model.Ctor();
        model.Initialize();
    }
    Vek::Core::ConfigManager config;
    Inventory::ItemFactory factory;
    Inventory::ItemTools tools;
    Inventory::ItemCheck check;
    Inventory::AssembleWatcher awatch;
    Inventory::SubSysPack pack;
    Inventory::SubSysCurrency currency;
    Inventory::ItemModel model;
};

PB::S_Item_List_0x30 FullList(std::uint32_t ver) {
    PB::S_Item_List_0x30 list;
    list.ver = ver;
    for (std::uint32_t i = 0; i < kItems; ++i) {
        // The id takes the low 16 bits and the count starts at bit 16: i = 100 gives id 1100 and
        // count 4, or 4 * 65536 + 1100 = 263244. Ids end at 3999, so they never run into the
        // count. The cast makes the shift 64 bits wide.
        list.stackable.push_back((kFirstId + i) | (static_cast<std::uint64_t>(1 + i % 97) << 16));
        // The stamps jump about instead of rising with the id: i = 12 adds 95,028 and i = 13 adds
        // 2,947. As 7919 shares no factor with 100,000, all 3,000 stamps differ.
        list.stackstamp.push_back(1'700'000'000u + (i * 7919u) % 100'000u);
    }
    return list;
}

void BM_FullList(benchmark::State& state) {
    Inventory_ inventory;
    std::uint32_t ver = 1;
    for (auto _ : state) {
        // Each pass sends a higher version than the one before, starting at 2. Building the
        // message is inside the loop, so its cost is part of the figure.
        PB::S_Item_List_0x30 next = FullList(++ver);
        inventory.model.OnItemList(next);
        benchmark::DoNotOptimize(inventory.pack.GetItemSorted(Inventory::PackSortType::Pack_All).size());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_FullList)->Unit(benchmark::kMillisecond);

void BM_CountChanges(benchmark::State& state) {
    Inventory_ inventory;
    // The full list goes in first, so the changes below fall on stacks already held.
    inventory.model.OnItemList(FullList(1));
    std::uint32_t round = 0;
    for (auto _ : state) {
        PB::S_Item_Change_0x31 change;
        ++round;
        for (std::uint32_t i = 0; i < kChanges; ++i) {
            // Steps of three keep the 1,000 ids of a batch distinct, and three rounds in a row
            // touch all 3,000 items. Round 1 changes 1001, 1004 and so on up to 3998.
            const std::uint32_t id = kFirstId + (i * 3u + round) % kItems;
            // Counts stay within 1 to 50, so no change empties a stack. An id comes back three
            // rounds later with a different count: 1004 gets 3 in round 1 and 5 in round 4.
            change.stackable.push_back(id | (static_cast<std::uint64_t>(1 + (i + round) % 50) << 16));
            change.stackstamp.push_back(1'700'000'000u + i);
        }
        inventory.model.OnItemChange(change);
        benchmark::DoNotOptimize(
            inventory.pack.GetItemSorted(Inventory::PackSortType::Pack_Consumable).size());
    }
    state.SetItemsProcessed(state.iterations() * kChanges);
}
BENCHMARK(BM_CountChanges)->Unit(benchmark::kMillisecond);

} // namespace
