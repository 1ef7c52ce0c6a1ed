#pragma once
// Effect definitions: what a skill, buff or effect set does, as records of the battle
// data bundle. The battle core holds their fields and twins; what each one does in a
// fight is the skill and effect code's.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/data/BattleRecord.h"
#include "battle/core/data/EmbeddedValues.h"
#include "engine/scene/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Battle {

class SkillData;
class TroopData;
class AOEData;
class TriggerData;
class ModifyEffectData;
class BuffData;

#define VEK_EFFECT_KIND(Kind) \
    EffectKind kind() const override { return EffectKind::Kind; }

class EffectData : public BattleRecord {
public:
    EffectTarget target = EffectTarget::MainTarget;
    EffectOccasion occasion = EffectOccasion::Hit;
    TriggerData* trigger = nullptr;
    AvoidanceID avoidId = AvoidanceID::None;
    float avoidTime = 0.0f; // seconds

    // The record's kind: what the dispatch starts for it.
    virtual EffectKind kind() const { return EffectKind::Base; }
    // Whether the definition matters to the simulation (applied in headless battles too).
    virtual bool isLogic() const { return true; }
    // Logs the record's own missing parts.
    virtual void Verify() const {}
};

class FxData : public EffectData {
public:
    VEK_BATTLE_RECORD(FxData)
    VEK_EFFECT_KIND(Fx)
    Core::SceneObjectLoader assetLoader;
    EffectSpace space = EffectSpace::World;
    EffectPosition position = EffectPosition::FOOT;
    EffectRotation rotation{};
    Engine::Vector3 positionOffset;
    EffectSpace positionOffsetSpace = EffectSpace::World;
    bool isBreakOrDieClearEffect = false;
    Core::AudioClipLoader audioGUIDLoader;
};

// A damage definition: the figure the damage formula makes of the dealer's and the
// receiver's attributes, with its decay, cap and attribute changes during the hit.
class FactorData {
public:
    BuffData* buffStackNum = nullptr;
    class CalculateData* CalculateData = nullptr;
};

class DamageData : public EffectData {
public:
    VEK_BATTLE_RECORD(DamageData)
    VEK_EFFECT_KIND(Damage)
    DamageKind damageType = DamageKind::ATTACK;
    AttackType attackType = AttackType::Attack;
    DamageRange damageRange = DamageRange::Single;
    bool ignoreDef = false;
    bool ignoreDodge = false;
    bool ignoreParry = false;
    bool giveMp = true;
    float factor = 0.0f;
    int decayBegin = 0;
    float decay = 0.0f;
    FactorData* factorData = nullptr;
    class RestrictData* restrictData = nullptr;
    PercentOf percentOf = PercentOf::None;
    DamageSource damageSrc = DamageSource::Caster;
    std::vector<PropOff> propadd;
    bool ChooseLowerDef = false;
};

class MasterFxData : public FxData {
public:
    VEK_BATTLE_RECORD(MasterFxData)
    VEK_EFFECT_KIND(MasterFx)
};

class ActivateData : public EffectData {
public:
    VEK_BATTLE_RECORD(ActivateData)
    VEK_EFFECT_KIND(Activate)
    int actvMask = 0;
};

class AntiHealData : public EffectData {
public:
    VEK_BATTLE_RECORD(AntiHealData)
    VEK_EFFECT_KIND(AntiHeal)
};

class AttackExData : public EffectData {
public:
    VEK_BATTLE_RECORD(AttackExData)
    VEK_EFFECT_KIND(AttackEx)
};

// A knock-back's distance and time. Nothing starts it: the dispatch reports it as a
// kind without a start routine.
class HitbackData : public EffectData {
public:
    VEK_BATTLE_RECORD(HitbackData)
    VEK_EFFECT_KIND(Hitback)
    float distance = 0.0f;
    float duration = 0.0f;
};

class LockGauseEffectData : public EffectData {
public:
    VEK_BATTLE_RECORD(LockGauseEffectData)
    VEK_EFFECT_KIND(LockGause)
    int heroId = 0;
    int heroside = 0;
    float mp = 0.0f;
};

class MarkData : public EffectData {
public:
    VEK_BATTLE_RECORD(MarkData)
    VEK_EFFECT_KIND(Mark)
    std::vector<SkillData*> targetskill;
    TargetOverride targetoverride;
    std::vector<ModifyEffectData*> modifyEffect;
    bool refreshOwnerAttackMark = false;
};

class MasterMpChangeData : public EffectData {
public:
    VEK_BATTLE_RECORD(MasterMpChangeData)
    VEK_EFFECT_KIND(MasterMpChange)
    MasterType masterState = MasterType::AllianceMaster;
    float addMp = 0.0f;
};

class ProjectileData : public EffectData {
public:
    VEK_BATTLE_RECORD(ProjectileData)
    VEK_EFFECT_KIND(Projectile)
    ProjectType projectType = ProjectType::Parabolic;
    float projectTime = 0.0f;
    float projectSpeed = 0.0f;
    FxData* projectile = nullptr;
    bool isAvatar = false;
    float gatherValue = 0.0f;
    FxData* AimFxdata = nullptr;
    bool isMissile = false;
    float gravityFactor = 1.0f;
    EffectPosition targetPosition = EffectPosition::FOOT;
    Engine::Vector3 targetPositionOffset;
    EffectSpace positionOffsetSpace = EffectSpace::Self;
    bool isSplit = false;

    void Verify() const override;
};

class ProjectileMoreData : public ProjectileData {
public:
    VEK_BATTLE_RECORD(ProjectileMoreData)
    VEK_EFFECT_KIND(ProjectileMore)
    float attackCount = 0.0f;
    AOEArchor aoeArchor{};
};

class PropertyEffectData : public EffectData {
public:
    VEK_BATTLE_RECORD(PropertyEffectData)
    VEK_EFFECT_KIND(PropertyEffect)
    PropertyHeroRangeType properHeroRangeType = PropertyHeroRangeType::None;
    EffectPropertyId propertyId = EffectPropertyId::HpAdd;
    CalcType calcType = CalcType::None;
    FxData* fxData = nullptr;
    FactorData* factorData = nullptr; // not in the bundle's form
    float value = 0.0f;
    bool showText = true;
    bool isBonus = true;
};

class PurgeDate : public EffectData {
public:
    VEK_BATTLE_RECORD(PurgeDate)
    VEK_EFFECT_KIND(Purge)
    PurgeType purgeType = PurgeType::All;
    std::vector<int> buffUids;
    PurgeEffectType purgeEffectType = PurgeEffectType::None;
};

class RandomEffectData : public EffectData {
public:
    VEK_BATTLE_RECORD(RandomEffectData)
    VEK_EFFECT_KIND(RandomEffect)
    struct EffectPercent {
        float percent = 0.0f;
        EffectData* effect = nullptr;
    };
    std::vector<EffectPercent> effectPercent;
};

// Reinforcements entering the battle.
enum class CinemaStepTarget : int { Hero = 0, Alliances = 1, Enemies = 2, Master = 3 };
enum class DialogType : int { Bubble = 0, Bust = 1, Face = 2, Guide = 3 };

// One step of a cut-scene: what is shown over whose heads.
class CinemaStepData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(CinemaStepData)
    int heroId = 0;
    int heroside = 0;
    CinemaStepTarget target = CinemaStepTarget::Hero;
    int masterSkillIndex = 0;
    int times = 1;
    float lastTime = 1.0f;
    std::string text; // a text holding "cinema" is a key of the localised table
    DialogType dialogType = DialogType::Bubble;
    int bustId = 0;
    std::string audioKey;
    bool isFlip = false;
};

// A scripted cut-scene inside a battle.
class CinemaEffectData : public EffectData {
public:
    VEK_BATTLE_RECORD(CinemaEffectData)
    VEK_EFFECT_KIND(CinemaEffect)
    bool isLogic() const override { return false; }
    bool isDelay = true; // at Die: played once the hero's death has completed
    std::vector<CinemaStepData> CinemaSteps;
};

class ReliefData : public EffectData {
public:
    VEK_BATTLE_RECORD(ReliefData)
    VEK_EFFECT_KIND(Relief)
    int side = 0;
    bool isSelfSide = true;
    float specificTime = -1.0f;
    FullTextStyle textStyle = FullTextStyle::Relief;
    std::vector<ReliefTroop> reliefs;
};

class ReviveData : public EffectData {
public:
    VEK_BATTLE_RECORD(ReviveData)
    VEK_EFFECT_KIND(Revive)
    float hpPercent = 0.0f;
    float mp = 0.0f;
    FxData* reviveEffect = nullptr;
};

class ShieldBuffData {
public:
    int shieldBuffType = 0;
    class BuffData* buff = nullptr;
};

class ShieldRetargetData {
public:
    AOEArchor aoeArchor{};
    AOEData* aoeData = nullptr;
    int aoeParam = 0;
    std::vector<EffectData*> effects;
};

class ShieldData : public EffectData {
public:
    VEK_BATTLE_RECORD(ShieldData)
    VEK_EFFECT_KIND(Shield)
    ShieldType shieldType = ShieldType::All;
    ShieldCalc shieldCalc = ShieldCalc::CasterAtk;
    float factor = 0.0f;
    EffectData* triggerDamage = nullptr;
    FxData* fxData = nullptr;
    EffectData* brokenTriggerDamage = nullptr;
    std::vector<ShieldBuffData> shieldBuff;
    ShieldRetargetData retargetData;

    void Verify() const override;
};

class SoulChainData : public EffectData {
public:
    VEK_BATTLE_RECORD(SoulChainData)
    VEK_EFFECT_KIND(SoulChain)
    float shareFactor = 0.5f;
    FxData* soulChainFxData = nullptr;
    FxData* casterFxData = nullptr;
    FxData* targetFxData = nullptr;
};

class StateEffectData : public EffectData {
public:
    VEK_BATTLE_RECORD(StateEffectData)
    VEK_EFFECT_KIND(StateEffect)
    StateEffectType stateType = StateEffectType::Stunned;
    FxData* fxData = nullptr;
};

class SystemReliefData : public EffectData {
public:
    VEK_BATTLE_RECORD(SystemReliefData)
    VEK_EFFECT_KIND(SystemRelief)
    TroopData* relief = nullptr;
    int formationCellId = 0;
    float specificTime = -1.0f;
};

class TextEffectData : public EffectData {
public:
    VEK_BATTLE_RECORD(TextEffectData)
    VEK_EFFECT_KIND(TextEffect)
    std::string text;
    bool isBonus = true;
    bool isLogic() const override { return false; }
};

class UnyieldingData : public EffectData {
public:
    VEK_BATTLE_RECORD(UnyieldingData)
    VEK_EFFECT_KIND(Unyielding)
    CalType calType = CalType::MinHp;
    float value = 1.0f;
    bool preventUndeathDamage = true;
};

class WaveData : public EffectData {
public:
    VEK_BATTLE_RECORD(WaveData)
    VEK_EFFECT_KIND(Wave)
    WaveType waveType = WaveType::AttackTarget;
    float waveSpeed = 0.0f;
    FxData* wave = nullptr;
    bool isAvatar = false;
    Engine::Vector3 offset;
    EffectSpace offsetSpace = EffectSpace::World;
    EffectPosition waveorigin = EffectPosition::FOOT;
};

// Definitions the skill, buff and lord code reads; the battle core carries their fields.
class BuffData : public EffectData {
public:
    VEK_BATTLE_RECORD(BuffData)
    VEK_EFFECT_KIND(Buff)
    struct EffectPercent {
        float percent = 0.0f;
        EffectData* effect = nullptr;
    };
    int uid = 0; // also the group of its buffs on a unit
    PurgeType purgeType = PurgeType::All;
    BuffExclusion addWhenStackFull = BuffExclusion::AlwaysAdd;
    int maxStack = 0;
    float duration = 0.0f; // battle seconds of one period; 0 is permanent
    int repeat = 0;        // periods, 1 at least
    std::vector<EffectData*> effects;
    bool dontRemove = false;
    bool targetMustBeCaster = false;
    int maxTriggerCount = 0; // buffs of the record one container admits in a battle; 0 unlimited
    FxData* fxbuff = nullptr;
    TriggerTypeBattle trigger_type = TriggerTypeBattle::None;
    std::vector<float> trigger_value; // its length: counted events before the buff ends
    std::vector<EffectPercent> effectPercent;

    void Verify() const override;
};

// The records a buff stack adds when its count reaches stack.
class EffectStack : public BattleRecord {
public:
    VEK_BATTLE_RECORD(EffectStack)
    int stack = 0;
    std::vector<EffectData*> effects;
};

// A counter laid on a unit that plays more records at set counts.
class BuffStackData : public EffectData {
public:
    VEK_BATTLE_RECORD(BuffStackData)
    VEK_EFFECT_KIND(BuffStack)
    int uid = 0;
    int maxStack = 0; // 0: no limit
    bool targetMustBeCaster = false;
    FxData* fxbuff = nullptr;
    std::vector<EffectData*> effects;
    std::vector<EffectStack> effectStack;
};

class HealData : public EffectData {
public:
    VEK_BATTLE_RECORD(HealData)
    VEK_EFFECT_KIND(Heal)
    AttackType attackType = AttackType::Skill;
    HealCalc healCalc = HealCalc::CasterAtk;
    float factor = 0.0f;
    float shieldFactor = 0.0f;                  // not in the bundle's form
    class ShieldData* overflowShield = nullptr; // not in the bundle's form
};

class DamageModData : public EffectData {
public:
    VEK_BATTLE_RECORD(DamageModData)
    VEK_EFFECT_KIND(DamageMod)
    DamageModType modType = DamageModType::BelowCasterHpPer;
    float triggerFactor = 0.0f;
    float modiferFacter = 0.0f;
};

class DamagePreModData : public EffectData {
public:
    VEK_BATTLE_RECORD(DamagePreModData)
    VEK_EFFECT_KIND(DamagePreMod)
    ModType modType = ModType::IgnoreDef;
};

class HurtExData : public EffectData {
public:
    VEK_BATTLE_RECORD(HurtExData)
    VEK_EFFECT_KIND(HurtEx)
    HurtExType hurtExType = HurtExType::ImmunizeAllHurt;
    int count = 0;
};

class FactorEffectData : public EffectData {
public:
    VEK_BATTLE_RECORD(FactorEffectData)
    VEK_EFFECT_KIND(FactorEffect)
    FactorTarget type = FactorTarget::Heal;
    float factor = 0.0f;
    bool showText = true;
    bool isBonus = true;
};

class CasterEffectData : public EffectData {
public:
    VEK_BATTLE_RECORD(CasterEffectData)
    VEK_EFFECT_KIND(CasterEffect)
    float probability = 1.0f;
    SkillData* skillData = nullptr;
    bool forkCaster = true;
    CasterPosition forkCasterPosition = CasterPosition::Caster;
    CasterSpecify casterSpecify = CasterSpecify::Default;
    bool CastFromWave = false;

    // The skill it casts undergoes the skill check (once, however the casts loop); a
    // missing one is logged.
    void Verify() const override;
    // A copy for one hero's skills, named after this one with "clone" appended.
    std::unique_ptr<CasterEffectData> Clone() const;
};

class ChainData : public EffectData {
public:
    VEK_BATTLE_RECORD(ChainData)
    VEK_EFFECT_KIND(Chain)
    FxData* chainFxData = nullptr;
    FxData* damageFxData = nullptr;
    FxData* guideFxData = nullptr;
    BuffData* stunnedBuff = nullptr; // put on each target of a channelled link
    int jumpCount = 0;               // the most units a chain strikes
    float jumpDelay = 0.0f;          // between the lightning's jumps; the view's only
    bool includeCaster = false;

    void Verify() const override;
};

// Floats the caster's soldier-card skill text over it; changes nothing in the battle.
class BattleTextPopData : public EffectData {
public:
    VEK_BATTLE_RECORD(BattleTextPopData)
    VEK_EFFECT_KIND(BattleTextPop)
    bool isLogic() const override { return false; }
    Engine::Vector3 positionOffset;
};

class LegendData : public EffectData {
public:
    VEK_BATTLE_RECORD(LegendData)
    VEK_EFFECT_KIND(Legend)
    FxData* fxData = nullptr;
};

class HealShieldData : public EffectData {
public:
    VEK_BATTLE_RECORD(HealShieldData)
    VEK_EFFECT_KIND(HealShield)
    int times = 1;
    class HealData* healData = nullptr;
    FxData* fxData = nullptr;
    FxData* healFxData = nullptr;

    void Verify() const override;
};

// A designer formula: two operands and an operator.
class CalculateData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(CalculateData)
    OperatorType operatorType = OperatorType::Plus;
    Operand value1;
    Operand value2;
};

// A damage definition's cap relative to a unit's maximum HP.
class RestrictData {
public:
    RestrictType Restrict = RestrictType::Below;
    ValueOf Value = ValueOf::CasterHpMax;
    float param = 0.0f;
};

// Records that change other definitions.
class ModifyEffectData : public BattleRecord {
public:
    EffectData* targetEffect = nullptr;
};

class ModifyBuffData : public ModifyEffectData {
public:
    VEK_BATTLE_RECORD(ModifyBuffData)
    FloatModifier durationRepl;
};

class ModifyDamageData : public ModifyEffectData {
public:
    VEK_BATTLE_RECORD(ModifyDamageData)
    FloatModifier factorRepl;
};

class ReplaceEffectData : public ModifyEffectData {
public:
    VEK_BATTLE_RECORD(ReplaceEffectData)
    EffectData* replacement = nullptr;
};

// When a definition fires.
class TriggerData : public BattleRecord {
public:
    VEK_BATTLE_RECORD(TriggerData)
    TriggerCondition condition{};
    float param = 0.0f;
    float param2 = 0.0f;
    int damageType = 127;
    int side = -1;
    float cd = 0.0f;

    // The trigger's kind: conditions that need an activation mask or state bits read it.
    virtual TriggerKind kind() const { return TriggerKind::Plain; }
};

class ActivateTriggerData : public TriggerData {
public:
    VEK_BATTLE_RECORD(ActivateTriggerData)
    int actvMask = 0;
    TriggerKind kind() const override { return TriggerKind::Activate; }
};

class StateTriggerData : public TriggerData {
public:
    VEK_BATTLE_RECORD(StateTriggerData)
    int statebits = 0;
    TriggerKind kind() const override { return TriggerKind::State; }
};

class TriggerData1 : public TriggerData {
public:
    VEK_BATTLE_RECORD(TriggerData1)
    bool effectMustBeCaster = false;
};

} // namespace Vek::Module::Battle
