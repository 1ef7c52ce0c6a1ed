/*
 * Keeps each seal in one of two places, chosen by its position: 0 means unworn, in the pack and
 * _sealItems, and any other value is the wearer's uid, the key in Seals. The inventory's events
 * move seals between the two, and the item check and the position signal are told afterwards.
 * Inject has to run first, as the pack and the check are null until then and their steps are
 * skipped.
 */
#include "items/seals/SubSysSeal.h"

#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/ItemCheck.h"
#include "items/core/ItemModel.h"
#include "items/core/RoughKind.h"
#include "items/core/SubSysPack.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealSignals.h"
#include "player/ContextSignal.h"

namespace Vek::Module::Seal {

std::map<int, std::shared_ptr<SealItem>> SubSysSeal::Seals;

SubSysSeal::SubSysSeal() : sealPosChange(std::make_shared<SealPosChange>()) {}

// Only bare pointers are kept, so the pack, the model and its check must outlive this object.
void SubSysSeal::Inject(Engine::Injector& injector) {
    if (auto found = injector.Binder().GetOrBindSingle<Inventory::SubSysPack>()) pack = found.get();
    if (auto found = injector.Binder().GetOrBindSingle<Inventory::ItemModel>()) {
        itemModel = found.get();
        itemCheck = found->check;
    }
    sealPosChange = Core::ContextSignal<SealPosChange>(injector);
}

// An absent uid and an emptied slot both give null.
std::shared_ptr<SealItem> SubSysSeal::findSeal(int heroUid) {
    const auto found = Seals.find(heroUid);
    return found == Seals.end() ? nullptr : found->second;
}

bool SubSysSeal::IsSeal(const Inventory::Item& item) {
    return item.itemTypeConfig && item.itemTypeConfig->rough() == Inventory::Rough::SealItem;
}

void SubSysSeal::Add(const Inventory::ItemPtr& item) {
    if (!item || !IsSeal(*item)) return;
    if (item->Position() != 0) {
        Seals[static_cast<int>(item->Position())] = std::dynamic_pointer_cast<SealItem>(item);
    } else {
        if (pack) pack->Add(item);
        // A key that is already present keeps its first item.
        _sealItems.try_emplace(item->Key(), item);
    }
    if (itemCheck) itemCheck->PackListChange();
}

void SubSysSeal::Remove(const Inventory::ItemPtr& item) {
    if (!item || !IsSeal(*item)) return;
    if (item->Position() != 0) {
        // The slot is emptied but its key stays until Logout, so a loop over Seals must expect
        // null values.
        Seals[static_cast<int>(item->Position())] = nullptr;
    } else {
        if (pack) pack->Remove(item);
        _sealItems.erase(item->Key());
    }
    if (itemCheck) itemCheck->PackListChange();
}

void SubSysSeal::Load(const Inventory::ItemPtr& item) {
    if (!item || !IsSeal(*item)) return;
    // A worn seal takes the path of Add, with its list notice; an unworn one is loaded without
    // that notice.
    if (item->Position() != 0) return Add(item);
    _sealItems.try_emplace(item->Key(), item);
    if (pack) pack->Load(item);
}

// The item already holds its new position and `pre` is the old one. Putting a seal on hero 812 (0
// to 812) runs only the second block, taking it off only the first.
void SubSysSeal::ChangePosition(const Inventory::ItemPtr& item, std::int64_t pre) {
    if (!item || !IsSeal(*item)) return;
    if (pre != 0) {
        if (pack) pack->Add(item);
        Seals[static_cast<int>(pre)] = nullptr;
        _sealItems.try_emplace(item->Key(), item);
        if (itemCheck) itemCheck->SealChange(static_cast<std::uint32_t>(pre));
    }
    // Filling the new slot comes after emptying the old one; in the reverse order, equal positions
    // would leave the slot empty.
    const std::int64_t position = item->Position();
    if (position != 0) {
        Seals[static_cast<int>(position)] = std::dynamic_pointer_cast<SealItem>(item);
        if (pack) pack->Remove(item);
        _sealItems.erase(item->Key());
        if (itemCheck) itemCheck->SealChange(static_cast<std::uint32_t>(position));
    }
    if (sealPosChange) sealPosChange->Dispatch(static_cast<int>(pre != 0 ? pre : position));
}

void SubSysSeal::ChangeAttribute(const Inventory::ItemPtr& item) {
    if (item && itemCheck) itemCheck->SealChange(static_cast<std::uint32_t>(item->Position()));
}

// Takes an unworn seal out of the pack before its id changes; PostAlter puts it back. The position
// must not change between the two calls.
void SubSysSeal::PreAlter(const Inventory::ItemPtr& item, std::uint32_t) {
    if (item && item->Position() == 0 && pack) pack->Remove(item);
}

void SubSysSeal::PostAlter(const Inventory::ItemPtr& item, std::uint32_t) {
    if (item && item->Position() == 0 && pack) pack->Add(item);
}

// Seals is static and would otherwise carry its worn seals into the next login.
void SubSysSeal::Logout() {
    _sealItems.clear();
    Seals.clear();
}

// An empty predicate accepts each seal, while seals with a count of 0 are left out.
std::vector<std::shared_ptr<SealItem>> SubSysSeal::GetPackItem(
    const std::function<bool(const SealItem&)>& predicate) {
    std::vector<std::shared_ptr<SealItem>> list;
    if (!pack) return list;
    for (const Inventory::ItemPtr& item : pack->GetItemSorted(Inventory::PackSortType::Pack_Seal))
        if (auto seal = std::dynamic_pointer_cast<SealItem>(item); seal && seal->Count() > 0)
            if (!predicate || predicate(*seal)) list.push_back(seal);
    return list;
}

} // namespace Vek::Module::Seal
