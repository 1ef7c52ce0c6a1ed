#pragma once
// The effect dispatch: a skill or buff hands its records, the occasion and its strike
// context here. Each record of the occasion is played on its target units in order: the
// trigger is tested per unit (with its draw, cool-down and death filter), a random choice
// is resolved, and the record's start routine, found by its kind, starts its effect.
// Shown and headless play the same records with the same draws; only showing differs.

#include "battle/core/data/BattleEnums.h"

#include <string>
#include <vector>

namespace Vek::Module::Battle {

class AOEData;
class EffectData;
class HitVO;
class MarkInfo;
class ModifyEffectData;
class UnitAI;
class TriggerData;

// The mark of the strike carried by the unit played on, and its modifier of the record.
struct MarkUse {
    MarkInfo* info = nullptr;
    const ModifyEffectData* med = nullptr;
};

class EffectUtils {
public:
    // True when a record of the occasion exists, whether or not a unit passed its trigger.
    static bool PlayEffects(EffectOccasion occasion, const std::vector<EffectData*>& effects, HitVO& hit);
    static void PlayEffect(EffectOccasion occasion, const EffectData& effect, HitVO& hit);
    // Appends the record's targets on the hit to `out`.
    static void GetEffectTargets(const EffectData& effect, const HitVO& hit, std::vector<UnitAI*>& out);
    static const EffectData* SelectRandomEffect(const EffectData& effect);
    static void EffectStart(EffectOccasion occasion, HitVO& hit, const EffectData& repl, UnitAI& unit,
                            const MarkUse& mark = {});
    // The first of the strike's marks carried by the unit, with its modifier of the record;
    // repl becomes the modifier's replacement when it is one, else the record.
    static MarkUse HandleMarkReplace(const EffectData& effect, const HitVO& hit, const UnitAI& unit,
                                     const EffectData*& repl);

    static bool CheckTrigger(EffectOccasion occasion, const EffectData& effect, HitVO& hit, UnitAI* unit);
    static bool IsTrigger(UnitAI* unit, const EffectData& effect, const TriggerData& trigger, HitVO& hit);
    static bool CheckCastCD(const EffectData& effect, UnitAI* unit, const HitVO& hit);
    // The count of basic attacks that awakens a legend: its step row's, else the trigger's.
    static float JudgeLegendStep(const UnitAI* unit, const TriggerData& trigger);

    // The living units of the list but main, thinned at random to aoeparam, in their order.
    static std::vector<UnitAI*> GetRandomUnits(const std::vector<UnitAI*>& allUnits, int aoeparam,
                                               const UnitAI* main);
    // Appends aoeParam random living enemies of the caster (all when there are no more).
    static void EnemeyRandom(const UnitAI& caster, int aoeParam, std::vector<UnitAI*>& into);
    // The strike's targets become aoeParam random living enemies of the caster; the anchor
    // and the area are not read. Nothing changes without a caster.
    static void ReSearchAoeTargets(const UnitAI* caster, AOEArchor aoeArchor, const AOEData* aoeData,
                                   int aoeParam, HitVO& hit);
    // Whether the caster keeps the cast cool-down of records of this kind.
    static bool IsCasterExist(EffectKind kind);

    // Whether effects write battle trace lines: a development build with the battle log on.
    static bool Traces();
    // An effect's trace line, followed by the state of its caster and target.
    static void Trace(const UnitAI* caster, const UnitAI* target, const std::string& operation);
};

} // namespace Vek::Module::Battle
