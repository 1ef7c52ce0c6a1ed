#pragma once
// The client's copy of the player's inventory: one store of every owned item keyed
// by item key, fed by the server's full item list and its changes, relocations and
// fast sync. Each change goes to the sub-system of the item's rough kind; the
// change collector and the assembly watcher bracket every batch. It also answers
// the item operations' replies with the item-get window and sends the model's own
// item requests.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "items/core/IItemSubSys.h"

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vek::Core {
class PacketManager;
class PassDaySignal;
class UserLevelChangeSignal;
namespace PB {
class S_Item_List_0x30;
class S_Item_Change_0x31;
class S_Item_Relocate_0x32;
class S_Item_Sync_0x3C;
class S_Item_Exchange_0x3B;
class S_Item_Assemble_0x39;
class S_Item_Break_0x3A;
class S_Item_Evolve_0x3D;
class S_Item_Collapse_0x55;
class S_Item_Forge_0x59;
class S_Item_Refine_0x3E;
class S_Item_RefConfirm_0x3F;
class S_Item_Empower_0x50;
class S_Item_Signet_0x2F;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::Inventory {

class AssembleWatcher;
class HeroItemAdapter;
class IHeroRoster;
class ItemCheck;
class ItemFactory;
class ItemTypeConfig;
class SubSysCurrency;
class SubSysPack;
class ItemProtectChangeSignal;
class EvolveSuccessSignal;
class EquipRefineSignal;
class EquipRefineConfirmSignal;
class EquipOpenTemperSignal;
class EquipForgeSignal;
class OmniItemChangeSiganl;
class LuaItemChangeSiganl;
struct ItemModelPorts;

// What the model reaches outside the inventory. Each starts neutral.
struct ItemModelPorts {
    // The home city's hidden structure menus.
    Core::Hook<void(int menu)> addStructureHideMenu{"ItemModelPorts.addStructureHideMenu"};
    Core::Hook<void(int menu)> removeStructureHideMenu{"ItemModelPorts.removeStructureHideMenu"};
    Core::Hook<int()> accountLevel{"ItemModelPorts.accountLevel"};
    // Opens the item-get window (menu 80) and hands it the list.
    Core::Hook<void(std::vector<ItemPtr> items)> openItemGet{"ItemModelPorts.openItemGet"};
    Core::Hook<void(int id)> showSysmsg{"ItemModelPorts.showSysmsg"};
    Core::Hook<void(std::function<void()> call, float seconds)> delay{"ItemModelPorts.delay"};
    // The hero equipment state's per-batch update.
    Core::Hook<void()> heroEquipUpdate{"ItemModelPorts.heroEquipUpdate"};
    // The heroes' equipment marks and item attribute lists are forgotten with the store.
    Core::Hook<void()> heroItemsClear{"ItemModelPorts.heroItemsClear"};
    // Once per item id whose held count an item change message changed, after its batch.
    Core::Hook<void(int itemId)> itemCountChange{"ItemModelPorts.itemCountChange"};
    // The open level of a menu row (the disruption menu is hidden below it).
    Core::Hook<int(int menu)> menuOpenLevel{"ItemModelPorts.menuOpenLevel"};
};

class ItemModel final : public Core::IModel {
public:
    static constexpr std::uint32_t kNoVersion = 0xFFFFFFFFu;
    static constexpr int kCurrencySlots = 14;
    static constexpr int kSyncSlots = 256;
    static constexpr int kSetPositions = 8;
    static constexpr int kAssembleRefusedMessage = 371;
    static constexpr int kCollapseRefusedMessage = 2100;
    static constexpr int kSignetWordOfDay = 28;
    static constexpr int kCollapseTargetHeroBase = 18500;

    ItemModel();
    ~ItemModel() override;

    ItemFactory* factory = nullptr;
    Core::PacketManager* packetManager = nullptr;
    SubSysCurrency* currency = nullptr;
    SubSysPack* pack = nullptr;
    ItemCheck* check = nullptr;
    AssembleWatcher* awatch = nullptr;
    HeroItemAdapter* adapter = nullptr;
    const IHeroRoster* heroes = nullptr;
    ItemModelPorts ports;
    std::shared_ptr<ItemProtectChangeSignal> protectChange;
    std::shared_ptr<EvolveSuccessSignal> evolveSucc;
    std::shared_ptr<EquipRefineSignal> equipRefine;
    std::shared_ptr<EquipRefineConfirmSignal> equipRefineConfirm;
    std::shared_ptr<EquipOpenTemperSignal> openTemper;
    std::shared_ptr<EquipForgeSignal> equipForge;
    std::shared_ptr<OmniItemChangeSiganl> omnichange;
    std::shared_ptr<LuaItemChangeSiganl> luaichange;
    // The day change and the account level, followed from Initialize to Cleanup.
    std::shared_ptr<Core::PassDaySignal> passDay;
    std::shared_ptr<Core::UserLevelChangeSignal> levelChange;
    // Windows that wait for a break or an assembly add themselves and remove themselves again.
    std::list<std::function<void()>> OnDivideSuccess;
    std::list<std::function<void(std::uint32_t horseKey)>> OnMergeHorseSuccess;
    std::list<std::function<void()>> OnMergeHorseSoulSuccess;

    static int resigned;
    static int Resigned() { return resigned; }

    void Inject(Engine::Injector& injector);
    // Builds the routing table (after injection).
    void Ctor();
    // The sub-system of a rough kind; the rich kinds plug theirs in.
    void SetSubSys(int rough, IItemSubSys* subsys);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override { Clear(); }
    Core::InitState Status() const override { return status; }
    void Clear();

    ItemPtr Item(std::uint32_t key) const;
    ItemPtr GetItemOrMake(int id);
    int GetCurrencyItemId(int slot) const;
    ItemPtr GetCurrencyItem(int slot) { return GetItemOrMake(GetCurrencyItemId(slot)); }
    bool CheckCurrency(std::uint32_t id, int slot) const;
    int ProtectValue(int group) const { return group == 0 ? protectValue[0] : 0; }
    const std::array<int, kSetPositions>* SetItemId(int setId) const;
    int SetItemId(int setId, int position) const;
    int EquipTemperTimes() const { return equipTemperTimes; }
    int EquipOpenTemperTimes() const { return equipOpenTemperTimes; }
    void GetTemperTimes(std::uint32_t word, bool present);
    std::uint32_t Ver() const { return ver; }
    bool ListInited() const { return listInited; }
    std::size_t StoreSize() const { return allitems.size(); }
    const std::vector<ItemPtr>& Dated() const { return dated; }

    // Messages.
    void OnItemList(const Core::PB::S_Item_List_0x30& message);
    void OnItemChange(const Core::PB::S_Item_Change_0x31& message);
    void OnItemRelocate(const Core::PB::S_Item_Relocate_0x32& message);
    void OnItemSync(const Core::PB::S_Item_Sync_0x3C& message);
    void OnPassDay(const std::vector<std::uint64_t>& day);
    void OnLevelChange(int previous, int level);

    // Replies of the item operations.
    void OnItemExchange(const Core::PB::S_Item_Exchange_0x3B& message);
    void OnItemAssemble(const Core::PB::S_Item_Assemble_0x39& message);
    void OnItemBreak(const Core::PB::S_Item_Break_0x3A& message);
    void OnItemEvolve(const Core::PB::S_Item_Evolve_0x3D& message);
    void OnCollapse(const Core::PB::S_Item_Collapse_0x55& message);
    void OnEquipRefine(const Core::PB::S_Item_Refine_0x3E& message);
    void OnEquipRefineConfirm(const Core::PB::S_Item_RefConfirm_0x3F& message);
    void OnEquipOpenTemper(const Core::PB::S_Item_Empower_0x50& message);
    void OnEquipForge(const Core::PB::S_Item_Forge_0x59& message);
    void OnSignet(const Core::PB::S_Item_Signet_0x2F& message);

    // Requests.
    bool Sync();
    void BatchUseItems();
    void SendCollapse(int itemId, int count, int target);
    void BreakItemsEnumerable(const std::vector<ItemPtr>& items, std::uint32_t branch);
    void BreakItems(const std::vector<ItemPtr>& items) { BreakItemsEnumerable(items, 0); }

    // Marks items whose deadline passed; once per frame.
    void CheckExpiry();
    void JudgeDated(const ItemPtr& item);
    // Appends the owned heroes of these uids as the roster's hero items (unknown uids skipped).
    void AddHeroes(std::vector<ItemPtr>& list, const std::vector<std::uint32_t>& uids);

private:
    IItemSubSys* SubSysOf(const class Item& item) const;
    void ShowHiddenDisruptMenu();
    // Reward lists of the operation replies.
    void AddStacks(std::vector<ItemPtr>& list, const std::vector<std::uint64_t>& words,
                   bool dropPlaceholders);
    void AddInstances(std::vector<ItemPtr>& list, const std::vector<std::uint32_t>& uids,
                      std::uint32_t* lastHorse);
    void AddCurrencies(std::vector<ItemPtr>& list, const std::vector<std::uint32_t>& words,
                       bool dropPlaceholders);
    void OpenItemGet(std::vector<ItemPtr> list);
    void ApplyProtect(const std::vector<std::uint32_t>& words);

    Core::InitState status = Core::InitState::None;
    std::uint32_t ver = kNoVersion;
    std::map<int, std::array<int, kSetPositions>> setItemId;
    int disruptLev = 0;
    std::vector<ItemPtr> syncs;
    std::array<int, kSyncSlots> syncids{};
    int maxSync = 0;
    std::unordered_map<std::uint32_t, ItemPtr> allitems;
    std::vector<ItemPtr> dated;
    bool listInited = false;
    std::array<IItemSubSys*, 17> subsyses{};
    std::array<int, kCurrencySlots> currencyId{};
    std::shared_ptr<ItemTypeConfig> itemTypeCfg;
    std::array<int, 1> protectValue{};
    int equipTemperTimes = 0;
    int equipOpenTemperTimes = 0;
    bool warnedHomeCity_ = false;
    // What the model brackets its batches with, when the context made the model.
    std::unique_ptr<ItemCheck> ownCheck_;
    std::unique_ptr<AssembleWatcher> ownWatcher_;
    std::vector<Engine::Subscription> listeners_;
    std::unique_ptr<HeroItemAdapter> ownAdapter_;
};

} // namespace Vek::Module::Inventory
