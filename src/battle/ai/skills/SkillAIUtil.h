#pragma once
// The target search of a skill cast: the main target, the area targets and the extra
// targets, each named by one of the 50 anchors and an integer parameter. Every random
// choice draws from the battle's generator, in the same number and order shown or
// headless. Sorts are stable, so units whose keys tie keep their side's order; an HP
// share of a unit with no HP maximum counts 0.

#include "battle/core/data/BattleEnums.h"

#include <functional>
#include <vector>

namespace Vek::Module::Battle {

class HitVO;
class SkillCastAI;
class UnitAI;

class SkillAIUtil {
public:
    using Units = std::vector<UnitAI*>;
    // True when the first unit goes before the second.
    using Order = std::function<bool(const UnitAI*, const UnitAI*)>;

    static UnitAI* SearchMainTarget(SkillCastAI& skill, AOEArchor anchor, int p, bool isPreEnter);
    // The pattern search places the override's area pattern, whatever anchor it was called with.
    // The new targets are built in the storage of the hit's current ones, else in `spare` (a
    // list its caller keeps for the purpose), so the searches of a cast reuse one list's capacity.
    static void SearchAoeTargets(SkillCastAI& skill, AOEArchor anchor, int p, HitVO& hit,
                                 Units* spare = nullptr);
    // Puts the extra targets in front of the current area targets.
    static void SearchAoeExtras(SkillCastAI& skill, AOEArchor anchor, int p, HitVO& hit);

    // The orders of the search.
    static bool maxHpLose(const UnitAI* a, const UnitAI* b);
    static bool maxMp(const UnitAI* a, const UnitAI* b);
    static bool minMp(const UnitAI* a, const UnitAI* b);
    static bool maxAtkPower(const UnitAI* a, const UnitAI* b);
    static bool minAtkPower(const UnitAI* a, const UnitAI* b);
    // (hpMax - hp) / hpMax, 0 for a unit without an HP maximum.
    static double HpLoseShare(const UnitAI& unit);

    // Building blocks; each answers a new list.
    static Units GetAliveUnits(const Units& units);
    static Units GetUnits(const Units& units, int n, const Order& order);
    static Units GetHpLeastUnits(const Units& units, int n, bool exceptMe, const UnitAI* caster);
    static Units GetMaxHpLoseUnitsAndTarget(UnitAI* unit, const Units& units, int n);
    static Units GetRandomUnits(const Units& units, int n, const UnitAI* leaveOut);
    static Units GetRandomUnitsIncludeOne(UnitAI* unit, const Units& units, int n);
    static Units GetRandomDiedUnits(const Units& units, int n, bool thisBattleOnly);
    static Units GetUnitsByRange(const Units& units, int rangeType);
    static Units GetUnitsByRangeNew(const Units& units, int rangeType);
    static Units GetUnitsByRangeMinAndBack(const Units& units, int n);
    static Units GetUnitsByRangeExceptMe(const Units& units, int rangeType, const UnitAI* caster);
    static Units SortByDef(const Units& units, int defenceType, bool low);
    static Units SelectN(const Units& units, int n, const Units* exclude);
    static Units ListDifferent(const Units& units, const Units* exclude);
    static UnitAI* GetNearestAliveEnemey(const Units& enemies, const UnitAI& unit);
    static UnitAI* GetAnchorFormationByDef(const Units& units, int defenceType, bool low, int rank);
    static UnitAI* GetAnchorFormationByPosition(const Units& units, int side);
    static UnitAI* GetNAnchorFormationByPosition(const Units& units, int n, int side);

private:
    // The area or extra selector of an anchor; false when the anchor has none.
    static bool Select(SkillCastAI& skill, AOEArchor anchor, int p, Units& out, const Units* exclude,
                       HitVO& hit, bool extras);
    // The pattern search; answers whether it stored its result itself.
    static bool DefaultTargets(SkillCastAI& skill, Units& out, HitVO& hit);
    static UnitAI* DefaultMain(SkillCastAI& skill, bool isPreEnter);
    static void RemoveRandom(Units& units, int count);
};

} // namespace Vek::Module::Battle
