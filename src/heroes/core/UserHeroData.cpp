/*
 * Keeps the player's hero roster and turns changes of single heroes into roster-wide signals.
 * `alls` and the uid map hold every hero, while `fights` and `idles` are derived from the hero
 * states and rebuilt on demand when a change flag is set. Listeners on each hero lead state
 * changes to onHeroState, attribute changes to the battle point signal and red points to the menu
 * button. Their handles are kept in `follows_`, so they can be taken off before a hero leaves the
 * roster.
 */
#include "heroes/core/UserHeroData.h"

#include "core/Debugger.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroVO.h"

#include <algorithm>

namespace Vek::Module::Hero {

Core::Hook<UserHeroData*> UserHeroData::instance{"UserHeroData.instance"};

UserHeroData::UserHeroData()
    : mHeroListSignal(std::make_shared<HeroListChangeSignal>()),
      mHeroBattleSignal(std::make_shared<TotalBattlePointsChangeSignal>()) {}

UserHeroData::~UserHeroData() {
    Clear();
    // Cleared just when it still points here, so a newer roster that took the slot stays in place.
    if (instance == this) instance = nullptr;
}

UserHeroData::HeroPtr UserHeroData::Find(std::uint32_t uid) const {
    const auto found = heros.find(uid);
    return found == heros.end() ? nullptr : found->second;
}

UserHeroData::HeroPtr UserHeroData::Find(const Predicate& predicate) { return Find(predicate, nullptr); }

UserHeroData::HeroPtr UserHeroData::Find(const Predicate& predicate, const HeroList* source) {
    // Brought up to date before the loop, since `source` may be this roster's own `fights` or
    // `idles`.
    GenerationStateList();
    for (const HeroPtr& hero : source ? *source : alls)
        if (predicate(*hero)) return hero;
    return nullptr;
}

void UserHeroData::SortFights() {
    // Stable, so fighters that formationSort ranks equal keep their roster order.
    std::stable_sort(fights.begin(), fights.end(), [](const HeroPtr& a, const HeroPtr& b) {
        return HeroManager::formationSort(*a, *b) < 0;
    });
    if (storeFights) storeFights(fights);
}

void UserHeroData::GenerationStateList() {
    // With neither flag set the derived lists are current, so repeated getters cost nothing.
    if (!heroStateChange && !heroListChange) return;
    fights.clear();
    idles.clear();
    for (const HeroPtr& hero : alls) {
        if (hero->state() == HeroState::Fight)
            fights.push_back(hero);
        else if (hero->state() == HeroState::Idle)
            idles.push_back(hero);
    }
    SortFights();
    heroStateChange = false;
    heroListChange = false;
}

const UserHeroData::HeroList& UserHeroData::GetAll() {
    GenerationStateList();
    return alls;
}

UserHeroData::HeroList UserHeroData::GetAll(const Predicate& predicate, bool sort,
                                            const Comparison& sortfun) {
    GenerationStateList();
    HeroList filtered;
    if (predicate)
        std::copy_if(alls.begin(), alls.end(), std::back_inserter(filtered),
                     [&](const HeroPtr& hero) { return predicate(*hero); });
    // Without a predicate this is `alls` itself, so a sort changes the roster order that later
    // calls see. With one, just the filtered copy is sorted. The caller receives a copy either
    // way.
    HeroList& list = predicate ? filtered : alls;
    if (sort && sortfun)
        std::stable_sort(list.begin(), list.end(),
                         [&](const HeroPtr& a, const HeroPtr& b) { return sortfun(*a, *b) < 0; });
    else if (sort)
        HeroManager::SortDefault(list);
    return list;
}

const UserHeroData::HeroList& UserHeroData::GetFights() {
    GenerationStateList();
    return fights;
}

const UserHeroData::HeroList& UserHeroData::GetIdles() {
    GenerationStateList();
    return idles;
}

void UserHeroData::FollowState(HeroInfo& hero) {
    follows_[&hero].state =
        hero.stateSignal.AddListener([this](HeroState old, HeroInfo* changed) { onHeroState(old, changed); });
}

void UserHeroData::FollowProp(HeroInfo& hero) {
    // The old listener goes first, so following twice leaves one listener and one signal per
    // change. A handle of 0 stands for not following.
    UnfollowProp(hero);
    follows_[&hero].prop = hero.propeChange.AddListener([this] { mHeroBattleSignal->Dispatch(); });
}

void UserHeroData::UnfollowProp(HeroInfo& hero) {
    Follows& follow = follows_[&hero];
    if (follow.prop) hero.propeChange.RemoveListener(follow.prop);
    follow.prop = 0;
}

void UserHeroData::FollowRedPoint(HeroInfo& hero) {
    UnfollowRedPoint(hero);
    if (hero.heroVO)
        follows_[&hero].redPoint = hero.heroVO->pointRedChange.AddListener([this] { onRefreshRedPoint(); });
}

void UserHeroData::UnfollowRedPoint(HeroInfo& hero) {
    Follows& follow = follows_[&hero];
    if (follow.redPoint && hero.heroVO) hero.heroVO->pointRedChange.RemoveListener(follow.redPoint);
    follow.redPoint = 0;
}

void UserHeroData::UnfollowAll(HeroInfo& hero) {
    const auto found = follows_.find(&hero);
    if (found == follows_.end()) return;
    if (found->second.state) hero.stateSignal.RemoveListener(found->second.state);
    UnfollowProp(hero);
    UnfollowRedPoint(hero);
    // Erased last: UnfollowProp and UnfollowRedPoint look the entry up with [], which would create
    // it again.
    follows_.erase(&hero);
}

void UserHeroData::StartFighting(HeroInfo& hero) {
    if (hero.heroVO) {
        // The cached step is dropped before the watcher tree is made, so the tree does not start
        // from an old step.
        hero.heroVO->potentialChange();
        hero.heroVO->InitUpstepWatcher();
    }
    FollowProp(hero);
}

void UserHeroData::InitHeros(const HeroList& heroes) {
    if (!alls.empty()) {
        Core::Debugger::LogWarning("hero info arrived again; the roster starts over");
        Clear();
    }
    for (const HeroPtr& hero : heroes) {
        if (!hero) continue;
        // Of two heroes with the same uid the first one stays.
        if (heros.contains(hero->uid())) {
            Core::Debugger::LogWarning("InitHeros had hero where uid = " + std::to_string(hero->uid()) +
                                       " twice");
            continue;
        }
        heros[hero->uid()] = hero;
        alls.push_back(hero);
        FollowState(*hero);
        if (hero->state() == HeroState::Idle) {
            idles.push_back(hero);
        } else if (hero->state() == HeroState::Fight) {
            FollowRedPoint(*hero);
            StartFighting(*hero);
            fights.push_back(hero);
        }
    }
    // The loop filled both derived lists directly, so just the fighters' order is left to settle.
    // Neither roster signal is raised from here.
    SortFights();
}

// Answers false for null or a uid already held, and the roster is then unchanged.
bool UserHeroData::AddHero(HeroPtr hero) {
    if (!hero) return false;
    if (heros.contains(hero->uid())) {
        Core::Debugger::LogWarning("AddHero event had hero where uid = " + std::to_string(hero->uid()));
        return false;
    }
    heros[hero->uid()] = hero;
    alls.push_back(hero);
    FollowState(*hero);
    heroListChange = true;
    // Rebuilt before the signal, so its listeners already find the new hero in the lists.
    GenerationStateList();
    mHeroListSignal->Dispatch();
    // Settled before StartFighting, because making the watcher tree tells the red point listeners.
    if (hero->state() == HeroState::Exit_Team)
        UnfollowRedPoint(*hero);
    else
        FollowRedPoint(*hero);
    if (hero->state() == HeroState::Fight) {
        StartFighting(*hero);
        mHeroBattleSignal->Dispatch();
    } else {
        UnfollowProp(*hero);
    }
    return true;
}

UserHeroData::HeroPtr UserHeroData::RemoveHero(std::uint32_t uid) {
    const auto found = heros.find(uid);
    if (found == heros.end()) {
        Core::Debugger::LogWarning("RemoveHero  not find hero where uid = " + std::to_string(uid));
        return nullptr;
    }
    // This copy keeps the hero alive once `alls` and the map let go of him, for the state check
    // below and for the caller.
    HeroPtr hero = found->second;
    UnfollowAll(*hero);
    std::erase(alls, hero);
    heros.erase(found);
    heroListChange = true;
    GenerationStateList();
    if (hero->state() == HeroState::Fight) mHeroBattleSignal->Dispatch();
    mHeroListSignal->Dispatch();
    return hero;
}

// Both follows are dropped first, and the new state then decides which come back: the red point
// for Idle and Fight, attributes for Fight through StartFighting, neither for Exit_Team. The state
// listener itself stays.
void UserHeroData::onHeroState(HeroState old, HeroInfo* hero) {
    UnfollowRedPoint(*hero);
    UnfollowProp(*hero);
    // Moves into or out of Fight change the list; the cases below add leaving the team and coming
    // back from Exit_Team.
    bool listChanged = old == HeroState::Fight || hero->state() == HeroState::Fight;
    switch (hero->state()) {
        case HeroState::Idle:
            FollowRedPoint(*hero);
            listChanged = listChanged || old == HeroState::Exit_Team;
            break;
        case HeroState::Exit_Team:
            if (removeNewHero) removeNewHero(hero->uid());
            listChanged = true;
            break;
        case HeroState::Fight:
            FollowRedPoint(*hero);
            if (removeNewHero) removeNewHero(hero->uid());
            // RefreshLevel reaches just the heroes in `fights`, so one who sat idle through a
            // level change catches up here.
            if (hero->heroProp) hero->heroProp->levelChange(level);
            StartFighting(*hero);
            listChanged = listChanged || old == HeroState::Exit_Team;
            break;
    }
    heroStateChange = true;
    GenerationStateList();
    // Counted again after the rebuild, because red point notices raised during StartFighting still
    // saw the old `fights`.
    onRefreshRedPoint();
    mHeroBattleSignal->Dispatch();
    if (listChanged) mHeroListSignal->Dispatch();
}

void UserHeroData::RefreshLevel(int value) {
    // Kept as well as passed on, so heroes who start fighting later get it in onHeroState.
    level = value;
    for (const HeroPtr& hero : fights)
        if (hero->heroProp) hero->heroProp->levelChange(value);
    mHeroBattleSignal->Dispatch();
}

std::uint64_t UserHeroData::TotalBattlePoints() {
    GenerationStateList();
    // Summed in 64 bits; a fighter without attributes adds nothing.
    std::uint64_t total = 0;
    for (const HeroPtr& hero : fights)
        if (hero->heroProp) total += static_cast<std::uint64_t>(hero->heroProp->BattlePoints());
    return total;
}

void UserHeroData::onRefreshRedPoint() {
    // Idle heroes are followed too and can trigger this, but the fighters alone decide the flag.
    hasUpstep = std::any_of(fights.begin(), fights.end(),
                            [](const HeroPtr& hero) { return hero->heroVO && hero->heroVO->hasPointRed(); });
    if (buttonRedPointSignal) buttonRedPointSignal(kHeroMenu, hasUpstep);
}

void UserHeroData::Clear() {
    // Done while `alls` still holds the heroes. They are shared and may outlive the roster, and
    // their listeners capture `this`.
    for (const HeroPtr& hero : alls) UnfollowAll(*hero);
    follows_.clear();
    alls.clear();
    fights.clear();
    idles.clear();
    heros.clear();
}

} // namespace Vek::Module::Hero
