/*
 * Builds the slot records of hero lists and announces their status changes to the icons that
 * listen.
 */
#include "heroes/formationview/FormHeroInfo.h"

#include "heroes/core/HeroInfo.h"

namespace Vek::Module::UIFormation {

std::shared_ptr<FormHeroInfo> FormHeroInfo::Create(std::shared_ptr<Hero::HeroInfo> info, int reinforce,
                                                   bool chief) {
    auto record = std::make_shared<FormHeroInfo>();
    record->heroInfo_ = std::move(info);
    record->reinforce_ = reinforce;
    record->chief_ = chief;
    return record;
}

void FormHeroInfo::status(int value) {
    if (value == status_) return;
    // Stored before the dispatch, because the icons listening read the status back instead of
    // receiving it.
    status_ = value;
    OnChange.Dispatch();
}

} // namespace Vek::Module::UIFormation
