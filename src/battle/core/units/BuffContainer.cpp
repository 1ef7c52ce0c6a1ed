/*
 * Keeps the buffs and buff stacks laid on one unit and carries them from admission to removal.
 * AddBuff runs Admit, which applies the record's limits, then Enter, which files the buff in its
 * group and plays its start. A purge or an overflowing group only flags buffs; StepGroups later
 * hands the flagged ones to RemoveBuff. timedBuffs_ and countedBuffs_ let whole walks be skipped,
 * so they must match the group lists after every change. While the container dozes, the cd fields
 * lag behind the clock until OnWake settles them, which is why adding and removing call Wake()
 * first.
 */
#include "battle/core/units/BuffContainer.h"

#include "battle/core/data/EffectRecords.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/BuffStack.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/Countdown.h"
#include "battle/core/world/DigestSink.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <limits>

namespace Vek::Module::Battle {

namespace {

// A buff without a record is read through this default-built one, so callers of RecordOf have no
// null to test for.
const BuffData kNoRecord;

const BuffData& RecordOf(const Buff& buff) { return buff.buffData != nullptr ? *buff.buffData : kNoRecord; }

// The farthest alarm a countdown sets: a container woken then just dozes again.
constexpr std::uint64_t kFarSteps = std::uint64_t{1} << 40;

// The steps a countdown surely lasts, counting the one that may end it. Each subtraction
// of `step` from a figure in (0, cd] errs by at most (cd + step) * 2^-53, so after j of
// them more than 0 is left while j * (step + (cd + step) * 2^-53) < cd; the margins below
// are wider still, and cover the quotient's own rounding. The alarm may so ring a step or
// two before the period runs out, never after: the step it rings in just dozes again.
std::uint64_t StepsSurelyLeft(double cd, double step) {
    // Zero, negative and NaN all fail this test and ask for the very next step.
    if (!(cd > 0.0)) return 1;
    const double lasting = cd / (step + (cd + step) * 0x1p-52) * (1.0 - 0x1p-40);
    // The negated test also catches the NaN that an infinite cd gives above (infinity over
    // infinity), and it keeps the cast below within range.
    if (!(lasting < static_cast<double>(kFarSteps))) return kFarSteps;
    // With cd 1.0 and step 0.25 the quotient falls just under 4, is cut to 3 and becomes 4: the
    // alarm rings in the step whose subtraction reaches 0.
    return static_cast<std::uint64_t>(lasting) + 1;
}

} // namespace

// A unit keeps every buff laid on it and every lasting effect for the battle: a few dozen
// of each, whose lists are made room for at once rather than grown step by step.
BuffContainer::BuffContainer() {
    owned_.reserve(kKeptAtFirst);
    lasting_.reserve(kKeptAtFirst);
}
BuffContainer::~BuffContainer() = default;

void BuffContainer::StartRoutine() {
    BaseAI::StartRoutine();
    FindUnit();
}

bool BuffContainer::FindUnit() {
    if (unitAI == nullptr) unitAI = GetGameObject()->GetComponent<UnitAI>();
    return unitAI != nullptr;
}

// Finds the group or makes it. buffIds and groupLists_ run in parallel, so a new group goes in at
// the same index of both: with ids 3 and 9 present, id 5 enters each at index 1. The index is
// worked out before buffIds changes, because that insert invalidates the iterator.
BuffContainer::BuffGroup& BuffContainer::GroupFor(int id) {
    auto found = buffDict_.find(id);
    if (found != buffDict_.end()) return *found->second;
    groupOrder_.push_back(id);
    const auto at = std::upper_bound(buffIds.begin(), buffIds.end(), id);
    BuffGroup& group = groupStore_.emplace_back();
    buffDict_.emplace(id, &group);
    groupLists_.insert(groupLists_.begin() + (at - buffIds.begin()), &group);
    buffIds.insert(at, id);
    return group;
}

// Only files the pointer; ownership is passed separately through Adopt. False means a null buff or
// a refusal, and then the buff has played nothing.
bool BuffContainer::AddBuff(Buff* buff) {
    if (buff == nullptr) return false;
    BuffGroup* entered = Admit(RecordOf(*buff), buff->gourpId);
    if (entered == nullptr) return false;
    Enter(*buff, *entered);
    return true;
}

BuffContainer::BuffGroup* BuffContainer::Admit(const BuffData& record, int group) {
    if (!FindUnit()) {
        Core::Debugger::LogError("A buff container without a unit refuses every buff");
        return nullptr;
    }
    // Before the group changes: the countdowns counted while the container dozed are settled.
    Wake();
    // The cap limits entries over the container's life, not buffs present at once: Enter raises
    // the count and a removal does not lower it. With maxTriggerCount 2, a third buff is refused
    // even after the first two are gone.
    if (record.maxTriggerCount > 0) {
        auto counted = triggerCountDict_.find(group);
        if (counted != triggerCountDict_.end() && counted->second >= record.maxTriggerCount) return nullptr;
        if (counted == triggerCountDict_.end()) triggerCountDict_.emplace(group, 0);
    }
    BuffGroup& entered = GroupFor(group);
    // Buffs flagged but not yet removed still fill the group here, so room appears only once a
    // walk has erased them.
    if (record.addWhenStackFull == BuffExclusion::DontAdd &&
        static_cast<int>(entered.buffs.size()) >= record.maxStack)
        return nullptr;
    return &entered;
}

void BuffContainer::Enter(Buff& buff, BuffGroup& entered) {
    const BuffData& record = RecordOf(buff);
    const int group = buff.gourpId;
    std::vector<Buff*>& list = entered.buffs;
    list.push_back(&buff);
    if (record.addWhenStackFull == BuffExclusion::DiscardFromHead) {
        // At least one place is kept, so that the newcomer is not flagged itself when maxStack is
        // 0. With maxStack 3 and four buffs in the list, only index 0 satisfies i + 3 < 4 and is
        // flagged. Adding to i instead of subtracting from the unsigned size avoids a wrap when
        // the list is short.
        const std::size_t keep = static_cast<std::size_t>(std::max(record.maxStack, 1));
        for (std::size_t i = 0; i + keep < list.size(); ++i) list[i]->SetToRemove(true);
    }
    if (buff.Timed()) {
        ++timedBuffs_;
        ++entered.timed;
    }
    if (record.trigger_type != TriggerTypeBattle::None) ++countedBuffs_;
    // A buff that arrives already flagged needs the pending mark too; without it, a container with
    // no timed buff would not walk at all.
    if (buff.toRemove()) RemovalFlagged();
    buff.BuffAdd(*this);
    if (record.maxTriggerCount > 0) ++triggerCountDict_[group];
    // The list may have changed while the buff's records played; read it again.
    const auto* now = Group(group);
    // FirstAdd is for a buff that stands alone in its group. When a maxStack 1 group discards its
    // old buff, that one is still listed beside the new one, so the size is 2 and FirstAdd is not
    // called.
    if (now != nullptr && now->size() == 1 && now->front() == &buff) buff.FirstAdd();
}

void BuffContainer::RemoveBuff(Buff* buff) {
    if (buff == nullptr) return;
    buff->SetToRemove(false);
    auto found = buffDict_.find(buff->gourpId);
    if (found == buffDict_.end()) {
        Core::Debugger::LogError("NonRegisteredBuff: group " + std::to_string(buff->gourpId));
        return;
    }
    if (buff->removed) {
        Core::Debugger::LogWarning("Remove of a buff already removed (buff " + std::to_string(buff->buffuid) +
                                   ")");
        return;
    }
    Wake();
    BuffGroup& group = *found->second;
    std::vector<Buff*>& list = group.buffs;
    // The counts go down only if the buff was really in the list, which keeps them equal to what
    // the lists hold.
    auto at = std::find(list.begin(), list.end(), buff);
    if (at != list.end()) {
        list.erase(at);
        if (buff->Timed()) {
            --timedBuffs_;
            --group.timed;
        }
        if (RecordOf(*buff).trigger_type != TriggerTypeBattle::None) --countedBuffs_;
    }
    // Marked before the records play, so that a removal of the same buff from inside BuffRemove
    // stops at the check above.
    buff->removed = true;
    buff->BuffRemove();
    // The list is read again after BuffRemove: a buff laid into the group meanwhile keeps it
    // occupied, and LastRemove is skipped.
    if (list.empty()) buff->LastRemove();
}

void BuffContainer::StepGroups() {
    // A flag raised during the walk asks for the next one.
    const bool flaggedBefore = removalsPending_;
    // Cleared before the walk, not after it. A flag raised on a group already passed then
    // survives, DoUpdate sees it and does not doze, and the next step walks again.
    removalsPending_ = false;
    const std::size_t groups = buffIds.size();
    for (std::size_t i = 0; i < groups && i < buffIds.size(); ++i) {
        // A group without a duration changes only by its flagged buffs, and a flag raised
        // before the walk or during it has raised the pending mark.
        if (groupLists_[i]->timed == 0 && !flaggedBefore && !removalsPending_) continue;
        std::vector<Buff*>& list = groupLists_[i]->buffs;
        // Walked by index, since an Update may lay a buff into this very list and move its
        // storage. Removal waits for the second pass, so a buff flagged by a later one's Update
        // still goes in this step.
        for (std::size_t k = 0; k < list.size(); ++k) list[k]->Update();
        // k moves on only when nothing was removed: an erase slides the next buff into position k.
        for (std::size_t k = 0; k < list.size();) {
            if (list[k]->toRemove())
                RemoveBuff(list[k]);
            else
                ++k;
        }
    }
}

void BuffContainer::DozeOutCountdowns() {
    const float step = BattleUtility::battleTime != nullptr ? BattleUtility::battleTime->deltaTime() : 0.0f;
    // A stopped clock counts nothing: its steps are few, and its restart would wake the
    // container all the same.
    if (!(step > 0.0f)) return;
    // The bound grows with the countdown: the least one's is the container's.
    double least = std::numeric_limits<double>::infinity();
    for (const BuffGroup* group : groupLists_) {
        if (group->timed == 0) continue;
        for (const Buff* buff : group->buffs) {
            if (!buff->Timed()) continue;
            // A listener on a buff's step must hear every step, so the container stays awake for
            // it.
            if (buff->OnUpdate.ListenerCount() != 0) return;
            // A period already run out counts as 0, which sets the alarm for the next step.
            least = buff->cd > 0.0 ? std::min(least, buff->cd) : 0.0;
        }
    }
    countedAt_ = StepCount();
    countStep_ = step;
    WakeAt(StepCount() + StepsSurelyLeft(least, step));
    Doze();
}

// Works the figure out without writing it, so a read neither ends the doze nor disturbs the later
// settling. Outside a doze cd is already current.
double BuffContainer::CountedCd(const Buff& buff) const {
    if (countStep_ == 0.0f || !buff.Timed()) return buff.cd;
    return CountedDownTo(buff.cd, countStep_, countedAt_, LastTurnStep());
}

// Writes the lagging countdowns back: cd 1.0 with a step of 0.25 becomes 0.5 after two turns. A
// buff filed before this ran would be charged for steps it was not there for.
void BuffContainer::OnWake() {
    if (countStep_ == 0.0f) return;
    for (BuffGroup* group : groupLists_)
        if (group->timed != 0)
            for (Buff* buff : group->buffs) buff->cd = CountedCd(*buff);
    // Zeroed last, since CountedCd needs it in the loop; once it is 0, a second wake subtracts
    // nothing more.
    countStep_ = 0.0f;
}

void BuffContainer::RemoveAll() {
    // Walks a copy, because RemoveBuff edits the lists. The removed test matters as one buff's
    // closing records may already have removed another in the copy.
    for (Buff* buff : buffs())
        if (!RecordOf(*buff).dontRemove && !buff->removed) RemoveBuff(buff);
    RemoveAllStackBuff();
}

void BuffContainer::RemoveAllStackBuff() {
    // The ids are copied in case a closing stack lays a new one. Entries stay in stackBuffDict_,
    // so the same id laid later counts the old entry up.
    for (int id : std::vector<int>(stackOrder_)) stackBuffDict_[id]->BuffRemove();
}

void BuffContainer::PurgeBuffs(int buffUid, PurgeType purgeType) {
    // Uid 0 stands for every group.
    if (buffUid != 0) {
        PurgeBuff(buffUid, purgeType);
        return;
    }
    const std::size_t groups = buffIds.size();
    for (std::size_t i = 0; i < groups && i < buffIds.size(); ++i) PurgeBuff(buffIds[i], purgeType);
}

void BuffContainer::PurgeBuff(int id, PurgeType purgeType) {
    auto found = buffDict_.find(id);
    if (found == buffDict_.end()) return;
    for (Buff* buff : found->second->buffs) {
        const BuffData& record = RecordOf(*buff);
        if (record.dontRemove) continue;
        // A request for All takes every removable buff, and a record marked All yields to any
        // request. Otherwise the types must be equal, and None does not match None.
        if (purgeType == PurgeType::All || record.purgeType == PurgeType::All ||
            (record.purgeType == purgeType && purgeType != PurgeType::None))
            buff->SetToRemove(true);
    }
}

void BuffContainer::PurgeBuffPred(const std::function<bool(const Buff&)>& pred) {
    for (Buff* buff : buffs())
        if (!RecordOf(*buff).dontRemove && pred(*buff)) buff->SetToRemove(true);
}

void BuffContainer::trigger_buffs_add(TriggerTypeBattle type) {
    // Each attack of the unit asks once for every buff that hears it, and most units carry no
    // buff that counts events: the walk would visit every buff for nothing.
    if (countedBuffs_ == 0 && type != TriggerTypeBattle::None) return;
    for (std::size_t i = 0; i < buffIds.size(); ++i) {
        std::vector<Buff*>& list = groupLists_[i]->buffs;
        for (std::size_t k = 0; k < list.size(); ++k) list[k]->trigger_add(type);
    }
}

// Counts the grouped buffs, flagged ones included until they are erased; BuffStack entries are
// kept apart and read through StackOf.
int BuffContainer::BuffStackNum(int buffId) const {
    const auto* list = Group(buffId);
    return list != nullptr ? static_cast<int>(list->size()) : 0;
}

bool BuffContainer::Contains(const Buff* buff) const {
    if (buff == nullptr) return false;
    const auto* list = Group(buff->gourpId);
    return list != nullptr && std::find(list->begin(), list->end(), buff) != list->end();
}

bool BuffContainer::Contains(int buffId) const { return BuffStackNum(buffId) > 0; }

// Asked for 0, this is true for a group that has emptied but false for one that was never made.
bool BuffContainer::Contains(int buffId, int stackNum) const {
    const auto* list = Group(buffId);
    return list != nullptr && static_cast<int>(list->size()) >= stackNum;
}

bool BuffContainer::AddStackBuff(BuffStack* stack) {
    if (!FindUnit()) {
        Core::Debugger::LogError("A buff container without a unit refuses every stack");
        return false;
    }
    Wake();
    auto found = stackBuffDict_.find(stack->buffId);
    if (found != stackBuffDict_.end()) {
        CountUp(*found->second);
        return false;
    }
    // Registered before it applies, so that the same id laid again from inside BuffApply counts
    // this entry up.
    stackBuffDict_.emplace(stack->buffId, stack);
    stackOrder_.push_back(stack->buffId);
    stack->BuffApply(*this);
    stack->FirstAdd();
    return true;
}

bool BuffContainer::CountUpStack(int buffId) {
    if (!FindUnit()) return false;
    Wake();
    auto found = stackBuffDict_.find(buffId);
    if (found == stackBuffDict_.end()) return false;
    CountUp(*found->second);
    return true;
}

void BuffContainer::CountUp(BuffStack& entry) {
    ++entry.stack;
    // A maxStack of 0 means no cap. With a cap of 3, going from 2 to 3 applies again, while a
    // further laying reaches 4, is set back to 3 and applies nothing.
    if (entry.maxStack != 0 && entry.maxStack < entry.stack)
        entry.stack = entry.maxStack;
    else
        entry.BuffApply(*this);
}

bool BuffContainer::ContainsStackBuff(const BuffStack* stack) const {
    return stack != nullptr && ContainsStackBuff(stack->buffId);
}

bool BuffContainer::ContainsStackBuff(int buffId) const {
    const BuffStack* stack = StackOf(buffId);
    return stack != nullptr && stack->stack > 0;
}

const BuffStack* BuffContainer::StackOf(int buffId) const {
    auto found = stackBuffDict_.find(buffId);
    return found != stackBuffDict_.end() ? found->second : nullptr;
}

void BuffContainer::RegFx(int id, const FxData* fxbuff) {
    if (fxbuff == nullptr || fxmap_.count(id) != 0 || unitAI == nullptr) return;
    Engine::GameObject* shown = startFx ? startFx(*fxbuff, *unitAI) : nullptr;
    // A visual that did not start is not recorded, so the next call for the id tries again.
    if (shown != nullptr) fxmap_.emplace(id, shown);
}

void BuffContainer::UnRegFx(int id) {
    auto found = fxmap_.find(id);
    if (found == fxmap_.end()) return;
    Engine::GameObject::Destroy(found->second);
    fxmap_.erase(found);
}

std::string BuffContainer::ShowBuff() const {
    // This counts the groups ever made, empty ones included, not the buffs.
    std::string text = "     --buff-- count: " + std::to_string(buffIds.size());
    for (int id : buffIds) {
        const auto* list = Group(id);
        if (list == nullptr || list->empty()) continue;
        const Buff& oldest = *list->front();
        const BuffData& record = RecordOf(oldest);
        text += " {Buff:" + std::string(record.Name()) + "  id:" + std::to_string(oldest.gourpId) +
                " stackCount:" + std::to_string(list->size()) + " -Effects:[";
        for (std::size_t i = 0; i < record.effects.size(); ++i) {
            if (record.effects[i] == nullptr)
                Core::Debugger::LogError("Buff " + std::string(record.Name()) + " effect " +
                                         std::to_string(i) + " is null");
            else
                text += std::string(record.effects[i]->Name()) + " ";
        }
        text += "]} ";
    }
    return text;
}

std::vector<Buff*> BuffContainer::buffs() const {
    std::vector<Buff*> all;
    for (int id : groupOrder_) {
        const auto& list = buffDict_.at(id)->buffs;
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

// Null means the group was never made; an emptied group gives an empty list. The pointer stays
// good, but the list behind it changes as buffs come and go.
const std::vector<Buff*>* BuffContainer::Group(int id) const {
    auto found = buffDict_.find(id);
    return found != buffDict_.end() ? &found->second->buffs : nullptr;
}

void BuffContainer::Adopt(std::unique_ptr<Buff> buff) { owned_.push_back(std::move(buff)); }
void BuffContainer::Adopt(std::unique_ptr<BuffStack> stack) { ownedStacks_.push_back(std::move(stack)); }
void BuffContainer::Keep(std::unique_ptr<LastingEffect> effect) { lasting_.push_back(std::move(effect)); }

void BuffContainer::AddDigest(DigestSink& sink) const {
    for (int id : buffIds) {
        const auto& list = buffDict_.at(id)->buffs;
        sink.Add(id);
        sink.Add(static_cast<int>(list.size()));
        for (const Buff* buff : list) {
            // Taken through CountedCd, so that dozing does not show in the digest.
            sink.Add(CountedCd(*buff));
            sink.Add(buff->repeat);
            sink.Add(buff->applied);
            sink.Add(buff->toRemove());
        }
    }
    for (int id : stackOrder_) {
        sink.Add(id);
        sink.Add(stackBuffDict_.at(id)->stack);
    }
    for (const auto& effect : lasting_) effect->AddDigest(sink);
}

} // namespace Vek::Module::Battle
