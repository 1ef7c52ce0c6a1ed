/*
 * Keeps, per hero, a bit mask of worn pieces for each item set and turns the masks into bonus
 * attributes. InitData builds the masks from the worn slots; Arm and Disarm then change single
 * bits, so they must be told of each change of equipment. Inject has to run before Initialize,
 * which takes the set table from the injected configuration manager. Signet counts bypass the
 * masks and read the worn slots directly.
 */
#include "items/equipment/HeroEquipSet.h"

#include "data/config/ConfigManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipment/HeroEquipment.h"
#include "items/equipment/SubSysEquipment.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"

#include <algorithm>
#include <bit>

namespace Vek::Module::Inventory {

void HeroEquipSet::Inject(Engine::Injector& injector) {
    Engine::InjectionBinder& binder = injector.Binder();
    if (auto found = binder.GetOrBindSingle<SubSysEquipment>()) equipment = found.get();
    if (auto found = binder.GetOrBindSingle<ItemFactory>()) configManager = found->configManager;
}

void HeroEquipSet::Initialize() {
    // Without a configuration manager the table stays null; masks are still kept, but Properties
    // returns nothing.
    setConfig =
        configManager ? configManager->GetConfig<std::int32_t, Core::PB::ItemSetConfig>().get() : nullptr;
    eqset_.clear();
    status_ = Core::InitState::Inited;
}

void HeroEquipSet::Cleanup() {
    status_ = Core::InitState::None;
    setConfig = nullptr;
    eqset_.clear();
}

// Returns 0 for a null item, an item without a row or one outside any set. Callers go on only with
// a non-zero id, which also proves that the item and its row exist.
int HeroEquipSet::SetIdOf(const std::shared_ptr<Item>& item) {
    return item && item->Config() ? item->Config()->setId() : 0;
}

// Needs an item with a row. Set place 3 gives 1 << 3 = 8; masking with 31 keeps the shift inside
// the 32 bits, as a wider shift is undefined in C++.
int HeroEquipSet::PieceBit(const Item& item) {
    return static_cast<int>(1u << (static_cast<unsigned>(item.Config()->setPos()) & 31u));
}

void HeroEquipSet::InitData(const std::vector<std::uint32_t>& heroes) {
    eqset_.clear();
    // Indexing makes a list even for a hero that wears no set piece, so AllSet then returns an
    // empty list and not null.
    for (const std::uint32_t uid : heroes) EqSet(uid, eqset_[uid]);
}

void HeroEquipSet::EqSet(std::uint32_t heroUid, Pairs& list) const {
    const HeroEquipment* worn = equipment ? equipment->ToGetHeroEquipment(heroUid) : nullptr;
    if (!worn) return;
    for (const auto& item : worn->Equipments())
        if (const int setId = SetIdOf(item)) IncSet(list, setId, *item);
}

void HeroEquipSet::Arm(std::uint32_t heroUid, const std::shared_ptr<Item>& item) {
    if (const int setId = SetIdOf(item)) IncSet(eqset_[heroUid], setId, *item);
}

void HeroEquipSet::Disarm(std::uint32_t heroUid, const std::shared_ptr<Item>& item) {
    const int setId = SetIdOf(item);
    // Looked up with find, so taking a piece off never creates a list for an unknown hero.
    const auto found = eqset_.find(heroUid);
    if (setId != 0 && found != eqset_.end()) DecSet(found->second, setId, *item);
}

// Places 0 and 2 of one set give 1 | 4 = 5. Setting a bit twice changes nothing, so arming the
// same piece again does not raise the count.
void HeroEquipSet::IncSet(Pairs& list, int setId, const Item& item) {
    const auto pair = std::ranges::find(list, setId, &Pair::first);
    if (pair != list.end())
        pair->second |= PieceBit(item);
    else
        list.emplace_back(setId, PieceBit(item));
}

void HeroEquipSet::DecSet(Pairs& list, int setId, const Item& item) {
    const auto pair = std::ranges::find(list, setId, &Pair::first);
    if (pair == list.end()) return;
    pair->second &= ~PieceBit(item);
    // A set with no pieces left loses its pair, so the list names only sets with at least one bit.
    if (pair->second == 0) list.erase(pair);
}

int HeroEquipSet::SetInfo(std::uint32_t heroUid, int setId) const {
    const Pairs* list = AllSet(heroUid);
    if (!list) return 0;
    const auto pair = std::ranges::find(*list, setId, &Pair::first);
    return pair != list->end() ? pair->second : 0;
}

// Counts the distinct places worn: mask 5 has two bits set and gives 2.
int HeroEquipSet::SetCount(std::uint32_t heroUid, int setId) const {
    return std::popcount(static_cast<std::uint32_t>(SetInfo(heroUid, setId)));
}

int HeroEquipSet::SignetSetInfo(std::uint32_t heroUid, int type, int level) const {
    const HeroEquipment* worn = equipment ? equipment->ToGetHeroEquipment(heroUid) : nullptr;
    if (!worn) return 0;
    int count = 0;
    // An empty slot or a piece of another class makes the cast null and is passed over.
    for (const auto& slot : worn->Equipments())
        if (const auto* piece = dynamic_cast<const EquipmentItem*>(slot.get());
            piece && piece->SignetType() == type && piece->SignetLevel() >= level)
            ++count;
    return count;
}

const HeroEquipSet::Pairs* HeroEquipSet::AllSet(std::uint32_t heroUid) const {
    const auto found = eqset_.find(heroUid);
    return found != eqset_.end() ? &found->second : nullptr;
}

// Bonuses add up over the tiers: with thresholds 2, 4 and 6 and four pieces worn, the attributes
// of the first two tiers are returned. Below two pieces the row is not even looked up.
std::vector<std::shared_ptr<Props::Prop>> HeroEquipSet::Properties(std::uint32_t heroUid) const {
    std::vector<std::shared_ptr<Props::Prop>> props;
    const Pairs* list = AllSet(heroUid);
    if (!list || !setConfig) return props;
    for (const auto& [setId, mask] : *list) {
        // A mask with the top bit set is no count of pieces.
        const int count = mask < 0 ? 0 : std::popcount(static_cast<std::uint32_t>(mask));
        const Core::PB::ItemSetConfig* row = count >= 2 ? (*setConfig)[setId] : nullptr;
        if (!row) continue;
        const std::vector<std::int32_t>* tiers[] = {&row->props0, &row->props1, &row->props2, &row->props3};
        // Bounds the tier index by both the thresholds in the row and the four attribute lists, so
        // neither is read past its end.
        const std::size_t reach = std::min(row->items.size(), std::size(tiers));
        for (std::size_t tier = 0; tier < reach; ++tier) {
            // Goes on to the next tier instead of stopping, so the thresholds need not be in
            // ascending order.
            if (count < row->items[tier]) continue;
            for (const std::int32_t handle : *tiers[tier])
                if (auto prop = Props::PropStatic::ToProp(handle)) props.push_back(std::move(prop));
        }
    }
    return props;
}

} // namespace Vek::Module::Inventory
