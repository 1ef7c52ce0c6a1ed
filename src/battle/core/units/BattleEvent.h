#pragma once
// A hub of battle happenings, one listener list per kind of event: skill, unit and buff
// events. Units, skills and buffs raise their own events directly; nothing in the battle
// makes a hub or raises these.

#include <algorithm>
#include <vector>

namespace Vek::Module::Battle {

class Buff;
class SkillAI;
class UnitAI;

using SkillEventHandler = void (*)(SkillAI*);
using UnitEventHandler = void (*)(UnitAI*);
using BuffEventHandler = void (*)(Buff*);

// Listeners in the order they were added; a removal takes out the last equal one.
template <class Handler>
class BattleEventList {
public:
    void Add(Handler handler) { handlers_.push_back(handler); }
    void Remove(Handler handler) {
        auto last = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (last != handlers_.rend()) handlers_.erase(std::next(last).base());
    }
    const std::vector<Handler>& handlers() const { return handlers_; }

private:
    std::vector<Handler> handlers_;
};

class BattleEvent {
public:
    BattleEventList<SkillEventHandler> OnSkillPre;
    BattleEventList<SkillEventHandler> OnSkillHold;
    BattleEventList<SkillEventHandler> OnSkillPost;
    BattleEventList<SkillEventHandler> OnSkillComplete;
    BattleEventList<SkillEventHandler> OnSkillBeforeHit;
    BattleEventList<SkillEventHandler> OnSkillHit;
    BattleEventList<SkillEventHandler> OnSkillBeforeDamage;
    BattleEventList<SkillEventHandler> OnSkillDamage;
    BattleEventList<SkillEventHandler> OnSkillMiss;
    BattleEventList<UnitEventHandler> OnUnitStateChange;
    BattleEventList<UnitEventHandler> OnUnitBeforeDamaged;
    BattleEventList<UnitEventHandler> OnUnitDamaged;
    BattleEventList<BuffEventHandler> OnBuffAdd;
    BattleEventList<BuffEventHandler> OnBuffRemove;
    BattleEventList<BuffEventHandler> OnBuffFirstAdd;
    BattleEventList<BuffEventHandler> OnBuffLastRemove;
    BattleEventList<BuffEventHandler> OnBuffApply;
};

} // namespace Vek::Module::Battle
