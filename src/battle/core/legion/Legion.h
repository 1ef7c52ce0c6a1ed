#pragma once
// One side of a battle: its troops in formation order (each a hero with its soldiers),
// the siege troop, the lord, and the side formation the troops stand in. The legion is
// itself a unit: it walks between anchors and its troops follow their cells.

#include "battle/core/units/UnitAI.h"
#include "engine/inject/Signal.h"

#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::Battle {

class EffectEntry;
class Formation;
class FormationCell;
class HeroAI;
class HeroInfo;
class MasterAI;
class OptionalData;
class ReplayController;
class Troop;
class TroopData;

class Legion : public UnitAI {
public:
    Legion();
    ~Legion() override;

    std::vector<Troop*> troops; // formation order; the siege troop is not among them
    std::vector<Troop*> totalTroops;
    std::vector<HeroAI*> heroes;
    Troop* siege = nullptr;
    MasterAI* master = nullptr;
    Formation* formation = nullptr;
    Engine::GameObject* idleArchor = nullptr;
    Engine::GameObject* waitArchor = nullptr;
    std::vector<Legion*> enemyLegions;
    int current = 0;
    OptionalData* optionalData = nullptr;
    std::vector<EffectEntry*> globalEffects;
    const std::vector<int>* heroIDs = nullptr;
    std::map<int, Troop*> troopDic;
    Engine::Signal<bool> IdleBattle;

    // The legion owns its troops.
    Troop* AdoptTroop(std::unique_ptr<Troop> troop);
    void StartRoutine() override;
    using UnitAI::state;
    // The legion's step only announces a state set: it dozes in between.
    void state(UnitState value) override;
    void DoUpdate() override;

    // A troop joins during the fight at the side formation's cell of the order, its hero at
    // the level given (a holder made for the record's hero) or from the holder given. The
    // caller then gives the hero its enemies. None when the formation has no such cell or
    // the record no hero.
    HeroAI* AddTroopToLegion(const TroopData& troopdata, int formationCellId, int level,
                             ReplayController* replayControl, bool isRelief);
    HeroAI* AddTroopToLegion(const TroopData& troopdata, int formationCellId, ReplayController* replayControl,
                             bool isRelief, std::shared_ptr<HeroInfo> heroInfo);
    void SetEnemey(Legion* enemeyLegion);
    void SetEnemey(UnitAI* hero);
    void SetMasterPosition();
    void RegisterOrRemoveFromReplayControl(ReplayController* replay, bool regist);
    static void RegisterToReplayControl(ReplayController* replay, UnitAI* unit);
    static void RemoveFromReplayControl(ReplayController* replay, UnitAI* unit);
    void Destroy();

    Engine::Vector3 centerPosition() const;
    Engine::Vector3 centerPositionAlive() const;
    Engine::Vector3 edgePositionAlive(bool isLeft) const;
    // The side formation's cell of an order number; nothing when the formation has none.
    FormationCell* Cell(int order) const;
    void TranslateToTransform(Engine::GameObject* target);
    void MoveToTransform(Engine::GameObject* target);
    void SetFollowTransform();
    void MoveToAppearances(Engine::GameObject* target);
    bool CheckHeroFollowArrive() const;
    // The legion stands at its walk's end.
    bool Arrived() const;
    void StopLegion();

    void NotifyBattleReady(int currentBattle);
    void NotifyBattleStart(int current);
    void NotifyMasterSkill(int index) override;
    void NotifyBattleEnd(bool isWin);
    void NotifyBattleNext();

    void SetAutoIdle(bool value);
    void SetAutoPlay(bool enable);
    void SetPauseOtherAI(bool pause);
    void SetInvulerable(bool value);
    void ResetHeroAttackCd();
    void CleanBuffs();
    using UnitAI::GetPaused;
    using UnitAI::GetResumed;
    using UnitAI::Resume;
    void GetPaused(std::vector<BaseAI*>& list, bool includeMaseter, bool force);
    void GetPauseExcept(std::vector<BaseAI*>& list, int heroId, bool force);
    void GetResumed(std::vector<BaseAI*>& list, bool includeMaseter);
    void Resume(bool includeMaseter);
    int CalculateBattlePoint() const;

private:
    std::vector<std::unique_ptr<Troop>> ownedTroops_;
    std::vector<std::shared_ptr<HeroInfo>> addedHolders_; // the joined heroes' holders
    std::vector<std::pair<HeroAI*, Engine::ListenerId>> attackListeners_;
    bool moving_ = false;
};

} // namespace Vek::Module::Battle
