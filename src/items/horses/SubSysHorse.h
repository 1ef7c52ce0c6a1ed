#pragma once
// The horses of the inventory: the unridden ones in their own map and in the pack,
// the ridden ones bound to their riders through the hero-horse relations; every
// change is reported to the change collector.

#include "items/core/IItemSubSys.h"
#include "items/horses/HorseTableRows.h"
#include "proto/ItemAssembleConfig.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Core {
class ConfigManager;
}
namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::Inventory {
class ItemCheck;
class ItemModel;
class ShardItem;
class SubSysPack;
} // namespace Vek::Module::Inventory

namespace Vek::Module::Horse {

class HorseItem;
class HorsePostAlter;

class SubSysHorse final : public Inventory::IItemSubSys {
public:
    static constexpr std::uint32_t shardId = 17701;
    // The horses with six soul slots are the orange ones.
    static constexpr int kOrangeSoulCount = 6;

    Inventory::SubSysPack* pack = nullptr;
    Inventory::ItemCheck* itemCheck = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Inventory::ItemModel* itemModel = nullptr;
    std::shared_ptr<HorsePostAlter> horsePostAlter;

    SubSysHorse();
    void Inject(Engine::Injector& injector);
    void Initialize() override { status = Core::InitState::Inited; }
    void Cleanup() override { status = Core::InitState::None; }
    void Logout() override;
    Core::InitState Status() const override { return status; }

    void Add(const Inventory::ItemPtr& item) override;
    void Remove(const Inventory::ItemPtr& item) override;
    void Load(const Inventory::ItemPtr& item) override;
    void LoadEnd() override {}
    void ChangeCount(const Inventory::ItemPtr&, std::int64_t) override {}
    void ChangePosition(const Inventory::ItemPtr& item, std::int64_t pre) override;
    void PreChangeAttribute(const Inventory::ItemPtr&) override {}
    void ChangeAttribute(const Inventory::ItemPtr&) override {}
    void PreAlter(const Inventory::ItemPtr& item, std::uint32_t newId) override;
    void PostAlter(const Inventory::ItemPtr& item, std::uint32_t oldId) override;

    // The pack's horse list in its order; the predicate is not applied.
    std::vector<std::shared_ptr<HorseItem>> GetPackItem(
        const std::function<bool(const HorseItem&)>& predicate);
    std::shared_ptr<HorseItem> GetHorseItem(std::uint32_t uid) const;
    std::shared_ptr<Inventory::ShardItem> GetHorseShard();
    const Core::PB::ItemAssembleConfig* GetHorseShardAssembleConfig() const;
    int GetHorseShardNeedNumber() const;
    // The horse rows with six soul slots, in table order.
    std::vector<const HorseInfoConfig*> OrangeHorse() const;
    // Every awakening row in table order, collected on first request.
    const std::vector<const HorseAwakeConfig*>& horseAwakeList();
    const std::map<std::uint32_t, Inventory::ItemPtr>& HorseItems() const { return horseItems; }

private:
    static bool IsHorse(const Inventory::Item& item);
    void Bind(const Inventory::ItemPtr& item);
    void Report(std::int64_t position);

    std::map<std::uint32_t, Inventory::ItemPtr> horseItems;
    std::shared_ptr<Inventory::ShardItem> shardItem;
    // Collected on the first request that finds the table; none before.
    std::optional<std::vector<const HorseAwakeConfig*>> _horseAwakeList;
    Core::InitState status = Core::InitState::None;
};

} // namespace Vek::Module::Horse
