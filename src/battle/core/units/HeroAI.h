#pragma once
// The battle unit of a hero: its gauge, which fills by fighting and triggers its
// active skill, its energy meter for the violet skill, its avoidance windows and its
// attack cool-down, read from its own copy of the hero's attributes.

#include "battle/core/units/HeroProps.h"
#include "battle/core/units/UnitAI.h"
#include "core/Hook.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class AvatarHpBar;
class HitVO;
enum class BattleTextChannel : int;
class AvatarMpAura;
class Buff;
class BuffData;
class EffectEntry;
class HeroData;
class EffectData;
class SkillAI;
class SkillData;
class Troop;

class HeroAI : public UnitAI {
public:
    HeroAI();
    ~HeroAI() override;

    // What the hero's own step reads, side by side on one line: it runs for every hero in
    // every battle step.
    std::shared_ptr<IHeroProps> heroProp;
    // The violet energy; a hero dozing while it fills counts it as its steps would have.
    double energy() const { return fillCounted_ == 0 ? energy_ : Filled(); }
    // Sets the energy as it stands, unclamped: its start, a meter spent or refilled at once.
    void energy(double value);
    double energyMax = 0.0;
    float getMpTimer = 0.0f;
    float mpTimer = 0.0f;

    Troop* troop = nullptr;
    // The visual of the troop being pushed into place; the world removes it once the
    // walk onto the field is over.
    Engine::Ref<Engine::GameObject> pushFx;
    // The visual a relief hero marches in with; it plays out by itself, or goes when the
    // hero dies.
    Engine::Ref<Engine::GameObject> reliefFx;
    AvatarHpBar* hpBar = nullptr;
    AvatarMpAura* mpAura = nullptr;
    bool hasMpAura = false;
    AvatarMpAura* bossEffect = nullptr;
    // Carries the buff-kind effect entries; made with the unit, started with the battle.
    Buff* initBuff = nullptr;
    std::vector<std::int64_t> loots; // packed item words shown when the hero dies
    int lootSilver = 0;
    bool isRelief = false;
    bool isSiege = false; // the side's siege unit (hero configuration class 1)
    bool IsSiege() const { return isSiege; }

    // Battle step of each record's last cast, for the records' cast cool-downs.
    std::unordered_map<const EffectData*, int> lastCastTime;
    const HeroData* unitData = nullptr;
    HeroAI* summonBy = nullptr; // the origin of a copy
    double mpAddAtk = 0.0;
    bool isMpLocked = false;
    double attackCdMax = 0.0;
    // Hundredths: the least factor of a gauge gain (constant 1607 of the constant table).
    int gaugeFloor = 0;
    // Battle frame until which each avoidance group is blocked.
    std::vector<int> avoidance;

    Engine::Signal<double> OnMpChange;
    Engine::Signal<HeroAI*> OnMpFilled;

    void StartRoutine() override;
    void DoUpdate() override;
    const HeroData* heroData() const { return unitData; }
    void AddDigest(DigestSink& sink) const override;

    void AddEffectEntries(const std::vector<EffectEntry*>* entries);
    void RemoveEffectEntries(const std::vector<EffectEntry*>* entries);
    void InitializeInitBuff();
    // Starts the initial buff unless the unit has no buff container or already holds it.
    void SetInitializeInitBuff();

    void NobifyBattleReady(int current) { OnBattleReady.Dispatch(current); }
    void NotifyBattleStart(int current) { OnBattleStart.Dispatch(current); }
    void NotifyMasterSkill(int index) override { AfterMasterSkill.Dispatch(index); }
    void NotifyBattleEnd(bool isWin) { OnBattleEnd.Dispatch(isWin); }
    void NotifyHeroEnter() { OnHeroEnter.Dispatch(); }

    // The active skill ended: the energy meter gains or is refilled by how it ended.
    virtual void OnSkillSucc(bool isBreak);
    // Refunds a PvP cast broken before it struck, then settles the energy.
    void CastSkillPost(bool isBreak) override;
    // A broken cast gives its gauge back: in PvP, not against a lord, when it never
    // struck and was still winding up (its last step before HOLD).
    static bool JudgePvPMp(bool isBreak, bool castingSuccess, bool targetIsLord, bool pvp,
                           const SkillAI* cast);
    // The active skill of a hero record: violet on full energy, the legend's extra
    // skill when unlocked (not for a red hero), the red skill above step level 11, else
    // the record's skill.
    static const SkillData* ChooseActiveSkill(const HeroData& record, bool violet, bool fullEnergy,
                                              bool legend, bool skillExUnlocked, bool red, int upstepLevel);
    // Physic strikes meet the receiver's physical defence, the others its magic defence.
    HeroType heroType = HeroType::Physic;
    bool isViolet = false;
    bool isLegend = false;
    // A legend hero awakened by its legend effect; its next basic attack is the extra one.
    bool isAwake = false;
    bool isTriggerAttackEx = false;
    bool isSkillEx = false;
    bool isRedHero = false;
    int upstepLevel = 0;
    int battleLegendStep = 0; // the legend equipment's step the hero fights at
    // The hero's soldier card as its holder carries it (the low byte names the card row); 0 none.
    std::uint64_t soldierCard = 0;
    bool isPvP = false;
    // Casts the violet skill on a full meter, else the record's active skill, through
    // CastSkill as a main cast; answers the new cast, none when it was refused.
    virtual SkillAI* CastDefaultSkill();
    // The unit's current main cast runs.
    bool IsCasting() const;
    // Makes the cast object of a CastSkill. The kernel's own makes its least cast on an object
    // named after the record under the battle's root; the skill code installs the full one.
    static SkillAI* MakeLeastCast(const SkillData& record, HeroAI& caster, bool isSubSkill,
                                  UnitAI* waveTarget);
    static inline SkillAI* (*makeCast)(const SkillData& record, HeroAI& caster, bool isSubSkill,
                                       UnitAI* waveTarget) = &MakeLeastCast;
    // One cast of the record on a cast object of its own. Refused (none) outside the
    // fight, under silence unless a proxy cast, and for a main cast out of COMBAT or
    // short of a full gauge. A main cast empties the gauge, sets the casting flags and
    // becomes the unit's current skill; a sub-skill touches none of them. A lord's cast
    // that is not a library skill carries the lord's model visual of the record.
    SkillAI* CastSkill(const SkillData* record, bool isSubSkill, int masterSkillIndex, bool isLibrarySkill,
                       bool isProxyCaster, UnitAI* target);

    // Pausing the unit also holds the visual effects playing on its object and its children,
    // outside logic-only battles; resuming lets them go on.
    void Pause() override;
    void Resume() override;
    // Holds (true) or lets go (false) the effects under an object; the cast flag is set when
    // the battle is not in a cinema. The battle view plugs it.
    static Core::Hook<void(Engine::GameObject&, bool pause, bool castSkillPause)> pauseVisuals;
    void GetPaused(std::vector<BaseAI*>& list, bool force) override;
    void GetResumed(std::vector<BaseAI*>& list) override;

    void UpdateMpAura();
    // The loot of a dead hero: its silver as a prize text, its items flying off.
    void FlyGoods();
    // A text over the hero, or over the hit's caster (its origin for a copy) when overCaster.
    void UpPopText(const std::string& valueStr, bool overCaster, const HitVO& hitVO,
                   BattleTextChannel channel);
    // The applied change: a copy's change lands on its origin; nothing while locked.
    virtual double ChangeGauge(double delta);
    // Gauge from damage taken: 50 per full HP, none when the maximum is not above 0.
    void OnDamageGetMp(const DamageVO& figure) override;
    // The kill reward on the killer's root: 30 gauge, none for a relief hero, and in a
    // PvP battle none again before getMpTimer has run out.
    void KillGetMp(UnitAI* killed) override;
    double GetGaugeAddPer() const;
    void AddEnerge(double value);
    // The violet energy, never above its maximum.
    void SetEnergy(double value);
    // Battle effects change the unit's own copy of its attributes through here: the step
    // reads the energy growth of it.
    void PlusProp(int id, double value);
    void Avoid(int id, float dura);
    bool CheckAvoid(int id) const;
    // The cool-down from the record's and the attack speed; a speed of 0 or less keeps
    // the previous maximum (and is logged) rather than dividing by it.
    void ResetAttackCdMax();
    // The basic attack: nothing while the cool-down runs or a strike is under way;
    // otherwise the gauge gains the record's gain per attack (none under ImmuneAttackMP),
    // the attack starts on the target and the cool-down restarts. Answers whether it attacked.
    bool Attack(UnitAI* target);
    SkillAI* attackAIBase = nullptr;
    SkillAI* attackAIEx = nullptr;

    // A copy on another object: the unit's side, lists, lord, target, HP, board, record,
    // attributes and buff container; a board copy gets a piece of its own facing as this one's.
    HeroAI* MakeCopyTo(Engine::GameObject& go, bool bChess, bool bOccupyNode);

protected:
    void OnCreate() override;
    // The hero's own step. Answers whether its next steps would change nothing until
    // something they read changes: no state to announce, no kill-reward timer running, a full
    // energy meter that does not shrink. The hero's step dozes then; whatever changes those
    // wakes it (the state, the timer, the meter, the growth). A meter that fills by a growth
    // above 0 dozes too: its additions are counted when it is read or woken. It dozes with an
    // alarm, so that what wakes the sleepers with alarms (the clock's step, a disable) wakes it.
    bool StepHero();
    // Dozes the hero after a StepHero that answered true.
    void DozeHero();
    // Settles the energy its dozing steps filled.
    void OnWake() override;

private:
    // A main cast starts: refused outside the fight, and out of COMBAT or short of a full
    // gauge except in a replay (which puts the unit into COMBAT); otherwise raises the
    // cast event, sets the casting flags, empties the gauge (the violet skill also the
    // meter), stops the basic attack and turns the unit the way its side faces.
    bool AcceptMainCast(const SkillData& record, int masterSkillIndex);
    void ShowDeath();
    void ShowDamage(const HitVO& hit);
    void ShowShield(const HitVO& hit);
    // The energy after the steps up to the last one whose turn has passed, while it fills.
    double Filled() const;
    double energy_ = 0.0;
    // What each step adds to the meter, as the last step added it.
    double fillGain_ = 0.0;
    // The step the hero dozed in while its meter fills, 0 while it does not.
    std::uint64_t fillCounted_ = 0;
    std::unique_ptr<BuffData> initBuffData_;
    std::unique_ptr<Buff> initBuff_;
    std::vector<std::unique_ptr<EffectData>> clones_;
};

} // namespace Vek::Module::Battle
