/*
 * Sorts jewels by position: 0 means the pack, where a jewel goes to the pack sub-system and into
 * the counters of its type, and any other value means mounted, where it goes into the ordered
 * list. Loading appends without order or host notices until LoadEnd sorts the list; later changes
 * keep it sorted and notify the hosts. The counters hold running sums, so whatever is added for a
 * jewel must be taken off again with the same type and experience.
 */
#include "items/jewels/SubSysJewel.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "items/core/ItemFactory.h"
#include "items/core/SubSysPack.h"
#include "items/jewels/JewelDetail.h"
#include "items/jewels/JewelItem.h"
#include "player/props/Prop.h"
#include "player/props/PropSet.h"
#include "player/props/PropStatic.h"
#include "ui/util/CollectionUtils.h"

#include <algorithm>
#include <bitset>

namespace Vek::Module::Inventory {
namespace {

// The sign of a jewel's position against a position.
int ByPosition(const std::shared_ptr<JewelItem>& jewel, std::int64_t position) {
    // Compared rather than subtracted, because a 64-bit difference might not fit the int that is
    // returned.
    return jewel->Position() < position ? -1 : jewel->Position() > position ? 1 : 0;
}

} // namespace

std::shared_ptr<JewelItem> SubSysJewel::AsJewel(const ItemPtr& item) {
    return std::dynamic_pointer_cast<JewelItem>(item);
}

int SubSysJewel::TypeOf(const JewelItem& jewel) {
    const int type = jewel.itemTypeConfig ? jewel.itemTypeConfig->info() : 0;
    // The result indexes the counter arrays, so a type outside 0 to 19 falls back to 0 instead of
    // reaching past their end.
    return type >= 0 && type < kJewelTypes ? type : 0;
}

// Before LoadEnd the pack is filled through Load, afterwards through Add. The counters grow either
// way, even when no pack is set.
void SubSysJewel::IntoPack(const std::shared_ptr<JewelItem>& jewel) {
    if (pack) {
        if (isInit)
            pack->Add(jewel);
        else
            pack->Load(jewel);
    }
    const auto type = static_cast<std::size_t>(TypeOf(*jewel));
    jewelInPack[type] += 1;
    expPool[type] += static_cast<int>(jewel->TotalExp());
}

void SubSysJewel::OutOfPack(const std::shared_ptr<JewelItem>& jewel) {
    if (pack) pack->Remove(jewel);
    const auto type = static_cast<std::size_t>(TypeOf(*jewel));
    jewelInPack[type] -= 1;
    // Takes off the experience the jewel has now, which matches what was added only if each change
    // in between went through PreChangeAttribute and ChangeAttribute.
    expPool[type] -= static_cast<int>(jewel->TotalExp());
}

// The jewel must already carry its final position, since that alone decides its place in the list.
void SubSysJewel::Insert(const std::shared_ptr<JewelItem>& jewel) {
    Utils::CollectionUtils::OrderedInsert(
        itemList, jewel, [](const auto& a, const auto& b) { return ByPosition(a, b->Position()); });
}

void SubSysJewel::Erase(const JewelItem& jewel) {
    // Matches the object and not its position, so a jewel is still found after its position has
    // changed.
    std::erase_if(itemList,
                  [&jewel](const std::shared_ptr<JewelItem>& held) { return held.get() == &jewel; });
}

void SubSysJewel::NotifyHosts(std::int64_t position) const {
    // The low three bits are the place within the equipment: position 83 is 10 * 8 + 3 and
    // notifies equipment 10.
    if (equipment) equipment->EquipJewelChange(static_cast<std::uint32_t>(position >> 3));
    if (accessoryModel) accessoryModel->EquipJewelChange(position);
}

void SubSysJewel::Add(const ItemPtr& item) {
    const auto jewel = AsJewel(item);
    if (!jewel) return;
    if (jewel->Position() != 0) {
        Insert(jewel);
        NotifyHosts(jewel->Position());
    } else {
        IntoPack(jewel);
    }
}

void SubSysJewel::Remove(const ItemPtr& item) {
    const auto jewel = AsJewel(item);
    if (!jewel) return;
    if (jewel->Position() != 0) {
        // The jewel leaves the list before the hosts are told, so a host that asks for its jewels
        // in response no longer gets this one.
        Erase(*jewel);
        NotifyHosts(jewel->Position());
    } else {
        OutOfPack(jewel);
    }
}

// Mounted jewels are only appended, so GetEquipJewels, which relies on the order, can't be used
// until LoadEnd has run.
void SubSysJewel::Load(const ItemPtr& item) {
    const auto jewel = AsJewel(item);
    if (!jewel) return;
    if (jewel->Position() != 0)
        itemList.push_back(jewel);
    else
        IntoPack(jewel);
}

void SubSysJewel::LoadEnd() {
    // From here on the list is in the order that the binary search and ordered inserts depend on.
    std::stable_sort(itemList.begin(), itemList.end(),
                     [](const auto& a, const auto& b) { return a->Position() < b->Position(); });
    isInit = true;
}

// Called with the jewel already at its new position and `pre` holding the old one. Three moves are
// told apart: host to pack, host to host, and pack to host.
void SubSysJewel::ChangePosition(const ItemPtr& item, std::int64_t pre) {
    const auto jewel = AsJewel(item);
    if (!jewel) return;
    const std::int64_t now = jewel->Position();
    if (pre == now) return;
    if (pre != 0 && now == 0) {
        Erase(*jewel);
        IntoPack(jewel);
        NotifyHosts(pre);
    } else if (pre != 0) {
        // The position is the sort key, so a moved jewel is taken out and put in again; left in
        // place, it could break the ascending order.
        Erase(*jewel);
        Insert(jewel);
        if (equipment) {
            // Both ends of the move are told, as one gained a jewel and the other lost it.
            equipment->EquipJewelChange(static_cast<std::uint32_t>(now >> 3));
            equipment->EquipJewelChange(static_cast<std::uint32_t>(pre >> 3));
        }
        if (accessoryModel) {
            accessoryModel->EquipJewelChange(pre);
            accessoryModel->EquipJewelChange(now);
        }
    } else {
        OutOfPack(jewel);
        Add(jewel);
        if (equipment) equipment->EquipJewelChange(static_cast<std::uint32_t>(now >> 3));
        if (accessoryModel) accessoryModel->EquipJewelChange(now);
    }
}

// First half of a pair with ChangeAttribute: the old experience leaves the pool before the change
// and the new one joins after it. A jewel going from 50 to 80 changes the pool by -50 and +80.
// Calling only one half would leave the pool wrong.
void SubSysJewel::PreChangeAttribute(const ItemPtr& item) {
    const auto jewel = AsJewel(item);
    if (jewel && jewel->Position() == 0)
        expPool[static_cast<std::size_t>(TypeOf(*jewel))] -= static_cast<int>(jewel->TotalExp());
}

void SubSysJewel::ChangeAttribute(const ItemPtr& item) {
    const auto jewel = AsJewel(item);
    if (!jewel) return;
    if (jewel->Position() != 0) {
        if (equipment) equipment->EquipJewelAttrChange(static_cast<std::uint32_t>(jewel->Position() >> 3));
        if (accessoryModel) accessoryModel->EquipJewelAttrChange(jewel->Position());
        return;
    }
    if (pack) pack->ChangeAttribute(jewel);
    expPool[static_cast<std::size_t>(TypeOf(*jewel))] += static_cast<int>(jewel->TotalExp());
}

// A pack jewel is taken out while it still has its old id and put back by PostAlter under the new
// one. Mounted jewels need neither step, as their list is ordered by position and not by id.
void SubSysJewel::PreAlter(const ItemPtr& item, std::uint32_t) {
    const auto jewel = AsJewel(item);
    if (jewel && jewel->Position() == 0 && pack) pack->Remove(jewel);
}

void SubSysJewel::PostAlter(const ItemPtr& item, std::uint32_t) {
    const auto jewel = AsJewel(item);
    if (jewel && jewel->Position() == 0 && pack) pack->Add(jewel);
}

std::vector<std::shared_ptr<JewelItem>> SubSysJewel::GetEquipJewels(std::uint32_t equipUid) const {
    std::vector<std::shared_ptr<JewelItem>> jewels;
    // Equipment 5 owns positions 40 to 47: the search for 40 gives the start, and the walk ends at
    // the first jewel whose position >> 3 is no longer 5.
    const std::int64_t first = static_cast<std::int64_t>(equipUid) << 3;
    for (auto it = itemList.begin() + Utils::CollectionUtils::BinaryBound(itemList, first, ByPosition);
         it != itemList.end() && ((*it)->Position() >> 3) == equipUid; ++it)
        jewels.push_back(*it);
    return jewels;
}

std::vector<std::shared_ptr<JewelItem>> SubSysJewel::GetAccessoryJewels(
    std::int64_t accessoryPosition) const {
    std::vector<std::shared_ptr<JewelItem>> jewels;
    for (const auto& jewel : itemList) {
        const std::int64_t position = jewel->Position();
        // Both sides are cut to 32 bits, so higher bits of the position play no part in the match;
        // InAccessory has to rule out other positions first. Hero 5 with index 1 gives 5 << 2 | 1
        // = 21, matching positions whose bits from the sixth up read 21.
        if (JewelPosition::InAccessory(position) &&
            static_cast<std::int32_t>(position >> 6) == static_cast<std::int32_t>(accessoryPosition))
            jewels.push_back(jewel);
    }
    return jewels;
}

bool SubSysJewel::HasJewelAvail(IJewel& host) const {
    std::bitset<kJewelTypes + 1> carried;
    for (const std::uint32_t word : host.JewelDetails()) {
        const int type = JewelDetail::GetJewelType(word);
        // The check keeps set() inside the bitset, which would throw on a larger index; the extra
        // bit makes room for type 20.
        if (type > 0 && type <= kJewelTypes) carried.set(static_cast<std::size_t>(type));
    }
    for (int type = 0; type < kJewelTypes; ++type)
        if (jewelInPack[static_cast<std::size_t>(type)] > 0 && !carried.test(static_cast<std::size_t>(type)))
            return true;
    return false;
}

bool SubSysJewel::HasJewel() const {
    return std::any_of(jewelInPack.begin(), jewelInPack.end(), [](int count) { return count > 0; });
}

int SubSysJewel::PoolExp(int type) const {
    // Callers may pass a type straight from a config row, so one out of range answers 0 instead of
    // being used as an index.
    return type >= 0 && type < kJewelTypes ? expPool[static_cast<std::size_t>(type)] : 0;
}

int SubSysJewel::JewelInPack(int type) const {
    return type >= 0 && type < kJewelTypes ? jewelInPack[static_cast<std::size_t>(type)] : 0;
}

std::vector<std::shared_ptr<Props::Prop>> SubSysJewel::GetJewelProp(int baseId, int level) const {
    std::vector<std::shared_ptr<Props::Prop>> props;
    Core::ConfigManager* config = Core::ConfigManager::instance;
    const auto levels = config ? config->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    const Core::PB::ConstVarsConfig* table = levels ? (*levels)[kJewelExpConst] : nullptr;
    if (!factory || !factory->Propconfig() || !table || level > static_cast<int>(table->value.size()))
        return props;
    // For base id 47 and level 3 the key is built from 3 + 47 / 20 * 20 = 43.
    if (const Core::PB::ItemProp* row =
            (*factory->Propconfig())[ToKey(level + baseId / kIdsPerType * kIdsPerType, 0)])
        for (const std::int32_t handle : row->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) props.push_back(std::move(prop));
    return props;
}

// A set that is passed in is changed in place and returned, so the caller's own set grows too.
// Without words or a factory it comes back as it was.
std::shared_ptr<Props::PropSet> SubSysJewel::CalcCustomJewelProp(std::shared_ptr<Props::PropSet> set,
                                                                 const IJewel::Details* details) const {
    if (!set) set = std::make_shared<Props::PropSet>();
    if (!details || !factory) return set;
    for (const std::uint32_t word : *details) {
        // A word of 0 stands for no jewel and adds nothing.
        if (word == 0) continue;
        // A jewel made from the word carries its id, craft level and flags like a real one.
        const auto jewel = JewelDetail::GetJewelItem(word, *factory);
        if (!jewel) continue;
        // With three entries in levpow, craft level 3 is kept and 4 is reset to 0. The reset has
        // to come before MountedProps is read below.
        const int craft = JewelDetail::GetCraftlevel(word);
        // Another player's word may name a craft level beyond its row's list: no bonus then.
        if (!jewel->craftConf || craft > static_cast<int>(jewel->craftConf->levpow.size())) {
            if (craft > 0)
                Core::Debugger::LogWarning("SubSysJewel: craft level " + std::to_string(craft) +
                                           " of jewel word " + std::to_string(word) + " has no bonus row");
            jewel->CraftLevel(0);
        }
        for (const PropPtr& prop : jewel->MountedProps()) set->Plus(*prop);
    }
    return set;
}

void SubSysJewel::Logout() {
    itemList.clear();
    jewelInPack.fill(0);
    expPool.fill(0);
    // Sends the next login through the loading path again; the links to pack, hosts and factory
    // are kept.
    isInit = false;
}

} // namespace Vek::Module::Inventory
