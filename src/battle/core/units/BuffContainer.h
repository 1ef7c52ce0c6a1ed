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
#include "core/Hook.h"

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
class BuffStack;
class DigestSink;
class FxData;
class UnitAI;

// An effect that outlives its start (bound to a buff's removal or to the battle); the
// container of the unit it acts on owns it.
class LastingEffect {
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
    // Most steps find every buff lasting for good and none flagged: the step would change
    // nothing, and walking the groups would visit every buff. Told here, before the walk's
    // set-up; and then the container dozes until a buff with a duration or a flag comes.
    void DoUpdate() override {
        if (timedBuffs_ != 0 || removalsPending_) StepGroups();
        if (timedBuffs_ == 0 && !removalsPending_) Doze();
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
    bool ContainsStackBuff(const BuffStack* stack) const;
    bool ContainsStackBuff(int buffId) const;
    const BuffStack* StackOf(int buffId) const;
    void RegFx(int id, const FxData* fxbuff);
    void UnRegFx(int id);
    void Pause() { enabled(false); }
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
    // One group's buffs, oldest first, and how many of them have a duration: the step
    // passes over a group without one only when a removal is pending.
    struct BuffGroup {
        std::vector<Buff*> buffs;
        int timed = 0;
    };
    BuffGroup& GroupFor(int id);
    void StepGroups();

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
    std::vector<std::unique_ptr<Buff>> owned_;
    std::vector<std::unique_ptr<BuffStack>> ownedStacks_;
    std::vector<std::unique_ptr<LastingEffect>> lasting_;
    int timedBuffs_ = 0; // the grouped buffs with a duration
    bool removalsPending_ = false;
};

} // namespace Vek::Module::Battle
