/*
 * Keeps four attribute lists for one hero and refills each from its item sources when its dirty
 * bit is set. The getters go through CheckDirty, which runs the Compute method of each due bit and
 * then clears those bits; Dirty does the same at once and then calls OnChange. A refill clears and
 * refills the same PropList object, so holders of the shared pointer see the new values without
 * fetching it again. All bits start set, so the first read of a list computes it.
 */
#include "items/equipment/SingleHeroItemProp.h"

#include "items/equipment/EquipmentItem.h"
#include "items/equipment/HeroEquipSet.h"
#include "items/equipment/IHeroAccessories.h"
#include "items/equipment/SubSysEquipment.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSoulItem.h"
#include "items/seals/SealItem.h"
#include "items/seals/SubSysSeal.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"

#include <algorithm>

namespace Vek::Module::Inventory {
namespace {

std::shared_ptr<Props::PropList> NamedList(const char* name) {
    auto list = std::make_shared<Props::PropList>();
    list->name(name);
    return list;
}

} // namespace

// Nothing is computed here. The equipment pointer, eqset, accessoryModel and signets are read only
// while a list is computed, so assigning one of the public pointers after its list was filled
// takes effect at the next Dirty with that list's bit: DIRTY_EQUIP for eqset and signets,
// DIRTY_ACCESSORY for accessoryModel.
SingleHeroItemProp::SingleHeroItemProp(std::uint32_t heroUid, SubSysEquipment* equipment)
    : heroId_(heroUid),
      equipment_(equipment),
      equipprop_(NamedList("Equip")),
      horseprop_(NamedList("Horse")),
      sealprop_(NamedList("Seal")),
      accessoryprop_(NamedList("Accessory")) {}

SingleHeroItemProp::~SingleHeroItemProp() = default;

const std::shared_ptr<Props::PropList>& SingleHeroItemProp::EquipProp() {
    CheckDirty(DIRTY_EQUIP);
    return equipprop_;
}
const std::shared_ptr<Props::PropList>& SingleHeroItemProp::HorseProp() {
    CheckDirty(DIRTY_HORSE);
    return horseprop_;
}
const std::shared_ptr<Props::PropList>& SingleHeroItemProp::SealProp() {
    CheckDirty(DIRTY_SEAL);
    return sealprop_;
}
const std::shared_ptr<Props::PropList>& SingleHeroItemProp::AccessoryProp() {
    CheckDirty(DIRTY_ACCESSORY);
    return accessoryprop_;
}

void SingleHeroItemProp::CheckDirty(int mask) {
    // Bits outside the mask stay set for a later read: with dirty_ 5 and mask 1, due is 1, only
    // the equipment list is refilled, and dirty_ becomes 4.
    const int due = mask & dirty_;
    if (due & DIRTY_EQUIP) ComputeEquip();
    if (due & DIRTY_HORSE) ComputeHorse();
    if (due & DIRTY_SEAL) ComputeSeal();
    if (due & DIRTY_ACCESSORY) ComputeAccessory();
    dirty_ &= ~due;
}

void SingleHeroItemProp::Dirty(int flag) {
    dirty_ |= flag;
    // The recompute comes before OnChange so that its listener reads lists that already hold the
    // new values.
    CheckDirty(flag);
    if (OnChange) OnChange();
}

void SingleHeroItemProp::ComputeEquip() {
    equipprop_->Clear();
    // This lookup does not create an entry, so a hero without one adds no piece totals, just as
    // with a null equipment_.
    if (const HeroEquipment* worn = equipment_ ? equipment_->ToGetHeroEquipment(heroId_) : nullptr)
        for (const auto& slot : worn->Equipments())
            if (const auto piece = std::dynamic_pointer_cast<EquipmentItem>(slot))
                for (const auto& prop : piece->TotalProp()) equipprop_->Add(prop, false);
    if (eqset)
        for (const auto& prop : eqset->Properties(heroId_)) equipprop_->Add(prop, false);
    // The test type > 0 rejects both the -1 of a failed set and the 0 left when there are no slots
    // to walk. A handle for which ToProp gives nothing is skipped.
    if (const auto [type, level] = WornSignetSet(); type > 0)
        if (const SignetConfig* group =
                FindSignet(signets, type, level, [](int position) { return position > 6; }))
            for (const std::int32_t handle : group->props)
                if (auto prop = Props::PropStatic::ToProp(handle)) equipprop_->Add(std::move(prop), false);
    equipprop_->NotifyChange();
}

void SingleHeroItemProp::ComputeHorse() {
    horseprop_->Clear();
    // A hero may have no riding record, or a record without a horse; either way the list stays
    // empty but listeners are still notified.
    if (const Horse::HeroHorse::Ptr ridden = Horse::HeroHorse::HeroHasHorse(static_cast<int>(heroId_));
        ridden && ridden->horse) {
        const Horse::HorseItem& horse = *ridden->horse;
        for (const auto& prop : horse.props) horseprop_->Add(prop, false);
        // The hole marks of the souls follow the horse's awakening.
        ridden->SetHoleCount();
        for (const auto& prop : horse.propsEx) horseprop_->Add(prop, false);
        for (const auto& slot : ridden->HorseSouls()) {
            const auto soul = std::dynamic_pointer_cast<Horse::HorseSoulItem>(slot);
            if (!soul) continue;
            // haveHole is read only after SetHoleCount has run above, so moving that call below
            // this loop would use old marks.
            if (soul->horseSoulConfig && soul->haveHole)
                if (auto hole = soul->propEx()) horseprop_->Add(hole, false);
            for (const auto& prop : soul->props) horseprop_->Add(prop, false);
        }
    }
    horseprop_->NotifyChange();
}

void SingleHeroItemProp::ComputeSeal() {
    sealprop_->Clear();
    if (const auto seal = Seal::SubSysSeal::findSeal(static_cast<int>(heroId_)))
        for (const auto& prop : seal->props()) sealprop_->Add(prop, false);
    sealprop_->NotifyChange();
}

std::pair<int, int> SingleHeroItemProp::WornSignetSet() const {
    const HeroEquipment* worn = equipment_ ? equipment_->ToGetHeroEquipment(heroId_) : nullptr;
    if (!worn) return {-1, 0};
    int type = 0, level = 0;
    for (const auto& slot : worn->Equipments()) {
        const auto piece = std::dynamic_pointer_cast<EquipmentItem>(slot);
        // One empty slot, one piece without a signet or one signet of another type voids the whole
        // set; there is no partial result.
        if (!piece || piece->SignetType() == 0 || piece->SignetLevel() == 0 ||
            (type != 0 && piece->SignetType() != type))
            return {-1, 0};
        // The first piece sets the level and later ones can only lower it: levels 4, 2 and 5 of
        // type 3 give {3, 2}. The level must be taken before type is assigned, or the first piece
        // would be compared with the initial 0 and the result would stay 0.
        level = type == 0 ? piece->SignetLevel() : std::min(level, piece->SignetLevel());
        type = piece->SignetType();
    }
    return {type, level};
}

void SingleHeroItemProp::ComputeAccessory() {
    accessoryprop_->Clear();
    if (accessoryModel)
        for (const auto& prop : accessoryModel->AccessoryTotals(heroId_)) accessoryprop_->Add(prop, false);
    accessoryprop_->NotifyChange();
}

} // namespace Vek::Module::Inventory
