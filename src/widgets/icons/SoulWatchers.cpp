#include "widgets/icons/SoulWatchers.h"

#include "widgets/icons/HeadIcon.h"

#include <algorithm>

namespace Vek::Module::CommonUI {

// Horse souls ------------------------------------------------------------------------

void SERedPointWatcher::updateHero(HeroPtr hero) {
    HeadWatcher::updateHero(std::move(hero));
    if (services == nullptr) services = ISoulWatchServices::installed;
    heroId = _hero ? _hero->uid() : 0;
    IHeroRecord* record = Record();
    if (record == nullptr || services == nullptr) return;
    if (!record->IsOwn()) {
        if (_icon) _icon->updatePointRed(false);
        return;
    }
    Engine::Ref<SERedPointWatcher> self(this);
    horseSubscription_ = services->onHorsePositionChangeSuccess.Add([self] {
        if (auto* watcher = self.Get()) watcher->HorseChanged();
    });
    packSubscription_ = services->packChangeSignal.Add([self] {
        if (auto* watcher = self.Get()) watcher->updateRedPoint();
    });
    heroHorse = services->HeroHasHorse(heroId);
    updateRedPoint();
}

void SERedPointWatcher::HorseChanged() {
    if (services) heroHorse = services->HeroHasHorse(heroId);
    updateRedPoint();
}

void SERedPointWatcher::updateRedPoint() {
    bool better = false;
    if (heroHorse && services) {
        const auto pack = services->PackSouls();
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
    if (services) {
        services->onHorsePositionChangeSuccess.Remove(horseSubscription_);
        services->packChangeSignal.Remove(packSubscription_);
    }
    horseSubscription_ = packSubscription_ = 0;
}

// Seals ------------------------------------------------------------------------------

void SealRedPointWatcher::updateHero(HeroPtr hero) {
    HeadWatcher::updateHero(std::move(hero));
    if (services == nullptr) services = ISealWatchServices::installed;
    IHeroRecord* record = Record();
    if (record == nullptr || services == nullptr) return;
    if (!record->IsOwn()) {
        OnStateChange();
        return;
    }
    OnSealChange(_hero->uid());
    Engine::Ref<SealRedPointWatcher> self(this);
    posSub_ = services->sealPosChange.Add([self](std::int64_t position) {
        if (auto* watcher = self.Get()) watcher->OnSealChange(position);
    });
}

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
    if (!_hero || services == nullptr || position != std::int64_t(_hero->uid())) return;
    DropSeal();
    _item = services->findSeal(_hero->uid());
    if (_item) {
        Engine::Ref<SealRedPointWatcher> self(this);
        auto redraw = [self] {
            if (auto* watcher = self.Get()) watcher->OnStateChange();
        };
        sealSub_ = _item->onChange.Add(redraw);
        upWatcher = services->MakeUpgradesWatcher(_item);
        if (_item->HasWeakUpConfig()) {
            weakupWatcher = services->MakeWeakUpWatcher(_item);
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

void SealRedPointWatcher::clean() {
    DropSeal();
    if (services) services->sealPosChange.Remove(posSub_);
    posSub_ = 0;
}

} // namespace Vek::Module::CommonUI
