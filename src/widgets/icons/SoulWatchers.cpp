/*
 * Two watchers keep the red point of a hero head's icon in step with the game services. updateHero
 * binds each one to its injected services or else the installed ones, subscribes only when the
 * hero's record is the player's own, and works out the first state. Later signals recompute the
 * whole answer from current data. Services can die first, so they are reached through Bound(),
 * which turns null once their lifetime token expires.
 */
#include "widgets/icons/SoulWatchers.h"

#include "widgets/icons/HeadIcon.h"

#include <algorithm>

namespace Vek::Module::CommonUI {

// Horse souls ------------------------------------------------------------------------

void SERedPointWatcher::updateHero(HeroPtr hero) {
    HeadWatcher::updateHero(std::move(hero));
    heroId = _hero ? _hero->uid() : 0;
    boundTo_ = services ? services : ISoulWatchServices::installed;
    // An empty weak_ptr counts as expired, so having no services makes Bound() null in the same
    // way as having lost them.
    bound_ = boundTo_ ? boundTo_->life.Watch() : std::weak_ptr<const void>();
    IHeroRecord* record = Record();
    ISoulWatchServices* bound = Bound();
    if (record == nullptr || bound == nullptr) return;
    if (!record->IsOwn()) {
        if (_icon) _icon->updatePointRed(false);
        return;
    }
    // The handlers hold a Ref and test Get(), so a signal raised after the watcher is gone does
    // nothing.
    Engine::Ref<SERedPointWatcher> self(this);
    horseSubscription_ = bound->onHorsePositionChangeSuccess.Add([self] {
        if (auto* watcher = self.Get()) watcher->HorseChanged();
    });
    packSubscription_ = bound->packChangeSignal.Add([self] {
        if (auto* watcher = self.Get()) watcher->updateRedPoint();
    });
    heroHorse = bound->HeroHasHorse(heroId);
    updateRedPoint();
}

// Only a horse change needs a new heroHorse; the pack is read afresh in updateRedPoint.
void SERedPointWatcher::HorseChanged() {
    if (ISoulWatchServices* bound = Bound()) heroHorse = bound->HeroHasHorse(heroId);
    updateRedPoint();
}

// A pack soul is better when it shares the worn soul's info and has a higher color, or the same
// color and more experiments. Against a worn soul of info 3, color 4, experiments 200, a pack soul
// 3/5/0 or 3/4/250 lights the point; 3/4/200 and 7/6/900 do not.
void SERedPointWatcher::updateRedPoint() {
    bool better = false;
    ISoulWatchServices* bound = Bound();
    if (heroHorse && bound) {
        const auto pack = bound->PackSouls();
        for (int slot = 0; slot < heroHorse->soulSlots() && !better; ++slot) {
            const auto worn = heroHorse->SoulAt(slot);
            if (!worn) continue; // an empty slot is never compared
            better = std::any_of(pack.begin(), pack.end(), [&](const SoulInfo& s) {
                return s.info == worn->info && (s.color > worn->color || (s.color == worn->color &&
                                                                          s.experiments > worn->experiments));
            });
        }
    }
    if (_icon) _icon->updatePointRed(better);
}

void SERedPointWatcher::clean() {
    if (ISoulWatchServices* bound = Bound()) {
        bound->onHorsePositionChangeSuccess.Remove(horseSubscription_);
        bound->packChangeSignal.Remove(packSubscription_);
    }
    horseSubscription_ = packSubscription_ = 0;
    heroHorse.reset();
}

// Seals ------------------------------------------------------------------------------

void SealRedPointWatcher::updateHero(HeroPtr hero) {
    HeadWatcher::updateHero(std::move(hero));
    boundTo_ = sealManage ? sealManage : ISealWatchServices::installed;
    bound_ = boundTo_ ? boundTo_->life.Watch() : std::weak_ptr<const void>();
    IHeroRecord* record = Record();
    ISealWatchServices* bound = Bound();
    if (record == nullptr || bound == nullptr) return;
    if (!record->IsOwn()) {
        OnStateChange();
        return;
    }
    // Passing the hero's own uid as the position gets through OnSealChange's filter, so the first
    // load shares the path of later moves.
    OnSealChange(_hero->uid());
    Engine::Ref<SealRedPointWatcher> self(this);
    posSub_ = bound->sealPosChange.Add([self](std::int64_t position) {
        if (auto* watcher = self.Get()) watcher->OnSealChange(position);
    });
}

// The handlers come off before the pointers are reset, because another owner may keep the seal
// alive and it would go on calling them.
void SealRedPointWatcher::DropSeal() {
    if (_item) _item->onChange.Remove(sealSub_);
    if (upWatcher) upWatcher->onChange.Remove(upSub_);
    if (weakupWatcher) weakupWatcher->onChange.Remove(weakSub_);
    sealSub_ = upSub_ = weakSub_ = 0;
    _item.reset();
    upWatcher.reset();
    weakupWatcher.reset();
}

void SealRedPointWatcher::OnSealChange(std::int64_t position) {
    ISealWatchServices* bound = Bound();
    if (!_hero || bound == nullptr || position != std::int64_t(_hero->uid())) return;
    DropSeal();
    _item = bound->findSeal(_hero->uid());
    if (_item) {
        Engine::Ref<SealRedPointWatcher> self(this);
        // The hint watchers' bool is dropped: one going dark must not clear the point while the
        // other is still hit, so OnStateChange asks both.
        auto redraw = [self] {
            if (auto* watcher = self.Get()) watcher->OnStateChange();
        };
        sealSub_ = _item->onChange.Add(redraw);
        upWatcher = bound->MakeUpgradesWatcher(_item);
        if (_item->HasWeakUpConfig()) {
            weakupWatcher = bound->MakeWeakUpWatcher(_item);
            if (weakupWatcher) weakSub_ = weakupWatcher->onChange.Add([redraw](bool) { redraw(); });
        }
        if (upWatcher) upSub_ = upWatcher->onChange.Add([redraw](bool) { redraw(); });
    }
    OnStateChange();
}

void SealRedPointWatcher::OnStateChange() {
    IHeroRecord* record = Record();
    bool lit = false;
    if (_item && record && record->IsOwn())
        lit = (upWatcher && upWatcher->isHit()) || (weakupWatcher && weakupWatcher->isHit());
    if (_icon) _icon->updatePointRed(lit);
}

// DropSeal needs no services, so it runs even when Bound() is null.
void SealRedPointWatcher::clean() {
    DropSeal();
    if (ISealWatchServices* bound = Bound()) bound->sealPosChange.Remove(posSub_);
    posSub_ = 0;
}

} // namespace Vek::Module::CommonUI
