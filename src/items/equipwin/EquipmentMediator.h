#pragma once
// Connects the equipment window to the signals it follows while it exists: worn
// equipment, pack and jewel changes, a successful evolve, the signet refresh, and the
// accessory changes and unlocks of its hero.

#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace Vek::Module::Inventory {

class EquipmentView;
struct EquipServices;

class EquipmentMediator {
public:
    EquipmentMediator(EquipmentView& view, const EquipServices& services);
    ~EquipmentMediator();
    EquipmentMediator(const EquipmentMediator&) = delete;
    EquipmentMediator& operator=(const EquipmentMediator&) = delete;

private:
    EquipmentView* Shown() const;

    Engine::Ref<EquipmentView> view_;
    std::vector<std::function<void()>> remove_;
};

} // namespace Vek::Module::Inventory
