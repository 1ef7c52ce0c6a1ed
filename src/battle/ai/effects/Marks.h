#pragma once
// Marks tie a carrier unit to some skills of an owner: while a mark holds, the owner's
// casts of those skills (and its summons' casts) may aim at the carrier and have their
// effects modified or replaced when they reach it. The mark system keeps the marks of
// the running battle by (owner, skill) key, eight carriers per key, the occupied places
// always first; the mark effect registers a mark and takes it back with its buff.

#include "battle/core/units/EffectParam.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::Battle {

class Buff;
class EffectData;
class HitVO;
class MarkData;
class ModifyEffectData;
class SkillData;
class UnitAI;

class MarkInfo {
public:
    int ownerUnitID = 0;
    int carrierUnitID = 0;
    int skillInst = 0;
    int stacks = 0;
    UnitAI* carrierUnit = nullptr;
    const MarkData* data = nullptr;

    std::uint64_t Key() const;
    // The mark's first modifier of the record; none without a record or modifiers.
    const ModifyEffectData* SeekModifier(const EffectData* effect) const;
};

class MarkSystem {
public:
    static constexpr int bucket_size = 8;
    // The places of one key (none in an empty place); a cast keeps the array it was
    // given, so an emptied key's array stays valid, and empty, for its holders.
    using Places = std::vector<MarkInfo*>;

    // The running battle's marks; emptied when the battle context is cleared.
    static MarkSystem& Battle();

    static std::uint64_t MakeKey(int ownerId, int skillId);
    static std::uint64_t MakeKey(const UnitAI& owner, const SkillData& skill);

    void RegMark(UnitAI* owner, UnitAI* carrier, const MarkData* record);
    void UnRegMark(int ownerId, int carrierId, const MarkData* record);
    // The marks of the caster's root summoner on the skill, or none.
    std::shared_ptr<Places> GetSkillMark(UnitAI* caster, const SkillData* skill);
    void Reset();
    std::size_t KeyCount() const { return markdict_.size(); }
    // Every mark in key order, for the per-step digest.
    template <class Visit>
    void Each(Visit&& visit) const {
        for (const auto& entry : markdict_)
            for (const MarkInfo* info : *entry.second)
                if (info != nullptr) visit(*info);
    }

private:
    std::map<std::uint64_t, std::shared_ptr<Places>> markdict_;
    // Every entry made in this battle: a buff laid under a mark keeps pointing at its
    // entry after the mark goes, so entries live until the reset.
    std::vector<std::unique_ptr<MarkInfo>> entries_;
};

class MarkParam : public EffectParam {
public:
    UnitAI* markTarget = nullptr; // the carrier
    UnitAI* markOwner = nullptr;
    Buff* buff = nullptr; // the carrying buff; none: the mark stays for the battle
};

// The mark played by the effect dispatch: the carrier is the unit played on, the owner
// the strike's caster.
class MarkEffect {
public:
    static void Launch(const MarkData& data, const MarkParam& param);
    // When the record asks, the owner's attack skills take the marks again at once.
    static void RefreshOwnerAttackMark(const MarkData& data, UnitAI* owner);
    // Installed by the skill casts, which sit above the effects.
    static inline void (*refreshAttackMarks)(UnitAI& owner) = nullptr;
};

} // namespace Vek::Module::Battle
