/*
 * Registers marks by owner and skill, finds them again for a cast, and takes them back when the
 * carrying buff goes. A launch adds one stack for each target skill of the record, then leaves a
 * small keeper in the carrier's container that listens for the buff's removal and undoes that
 * registration. The places in a bucket point into a separate list of entries that lives until the
 * reset, so removing a mark only moves pointers. Both launch and removal end by offering the
 * owner's attack a refresh, after the marks have changed.
 */
#include "battle/ai/effects/Marks.h"

#include "battle/ai/effects/HealEffects.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/BattleDigest.h"
#include "battle/core/units/Buff.h"
#include "battle/core/units/BuffContainer.h"
#include "battle/core/units/UnitAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/DigestSink.h"
#include "core/Debugger.h"

#include <algorithm>
#include <array>

namespace Vek::Module::Battle {

namespace {

// Keeps a buff-carried mark until its buff goes; the carrier's container owns it.
class HeldMark final : public LastingEffect {
public:
    // Both unit ids are copied here, so taking the mark back later does not need to read either
    // unit.
    HeldMark(const MarkData& data, Buff& buff, UnitAI* owner, int ownerId, int carrierId)
        : data_(data), owner_(owner), ownerId_(ownerId), carrierId_(carrierId) {
        removal_.On(buff.OnRemove, [this] { HandleOnRemove(); });
    }

private:
    // The mark is taken back before the refresh, so the owner's attack skills look at the places
    // without it.
    void HandleOnRemove() {
        removal_.Off();
        MarkSystem::Battle().UnRegMark(ownerId_, carrierId_, &data_);
        MarkEffect::RefreshOwnerAttackMark(data_, owner_);
    }
    const MarkData& data_;
    UnitAI* owner_;
    int ownerId_;
    int carrierId_;
    Hook removal_;
};

} // namespace

std::uint64_t MarkInfo::Key() const { return MarkSystem::MakeKey(ownerUnitID, skillInst); }

// Records are matched by address, not by content, and the first match in the record's order wins.
const ModifyEffectData* MarkInfo::SeekModifier(const EffectData* effect) const {
    if (data == nullptr) return nullptr;
    for (const ModifyEffectData* modifier : data->modifyEffect)
        if (modifier != nullptr && modifier->targetEffect == effect) return modifier;
    return nullptr;
}

MarkSystem& MarkSystem::Battle() {
    static MarkSystem system;
    // The static initializer runs once, on the first call, so the reset is registered a single
    // time however often the system is asked for.
    [[maybe_unused]] static const bool hooked = (BattleUtility::OnClear([] { system.Reset(); }), true);
    return system;
}

namespace {
// The marks in force enter every step's digest: unit ids and skill instance ids differ
// between runs, so each mark goes in as its carrier's side, index and stacks, sorted.
[[maybe_unused]] const bool kMarksDigested = [] {
    BattleDigest::addBattleState = [](DigestSink& sink) {
        std::vector<std::array<int, 3>> held;
        MarkSystem::Battle().Each([&held](const MarkInfo& info) {
            const bool present = !BaseAI::IsNothing(info.carrierUnit);
            // A mark whose carrier is gone still enters, as -1 and -1 with its stacks, so the
            // count of marks stays true.
            held.push_back({present ? info.carrierUnit->side : -1, present ? info.carrierUnit->heroIndex : -1,
                            info.stacks});
        });
        std::sort(held.begin(), held.end());
        sink.Add(static_cast<int>(held.size()));
        for (const auto& [side, index, stacks] : held) {
            sink.Add(side);
            sink.Add(index);
            sink.Add(stacks);
        }
    };
    return true;
}();
} // namespace

// The owner id fills the upper 32 bits and the skill id the lower: owner 3 and skill 5 give 3 *
// 4294967296 + 5 = 12884901893. Going through the unsigned 32-bit type keeps a negative skill id
// from spreading its sign into the owner's half.
std::uint64_t MarkSystem::MakeKey(int ownerId, int skillId) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ownerId)) << 32) |
           static_cast<std::uint32_t>(skillId);
}

std::uint64_t MarkSystem::MakeKey(const UnitAI& owner, const SkillData& skill) {
    return MakeKey(owner.uniqueId, skill.GetInstId());
}

void MarkSystem::RegMark(UnitAI* owner, UnitAI* carrier, const MarkData* record) {
    if (BaseAI::IsNothing(owner) || BaseAI::IsNothing(carrier) || record == nullptr) return;
    for (const SkillData* skill : record->targetskill) {
        if (skill == nullptr) continue;
        std::shared_ptr<Places>& places = markdict_[MakeKey(*owner, *skill)];
        if (!places) places = std::make_shared<Places>(bucket_size, nullptr);
        MarkInfo* entry = nullptr;
        for (MarkInfo*& place : *places) {
            // Occupied places come first, so reaching an empty one proves that the carrier has no
            // entry yet. The new entry starts at 0 stacks, matches the carrier test just below and
            // gets its first stack after the loop.
            if (place == nullptr) {
                entries_.push_back(std::make_unique<MarkInfo>(
                    MarkInfo{owner->uniqueId, carrier->uniqueId, skill->GetInstId(), 0, carrier, record}));
                place = entries_.back().get();
            }
            if (place->carrierUnitID == carrier->uniqueId) {
                entry = place;
                break;
            }
        }
        if (entry == nullptr) {
            Core::Debugger::LogError("too many marks!!!!");
            return;
        }
        ++entry->stacks;
    }
}

void MarkSystem::UnRegMark(int ownerId, int carrierId, const MarkData* record) {
    if (ownerId == 0 || carrierId == 0 || record == nullptr) return;
    for (const SkillData* skill : record->targetskill) {
        if (skill == nullptr) continue;
        const auto found = markdict_.find(MakeKey(ownerId, skill->GetInstId()));
        if (found == markdict_.end()) continue;
        Places& places = *found->second;
        for (std::size_t i = 0; i < places.size() && places[i] != nullptr; ++i) {
            if (places[i]->carrierUnitID != carrierId) continue;
            // Stacks go one at a time, and only the last one frees the place. The later places
            // then move down to keep the occupied ones in front: A, B, C without B becomes A, C,
            // none.
            if (--places[i]->stacks <= 0) {
                std::move(places.begin() + static_cast<std::ptrdiff_t>(i) + 1, places.end(),
                          places.begin() + static_cast<std::ptrdiff_t>(i));
                places.back() = nullptr;
            }
            break;
        }
        // With the occupied places first, an empty front means the whole bucket is empty.
        if (places.front() == nullptr) markdict_.erase(found);
    }
}

std::shared_ptr<MarkSystem::Places> MarkSystem::GetSkillMark(UnitAI* caster, const SkillData* skill) {
    if (BaseAI::IsNothing(caster) || skill == nullptr) return nullptr;
    // A summon's cast looks under its root summoner's id, so it finds the marks that summoner
    // owns.
    const auto found = markdict_.find(MakeKey(*caster->GetRootSummoner(), *skill));
    return found != markdict_.end() ? found->second : nullptr;
}

void MarkSystem::Reset() {
    markdict_.clear();
    entries_.clear();
}

void MarkEffect::Launch(const MarkData& data, const MarkParam& param) {
    UnitAI* carrier = param.markTarget;
    UnitAI* owner = param.markOwner;
    Buff* buff = param.buff;
    if (BaseAI::IsNothing(carrier) || BaseAI::IsNothing(owner)) return;
    MarkSystem::Battle().RegMark(owner, carrier, &data);
    // Without a buff no keeper is made, so nothing here takes the mark back before the reset.
    if (buff != nullptr && carrier->buffContainer != nullptr)
        carrier->buffContainer->Keep(
            std::make_unique<HeldMark>(data, *buff, owner, owner->uniqueId, carrier->uniqueId));
    RefreshOwnerAttackMark(data, owner);
}

void MarkEffect::RefreshOwnerAttackMark(const MarkData& data, UnitAI* owner) {
    if (data.refreshOwnerAttackMark && !BaseAI::IsNothing(owner) && refreshAttackMarks)
        refreshAttackMarks(*owner);
}

} // namespace Vek::Module::Battle
