/*
 * Draws one mark on a head icon and redraws it when the data behind it reports a change. A new
 * hero enters through updateHero, whose base version drops the former subscription and stores the
 * hero; the override then subscribes where there is data to follow and draws once. Later changes
 * come back through the callback to the same drawing step. Without a bound icon the drawing steps
 * do nothing.
 */
#include "widgets/icons/HeadWatchers.h"

#include "engine/scene/GameObject.h"
#include "widgets/icons/HeadIcon.h"

namespace Vek::Module::CommonUI {

void HeadWatcher::binder(HeadIcon* icon) {
    _icon = icon;
    if (icon) icon->addWatcher(this);
}

void HeadWatcher::updateHero(HeroPtr hero) {
    // Virtual, so the subclass unsubscribes here; an override must call this base version before
    // it subscribes, or its new subscription would be dropped.
    clean();
    _hero = std::move(hero);
}

// Equipment --------------------------------------------------------------------------

void EQRedPointWatcher::Initialize() {
    if (inited) return;
    inited = true;
    // A hero handed over before initialization was only stored, so it is run through again now
    // that subscribing is allowed.
    if (_hero) updateHero(_hero);
}

void EQRedPointWatcher::updateHero(HeroPtr hero) {
    HeadWatcher::updateHero(std::move(hero));
    IHeroEquipState* states = eqstate ? eqstate : IHeroEquipState::installed;
    if (!inited || !_hero || states == nullptr) return;
    state = (*states)[_hero->uid()];
    if (!state) return;
    Engine::Ref<EQRedPointWatcher> self(this);
    subscription_ = state->OnChange.Add([self] {
        if (auto* watcher = self.Get()) watcher->OnStateChange();
    });
    OnStateChange();
}

void EQRedPointWatcher::clean() {
    // The id is only meaningful to the state that issued it, so removal comes before the pointer
    // is released.
    if (state) state->OnChange.Remove(subscription_);
    state.reset();
    subscription_ = 0;
}

void EQRedPointWatcher::OnStateChange() {
    if (_icon && state) _icon->updatePointRed(state->equipable);
}

void EQArrowWatcher::OnStateChange() {
    // Wearable equipment takes precedence: equipable and upgradable both true turn the arrow off,
    // upgradable alone turns it on.
    if (_icon && state) _icon->updateArrows(!state->equipable && (state->upgradable || state->mountable));
}

// Hero record ------------------------------------------------------------------------

void HeroRedPointWatcher::updateHero(HeroPtr hero) {
    HeadWatcher::updateHero(std::move(hero));
    IHeroRecord* record = Record();
    if (record == nullptr) return;
    // A hero that is not owned gets its point cleared once and no subscription.
    if (!record->IsOwn()) {
        if (_icon) _icon->updatePointRed(false);
        return;
    }
    Engine::Ref<HeroRedPointWatcher> self(this);
    subscription_ = record->OnPointRedChange([self] {
        if (auto* watcher = self.Get()) watcher->updateRedPoint();
    });
    updateRedPoint();
}

void HeroRedPointWatcher::updateRedPoint() {
    if (IHeroRecord* record = Record(); record && _icon) _icon->updatePointRed(record->hasPointRed());
}

void HeroRedPointWatcher::clean() { subscription_.Remove(); }

void HeroStarWatcher::updateHero(HeroPtr hero) {
    HeadWatcher::updateHero(std::move(hero));
    IHeroRecord* record = Record();
    if (record == nullptr) return;
    // Stars are drawn for any hero with a record, but only an owned one is followed for changes.
    if (record->IsOwn()) {
        Engine::Ref<HeroStarWatcher> self(this);
        subscription_ = record->OnUpstepChange([self] {
            if (auto* watcher = self.Get()) watcher->updateStar();
        });
    }
    updateStar();
}

void HeroStarWatcher::updateStar() {
    if (_icon && _hero) _icon->updateStar(_hero->starLevel(), _hero->starColor(), _icon->stars);
}

void HeroStarWatcher::clean() { subscription_.Remove(); }

} // namespace Vek::Module::CommonUI
