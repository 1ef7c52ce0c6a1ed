#pragma once
// Everything laid on one hero or lord: its buffs grouped by record (group id = the
// record's uid), its buff stacks, the lifetime admission counts of capped records, the
// visual shown per group, and the effects that last as long as something laid on the
// unit (shields and the like), which it keeps alive. It admits or refuses buffs by
// their group's rules, steps them group by group in ascending id once per battle
// step, removes the flagged ones, purges and clears. Maps keep first-insertion order
// where order matters; nothing is iterated in an unordered way.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/world/BaseAI.h"
#include "battle/core/world/BattleBlocks.h"
#include "core/Hook.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class Buff;
class BuffData;
class BuffStack;
class DigestSink;
class FxData;
class UnitAI;

// An effect that outlives its start (bound to a buff's removal or to the battle); the
// container of the unit it acts on owns it.
class LastingEffect : public BattleBlocks {
public:
    virtual ~LastingEffect() = default;
    virtual void AddDigest(DigestSink&) const {}
};

class BuffContainer : public BaseAI {
public:
    // Starts a group's visual on the unit; the presentation installs it (none: no visual).
    static inline Core::Hook<Engine::GameObject*(const FxData&, UnitAI&)> startFx{"BuffContainer.startFx"};

    UnitAI* unitAI = nullptr;
    std::vector<int> buffIds; // every group id, ascending

    bool AddBuff(Buff* buff);
    void RemoveBuff(Buff* buff);
    // A buff of the container was flagged for removal: the next step walks the groups.
    void RemovalFlagged() {
        removalsPending_ = true;
        Wake();
    }
    // Most steps find every buff lasting for good or counting down a period that does not
    // run out in them, and none flagged: the step would only subtract the clock's step from
    // the countdowns, and walking the groups would visit every buff. Told here, before the
    // walk's set-up; and then the container dozes, until the step the first period may run
    // out in when a buff has a duration (see DozeOutCountdowns).
    void DoUpdate() override {
        if (timedBuffs_ != 0 || removalsPending_) StepGroups();
        if (removalsPending_) return;
        if (timedBuffs_ == 0)
            Doze();
        else
            DozeOutCountdowns();
    }
    void StartRoutine() override;
    void RemoveAll();
    void RemoveAllStackBuff();
    void PurgeBuffs(int buffUid, PurgeType purgeType);
    void PurgeBuff(int id, PurgeType purgeType);
    void PurgeBuffPred(const std::function<bool(const Buff&)>& pred);
    void trigger_buffs_add(TriggerTypeBattle type);
    int BuffStackNum(int buffId) const;
    bool Contains(const Buff* buff) const;
    bool Contains(int buffId) const;
    bool Contains(int buffId, int stackNum) const;
    // Enters a new stack (answers true: the container keeps it) or counts up the one of its id.
    bool AddStackBuff(BuffStack* stack);
    // Counts up the unit's stack of the id, as a stack of the id laid again would; answers
    // false when the unit has none of it yet (nor a unit).
    bool CountUpStack(int buffId);
    bool ContainsStackBuff(const BuffStack* stack) const;
    bool ContainsStackBuff(int buffId) const;
    const BuffStack* StackOf(int buffId) const;
    void RegFx(int id, const FxData* fxbuff);
    void UnRegFx(int id);
    // A disabled container is not stepped: what it counted while it dozed is settled first.
    void Pause() {
        Wake();
        enabled(false);
    }
    void Resume() { enabled(true); }
    std::string ShowBuff() const;

    // Every buff, groups in the order they were made, each oldest first.
    std::vector<Buff*> buffs() const;
    const std::vector<Buff*>* Group(int id) const;
    void Adopt(std::unique_ptr<Buff> buff);
    void Adopt(std::unique_ptr<BuffStack> stack);
    void Keep(std::unique_ptr<LastingEffect> effect);
    // Groups with their buffs' timing and flags, stack counts, lasting effects.
    void AddDigest(DigestSink& sink) const;

    BuffContainer();
    ~BuffContainer() override;

private:
    // A buff is laid in two parts, so that one refused is never made (Buff::Lay).
    friend class Buff;

    // One group's buffs, oldest first, and how many of them have a duration: the step
    // passes over a group without one only when a removal is pending.
    struct BuffGroup {
        std::vector<Buff*> buffs;
        int timed = 0;
    };
    BuffGroup& GroupFor(int id);
    // Whether the container has its unit, found on its object when it has none yet: a buff
    // or stack may be laid before the container's start (the battle's set-up).
    bool FindUnit();
    // The group a buff of the record enters, made when it is the first; null when the
    // group's rules refuse the buff (the group made all the same).
    BuffGroup* Admit(const BuffData& record, int group);
    // The admitted buff enters its group, and its records play.
    void Enter(Buff& buff, BuffGroup& entered);
    // The stack laid again: its count rises to its cap, and below the cap it applies again.
    void CountUp(BuffStack& entry);
    void StepGroups();
    // Dozing through steps that only count the periods down, each of those steps' turns
    // takes the clock's step off every countdown. The container keeps the step it dozed in
    // and the figure each turn takes off, and its alarm rings at the latest in the step the
    // first period runs out in; a read in between repeats the same subtractions in the same
    // order, so each figure is the one the steps would have left. Whatever changes a buff's
    // time (an add, a removal, a flag, a stack, a listener on a buff's step, a pause, a
    // death, a change of the clock's step) wakes it, and the wake settles the countdowns.
    void DozeOutCountdowns();
    void OnWake() override;
    // The buff's figure as the container's turns since it dozed leave it: its turn in the
    // step under way counts once it has passed.
    double CountedCd(const Buff& buff) const;

    // Each group, in the order the groups were made. Groups are never dropped and a deque's
    // elements never move, so the pointers below hold; and the groups lie side by side, so
    // the per-step walk over every group, empty ones included, reads few lines.
    std::deque<BuffGroup> groupStore_;
    std::map<int, BuffGroup*> buffDict_;
    std::vector<BuffGroup*> groupLists_; // in buffIds' order
    std::vector<int> groupOrder_;        // group ids in the order they were made
    std::map<int, int> triggerCountDict_;
    std::map<int, BuffStack*> stackBuffDict_;
    std::vector<int> stackOrder_;
    std::map<int, Engine::GameObject*> fxmap_;
    static constexpr std::size_t kKeptAtFirst = 32;
    std::vector<std::unique_ptr<Buff>> owned_;
    std::vector<std::unique_ptr<BuffStack>> ownedStacks_;
    std::vector<std::unique_ptr<LastingEffect>> lasting_;
    int timedBuffs_ = 0;   // the grouped buffs with a duration
    int countedBuffs_ = 0; // the grouped buffs that count an event (a trigger type)
    // While the container dozes through countdowns: the step it dozed in and what each turn
    // takes off (0 when it counts nothing).
    std::uint64_t countedAt_ = 0;
    float countStep_ = 0.0f;
    bool removalsPending_ = false;
};

} // namespace Vek::Module::Battle
