#pragma once
// Gives a firework model its map tables: each fortress's layer and the fortresses it opens,
// and each layer's fortresses that clearing the layer before it reveals.

#include "activities/shop/firework/FireworkModel.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::Firework::Testing {

struct FortressRow {
    int id, layer;
    std::vector<int> neighbor;
};

inline void GiveMapTables(FireworkModel& model, std::initializer_list<FortressRow> fortresses,
                          const std::map<int, std::vector<int>>& visibleByLayer) {
    model.fortressConfigs = std::make_shared<FortressConfigSet>();
    for (const FortressRow& f : fortresses) {
        FortressConfig row;
        row.fortressId(f.id);
        row.layer(f.layer);
        row.neighbor = f.neighbor;
        model.fortressConfigs->Add(f.id, std::move(row));
    }
    model.layerConfigs = std::make_shared<FortressLayerConfigSet>();
    for (const auto& [layer, visible] : visibleByLayer) {
        FortressLayerConfig row;
        row.layerId(layer);
        row.visibleId = visible;
        model.layerConfigs->Add(layer, std::move(row));
    }
}

} // namespace Vek::Module::Firework::Testing
