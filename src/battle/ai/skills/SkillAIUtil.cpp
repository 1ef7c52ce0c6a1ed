/*
 * Chooses whom a skill strikes. SearchMainTarget finds the one main unit for an anchor,
 * SearchAoeTargets fills the hit's target list, and SearchAoeExtras adds further units to it. Both
 * list searches go through Select, which maps the anchor to a helper; for an anchor it does not
 * handle, SearchAoeTargets turns to DefaultTargets and matches the skill's pattern against the
 * board. The helpers filter and sort copies, so the caster's own lists keep their order. Random
 * picks draw from the battle's generator, so the number and order of draws are part of a battle's
 * outcome.
 */
#include "battle/ai/skills/SkillAIUtil.h"

#include "battle/ai/skills/SkillCastAI.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/Board.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cstdlib>

namespace Vek::Module::Battle {

namespace {

using Units = SkillAIUtil::Units;

// Attribute ids of a hero's attribute set.
constexpr int kAtk = 8;
constexpr int kPhyDef = 11;
constexpr int kMagDef = 14;

// Goes by the state, not by hp: a unit counts as living until its state is DIE.
bool Alive(const UnitAI* unit) { return !BaseAI::IsNothing(unit) && unit->state() != UnitState::DIE; }

const HeroAI* Hero(const UnitAI* unit) { return unit ? unit->AsHero() : nullptr; }

// A unit without an attribute set reads as 0 and so sorts as if its value were lowest among
// positive ones.
double Prop(const UnitAI* unit, int id) {
    const HeroAI* hero = Hero(unit);
    return hero != nullptr && hero->heroProp ? hero->heroProp->Full(id) : 0.0;
}

// Needed beside Prop because a 0 from Prop does not tell a missing attribute set from a real 0.
bool HasProps(const UnitAI* unit) {
    const HeroAI* hero = Hero(unit);
    return hero != nullptr && hero->heroProp != nullptr;
}

int RangeOf(const UnitAI* unit) {
    const HeroAI* hero = Hero(unit);
    return hero != nullptr && hero->unitData != nullptr ? static_cast<int>(hero->unitData->rangeType) : 0;
}

// Type 0 adds both defences, 1 is magic, the rest physical: with physical 30 and magic 20 the keys
// are 50, 20 and 30.
double DefenceKey(const UnitAI* unit, int type) {
    switch (type) {
        case 0:
            return Prop(unit, kPhyDef) + Prop(unit, kMagDef);
        case 1:
            return Prop(unit, kMagDef);
        default:
            return Prop(unit, kPhyDef);
    }
}

float X(const UnitAI* unit) { return unit->GetGameObject()->Position().x; }

bool Contains(const Units* units, const UnitAI* unit) {
    return units != nullptr && std::find(units->begin(), units->end(), unit) != units->end();
}

Units LivingHeroes(const Units& units) {
    Units out;
    for (UnitAI* unit : units)
        if (Alive(unit) && Hero(unit) != nullptr) out.push_back(unit);
    return out;
}

// Sorts from the largest x to the smallest; the stable sort leaves heroes at equal x in list
// order.
Units ByPosition(const Units& units) {
    Units heroes = LivingHeroes(units);
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](const UnitAI* a, const UnitAI* b) { return X(a) > X(b); });
    return heroes;
}

template <class Keep>
Units Filter(const Units& units, Keep keep) {
    Units out;
    for (UnitAI* unit : units)
        if (keep(unit)) out.push_back(unit);
    return out;
}

void Append(Units& to, const Units& from) { to.insert(to.end(), from.begin(), from.end()); }

} // namespace

// The share of HP lost: 50 left of 200 gives 0.75. A maximum of 0 or less gives 0, which also
// avoids the division.
double SkillAIUtil::HpLoseShare(const UnitAI& unit) {
    if (!(unit.hpMax > 0.0)) return 0.0;
    return (unit.hpMax - unit.hp) / unit.hpMax;
}

// The comparison is strict, as the sort requires, and GetUnits relies on that to recognise ties:
// two units tie when neither comes before the other.
bool SkillAIUtil::maxHpLose(const UnitAI* a, const UnitAI* b) { return HpLoseShare(*a) > HpLoseShare(*b); }
bool SkillAIUtil::maxMp(const UnitAI* a, const UnitAI* b) { return a->mp() > b->mp(); }
bool SkillAIUtil::minMp(const UnitAI* a, const UnitAI* b) { return a->mp() < b->mp(); }

// Attack is compared when both units have attributes; if either lacks them, both are compared by
// mp instead.
bool SkillAIUtil::maxAtkPower(const UnitAI* a, const UnitAI* b) {
    if (HasProps(a) && HasProps(b)) return Prop(a, kAtk) > Prop(b, kAtk);
    return a->mp() > b->mp();
}

bool SkillAIUtil::minAtkPower(const UnitAI* a, const UnitAI* b) {
    if (HasProps(a) && HasProps(b)) return Prop(a, kAtk) < Prop(b, kAtk);
    return a->mp() > b->mp();
}

// Draws from the shrinking list, one draw per unit removed, and stops early once the list is
// empty. The units left keep their order.
void SkillAIUtil::RemoveRandom(Units& units, int count) {
    for (int i = 0; i < count && !units.empty(); ++i) {
        // Every draw of the search is counted on the battle's clock.
        if (BattleUtility::battleTime != nullptr) ++BattleUtility::battleTime->randomIndex;
        const int at = BattleUtility::RandomRange(0, static_cast<int>(units.size()));
        units.erase(units.begin() + at);
    }
}

Units SkillAIUtil::GetAliveUnits(const Units& units) { return Filter(units, Alive); }

// When n covers all living units they come back in list order, unsorted and without a draw.
// Otherwise they are sorted by the given order, and the draw takes place among those tied for the
// best.
Units SkillAIUtil::GetUnits(const Units& units, int n, const Order& order) {
    Units alive = GetAliveUnits(units);
    const int count = static_cast<int>(alive.size());
    if (count <= n) return alive;
    std::stable_sort(alive.begin(), alive.end(), order);
    // Counts the leading units equal to the best. For values 9 9 9 9 4 and n = 2, tied is 4 and k
    // is 3, so one of the first three is drawn out and two remain. With n = 3 the first three are
    // taken without a draw.
    int tied = 0;
    while (tied < count && !order(alive[0], alive[static_cast<std::size_t>(tied)]) &&
           !order(alive[static_cast<std::size_t>(tied)], alive[0]))
        ++tied;
    // Only some tied for the best: the last of them stays out of the draw.
    const int k = tied < count ? tied - 1 : count;
    if (k > n) {
        alive.resize(static_cast<std::size_t>(k));
        RemoveRandom(alive, k - n);
    } else {
        alive.resize(static_cast<std::size_t>(std::max(n, 0)));
    }
    return alive;
}

// The exclusion compares heroId, not the pointer, so units sharing the caster's id are left out
// too. A null caster excludes nobody.
Units SkillAIUtil::GetHpLeastUnits(const Units& units, int n, bool exceptMe, const UnitAI* caster) {
    Units alive = Filter(units, [&](const UnitAI* unit) {
        return Alive(unit) && !(exceptMe && caster != nullptr && unit->heroId == caster->heroId);
    });
    // No sort happens here, so a caller must not take the first entry for the weakest when n
    // covers the whole list.
    if (n >= static_cast<int>(alive.size())) return alive;
    std::stable_sort(alive.begin(), alive.end(),
                     [](const UnitAI* a, const UnitAI* b) { return a->hp < b->hp; });
    alive.resize(static_cast<std::size_t>(std::max(n, 0)));
    return alive;
}

// Returns up to n others plus the given unit at the end, so n = 2 can give three entries. The unit
// itself is added without a test of its state.
Units SkillAIUtil::GetMaxHpLoseUnitsAndTarget(UnitAI* unit, const Units& units, int n) {
    Units others = Filter(units, [unit](const UnitAI* other) { return Alive(other) && other != unit; });
    if (n < static_cast<int>(others.size())) {
        std::stable_sort(others.begin(), others.end(), maxHpLose);
        others.resize(static_cast<std::size_t>(std::max(n, 0)));
    }
    if (!Contains(&others, unit)) others.push_back(unit);
    return others;
}

// Picks by removing the surplus: keeping 2 of 6 costs four draws, and the kept units stay in list
// order. A negative n counts as 0.
Units SkillAIUtil::GetRandomUnits(const Units& units, int n, const UnitAI* leaveOut) {
    Units alive = Filter(units, [leaveOut](const UnitAI* unit) { return Alive(unit) && unit != leaveOut; });
    const int count = static_cast<int>(alive.size());
    if (n < count) RemoveRandom(alive, count - std::max(n, 0));
    return alive;
}

// The given unit comes first and counts towards n, so n = 3 adds two random others and n = 1 uses
// no draw. An empty list returns nothing, not even the unit.
Units SkillAIUtil::GetRandomUnitsIncludeOne(UnitAI* unit, const Units& units, int n) {
    if (units.empty()) return {};
    Units out{unit};
    if (n == 1) return out;
    const Units others = Filter(units, [unit](const UnitAI* other) { return Alive(other) && other != unit; });
    Append(out, GetRandomUnits(others, n - 1, nullptr));
    return out;
}

// Selects the dead instead of the living; thisBattleOnly narrows them to units flagged
// isDiedThisBattle.
Units SkillAIUtil::GetRandomDiedUnits(const Units& units, int n, bool thisBattleOnly) {
    if (n <= 0) return {};
    Units dead = Filter(units, [thisBattleOnly](const UnitAI* unit) {
        return !BaseAI::IsNothing(unit) && unit->state() == UnitState::DIE &&
               (!thisBattleOnly || unit->isDiedThisBattle);
    });
    if (static_cast<int>(dead.size()) > n) RemoveRandom(dead, static_cast<int>(dead.size()) - n);
    return dead;
}

Units SkillAIUtil::GetUnitsByRangeNew(const Units& units, int rangeType) {
    return Filter(LivingHeroes(units),
                  [rangeType](const UnitAI* unit) { return RangeOf(unit) == rangeType; });
}

// Starts at the wanted range type and moves up to the next value while no living hero matches,
// ending at LongRange. It does not look at lower types.
Units SkillAIUtil::GetUnitsByRange(const Units& units, int rangeType) {
    for (int type = rangeType; type <= static_cast<int>(HeroRangeType::LongRange); ++type) {
        Units found = GetUnitsByRangeNew(units, type);
        if (!found.empty()) return found;
    }
    return {};
}

// Heroes of the two accepted range types share one pool, so a draw may keep n of a single type.
Units SkillAIUtil::GetUnitsByRangeMinAndBack(const Units& units, int n) {
    Units found = Filter(LivingHeroes(units), [](const UnitAI* unit) {
        return RangeOf(unit) == static_cast<int>(HeroRangeType::ShortRange) ||
               RangeOf(unit) == static_cast<int>(HeroRangeType::LongRange);
    });
    if (static_cast<int>(found.size()) > n)
        RemoveRandom(found, static_cast<int>(found.size()) - std::max(n, 0));
    return found;
}

// Returns at most one hero, the first match in list order, and uses no draw.
Units SkillAIUtil::GetUnitsByRangeExceptMe(const Units& units, int rangeType, const UnitAI* caster) {
    for (UnitAI* unit : LivingHeroes(units))
        if (unit != caster && RangeOf(unit) == rangeType) return {unit};
    return {};
}

Units SkillAIUtil::SortByDef(const Units& units, int defenceType, bool low) {
    Units heroes = LivingHeroes(units);
    // An unknown defence type gives the living heroes unsorted.
    if (defenceType < 0 || defenceType > 2) return heroes;
    std::stable_sort(heroes.begin(), heroes.end(), [defenceType, low](const UnitAI* a, const UnitAI* b) {
        return low ? DefenceKey(a, defenceType) < DefenceKey(b, defenceType)
                   : DefenceKey(a, defenceType) > DefenceKey(b, defenceType);
    });
    return heroes;
}

// Excluded units are passed over without using up a place, so later units fill the n places as far
// as the list allows.
Units SkillAIUtil::SelectN(const Units& units, int n, const Units* exclude) {
    Units out;
    for (UnitAI* unit : units) {
        if (static_cast<int>(out.size()) >= n) break;
        if (!Contains(exclude, unit)) out.push_back(unit);
    }
    return out;
}

Units SkillAIUtil::ListDifferent(const Units& units, const Units* exclude) {
    return Filter(units, [exclude](const UnitAI* unit) { return !Contains(exclude, unit); });
}

// A unit without a board piece, such as a summoned one, is measured from its summoner's piece.
// Only the direct summoner is tried, not a longer chain.
UnitAI* SkillAIUtil::GetNearestAliveEnemey(const Units& enemies, const UnitAI& unit) {
    const Chess* piece = unit.chess;
    if (piece == nullptr) {
        const HeroAI* hero = unit.AsHero();
        if (hero != nullptr && hero->summonBy != nullptr) piece = hero->summonBy->chess;
        if (piece == nullptr) {
            Core::Debugger::LogError("GetNearestAliveEnemey: unit " + unit.GetGameObject()->Name() +
                                     " has no board piece and no summoner with one");
            return nullptr;
        }
    }
    const Board* board = piece->board != nullptr ? piece->board : unit.board;
    if (board == nullptr || enemies.empty()) return nullptr;
    // The largest distance on the board is rows * columns - 1, so this start value loses to any
    // enemy standing on it.
    int best = board->rows * board->columns;
    UnitAI* nearest = nullptr;
    for (UnitAI* enemy : enemies) {
        if (!Alive(enemy) || enemy->chess == nullptr) continue;
        // A row outweighs all column steps: with 5 columns, one row away in the same column is 5,
        // while four columns away in the same row is 4. On a tie the strict test below keeps the
        // enemy listed earlier.
        const int distance = board->columns * std::abs(enemy->chess->coord().row - piece->coord().row) +
                             std::abs(enemy->chess->coord().col - piece->coord().col);
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

// The rank counts from 1. The sort runs from high to low in both cases, and low reads it from the
// back: of 4 heroes, rank 1 is index 0 for high and index 3 for low. Equal low defences therefore
// favour the hero listed later.
UnitAI* SkillAIUtil::GetAnchorFormationByDef(const Units& units, int defenceType, bool low, int rank) {
    const Units sorted = SortByDef(units, defenceType, false);
    const int count = static_cast<int>(sorted.size());
    if (count == 0 || rank < 1 || rank > count) return nullptr;
    return sorted[static_cast<std::size_t>(low ? count - rank : rank - 1)];
}

// Side 0 takes the hero with the largest x, any other side the one with the smallest.
UnitAI* SkillAIUtil::GetAnchorFormationByPosition(const Units& units, int side) {
    const Units sorted = ByPosition(units);
    if (sorted.empty()) return nullptr;
    return side == 0 ? sorted.front() : sorted.back();
}

// Here n counts from 0, unlike the rank of the defence search; past the last hero the result is
// null.
UnitAI* SkillAIUtil::GetNAnchorFormationByPosition(const Units& units, int n, int side) {
    const Units sorted = ByPosition(units);
    const int count = static_cast<int>(sorted.size());
    if (n < 0 || n >= count) return nullptr;
    return sorted[static_cast<std::size_t>(side == 0 ? n : count - 1 - n)];
}

// Prefers the caster's present attack target. A dead one is kept only if the skill has
// keepDeadTarget and this is not the pre-enter search; otherwise the nearest living enemy replaces
// it.
UnitAI* SkillAIUtil::DefaultMain(SkillCastAI& skill, bool isPreEnter) {
    UnitAI* caster = skill.caster;
    UnitAI* target = caster->attackTarget();
    if (!BaseAI::IsNothing(target)) {
        if (target->state() != UnitState::DIE) return target;
        if (skill.skillData != nullptr && skill.skillData->keepDeadTarget && !isPreEnter) return target;
    }
    // A master does not fall back to the nearest enemy, so without a usable attack target it gets
    // null.
    if (caster->IsMaster()) return nullptr;
    return GetNearestAliveEnemey(caster->enemies, *caster);
}

UnitAI* SkillAIUtil::SearchMainTarget(SkillCastAI& skill, AOEArchor anchor, int p, bool isPreEnter) {
    UnitAI* caster = skill.caster;
    if (BaseAI::IsNothing(caster)) return nullptr;
    // A following caster keeps its attack target whatever the anchor says.
    if (caster->searchType == SearchType::FOLLOW) return caster->attackTarget();
    const Units& enemies = caster->enemies;
    const Units& allies = caster->alliances;
    // Turns an empty selection into null, so the anchors using it need no check of their own.
    auto first = [](const Units& units) { return units.empty() ? nullptr : units.front(); };
    switch (anchor) {
        case AOEArchor::Caster:
            return caster;
        case AOEArchor::EnemeyMinHp:
            return first(GetHpLeastUnits(enemies, p, false, caster));
        case AOEArchor::EnemyMaxAtkPower:
            return first(GetUnits(enemies, p, maxAtkPower));
        case AOEArchor::EnemeyPosition:
            return GetAnchorFormationByPosition(enemies, caster->side);
        case AOEArchor::Marked:
            return skill.marked;
        case AOEArchor::AlliancePosition:
            return GetAnchorFormationByPosition(allies, 0);
        case AOEArchor::AlliancePosition_2:
            return GetAnchorFormationByPosition(allies, 1);
        // lastattack is an index into the enemies, so it is checked against the list's present
        // size before use.
        case AOEArchor::LastAttack:
            return caster->lastattack >= 0 && caster->lastattack < static_cast<int>(enemies.size())
                       ? enemies[static_cast<std::size_t>(caster->lastattack)]
                       : nullptr;
        // For the defence anchors p is a rank from 1: p = 2 with a low anchor asks for the second
        // lowest.
        case AOEArchor::DefLow:
            return GetAnchorFormationByDef(allies, 0, true, p);
        case AOEArchor::MagDefLow:
            return GetAnchorFormationByDef(allies, 1, true, p);
        case AOEArchor::PhyDefLow:
            return GetAnchorFormationByDef(allies, 2, true, p);
        case AOEArchor::DefHigh:
            return GetAnchorFormationByDef(allies, 0, false, p);
        case AOEArchor::MagDefHigh:
            return GetAnchorFormationByDef(allies, 1, false, p);
        case AOEArchor::PhyDefHigh:
            return GetAnchorFormationByDef(allies, 2, false, p);
        case AOEArchor::MagDefLowEnemy:
            return GetAnchorFormationByDef(enemies, 1, true, p);
        case AOEArchor::PhyDefLowEnemy:
            return GetAnchorFormationByDef(enemies, 2, true, p);
        case AOEArchor::MyMaster:
            return caster->master;
        case AOEArchor::MarkedOrMainTarget:
            return !BaseAI::IsNothing(skill.marked) ? skill.marked : DefaultMain(skill, isPreEnter);
        case AOEArchor::ExternalTarget:
            return skill.extnTarget;
        default:
            return DefaultMain(skill, isPreEnter);
    }
}

// True means the hit's target list has already been set here and the caller must not replace it;
// false means the result is in out, which may be empty.
bool SkillAIUtil::DefaultTargets(SkillCastAI& skill, Units& out, HitVO& hit) {
    UnitAI* caster = skill.caster;
    const AOEData* pattern = skill.tover.data;
    // Without a pattern the strike goes to the attack target alone.
    if (pattern == nullptr) {
        if (!BaseAI::IsNothing(caster->attackTarget())) out.push_back(caster->attackTarget());
        return false;
    }
    if (caster->chess == nullptr) {
        // A shield's probe cast has no object of its own.
        const std::string cast = skill.GetGameObject() != nullptr ? skill.GetGameObject()->Name() : "area";
        Core::Debugger::LogError("DefaultTargets skillAi.caster.chess == null :" + cast + " " +
                                 caster->GetGameObject()->Name());
        return false;
    }
    const Chess* centre = nullptr;
    switch (skill.tover.aoeanchor) {
        case AOEArchor::EnemeyPosition: {
            UnitAI* hero = GetAnchorFormationByPosition(caster->enemies, caster->side);
            // This anchor also replaces the hit's main target, with null when no living hero is
            // found.
            hit.mainTarget = hero;
            if (hero != nullptr) centre = hero->chess;
            if (centre == nullptr) Core::Debugger::LogWarning("All Targets is dead!");
            break;
        }
        case AOEArchor::MainTarget:
            if (!BaseAI::IsNothing(caster->attackTarget())) centre = caster->attackTarget()->chess;
            if (centre == nullptr) Core::Debugger::LogWarning("Unhandled aoe target");
            break;
        case AOEArchor::Caster:
            centre = caster->chess;
            break;
        default:
            Core::Debugger::LogWarning("Unhandled aoe target");
            break;
    }
    // Without a centre the pattern cannot be placed, so the hit gets an empty list rather than
    // keeping older targets.
    if (centre == nullptr) {
        hit.allTargets = Units{};
        return true;
    }
    const bool wave = skill.skillData != nullptr && skill.skillData->type == SkillType::WAVE;
    const bool skipTarget = skill.skillData != nullptr && skill.skillData->isJumpMinTager;
    for (UnitAI* enemy : caster->enemies) {
        if (!Alive(enemy) || enemy->chess == nullptr || !enemy->chess->MatchAOE(*pattern, &centre->transform))
            continue;
        // While the same damagedTargets list is carried along, a wave strikes an enemy once,
        // however many of its cells match.
        if (wave && hit.damagedTargets && Contains(&*hit.damagedTargets, enemy)) continue;
        // Tested before the enemy is recorded, so a skipped attack target does not enter the
        // wave's list.
        if (skipTarget && enemy == caster->attackTarget()) continue;
        out.push_back(enemy);
        if (wave && hit.damagedTargets) hit.damagedTargets->push_back(enemy);
    }
    return false;
}

// True means the anchor was handled, even if nobody was found; false leaves out unchanged. The
// meaning of p depends on the anchor: a count for some, a range type for others, and unused by a
// few.
bool SkillAIUtil::Select(SkillCastAI& skill, AOEArchor anchor, int p, Units& out, const Units* exclude,
                         HitVO& hit, bool extras) {
    UnitAI* caster = skill.caster;
    const Units& enemies = caster->enemies;
    const Units& allies = caster->alliances;
    // The hit's own main target goes first, and the attack target stands in when there is none.
    UnitAI* mainOrTarget = !BaseAI::IsNothing(hit.mainTarget) ? hit.mainTarget : caster->attackTarget();
    // An excluded hero still uses up its position: with p = 2 and the first one excluded, one hero
    // is added, not two.
    auto positions = [&](int side) {
        for (int n = 0; n < p; ++n)
            if (UnitAI* unit = GetNAnchorFormationByPosition(allies, n, side);
                unit && !Contains(exclude, unit))
                out.push_back(unit);
    };
    // Here an excluded unit is skipped and the next in defence order takes its place, unlike the
    // position search above.
    auto defence = [&](const Units& side, int type, bool low) {
        Append(out, SelectN(SortByDef(side, type, low), p, exclude));
    };
    switch (anchor) {
        case AOEArchor::AllTargets:
            Append(out,
                   Filter(enemies, [exclude](const UnitAI* u) { return Alive(u) && !Contains(exclude, u); }));
            return true;
        case AOEArchor::Alliances:
            Append(out,
                   Filter(allies, [exclude](const UnitAI* u) { return Alive(u) && !Contains(exclude, u); }));
            return true;
        case AOEArchor::AllianceRandom:
            // The excluded units go out before the draw, so they neither take a place nor change
            // the odds among the rest.
            Append(out, GetRandomUnits(ListDifferent(allies, exclude), p, nullptr));
            return true;
        case AOEArchor::EnemeyRandom:
            Append(out, GetRandomUnits(ListDifferent(enemies, exclude), p, nullptr));
            return true;
        case AOEArchor::AllianceMinHp:
            Append(out, GetHpLeastUnits(ListDifferent(allies, exclude), p, false, caster));
            return true;
        case AOEArchor::EnemeyMinHp:
            Append(out, GetHpLeastUnits(ListDifferent(enemies, exclude), p, false, caster));
            return true;
        // For the range anchors p names a range type, and the number of units returned has no
        // limit.
        case AOEArchor::AllianceRange:
            Append(out, GetUnitsByRange(ListDifferent(allies, exclude), p));
            return true;
        case AOEArchor::EnemeyRange:
            Append(out, GetUnitsByRange(ListDifferent(enemies, exclude), p));
            return true;
        case AOEArchor::AllianceMaxHpLose:
            Append(out, GetUnits(ListDifferent(allies, exclude), p, maxHpLose));
            return true;
        case AOEArchor::EnemeyMaxHpLose:
            Append(out, GetUnits(ListDifferent(enemies, exclude), p, maxHpLose));
            return true;
        case AOEArchor::EnemeyMaxMp:
            Append(out, GetUnits(ListDifferent(enemies, exclude), p, maxMp));
            return true;
        case AOEArchor::AllianceMaxMp:
            Append(out, GetUnits(ListDifferent(allies, exclude), p, maxMp));
            return true;
        case AOEArchor::EnemyMaxAtkPower:
            Append(out, GetUnits(ListDifferent(enemies, exclude), p, maxAtkPower));
            return true;
        case AOEArchor::AllianceMaxAtkPower:
            Append(out, GetUnits(ListDifferent(allies, exclude), p, maxAtkPower));
            return true;
        case AOEArchor::AllianceMidAndBackRowRandom:
            Append(out, GetUnitsByRangeMinAndBack(ListDifferent(allies, exclude), p));
            return true;
        case AOEArchor::EnemyMidAndBackRowRandom:
            Append(out, GetUnitsByRangeMinAndBack(ListDifferent(enemies, exclude), p));
            return true;
        case AOEArchor::AllianceMpLess:
            Append(out, GetUnits(ListDifferent(allies, exclude), p, minMp));
            return true;
        case AOEArchor::EnemyMpLess:
            Append(out, GetUnits(ListDifferent(enemies, exclude), p, minMp));
            return true;
        case AOEArchor::AlliancePosition:
            positions(0);
            return true;
        case AOEArchor::AlliancePosition_2:
            positions(1);
            return true;
        case AOEArchor::DefLow:
            defence(allies, 0, true);
            return true;
        case AOEArchor::MagDefLow:
            defence(allies, 1, true);
            return true;
        case AOEArchor::PhyDefLow:
            defence(allies, 2, true);
            return true;
        case AOEArchor::DefHigh:
            defence(allies, 0, false);
            return true;
        case AOEArchor::MagDefHigh:
            defence(allies, 1, false);
            return true;
        case AOEArchor::PhyDefHigh:
            defence(allies, 2, false);
            return true;
        // The New range anchors accept the exact type alone and may add nobody, where the older
        // ones move on to higher types.
        case AOEArchor::NewAllianceRange:
            Append(out, GetUnitsByRangeNew(ListDifferent(allies, exclude), p));
            return true;
        case AOEArchor::NewEnemyRange:
            Append(out, GetUnitsByRangeNew(ListDifferent(enemies, exclude), p));
            return true;
        case AOEArchor::MagDefLowEnemy:
            defence(enemies, 1, true);
            return true;
        case AOEArchor::PhyDefLowEnemy:
            defence(enemies, 2, true);
            return true;
        case AOEArchor::EnemyMinAtkPower:
            Append(out, GetUnits(ListDifferent(enemies, exclude), p, minAtkPower));
            return true;
        case AOEArchor::AllianceMinAtkPower:
            Append(out, GetUnits(ListDifferent(allies, exclude), p, minAtkPower));
            return true;
        default:
            break;
    }
    if (extras) return false; // the remaining anchors add no extras
    // The anchors below do not look at exclude, so they serve the main search alone.
    switch (anchor) {
        case AOEArchor::AllianceMaxHpLoseAndMyself:
            Append(out, GetMaxHpLoseUnitsAndTarget(caster, allies, p));
            return true;
        case AOEArchor::EnemeyMaxHpLoseAndMainTarget:
            Append(out, GetMaxHpLoseUnitsAndTarget(hit.mainTarget, enemies, p));
            return true;
        case AOEArchor::AllianceMinHpExceptMe:
            Append(out, GetHpLeastUnits(allies, p, true, caster));
            return true;
        case AOEArchor::EnemyRandomAndMainTarget:
            Append(out, GetRandomUnitsIncludeOne(mainOrTarget, enemies, p));
            return true;
        // The two died anchors are the ones here that deliberately return dead units.
        case AOEArchor::AllianceRandomDied:
            Append(out, GetRandomDiedUnits(allies, p, false));
            return true;
        case AOEArchor::AllianceRandomDiedThisBattle:
            Append(out, GetRandomDiedUnits(allies, p, true));
            return true;
        case AOEArchor::AllianceRandomExceptMe:
            // p is a range type here too, and the caster is left out by pointer.
            Append(out, GetUnitsByRangeExceptMe(allies, p, caster));
            return true;
        case AOEArchor::MyMaster:
            if (caster->master != nullptr) out.push_back(caster->master);
            return true;
        case AOEArchor::ExternalTarget:
            if (skill.extnTarget != nullptr) out.push_back(skill.extnTarget);
            return true;
        case AOEArchor::AllianceRandomAndMainTarget:
            Append(out, GetRandomUnitsIncludeOne(mainOrTarget, allies, p));
            return true;
        default:
            return false; // a pattern anchor
    }
}

// Without a caster the skill is set to COMPLETE and the hit's targets stay as they were. Otherwise
// the hit ends with a fresh list, empty if nobody matched.
void SkillAIUtil::SearchAoeTargets(SkillCastAI& skill, AOEArchor anchor, int p, HitVO& hit, Units* spare) {
    if (BaseAI::IsNothing(skill.caster)) {
        skill.state(SkillState::COMPLETE);
        return;
    }
    // The selectors and the pattern search never read the current targets, and the result
    // replaces them whichever way the search ends, so their storage may be taken first.
    Units out;
    if (hit.allTargets)
        out = std::move(*hit.allTargets);
    else if (spare != nullptr)
        out = std::move(*spare);
    // Clearing drops the old units but normally keeps the storage, which spares an allocation when
    // searches repeat.
    out.clear();
    // DefaultTargets runs only if Select did not handle the anchor; its true result means the list
    // is already in the hit, so out must not overwrite it.
    if (!Select(skill, anchor, p, out, nullptr, hit, false) && DefaultTargets(skill, out, hit)) return;
    hit.allTargets = std::move(out);
}

// Puts the new units before the earlier ones. An anchor that adds no extras leaves the hit as it
// was.
void SkillAIUtil::SearchAoeExtras(SkillCastAI& skill, AOEArchor anchor, int p, HitVO& hit) {
    if (BaseAI::IsNothing(skill.caster)) {
        skill.state(SkillState::COMPLETE);
        return;
    }
    // The extras' selectors read the current targets only to leave them out, and change them not.
    const Units* previous = hit.allTargets ? &*hit.allTargets : nullptr;
    Units out;
    if (!Select(skill, anchor, p, out, previous, hit, true)) return;
    // The earlier targets must be copied before the assignment below, because previous points into
    // the very list it replaces.
    if (previous != nullptr) Append(out, *previous);
    hit.allTargets = std::move(out);
}

} // namespace Vek::Module::Battle
