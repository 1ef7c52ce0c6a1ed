/*
 * Stores one hero and redraws for it; during SetHero's redraw hero() still returns the previous
 * one, as storing comes after.
 */
#include "heroes/window/HeroSetView.h"

#include "heroes/core/HeroInfo.h"

namespace Vek::Module::Hero {

void HeroSetView::SetHero(HeroInfoPtr value) {
    if (_isOnEnable) resetHero(value);
    hero_ = std::move(value);
}

void HeroSetView::OnEnable() {
    MView::OnEnable();
    _isOnEnable = true;
    if (hero_) resetHero(hero_);
}

void HeroSetView::OnDestroy() {
    hero_.reset();
    MView::OnDestroy();
}

} // namespace Vek::Module::Hero
