#pragma once
// The item model's parts for fixtures that build it on a configuration of their own: the
// factory, tools, hero adapter, change collector, assembly watcher, pack, currency
// sub-system and the model, joined as the client joins them.

#include "data/config/ConfigManager.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/HeroItemAdapter.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemTools.h"
#include "items/core/SubSysCurrency.h"
#include "items/core/SubSysPack.h"
#include "net/PacketManager.h"

namespace Vek::Module::Inventory::Testing {

struct ItemModelParts {
    // Reads the (initialized) configuration into the factory and the tools and joins the
    // parts, the model writing to `packets`. The model is not built yet (Ctor): kinds and
    // heroes can be plugged first.
    void JoinItemModel(Core::PacketManager& packets) {
        factory.configManager = &config;
        factory.Initialize();
        tools.configManager = &config;
        tools.Initialize();
        adapter.factory = &factory;
        pack.icheck = &check;
        pack.awatch = &awatch;
        pack.itool = &tools;
        model.factory = &factory;
        model.packetManager = &packets;
        model.currency = &currency;
        model.pack = &pack;
        model.check = &check;
        model.awatch = &awatch;
        model.adapter = &adapter;
    }

    Core::ConfigManager config;
    ItemFactory factory;
    ItemTools tools;
    HeroItemAdapter adapter;
    ItemCheck check;
    AssembleWatcher awatch;
    SubSysPack pack;
    SubSysCurrency currency;
    ItemModel model;
};

} // namespace Vek::Module::Inventory::Testing
