#pragma once
// The farm model tells the farm screens about every change through these.

#include "engine/inject/Signal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class Item;
}

namespace Vek::Module::Farmland {

using FarmItems = std::vector<std::shared_ptr<CommonUI::Item>>;

class FarmRefreshSignal : public Engine::Signal<> {};
class FarmPlantSignal : public Engine::Signal<std::int32_t> {};
// Field id | harvested crop << 8, harvest type (0 plain, 1 and 2 bonus), the items.
class FarmHarvestSignal : public Engine::Signal<std::int32_t, std::int32_t, FarmItems> {};
class FarmLevelUpSignal : public Engine::Signal<std::int32_t> {};
class FarmExchangeSignal : public Engine::Signal<> {};

} // namespace Vek::Module::Farmland
