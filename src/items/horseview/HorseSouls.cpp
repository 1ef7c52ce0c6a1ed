/*
 * Fills the slot widgets around the ridden horse and turns their clicks into calls to the horse
 * window. Awake collects the slot widgets, init then connects them and the awakening notice, and
 * ShowSouls redraws them for a horse. For an animated change PopSoulCircle has to run before
 * ShowSouls, because both fill one pop-up list and ShowSouls hands that list to the popup. Leave
 * drops the handlers that hold this object, both at teardown and before a new init.
 */
#include "items/horseview/HorseSouls.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "items/core/Item.h"
#include "items/equipwin/HSAEffectController.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseIdentify.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horseview/HorseSoulAI.h"
#include "widgets/controls/ObjectPopup.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Vek::Module::Horse {

namespace {
constexpr int kMinRing = 3, kMaxRing = 6;
using Place = Engine::Vector3;
const std::array<std::vector<Place>, kMaxRing - kMinRing + 1> soulLocations = {{
    {{-122, 54, 1}, {79.56f, 231, 1}, {289, 54, 1}},
    {{-125, 14, 1}, {-31, 197, 1}, {189, 197, 1}, {295, 14, 1}},
    {{-122, -22, 1}, {-95, 138, 1}, {79.56f, 231, 1}, {254, 138, 1}, {288, -22, 1}},
    {{-124, -47, 1}, {-112, 105, 1}, {-6, 209, 1}, {167, 209, 1}, {278, 105, 1}, {288, -47, 1}},
}};
} // namespace

std::span<const Engine::Vector3> SoulRingLayout(int soulCount) {
    // A horse with 5 slots reads entry 5 - 3 = 2, the row of five places. A count outside 3 to 6
    // gives an empty span, and ShowSouls then leaves the widgets where they stand.
    if (soulCount < kMinRing || soulCount > kMaxRing) return {};
    return soulLocations[static_cast<std::size_t>(soulCount - kMinRing)];
}

HorseSouls::~HorseSouls() = default;

void HorseSouls::Awake() {
    // The number of slots comes from the layout, and the search stops at the first gap: Slot0,
    // Slot1 and Slot3 give two slots.
    for (int slot = 0;; ++slot) {
        auto* widget = GetGameObject()->GetComponentAt<HorseSoulAI>("Slot" + std::to_string(slot));
        if (!widget) break;
        souls_.push_back(widget);
    }
    awakeEffect_ = GetGameObject()->FindChild("AwakeEffect");
    if (awakeEffect_) awakeEffect_->SetActive(false);
    MView::Awake();
}

void HorseSouls::OnDestroy() {
    Leave();
    MView::OnDestroy();
}

void HorseSouls::init(HorseIdentify* identify, std::shared_ptr<const SoulEffectSet> soulEffectSet) {
    // Without this, a repeated init would add a second entry for the ring to horseSASAct.
    Leave();
    soulEffectSet_ = std::move(soulEffectSet);
    for (const Engine::Ref<HorseSoulAI>& slot : souls_)
        if (HorseSoulAI* widget = slot.Get())
            widget->OnClickItem = [this](int index) { HandleOnSoulClick(index); };
    horseIdentify_ = identify;
    if (horseIdentify_)
        horseIdentify_->horseSASAct.emplace_back(this,
                                                 [this](std::uint32_t itemId) { OnHorseSASAct(itemId); });
}

void HorseSouls::Leave() {
    for (const Engine::Ref<HorseSoulAI>& slot : souls_)
        if (HorseSoulAI* widget = slot.Get()) widget->OnClickItem = nullptr;
    if (horseIdentify_)
        horseIdentify_->horseSASAct.remove_if([this](const auto& entry) { return entry.first == this; });
    horseIdentify_ = nullptr;
}

HorseSoulAI* HorseSouls::Slot(int slot) const {
    return slot >= 0 && slot < Slots() ? souls_[static_cast<std::size_t>(slot)].Get() : nullptr;
}

void HorseSouls::PopSoulCircle(Engine::GameObject* soulCircle) {
    popObjects_.clear();
    if (soulCircle) popObjects_.push_back(soulCircle);
}

void HorseSouls::ShowSouls(const HeroHorse& heroHorse, int validCount,
                           std::span<const std::int32_t> unlockLevels, int levelOffset,
                           bool updateForChange) {
    // The widgets past count are cleared too, as the loop below does not reach them.
    for (const Engine::Ref<HorseSoulAI>& slot : souls_)
        if (HorseSoulAI* widget = slot.Get()) widget->Clear();
    // The smallest limit keeps the index inside the horse's slots, the widgets found and the fixed
    // soul array. The places still follow the horse's own slot count.
    const int count = std::min({heroHorse.soulSlots, Slots(), HeroHorse::EQ_SLOTS});
    const std::span<const Engine::Vector3> places = SoulRingLayout(heroHorse.soulSlots);
    const HorseViewRules::SoulSlots slots{.open = validCount, .levelOffset = levelOffset};
    for (int i = 0; i < count; ++i) {
        HorseSoulAI* widget = Slot(i);
        if (!widget) continue;
        const auto soul =
            std::dynamic_pointer_cast<HorseSoulItem>(heroHorse.HorseSouls()[static_cast<std::size_t>(i)]);
        // A fitted soul is shown even past validCount. With 4 slots, validCount 2 and a single
        // soul in slot 0, slot 1 shows as open and slots 2 and 3 as locked.
        if (soul) {
            widget->id = static_cast<int>(soul->ItemId());
            widget->item = soul;
            widget->SetLevelMark(HorseViewRules::LevelMark(soul->level()));
            const Core::PB::HorseSoulEffectConfig* effect =
                soulEffectSet_ ? (*soulEffectSet_)[static_cast<std::int32_t>(soul->ItemId())] : nullptr;
            widget->ChangeColor(soul->Color(), soul->AssetName(), effect ? effect->frameRate() : 0);
            widget->ExistSoul(true);
        } else if (i < validCount) {
            widget->ExistSoul(false);
        } else {
            widget->LockSlot(HorseViewRules::LockedSlotLevel(i, slots, unlockLevels).value_or(0));
        }
        widget->slot = i;
        if (static_cast<std::size_t>(i) < places.size())
            widget->GetGameObject()->SetLocalPosition(places[static_cast<std::size_t>(i)]);
        const bool hole =
            std::find(heroHorse.holeCount.begin(), heroHorse.holeCount.end(), i) != heroHorse.holeCount.end();
        widget->ChangeBg(hole);
        if (updateForChange) {
            popObjects_.push_back(widget->GetGameObject());
        } else {
            widget->GetGameObject()->SetActive(true);
        }
    }
    Show();
    if (!updateForChange) return;
    auto* popup = GetGameObject()->GetComponent<Widgets::ObjectPopup>();
    if (!popup) popup = GetGameObject()->AddComponent<Widgets::ObjectPopup>();
    popup->timer = timer;
    Core::Debugger::Log("HorseSouls: pops " + std::to_string(popObjects_.size()) + " objects in");
    // The exchange passes the list on and leaves the member empty, so no raw object pointer stays
    // behind for the next change.
    popup->PlayingPopUp(std::exchange(popObjects_, {}), nullptr, delay);
}

void HorseSouls::SetRedPointActive(int slot, bool active) {
    if (HorseSoulAI* widget = Slot(slot)) widget->SetRedPointActive(active);
}

void HorseSouls::HandleOnSoulClick(int slot) {
    // Stored before the slot is looked at, since the horse window reads it later to know where the
    // chosen soul goes.
    selectedSlot = slot;
    HorseSoulAI* widget = Slot(slot);
    if (!widget) return;
    if (widget->item) {
        if (onShowHorseDetailView) onShowHorseDetailView(slot);
    } else if (!widget->Locked() && onShowHorseSoulPacket) {
        onShowHorseSoulPacket();
    }
}

void HorseSouls::OnHorseSASAct(std::uint32_t itemId) {
    // Walking from the end makes the highest matching slot win, and the return below keeps the
    // single effect object on that one.
    for (int slot = Slots() - 1; slot >= 0; --slot) {
        HorseSoulAI* widget = Slot(slot);
        // The slot holds the soul object itself, which already carries its awakened id.
        if (!widget || !widget->item || widget->item->ItemId() != itemId) continue;
        if (Engine::GameObject* effect = awakeEffect_.Get()) {
            effect->SetLocalPosition(widget->GetGameObject()->LocalPosition());
            effect->SetActive(true);
            if (auto* controller = effect->GetComponent<Inventory::HSAEffectController>())
                controller->playe(true, true, true);
        }
        Core::Debugger::Log("HorseSouls: awakening effect on slot " + std::to_string(slot));
        return;
    }
}

} // namespace Vek::Module::Horse
