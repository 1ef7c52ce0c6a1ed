/*
 * Narrows the horse pack window to horses that can receive a lineage, and checks the chosen one
 * against sourceItem before the base class carries out the click.
 */
#include "items/horseview/HLTargetView.h"

#include "items/horses/HeroHorse.h"
#include "items/horses/HorseItem.h"
#include "items/horseview/HorseLineageView.h"
#include "items/horseview/HorseWindowServices.h"

#include <algorithm>

namespace Vek::Module::Horse {

bool HLTargetView::GetHorse(const HorseItem& horse) {
    if (horse.Stars() != kTargetStars || horse.Color() != kTargetColour) return false;
    const HeroHorse::Ptr relation = HeroHorse::HorseIfEquipOrNot(static_cast<int>(horse.UniqueId()));
    // A horse without a relation has no slots to hold souls, so it qualifies; in a relation, null
    // entries are empty slots.
    if (!relation) return true;
    const auto& souls = relation->HorseSouls();
    return std::none_of(souls.begin(), souls.end(), [](const auto& soul) { return soul != nullptr; });
}

void HLTargetView::ShowRightPanel() {
    std::vector<std::shared_ptr<HorseItem>> shown = PackHorses();
    // Null entries go first, because GetHorse takes a reference.
    std::erase_if(shown, [](const std::shared_ptr<HorseItem>& horse) { return !horse || !GetHorse(*horse); });
    FillGrid(std::move(shown));
}

void HLTargetView::OnRideClick() {
    const std::shared_ptr<HorseItem>& current = CurrentItem();
    // The pair is tested only when both horses are set; otherwise the click goes straight to the
    // base class.
    if (sourceItem && current && HorseLineageView::PairRefused(*sourceItem, *current)) {
        if (const HorseWindowServices* services = HorseWindowServices::current)
            services->Message(kPairRefusedMessage);
        return;
    }
    HorsePacket::OnRideClick();
}

} // namespace Vek::Module::Horse
