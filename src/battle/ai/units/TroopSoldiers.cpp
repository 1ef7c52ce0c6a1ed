/*
 * Mirrors one hero's HP and actions in a row of soldier figures. Drive sets up the records and
 * subscribes to the hero; from then on HP changes are turned into a target number of standing
 * soldiers, and the difference is made up by killing or reviving. State, attack, effect and
 * victory signals are passed on as orders to the presenter through Tell. The dead and revived
 * flags are kept here, so Standing answers without asking the view.
 */
#include "battle/ai/units/TroopSoldiers.h"

#include "battle/ai/units/BattlePresenter.h"
#include "battle/ai/units/EffectStateVO.h"
#include "battle/core/units/HeroAI.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Battle {

void TroopSoldiers::Drive(HeroAI& hero, const SoldierData* soldier, int count) {
    // Earlier subscriptions go first, while hero_ still names the old hero; otherwise its state
    // listener could not be removed and a second Drive would hear events twice.
    DisableDelegate();
    hero_ = Engine::Ref<HeroAI>(&hero);
    // A negative count is treated as 0, and an empty troop returns below without figures or
    // listeners.
    soldiers_.assign(static_cast<std::size_t>(std::max(count, 0)), Soldier{});
    if (soldiers_.empty()) return;
    BattlePresenter::Current().SoldierFigures(hero, soldier, count);
    stateListener_ = hero.AddStateChange([this] { OnHeroStateChange(); });
    subscriptions_.emplace_back(&hero.OnHpChange,
                                hero.OnHpChange.AddListener([this](double delta) { OnHeroHpChange(delta); }));
    subscriptions_.emplace_back(&hero.OnAttack,
                                hero.OnAttack.AddListener([this](UnitAI*) { OnHeroAttack(); }));
    subscriptions_.emplace_back(&hero.OnBattleEnd,
                                hero.OnBattleEnd.AddListener([this](bool isWin) { OnBattleEnd(isWin); }));
    if (EffectStateVO* states = hero.effectStateVO())
        subscriptions_.emplace_back(
            &states->OnStateChange,
            states->OnStateChange.AddListener(
                [this](StateEffectType type, bool on, UnitAI*) { OnEffectState(type, on); }));
    // A troop that starts wounded shows only its hero's share.
    if (hero.hp > 0.0) OnDeleteHpToHero();
}

void TroopSoldiers::DisableDelegate() {
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    subscriptions_.clear();
    // The state listener is known by an id on the hero rather than by a Subscription, so it needs
    // a living hero to be removed; 0 means none is registered. The soldier records stay, so
    // Standing still answers afterwards.
    if (HeroAI* hero = hero_.Get(); hero != nullptr && stateListener_ != 0)
        hero->RemoveStateChange(stateListener_);
    stateListener_ = 0;
}

void TroopSoldiers::PlaceAtCells() const {
    if (!soldiers_.empty()) Tell({.kind = SoldierOrderKind::Place});
}

std::vector<bool> TroopSoldiers::Standing() const {
    std::vector<bool> standing;
    for (const Soldier& soldier : soldiers_) standing.push_back(!soldier.dead);
    return standing;
}

int TroopSoldiers::StandingFor(double hp, double hpMax, int count) {
    // Written as negated comparisons so that NaN also yields 0.
    if (!(hpMax > 0.0) || count <= 0 || !(hp > 0.0)) return 0;
    // With 250 of 1000 HP and 10 soldiers, each stands for 100 HP, the share is 2.5 and 3 stand.
    // Narrowing to float before the ceiling drops tiny double excesses: 3.0000000001 becomes 3 and
    // does not raise a fourth soldier.
    const float share = static_cast<float>(hp / (hpMax / count));
    return std::min(count, static_cast<int>(std::ceil(share)));
}

int TroopSoldiers::Alive() const {
    int alive = 0;
    for (const Soldier& soldier : soldiers_) alive += soldier.dead ? 0 : 1;
    return alive;
}

void TroopSoldiers::Tell(const SoldierOrder& order) const {
    if (const HeroAI* hero = hero_.Get()) BattlePresenter::Current().Soldiers(*hero, order);
}

void TroopSoldiers::OnHeroStateChange() {
    const HeroAI* hero = hero_.Get();
    if (hero == nullptr) return;
    switch (hero->state()) {
        case UnitState::CHASE:
        case UnitState::FOLLOW:
        case UnitState::PUSH:
        case UnitState::MOVETO:
        case UnitState::SEARCH:
            Tell({.kind = SoldierOrderKind::Follow});
            break;
        case UnitState::COMBAT:
            Tell({.kind = SoldierOrderKind::Fight, .target = hero->attackTarget()});
            break;
        case UnitState::DIE:
            // A hero that died without its HP running out throws back whoever still stands.
            if (Alive() == 0) break;
            // All records are marked first, then a single order without an index speaks for the
            // whole troop, unlike the order per soldier in KillSoldier.
            for (Soldier& soldier : soldiers_) soldier.dead = true;
            Tell({.kind = SoldierOrderKind::Die});
            break;
        default:
            break;
    }
}

void TroopSoldiers::OnHeroHpChange(double delta) {
    // A delta of 0 takes the healing path, which does nothing unless too few soldiers stand.
    if (delta < 0.0)
        OnDeleteHpToHero();
    else
        OnAddHpToHero();
}

void TroopSoldiers::OnDeleteHpToHero() {
    const HeroAI* hero = hero_.Get();
    // Once the hero is dead, HP changes no longer move soldiers; the DIE state lays down those
    // still standing.
    if (hero == nullptr || !hero->IsAlive()) return;
    const int alive = Alive();
    const int target = StandingFor(hero->hp, hero->hpMax, static_cast<int>(soldiers_.size()));
    // If 10 stand and the HP share calls for 3, 7 fall. When fewer stand than the target, nothing
    // happens here, as raising them belongs to OnAddHpToHero.
    if (alive > target) KillSoldier(alive - target);
}

void TroopSoldiers::OnAddHpToHero() {
    const HeroAI* hero = hero_.Get();
    if (hero == nullptr || !hero->IsAlive()) return;
    const int alive = Alive();
    const int target = StandingFor(hero->hp, hero->hpMax, static_cast<int>(soldiers_.size()));
    if (alive < target) ReviveSoldier(target - alive);
}

void TroopSoldiers::OnHeroAttack() {
    if (Alive() > 0) Tell({.kind = SoldierOrderKind::Attack});
}

void TroopSoldiers::OnEffectState(StateEffectType type, bool on) {
    Tell({.kind = on ? SoldierOrderKind::StateOn : SoldierOrderKind::StateOff,
          .state = static_cast<int>(type)});
}

void TroopSoldiers::OnBattleEnd(bool isWin) {
    const HeroAI* hero = hero_.Get();
    if (isWin && hero != nullptr && hero->IsAlive()) Tell({.kind = SoldierOrderKind::Win});
}

namespace {
// The soldier to fall or stand next: among those in the wanted state, an untouched one
// before one that stood up again, the first in formation order on a tie.
template <class Soldiers>
int Pick(const Soldiers& soldiers, bool dead) {
    // Stays -1 when no soldier is in the wanted state, which both callers take as the signal to
    // stop.
    int picked = -1;
    for (std::size_t i = 0; i < soldiers.size(); ++i) {
        if (soldiers[i].dead != dead) continue;
        // Only an untouched soldier can displace a revived pick. If 0 has been revived and 1 and 2
        // are untouched, 0 is picked first, 1 replaces it, and 2 cannot replace 1.
        if (picked < 0 || (soldiers[static_cast<std::size_t>(picked)].revived && !soldiers[i].revived))
            picked = static_cast<int>(i);
    }
    return picked;
}
} // namespace

void TroopSoldiers::KillSoldier(int count) {
    for (int n = 0; n < count; ++n) {
        const int picked = Pick(soldiers_, false);
        if (picked < 0) return;
        // The flag must change before the next round, or Pick would return the same soldier again.
        soldiers_[static_cast<std::size_t>(picked)].dead = true;
        Tell({.kind = SoldierOrderKind::Die, .index = picked, .hidden = true});
    }
}

void TroopSoldiers::ReviveSoldier(int count) {
    const HeroAI* hero = hero_.Get();
    for (int n = 0; n < count; ++n) {
        const int picked = Pick(soldiers_, true);
        if (picked < 0) return;
        // The revived mark is never cleared by a later fall, so this soldier ranks behind
        // untouched ones both for falling and for standing up again, until Drive rebuilds the
        // records.
        soldiers_[static_cast<std::size_t>(picked)] = {.dead = false, .revived = true};
        Tell({.kind = SoldierOrderKind::Revive,
              .index = picked,
              .target = hero ? hero->attackTarget() : nullptr});
    }
}

} // namespace Vek::Module::Battle
