#pragma once
// The pack: every item that lies in the bag (position 0) by key, and one ordered
// list per pack sort type that the bag tabs and the forge windows read. It serves
// the kinds without a sub-system of their own, and the others hand it their unworn
// items. It also counts items by id for costs and requirements.

#include "items/core/IItemSubSys.h"
#include "items/core/PackSortType.h"
#include "items/core/SortPack.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::Inventory {

class AssembleWatcher;
class IHeroRoster;
class ItemCheck;
class ItemModel;
class ItemSortChangeSignal;
class ItemTools;

class SubSysPack final : public IItemSubSys {
public:
    using List = std::vector<ItemPtr>;

    SubSysPack();
    ~SubSysPack() override;

    ItemCheck* icheck = nullptr;
    AssembleWatcher* awatch = nullptr;
    std::shared_ptr<ItemSortChangeSignal> sortChange;
    ItemTools* itool = nullptr;
    ItemModel* imodel = nullptr;
    const IHeroRoster* heroes = nullptr;

    void Inject(Engine::Injector& injector);
    void Initialize() override { status = Core::InitState::Inited; }
    void Cleanup() override { status = Core::InitState::None; }
    void Logout() override;
    Core::InitState Status() const override { return status; }

    void Add(const ItemPtr& item) override;
    void Remove(const ItemPtr& item) override;
    void Load(const ItemPtr& item) override;
    void LoadEnd() override;
    void ChangeCount(const ItemPtr& item, std::int64_t pre) override;
    void ChangePosition(const ItemPtr&, std::int64_t) override {}
    void PreChangeAttribute(const ItemPtr&) override {}
    void ChangeAttribute(const ItemPtr& item) override;
    void PreAlter(const ItemPtr& item, std::uint32_t) override { Remove(item); }
    void PostAlter(const ItemPtr& item, std::uint32_t) override { Add(item); }

    // The list itself (sorted when dirty); the caller must not change it. Pack_HeroBreak
    // has no list and answers an empty one.
    const List& GetItemSorted(PackSortType type);
    List GetPackItem(const std::function<bool(const Item&)>& predicate) const;
    template <class M>
    std::vector<std::shared_ptr<M>> GetPackItem(const std::function<bool(const M&)>& predicate) const {
        std::vector<std::shared_ptr<M>> found;
        for (const auto& [key, item] : packitem)
            if (auto typed = std::dynamic_pointer_cast<M>(item); typed && predicate(*typed))
                found.push_back(typed);
        return found;
    }
    bool HasPackItem(const std::function<bool(const Item&)>& predicate) const;
    int GetItemCountByID(std::uint32_t id, std::uint32_t heroUid) const;

    const std::map<std::uint32_t, ItemPtr>& PackItems() const { return packitem; }

private:
    // The store's shared handle of an item the model passed by reference.
    ItemPtr Shared(const ItemPtr& item) const;
    void InsertEverywhere(const ItemPtr& item);
    void RemoveEverywhere(const Item& item);

    std::map<std::uint32_t, ItemPtr> packitem;
    Core::InitState status = Core::InitState::None;
    std::array<std::optional<SortPack>, static_cast<std::size_t>(PackSortType::Max)> sorts;
};

} // namespace Vek::Module::Inventory
