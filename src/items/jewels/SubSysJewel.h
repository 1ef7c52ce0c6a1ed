#pragma once
// The jewels of the inventory: every mounted jewel in one list in ascending position
// order (so the jewels of one host stand together), and per jewel type (the type
// row's info, 0 to 19) the number of jewels in the pack and their pooled experience.
// After a jewel is mounted, moved, taken out or changed it tells its hosts: the
// equipment sub-system the equipment uid (position >> 3), the accessory model the
// position itself (it acts on accessory positions only).

#include "items/core/IItemSubSys.h"
#include "items/core/ItemTableRows.h"
#include "items/jewels/IJewel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Props {
class Prop;
class PropSet;
} // namespace Vek::Module::Props

namespace Vek::Module::Inventory {

class ItemFactory;
class JewelItem;
class SubSysPack;

class SubSysJewel final : public IItemSubSys {
public:
    static constexpr int kJewelTypes = 20;
    // Jewel ids run in blocks of 20 per type, one id per level; constant 64 is the
    // experience table.
    static constexpr int kIdsPerType = 20, kJewelExpConst = 64;

    SubSysPack* pack = nullptr;
    IJewelHost* equipment = nullptr;
    IJewelHost* accessoryModel = nullptr;
    // Makes jewels of detail words; its tables are the jewel tables.
    ItemFactory* factory = nullptr;

    void Initialize() override { status = Core::InitState::Inited; }
    void Cleanup() override { status = Core::InitState::None; }
    void Logout() override;
    Core::InitState Status() const override { return status; }

    void Add(const ItemPtr& item) override;
    void Remove(const ItemPtr& item) override;
    void Load(const ItemPtr& item) override;
    void LoadEnd() override;
    void ChangeCount(const ItemPtr&, std::int64_t) override {}
    void ChangePosition(const ItemPtr& item, std::int64_t pre) override;
    void PreChangeAttribute(const ItemPtr& item) override;
    void ChangeAttribute(const ItemPtr& item) override;
    void PreAlter(const ItemPtr& item, std::uint32_t newId) override;
    void PostAlter(const ItemPtr& item, std::uint32_t oldId) override;

    std::vector<std::shared_ptr<JewelItem>> GetEquipJewels(std::uint32_t equipUid) const;
    // The jewels of an accessory (hero uid << 2 | accessory index), in list order.
    std::vector<std::shared_ptr<JewelItem>> GetAccessoryJewels(std::int64_t accessoryPosition) const;
    // Whether the pack holds a jewel of a type none of the host's sockets carries.
    bool HasJewelAvail(IJewel& host) const;
    bool HasJewel() const;
    int PoolExp(int type) const;
    int JewelInPack(int type) const;
    const std::vector<std::shared_ptr<JewelItem>>& ItemList() const { return itemList; }
    // The attributes of the jewel of `baseId`'s type at `level`: the item property row of
    // key level + (baseId / 20) × 20; none past the top of the experience table.
    std::vector<std::shared_ptr<Props::Prop>> GetJewelProp(int baseId, int level) const;
    // Adds to `set` (a new one without it) the attributes of jewels given as detail words.
    std::shared_ptr<Props::PropSet> CalcCustomJewelProp(std::shared_ptr<Props::PropSet> set,
                                                        const IJewel::Details* details) const;

    bool isInit = false;

private:
    static std::shared_ptr<JewelItem> AsJewel(const ItemPtr& item);
    static int TypeOf(const JewelItem& jewel);
    void IntoPack(const std::shared_ptr<JewelItem>& jewel);
    void OutOfPack(const std::shared_ptr<JewelItem>& jewel);
    void Insert(const std::shared_ptr<JewelItem>& jewel);
    void Erase(const JewelItem& jewel);
    void NotifyHosts(std::int64_t position) const;

    std::vector<std::shared_ptr<JewelItem>> itemList;
    std::array<int, kJewelTypes> jewelInPack{};
    std::array<int, kJewelTypes> expPool{};
    Core::InitState status = Core::InitState::None;
};

} // namespace Vek::Module::Inventory
