#pragma once
// The scheduler of one running battle. Every frame it steps every simulated battle
// object once, in registration order, in three phases (start, update, late), from a
// snapshot of the registries; objects created during a step join in the next frame.
// It is itself a state machine over BattleState and one of the objects it steps: it
// brings on the enemy waves, decides the result, can settle the rest of a battle
// headless inside one frame, and hands the end to the battle record's callbacks.

#include "battle/core/scene/BattleState.h"
#include "battle/core/scene/PlaceBits.h"
#include "battle/core/world/FSM.h"
#include "battle/core/world/IBattleWorld.h"
#include "engine/scene/DestroyMarks.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class BattleData;
class BattleTime;
class BattleVO;
class Board;
class EffectEntry;
class HeroAI;
class HeroInfo;
class Legion;
class ReliefTroopController;
class ReplayController;
class UnitAI;

struct RevivepointData {
    int col = 0;
    int row = 0;
    bool isUse = false;
};

class BattleWorld : public FSM<BattleState>, public IBattleWorld {
public:
    using Callback = std::function<void()>;

    Callback OnBattleSchedularStart;
    Callback OnInitLegionCompete;
    Callback OnBattleEnter;
    Callback OnBattleNext;
    Callback OnBeforeEnd;
    Callback OnBattleStateChange;
    bool autoPlay = true;
    Engine::GameObject* battleCamera = nullptr;
    std::vector<BaseAI*> allUnits;
    std::vector<BaseAI*> allLateUnits;
    BattleData* battleData = nullptr;
    BattleVO* battleVO = nullptr;
    Engine::GameObject* idleArchorA = nullptr;
    Engine::GameObject* idleArchorB = nullptr;
    Engine::GameObject* waitArchorA = nullptr;
    Engine::GameObject* waitArchorB = nullptr;
    Engine::GameObject* moveArchorA = nullptr;
    Engine::GameObject* moveArchorB = nullptr;
    Engine::GameObject* battleCenter = nullptr;
    Legion* legionA = nullptr;
    Legion* legionB = nullptr;
    Board* board = nullptr;
    bool pause = false;
    ReplayController* replayControl = nullptr;
    ReliefTroopController* refTroopControl = nullptr;
    BattleTime* battleTime = nullptr;
    std::vector<RevivepointData> myRevivePoints;
    std::vector<RevivepointData> enemyRevivePoints;
    int _qrCycles = 18000;
    // Raised after every step of the simulation, shown or headless; the digest checks
    // follow the battle by it.
    Callback OnStepped;
    // Raised for each relief or reference hero who joins a side during the battle.
    std::function<void(const HeroAI&)> OnReliefHeroAdded;

    ~BattleWorld() override;

    // A new state is entered in the next step, by a dozing world too.
    using FSM<BattleState>::state;
    void state(BattleState value) override {
        FSM<BattleState>::state(value);
        Wake();
    }

    // The set-up; runs once, on the first frame at the latest.
    void StartRoutine() override;
    // The frame step: nothing under a global pause; else a snapshot and one step.
    void Frame();
    // Nothing joined, left or began to go since the last snapshot: it still holds what the
    // registries hold, every unit of it startable already, which most steps find inline.
    void SyncUnitAI() {
        if (Engine::DestroyMarkCount() != snapshotMarks_ || BaseAI::RegistryChanges() != snapshotChanges_ ||
            AllUnits.size() != allUnits.size() || AllLateUnits.size() != allLateUnits.size())
            Resnapshot();
    }
    void Forward();
    void CheckBattleResult();
    void InitializeBattleField();
    void CleanBattleField();
    void InitializeNextBattle();

    // Settles the battle headless at the end of the frame.
    void QuickResult(int qrCycles);
    // The headless run itself (what the end of the frame runs); answers the steps run.
    int SettleHeadless();
    void QuickFail();
    void SetLegionStateIdle(bool iswin);

    int PauseBattle(int type, bool pauseTime) override;
    void ResumeBattle(int type, int id) override;
    bool IsBattling() const override { return state() == BattleState::BATTLE; }
    bool HasEnded() const override { return state() == BattleState::END; }
    int TimeLeft() const override;
    const Legion* SideA() const override { return legionA; }
    const Legion* SideB() const override { return legionB; }
    bool IsPvPBattle() const override;
    bool IsReplay() const override;
    int PauseAllUnits(bool includeMaster, const std::vector<BaseAI*>& excepts) override;
    void Resume(int id);
    void ResumeUnits(int id) override { Resume(id); }
    BattleVO* Record() const override { return battleVO; }
    void GlobalPause(int type);
    void GlobalResume(int type);
    void BattleIdle(bool idle) { pause = idle; }
    void SetInCinema(bool on) override;
    void IdleBeforeBattle(bool idle) override;
    // The level of heroes a relief brings to a side.
    static int ReliefLevel(const BattleVO* battle, int side);
    HeroAI* AddTroopToLegion(UnitAI* legion, const TroopData* troop, int cell,
                             std::shared_ptr<HeroInfo> holder = nullptr) override;
    const OptionalData* OptionalDataOf(const UnitAI* legion) const override;

    Engine::Vector3 GetRevivePoint(int side) override;
    static void ClearNowReviveKey(std::vector<RevivepointData>& points);
    void CleanRevivePoints();
    void NotifyBattleReady(int currentBattle);
    void NotifyBattleStart(int currentBattle);
    void NotifyBattleEnd(bool isWin);
    void SendHarmHp();
    int CalculateBattleStar() const;
    void SetBattleLoots();
    // A PvP battle refunds the gauge of a cast broken before it struck.
    void MarkPvP(Legion* legion);
    void ResetMasterSkillState();
    void LoadOptionalData();
    void RemoveOptionalData();
    void AddEffectData(EffectEntry& entry);
    UnitAI* GetRelatedHero(int heroId, int heroSide, int triggerTarget) const;
    void GetBattleCenter();

protected:
    void Update() override { Frame(); }
    void OnStateChange() override;
    void OnStateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine DoQuickResult();
    Engine::Routine QuickResultAfterSetUp(int qrCycles);
    void EnterBattleField();
    // Removes the push visuals of every troop hero and siege hero of both sides.
    void DeleLight();
    // Each side fights the other.
    void SetEnemy();
    // Every hero of side A, then of side B, starts searching for targets.
    void InitializeBattleHeroSearch();
    void InitializeInitBuff();
    void BattleResultEnd();
    void BindIdle(Legion* legion);
    void UnbindIdle(Legion* legion);
    void LogStepFailure(const std::exception& error) const;
    // Runs a walk over units to its end, logging each failing unit's error.
    template <class Walk>
    void GuardSteps(Walk&& walk);
    void LegionsCollect(std::vector<BaseAI*>& list, bool pausing, bool includeMaster);
    std::vector<BaseAI*> unstartedUnits_; // the snapshot's units not started yet
    // The start phase: starts the unstarted units that may step, in snapshot order. A unit
    // that a start pass found unsteppable stays so until something is enabled or activated,
    // which the count of enables shows (wakes aside: a woken unit was steppable as it woke).
    void StartUnstarted() {
        if (BaseAI::EnableChanges() - BaseAI::Wakes() != startsChecked_) StartUnstartedNow();
    }
    void StartUnstartedNow();
    // SyncUnitAI's snapshot taken again, or grown by the units that joined.
    void Resnapshot();
    std::uint64_t startsChecked_ = ~std::uint64_t{0}; // the count of enables at the last start pass
    // The snapshot places of the units that may step: those with a step that were enabled
    // and awake when last seen. About a fifth of a battle's units (pieces, bots, legions)
    // have no step, about a third are behaviours that are not current and so disabled, and
    // most casts wait idle for their next use; asking each of them in every step cost more
    // than the rest of the walk.
    PlaceBits awake_;
    // The last late phase found every late step of the snapshot idle, at these counts of late
    // wakes and of enables: until one of them moves, or the snapshot is taken again, a late
    // phase would pass over all.
    bool lateAllIdle_ = false;
    std::uint64_t lateWakesSeen_ = 0;
    std::uint64_t lateEnablesSeen_ = 0;
    // Takes the woken units into the awake set.
    void AdmitWoken();
    // Adds the units that joined the registries' ends since the snapshot, as taking it again
    // would place them, and keeps what it holds of the others.
    void AdmitJoined();
    // Gives the snapshot's units from place `from` on their places, and takes those not started
    // yet into the start list and those that may step into the awake set.
    void PlaceUnits(std::size_t from);
    // Every unit of the awake set was found steppable, and every woken one taken in, while
    // the counts of enables, disables and wakes and of destruction marks stand where they
    // were at the last check; CheckAwake takes the woken in, drops those that may not step
    // and keeps the counts.
    void CheckAwake();
    std::uint64_t checkedEnables_ = ~std::uint64_t{0};
    std::uint64_t checkedWakes_ = 0;
    std::uint64_t checkedMarks_ = ~std::uint64_t{0};
    // The destruction marks and registry changes counted when the snapshot was taken.
    std::uint64_t snapshotMarks_ = 0;
    std::uint64_t snapshotChanges_ = ~std::uint64_t{0}; // none taken yet
    std::vector<std::pair<Legion*, int>> idleListeners_;
    // What a side's being wiped out depends on: the sides, the count of deaths and returns,
    // and the count of destruction marks (a side drops its troops only as their objects go;
    // a troop that joins brings a living hero). The result check found neither side wiped
    // out at the watch kept here; while it stands, neither is. The watch reads nothing of
    // the sides themselves: the check runs in every step.
    struct ResultWatch {
        const Legion* a = nullptr;
        const Legion* b = nullptr;
        std::uint64_t deathChanges = ~std::uint64_t{0};
        std::uint64_t destroyMarks = ~std::uint64_t{0};
        bool operator==(const ResultWatch&) const = default;
    };
    ResultWatch resultWatch_;
    // Headless, a battle under way goes on as it went until a death or return, a destruction
    // mark or a new state: the result check would find again what it found. The world dozes
    // until one of them; the state's setter wakes it.
    void DozeWhileUndecided();
    static void WakeUndecided();
    static inline std::vector<BattleWorld*> undecided_;
    // Cleared when the world goes: a legion that outlives it raises its idle event into nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The root of the battle's skill and effect objects, destroyed with the world.
    Engine::Ref<Engine::GameObject> battleObject_;
};

} // namespace Vek::Module::Battle
