#pragma once
// The signed-in player's hero roster: every owned hero by uid in arrival order, the
// fighting heroes (formation order) and the idle heroes, rebuilt lazily after a
// change. It tells the client when the hero list or the total battle points change
// and marks the hero menu when a fighting hero can step up.
//
//   UserHeroData::instance->InitHeros(heroes);          // hero-info message
//   auto power = UserHeroData::instance->TotalBattlePoints();

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "heroes/core/HeroInfo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::Hero {

// The set of owned heroes or the fighting set changed.
class HeroListChangeSignal : public Engine::Signal<> {};
// The total battle points may have changed.
class TotalBattlePointsChangeSignal : public Engine::Signal<> {};
// Raised and followed by the seal-succor screens themselves.
class TotalPointChange : public Engine::Signal<> {};

class UserHeroData {
public:
    using HeroPtr = std::shared_ptr<HeroInfo>;
    using HeroList = std::vector<HeroPtr>;
    using Predicate = std::function<bool(const HeroInfo&)>;
    using Comparison = std::function<int(const HeroInfo&, const HeroInfo&)>;

    static constexpr int kHeroMenu = 35;

    static inline Engine::Signal<> heroStateChangeSignal;
    static inline Engine::Signal<> heroFormationChangeSignal;
    static inline Engine::Signal<int, int> goldheroStageChangeSignal;
    static Core::Hook<UserHeroData*> instance;

    UserHeroData();
    ~UserHeroData();
    UserHeroData(const UserHeroData&) = delete;
    UserHeroData& operator=(const UserHeroData&) = delete;

    HeroPtr Find(std::uint32_t uid) const;
    HeroPtr Find(const Predicate& predicate);
    HeroPtr Find(const Predicate& predicate, const HeroList* source);
    void GenerationStateList();
    const HeroList& GetAllRef() const { return alls; }
    const HeroList& GetAll();
    // With a predicate: a new list of the accepted heroes; without: alls itself.
    // `sort` sorts that list in place (the default hero order without sortfun).
    HeroList GetAll(const Predicate& predicate, bool sort, const Comparison& sortfun);
    HeroList GetAll(bool sort) { return GetAll(nullptr, sort, nullptr); }
    const HeroList& GetFights();
    const HeroList& GetIdles();

    // False when the hero is not taken (none, or its uid is already in the roster).
    bool AddHero(HeroPtr hero);
    // Starts from an empty roster, so a repeated hero-info message never doubles heroes.
    void InitHeros(const HeroList& heroes);
    HeroPtr RemoveHero(std::uint32_t uid);
    void RefreshLevel(int level);
    std::uint64_t TotalBattlePoints();
    void onRefreshRedPoint();
    void Clear();

    HeroListChangeSignal& heroListSignal() { return *mHeroListSignal; }
    TotalBattlePointsChangeSignal& heroBattleSignal() { return *mHeroBattleSignal; }

    std::shared_ptr<HeroListChangeSignal> mHeroListSignal;
    std::shared_ptr<TotalBattlePointsChangeSignal> mHeroBattleSignal;
    // Menu id and on/off of the red point (the HUD's mark signal, plugged by the client).
    Core::Hook<void(int menuId, bool on)> buttonRedPointSignal{"UserHeroData.buttonRedPointSignal"};
    // The account's list of fighting heroes' uids.
    Core::Hook<void(const HeroList& fights)> storeFights{"UserHeroData.storeFights"};
    // The hero service's new-hero list loses a hero that left or joined the fight.
    Core::Hook<void(std::uint32_t uid)> removeNewHero{"UserHeroData.removeNewHero"};

    std::map<std::uint32_t, HeroPtr> heros;
    HeroList alls;
    HeroList fights;
    HeroList idles;
    int heritageFreeTimes = 0;
    int heritageCrystal = 0;
    std::uint32_t lastHeritage = 0;
    float latestHeritageTime = 0;
    bool hasUpstep = false;
    bool heroListChange = false;
    bool heroStateChange = false;
    int level = 0;

private:
    struct Follows {
        Engine::ListenerId state = 0, prop = 0, redPoint = 0;
    };
    void FollowState(HeroInfo& hero);
    void FollowProp(HeroInfo& hero);
    void UnfollowProp(HeroInfo& hero);
    void FollowRedPoint(HeroInfo& hero);
    void UnfollowRedPoint(HeroInfo& hero);
    void UnfollowAll(HeroInfo& hero);
    void onHeroState(HeroState old, HeroInfo* hero);
    void SortFights();
    void StartFighting(HeroInfo& hero);

    std::map<const HeroInfo*, Follows> follows_;
};

} // namespace Vek::Module::Hero
