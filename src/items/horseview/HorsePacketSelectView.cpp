/*
 * Narrows the horse pack window to horses that can be spent on the armed horse. It overrides just
 * the listing step, so selection, model and ride button work as in the base window, on the
 * filtered list.
 */
#include "items/horseview/HorsePacketSelectView.h"

#include "items/horses/HorseItem.h"
#include "items/horseview/HorseConciseView.h"

#include <algorithm>

namespace Vek::Module::Horse {

bool HorsePacketSelectView::HorseFilter(const HorseItem& horse) const {
    // The required stars follow the armed horse's second skill; with none armed, the rule for
    // skill 0 without a config row applies.
    const int stars = horseArmed ? HorseConciseView::CostStars(horseArmed->SecSkill(),
                                                               horseArmed->horseSecSkillConfig != nullptr)
                                 : HorseConciseView::CostStars(0, false);
    return HorseConciseView::IsCostHorse(horse, stars);
}

void HorsePacketSelectView::ShowRightPanel() {
    std::vector<std::shared_ptr<HorseItem>> shown = PackHorses();
    // Null entries go first, as HorseFilter takes a reference.
    std::erase_if(shown,
                  [this](const std::shared_ptr<HorseItem>& horse) { return !horse || !HorseFilter(*horse); });
    FillGrid(std::move(shown));
}

} // namespace Vek::Module::Horse
