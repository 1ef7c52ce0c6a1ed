#pragma once
// The horse souls of the inventory: the unslotted ones in their own map and in the
// pack, the slotted ones (position horse uid << 4 | slot) in the relation of their
// horse; every change is reported to the change collector.

#include "items/core/IItemSubSys.h"
#include "items/core/PackSortType.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::Inventory {
class ItemCheck;
class ItemModel;
class SubSysPack;
} // namespace Vek::Module::Inventory

namespace Vek::Module::Horse {

class SubSysHorseSoul final : public Inventory::IItemSubSys {
public:
    // Experience stacks for feeding souls.

    Inventory::SubSysPack* pack = nullptr;
    Inventory::ItemCheck* itemCheck = nullptr;
    Inventory::ItemModel* imodel = nullptr;

    void Inject(Engine::Injector& injector);
    void Initialize() override { status = Core::InitState::Inited; }
    void Cleanup() override { status = Core::InitState::None; }
    void Logout() override { horseSoulItems.clear(); }
    Core::InitState Status() const override { return status; }

    void Add(const Inventory::ItemPtr& item) override;
    void Remove(const Inventory::ItemPtr& item) override;
    void Load(const Inventory::ItemPtr& item) override;
    void LoadEnd() override {}
    void ChangeCount(const Inventory::ItemPtr&, std::int64_t) override {}
    void ChangePosition(const Inventory::ItemPtr& item, std::int64_t pre) override;
    void PreChangeAttribute(const Inventory::ItemPtr&) override {}
    void ChangeAttribute(const Inventory::ItemPtr& item) override;
    void PreAlter(const Inventory::ItemPtr& item, std::uint32_t newId) override;
    void PostAlter(const Inventory::ItemPtr& item, std::uint32_t oldId) override;

    // The rider of the soul's horse; 0 in the pack or when the horse is not held.
    std::uint32_t GetEquipHero(const Inventory::Item& soul) const;
    // Shards first, then the souls of the sort type, then the experience stacks.
    std::vector<Inventory::ItemPtr> GetPackItem(bool withExp, bool withShards, bool withSouls,
                                                Inventory::PackSortType soulSort) const;
    const std::map<std::uint32_t, Inventory::ItemPtr>& HorseSoulItems() const { return horseSoulItems; }

private:
    static bool IsSoul(const Inventory::Item& item);
    void Report(const Inventory::Item& soul, std::uint32_t hero);

    std::map<std::uint32_t, Inventory::ItemPtr> horseSoulItems;
    Core::InitState status = Core::InitState::None;
};

} // namespace Vek::Module::Horse
