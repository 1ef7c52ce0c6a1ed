#pragma once
// Small lookups by item id for code that needs no item object: the rough kind and
// the type id of an id, and the display items of a list of item-count pairs.

#include "core/IModel.h"
#include "items/core/ItemNum.h"
#include "items/core/ItemTableRows.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Core {
class ConfigManager;
}
namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::Inventory {

class ItemTypeConfig;

class ItemTools final : public Core::IModel {
public:
    Core::ConfigManager* configManager = nullptr;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status; }

    // The rough kind of the id's type row; -1 when the id or its type row is unknown.
    int GetItemType(std::uint32_t id) const;
    // The id's type id; -1 when the id is unknown.
    int GetItemTypeID(std::uint32_t id) const;
    static std::vector<std::shared_ptr<Item>> ItemNumsToItemList(std::vector<ItemNum>* pairs);

    std::shared_ptr<ItemConfigSet> itemcfg;
    std::shared_ptr<ItemTypeConfig> itemtypecfg;

private:
    Core::InitState status = Core::InitState::None;
};

} // namespace Vek::Module::Inventory
