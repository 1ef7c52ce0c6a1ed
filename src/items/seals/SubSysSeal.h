#pragma once
// The seals of the inventory: the unworn ones in their own map and in the pack, the
// worn ones in one class-wide index by hero uid (a seal's position is its wearer).

#include "items/core/IItemSubSys.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::Inventory {
class ItemCheck;
class ItemModel;
class SubSysPack;
} // namespace Vek::Module::Inventory

namespace Vek::Module::Seal {

class SealItem;
class SealPosChange;

class SubSysSeal final : public Inventory::IItemSubSys {
public:
    Inventory::SubSysPack* pack = nullptr;
    Inventory::ItemCheck* itemCheck = nullptr;
    Inventory::ItemModel* itemModel = nullptr;
    std::shared_ptr<SealPosChange> sealPosChange;

    static std::map<int, std::shared_ptr<SealItem>> Seals;
    static std::shared_ptr<SealItem> findSeal(int heroUid);

    SubSysSeal();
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
    void ChangeAttribute(const Inventory::ItemPtr& item) override;
    void PreAlter(const Inventory::ItemPtr& item, std::uint32_t newId) override;
    void PostAlter(const Inventory::ItemPtr& item, std::uint32_t oldId) override;

    // The pack's seal list in its order, those the predicate accepts (the stripe seal
    // picker relies on it).
    std::vector<std::shared_ptr<SealItem>> GetPackItem(const std::function<bool(const SealItem&)>& predicate);

private:
    static bool IsSeal(const Inventory::Item& item);

    std::map<std::uint32_t, Inventory::ItemPtr> _sealItems;
    Core::InitState status = Core::InitState::None;
};

} // namespace Vek::Module::Seal
