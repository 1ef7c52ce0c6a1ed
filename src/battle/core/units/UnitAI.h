#pragma once
// The least form of a battle unit the battle core needs: its state machine, side,
// hit points and piece on the board. The skill and behaviour code completes it.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/units/CarrierEvent.h"
#include "battle/core/units/UnitState.h"
#include "battle/core/world/FSM.h"
#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/ChangeBell.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class Board;
class Chess;
class BehaviorMaster;
class SkillAI;
class BuffContainer;
class EffectData;
class BaseAI;
class HitVO;
class HeroAI;
class MasterAI;
class DigestSink;
class DamageVO;
class EffectStateVO;

class UnitAI : public FSM2<UnitState> {
    // The unit as a hero, set by the hero class: kept, not answered by a virtual call, and
    // beside the unit's first fields, as nearly every unit's step asks for it.
    HeroAI* hero_ = nullptr;
    friend class HeroAI;

public:
    ~UnitAI() override;

    BattleUnitType type = BattleUnitType::Hero;
    int heroId = 0;
    int side = 0;
    int heroIndex = 0;
    int formaitonCell = 0; // the order of the side formation's cell the unit stands in
    double hpMax = 0.0;
    double hp = 0.0;
    SearchType searchType = SearchType::RADAR;
    Chess* chess = nullptr;
    Board* board = nullptr;
    int searches = 0; // how often the unit started a search
    float speed = 0.0f;
    float height = 0.0f;
    float heightMul = 1.0f;
    bool isMoving = false;
    bool autoIdle = true;
    std::vector<UnitAI*> enemies;
    std::vector<UnitAI*> alliances; // the unit's side, itself included
    UnitAI* master = nullptr;       // the side's lord
    // The gauge: full, it casts the unit's active skill. Every write goes through mp(value):
    // the unit's auto-cast check dozes while the gauge is short of full, and the write that
    // fills it wakes the check.
    double mp() const { return mp_; }
    void mp(double value);
    // Set as the unit is made, before the battle steps it.
    double mpMax = 100.0;
    // The late step that reads the gauge (the auto-cast component), woken when it fills.
    void WatchGauge(BaseAI* watcher);
    // Wakes that late step: what it reads besides the gauge has changed.
    void WakeGaugeWatcher();

    // What the unit's fight (the Combat behaviour) reads, each written through its setter: the
    // fight dozes while it waits out the cool-down in reach of a living target with no cast of
    // its own, and each write wakes it. A change of the unit's state, a death, a move on the
    // board and a change of the clock's step wake it as well.
    // The cool-down of the basic attack, in battle seconds.
    // Inline: an awake fight reads it several times in every step.
    double attackCd() const { return attackCdStep_ == 0.0f ? attackCd_ : CountedAttackCd(); }
    void attackCd(double value);
    UnitAI* attackTarget() const { return attackTarget_; }
    void attackTarget(UnitAI* value);
    // The active cast under way, or none.
    SkillAI* currentSkill() const { return currentSkill_; }
    void currentSkill(SkillAI* value);
    bool isPaused() const { return isPaused_; }
    void isPaused(bool value);
    // The fight, woken by the writes above.
    void WatchFight(BaseAI* fight);
    // Said by the dozing fight: from the step under way on, each of its turns takes `step` off
    // the cool-down, as its own step would, until it wakes. A read in between repeats the same
    // subtractions in the same order, so the figure is the one the fight would have left.
    // Answers in how many steps the count runs out, the step whose turn ends the cool-down.
    std::uint64_t CountAttackCd(float step);
    // Said as the fight wakes: the turns that passed are counted in, the rest are its own again.
    void SettleAttackCd();
    // A state change wakes the fight; one into death wakes every dozing fight that may aim at it.
    using FSM2<UnitState>::state;
    void state(UnitState value) override;
    // Counts the units that went into death or came out of it, over the program: while it
    // stands, every unit that was dead is, and every other one is not.
    static std::uint64_t DeathChanges() { return deathChanges_; }
    // `ring` is called once, at the next death or return.
    static void WaitForDeathChange(Engine::ChangeBell::Ring ring) { deathBell_.Wait(ring); }

private:
    static inline std::uint64_t deathChanges_ = 0;
    static inline Engine::ChangeBell deathBell_;
    double mp_ = 0.0;
    double attackCd_ = 0.0;
    // While the dozing fight counts: the step its count stands at, and what each turn takes off.
    std::uint64_t attackCdCounted_ = 0;
    float attackCdStep_ = 0.0f;
    // The figure before the last turn's subtraction, as the count began: the fight's alarm
    // wakes it at that turn, so the count it settles at is known already.
    std::uint64_t attackCdLastCounted_ = 0;
    double attackCdLast_ = 0.0;
    UnitAI* attackTarget_ = nullptr;
    SkillAI* currentSkill_ = nullptr;
    bool isPaused_ = false;
    double CountedAttackCd() const;
    void WakeFight();

public:
    bool isDiedThisBattle = false;
    int lastattack = -1;       // index in enemies of the last unit that struck this one
    float attackRadius = 2.0f; // the reach a chase stops at
    int attackRangeRow = 0;
    int attackRangeCol = 0;
    // The cool-down of the first attack of a battle; entering combat takes it and clears it.
    double attackCdInit = 0.0;
    Engine::GameObject* followTransform = nullptr;
    Engine::GameObject* formationTransform = nullptr;
    Engine::Vector3 moveToPosition;
    std::vector<Engine::Vector3> followWaypoints;
    int followWaypointsIndex = 0;
    Engine::Vector3 pushDirection{1.0f, 0.0f, 0.0f};
    // A steering mover turns at angleSpeed degrees per second; a direct mover at once.
    MoveType moveType = MoveType::DIRECT;
    float angleSpeed = 120.0f;
    bool isReviving = false;
    // The casts a control interrupts: the basic attack under way and the active skill.
    SkillAI* attackAI = nullptr;
    BuffContainer* buffContainer = nullptr;
    // Effect definitions the unit's active skill carries besides its record's.
    std::optional<std::vector<EffectData*>> extraSkillEffects;
    bool autoPlay = false; // the auto-cast component may cast for the unit
    BehaviorMaster* behaviorMaster = nullptr;
    bool isDying = false;
    bool isInvulnerable = false; // strikes take nothing off it
    // A main cast takes this flag over (the skill code pauses the others while it winds up).
    bool pauseOthersAI = false;
    UnitAI* legion = nullptr;
    double damage = 0.0;
    double dodge = 0.0;    // the chance that a strike on the unit misses
    double hpMin = 0.0;    // the HP floor of unyielding effects; 0 is none
    int damageCount = 0;   // hits taken that were not heals
    int AttackTimes = 0;   // damage effects the unit dealt
    int AttackedTimes = 0; // damage effects the unit took
    // Basic attacks made; an awakened hero's since its last extra attack and in all
    // (the latter starts at -1). The legend triggers read them.
    float attackTotal = 0.0f;
    float attackCountEx = 0.0f;
    float attackAllTotalEx = -1.0f;
    bool legendSkillCasterOnce = false; // set by a passing legend trigger
    // The two event kinds that take a hit or a unit.
    using DamageEventHandler = Engine::Signal<HitVO*>;
    using UnitAIEventHandler = Engine::Signal<UnitAI*>;
    UnitAIEventHandler AfterDie;
    // Heard by every buff and stack laid on the unit, and by a few others.
    CarrierEvent<void(UnitAI*)> OnDie;
    // The intake's events in the order Damage raises them; handlers may change the hit's figure.
    DamageEventHandler OnDamageFactor;
    DamageEventHandler BeforeDamage;
    DamageEventHandler BeforUnyielding;
    Engine::Signal<const HitVO*> AfterDamage;
    DamageEventHandler BeforeDie;
    DamageEventHandler BeforeStrike;
    DamageEventHandler BeforeCalcDamage;
    DamageEventHandler IgnoreProperty;
    UnitAIEventHandler OnKillEnemey;
    CarrierEvent<bool(double)> OnHpChange;
    UnitAIEventHandler Attacked;
    DamageEventHandler AfterCriticalCaster;
    DamageEventHandler AfterCriticalVictim;
    DamageEventHandler AfterParryCaster;
    CarrierEvent<void(HitVO*)> AfterParryVictim;
    DamageEventHandler AfterDodgeCaster;
    CarrierEvent<void(HitVO*)> AfterDodgeVictim;
    // A hit taken, and a hit a shield took (its damage what got through); the skill code raises them.
    Engine::Signal<const HitVO*> OnDamage;
    Engine::Signal<const HitVO*> OnShield;
    Engine::Signal<int> OnBattleReady;
    Engine::Signal<int> OnBattleStart;
    Engine::Signal<int> AfterMasterSkill;
    Engine::Signal<bool> OnBattleEnd;
    Engine::Signal<> OnHeroEnter;
    Engine::Signal<> OnWaypointStep;
    UnitAIEventHandler OnWaypointComplete;
    CarrierEvent<void(UnitAI*)> OnAttack;
    UnitAIEventHandler OnCombat;
    // What is laid on the unit: a buff or stack applied or removed (its own hit record),
    // an ally's death, a purge of its shields and its purge of another's, and a shield
    // starting on it (its points, which factor effects may scale).
    DamageEventHandler OnBuffApply;
    DamageEventHandler OnBuffRemove;
    UnitAIEventHandler OnAllianceDie;
    Engine::Signal<> OnShieldPurge;
    Engine::Signal<> OnPurgeOtherShield;
    Engine::Signal<double*> OnShieldFactor;
    // A cast that is not a sub-skill, accepted and about to start: the unit and, for a
    // lord, the index of its master skill.
    Engine::Signal<UnitAI*, int> OnSkillCastExt;
    // The replay recorder's listener of OnSkillCastExt; 0 while it records none of them.
    Engine::ListenerId replayListener = 0;
    Engine::Signal<> OnSkillCast;
    // The phases of the unit's casts of active records, and every cast's end.
    UnitAIEventHandler OnSkillPre;
    UnitAIEventHandler OnSkillHold;
    UnitAIEventHandler OnSkillPost;
    UnitAIEventHandler OnOriginSkillPost;
    UnitAIEventHandler OnSkillComplete;
    UnitAIEventHandler OnAfterAttack;
    UnitAIEventHandler OnBreakAction;         // a broken PvP cast gave its gauge back
    UnitAIEventHandler OnSkillpost;           // the unit's main cast ended (its POST or a break)
    UnitAIEventHandler OnFirstSkillComplete;  // the battle's first main cast completed
    Engine::Signal<> OnEachBattleFirstAttack; // combat entered with the first cool-down
    DamageEventHandler OnActivate;            // an activate effect struck the unit
    int skillCastCount = 0;                   // main casts started
    int SkillUseTime = 0;                     // completed casts of active records
    bool isCastingSkill = false;              // a main cast runs, until its POST
    bool isAttackCastingSkill = false;        // a main cast runs, until its completion
    bool isCastingSuccess = false;            // the running main cast struck

    bool IsAlive() const { return state() != UnitState::DIE; }
    // The unit as a hero, or none: kinds are told by the unit, never by a type test.
    UnitAI* AsUnit() override { return this; }
    const UnitAI* AsUnit() const override { return this; }
    HeroAI* AsHero() { return hero_; }
    const HeroAI* AsHero() const { return hero_; }
    virtual MasterAI* AsMaster() { return nullptr; }
    virtual const MasterAI* AsMaster() const { return nullptr; }
    bool IsMaster() const { return AsMaster() != nullptr; }
    // A lord's skill was cast: a hero raises its AfterMasterSkill, a legion tells its
    // lord and every troop's hero.
    virtual void NotifyMasterSkill(int) {}
    // Silence refuses the unit's casts; the skill code's units hold the state.
    virtual bool IsSilenced() const { return false; }
    // Whether the unit is in the effect state (a StateEffectType value).
    virtual bool InEffectState(int) const { return false; }
    // The unit's effect states, held by the skill code's units; none on a bare unit.
    virtual EffectStateVO* effectStateVO() { return nullptr; }
    // What the unit adds to the per-step digest: its behaviours per layer and its casts.
    virtual void AddDigest(DigestSink& sink) const;
    void Idle();
    // The chase is marked only; the fight enters the least combat until the skill code replaces it.
    virtual void Chase();
    virtual void Combat();
    void MoveTo(Engine::Vector3 position);
    // Follows the anchor; refused, with an error, while a main cast runs.
    void Follow(Engine::GameObject* anchor);
    void FollowPath(std::vector<Engine::Vector3> waypoints, int startIndex);
    void Push();
    void Control();
    // A won battle's end: the control layer is left, then the unit stands as a winner.
    void BattleWin();
    // Soldiers only (a hero revives by its effects): HP back to the maximum less reviveNo
    // (1 when that leaves less than -1), the state given, and the getting up.
    void Revive(int reviveNo, UnitState heroState);
    void ReviveCD();
    // Takes the control back after a revive; the skill code completes it.
    virtual bool ReviveRecontrol() {
        Idle();
        return false;
    }
    // The running main cast ended, at its POST or by force (a break when isBreak).
    virtual void CastSkillPost(bool isBreak);
    // Marks the unit dead and enters its dying; its buffs play their death records, then
    // everything removable is cleared off it.
    void Die();
    void BuffAdded(HitVO& hit) { OnBuffApply.Dispatch(&hit); }
    void BuffRemoved(HitVO& hit) { OnBuffRemove.Dispatch(&hit); }
    void BuffAtivate(HitVO& hit) { OnActivate.Dispatch(&hit); }
    void HandleOnAllianceDead(UnitAI* dead) { OnAllianceDie.Dispatch(dead); }
    // The phases of the unit's casts of active records; OriginSkillPost only for casts
    // that are not sub-skills.
    void SkillPre() { OnSkillPre.Dispatch(this); }
    void SkillHold() { OnSkillHold.Dispatch(this); }
    void SkillPost() { OnSkillPost.Dispatch(this); }
    void OriginSkillPost() { OnOriginSkillPost.Dispatch(this); }
    void SkillComplete() { OnSkillComplete.Dispatch(this); }
    void ShieldFactor(double* shieldPoint) { OnShieldFactor.Dispatch(shieldPoint); }
    // The move-to or follow-path behaviour arrived at its last point.
    void NotifyWayPointComplete() { OnWaypointComplete.Dispatch(this); }
    // A main cast began: the battle's first one tells OnFirstSkillComplete when it completes.
    void CountMainCast(SkillAI& cast);
    // A main cast completed (heard once per cast).
    void HandleSkillComplete(SkillAI* cast);
    // A cast that destroys itself completed: a copy that cast for its summoner goes with it.
    void SkillAICompelete();

    // Every HP change of a fight: the hooks may change the figure, then HP, statistics,
    // gauge and events, and death at 0. Answers a heal's overflow above hpMax, or the
    // damage below the floor (the overkill below 0 without one); 0 on a dead unit.
    double Damage(HitVO& hit);
    void SetHp(double value) { SetHp(value, hpMax); }
    void SetHp(double value, double max);
    // The unit a copy forwards its hits, gauge and strike events to.
    UnitAI* GetRootSummoner();
    const UnitAI* GetRootSummoner() const;
    void DamageToDeath(HitVO& hit);
    void KillEnemey(UnitAI* killed);
    void Strike(HitVO& hit) { GetRootSummoner()->BeforeStrike.Dispatch(&hit); }
    void CalcDamage(HitVO& hit) { BeforeCalcDamage.Dispatch(&hit); }
    void CalcIgnorePropertyDamage(HitVO& hit) { IgnoreProperty.Dispatch(&hit); }
    // The gauge a unit gains from damage taken and from a kill; the hero completes them.
    virtual void OnDamageGetMp(const DamageVO&) {}
    virtual void KillGetMp(UnitAI*) {}
    // Feeds the battle statistics: a hit's damage (the dealer's and the receiver's) and a
    // unit's value of a kind (1 heal). The battle service sets them; absent, nothing is kept.
    static inline Core::Hook<void(const HitVO&, std::int64_t)> recordHit{"UnitAI.recordHit"};
    static inline Core::Hook<void(const UnitAI*, int, std::int64_t)> recordValue{"UnitAI.recordValue"};

    // A pause holds the unit whole: its own step, its basic attacks and active cast, its
    // current behaviours and its buffs; the resume of a paused unit lets them all go on.
    // The lists collect what a pause holds.
    virtual void Pause();
    virtual void Resume();
    // Whether a pause of the battle may hold the unit: not the caster whose own skill
    // pauses the others.
    bool PauseCheck() const { return !(pauseOthersAI && isCastingSkill); }
    // Adds the unit's battle objects to a pause's list; without force, a unit whose
    // PauseCheck fails stays out.
    virtual void GetPaused(std::vector<BaseAI*>& list, bool force);
    virtual void GetResumed(std::vector<BaseAI*>& list);

    // Starts the unit's target search, by its search kind, unless it is dead or winning.
    virtual void Search();

    // Moves straight towards the point by at most speed * the battle step, stopping at
    // the arrive distance, facing the way when asked; answers the distance moved.
    float GoTo(Engine::Vector3 point, float arrive, bool rotateToDirection);
    // Stands the unit where the transform stands, facing as it faces.
    void SetTransform(const Engine::GameObject* transform);
    // Turns towards the rotation (Euler degrees): at once for a direct mover, by at most
    // angleSpeed x the battle step for a steering one, the short way round.
    void RotateTo(Engine::Vector3 euler);
    // A board unit faces the way its legion does; any other unit but a follower or a
    // formation looks at its attack target.
    void resetForward();

    // The unit's start: a board unit without a piece gets one on its board, a piece faces the
    // unit's side (side 1 down the board, towards side 0), and the HP maximum is at least the HP.
    void StartRoutine() override;

protected:
    void OnCreate() override;

private:
    // The casts a pause disabled, enabled again by the resume.
    void HoldCasts();
    void ReleaseCasts();
    std::vector<Engine::Ref<SkillAI>> heldCasts_;
    Engine::Ref<BaseAI> gaugeWatcher_;
    Engine::Ref<BaseAI> fight_;
    // The yaw GoTo last faced, for the bits of the way it faced: most calls walk the very
    // way the last one did, and the arc tangent of the same bits is the same.
    std::uint32_t facedWayX_ = 0;
    std::uint32_t facedWayZ_ = 0;
    float facedYaw_ = 0.0f;
    bool faced_ = false;
};

} // namespace Vek::Module::Battle
