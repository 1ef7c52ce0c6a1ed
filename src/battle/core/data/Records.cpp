/*
 * Holds the behaviour of the battle records: copying them, looking things up in them and checking
 * that their references are filled in. Lookups answer with null when nothing fits, and some of
 * them also log an error. The Verify methods log what is missing and carry on into the parts that
 * exist, so a single call can report several gaps.
 */
#include "battle/core/data/AvatarData.h"
#include "battle/core/data/BundleData.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/PartialReporter.h"
#include "battle/core/data/UnitRecords.h"
#include "core/Debugger.h"

#include <cmath>

namespace Vek::Module::Battle {

// Gives null both when no asset is set and when the asset is of another type.
std::shared_ptr<AvatarData> AvatarDataLoader::avatarData() const {
    return std::dynamic_pointer_cast<AvatarData>(asset());
}

std::unique_ptr<FormationData> FormationData::Clone() const { return std::make_unique<FormationData>(*this); }

std::unique_ptr<CasterEffectData> CasterEffectData::Clone() const {
    auto copy = std::make_unique<CasterEffectData>(*this);
    // A Name() of "burn" yields "burnclone".
    copy->name = std::string(Name()) + "clone";
    return copy;
}

// -1 means no number yet. The first call draws one, starting at 1, and later calls repeat it. A
// copy made after that carries the same number.
int SkillData::GetInstId() const {
    static int counter = 0;
    if (instId == -1) instId = ++counter;
    return instId;
}

void SoldierData::enemeyAvatarData(std::shared_ptr<AvatarData> avatar) {
    assetEnemeyLoader.SetAsset(std::move(avatar));
}

std::unique_ptr<TroopData> TroopData::Clone() const {
    auto copy = std::make_unique<TroopData>();
    copy->name = name;
    copy->heroData = heroData;
    copy->soldierData = soldierData;
    copy->formationData = formationData;
    copy->soldierCount = soldierCount;
    copy->formationOffset = formationOffset;
    // heroData may point into the hero that ownHero_ holds, so both are copied together; the
    // shared ownership keeps that hero alive for the clone.
    copy->ownHero_ = ownHero_;
    return copy;
}

std::unique_ptr<TroopData> TroopData::CloneForHero(int heroId) const {
    std::unique_ptr<TroopData> copy = Clone();
    if (heroData == nullptr) return copy;
    // A record serving several hero ids stays as it is; the copy leads its own hero.
    auto hero = std::make_shared<HeroData>(*heroData);
    hero->heroId = heroId;
    // The raw pointer has to be taken before the move below, which leaves hero empty.
    copy->heroData = hero.get();
    copy->ownHero_ = std::move(hero);
    return copy;
}

// With three enemy legions, current may be 0 to 2; -1 or 3 gives null.
LegionData* BattleData::legionB() const {
    if (current < 0 || static_cast<std::size_t>(current) >= enemeyLegions.size()) return nullptr;
    return enemeyLegions[static_cast<std::size_t>(current)];
}

// The first row with the id wins. If its effect is null, that null is returned without the error
// below.
EffectData* EffectTable::GetEffectData(int id) const {
    for (const Row* row : rows)
        if (row != nullptr && row->id == id) return row->effect;
    Core::Debugger::LogError("EffectTable.GetEffectData is Null, id: " + std::to_string(id));
    return nullptr;
}

void ProjectileData::Verify() const {
    if (projectile == nullptr) {
        Core::Debugger::LogError(std::string(Name()) + " missing projectile fxData");
        return;
    }
    projectile->Verify();
    // The aim fx is optional, so its absence is not reported.
    if (AimFxdata != nullptr) AimFxdata->Verify();
}

void ShieldData::Verify() const {
    if (fxData == nullptr) {
        Core::Debugger::LogError(std::string(Name()) + " missing fxData");
        return;
    }
    fxData->Verify();
}

void BuffData::Verify() const {
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i] == nullptr)
            Core::Debugger::LogError(std::string(Name()) + " missing effectData " + std::to_string(i));
        else
            effects[i]->Verify();
    }
}

void CasterEffectData::Verify() const {
    if (skillData == nullptr)
        Core::Debugger::LogError(std::string(Name()) + " missing skillData");
    else
        PartialReporter::Verify(*skillData);
}

void ChainData::Verify() const {
    const std::pair<const EffectData*, const char*> parts[] = {{chainFxData, " missing chainFxData"},
                                                               {damageFxData, " missing damageFxData"}};
    // A missing part does not end the loop, so both parts are checked.
    for (const auto& [part, missing] : parts) {
        if (part == nullptr)
            Core::Debugger::LogError(std::string(Name()) + missing);
        else
            part->Verify();
    }
}

void HealShieldData::Verify() const {
    const std::pair<const EffectData*, const char*> parts[] = {
        {healData, " missing healData"}, {fxData, " missing fxData"}, {healFxData, " missing healFxData"}};
    for (const auto& [part, missing] : parts) {
        if (part == nullptr)
            Core::Debugger::LogError(std::string(Name()) + missing);
        else
            part->Verify();
    }
}

} // namespace Vek::Module::Battle

namespace Vek::Module::Battle {

// Picks the clip nearest to the angle. With 8 clips and a deltaAngle of 45, 100 gives 2.22 and
// clip 2, while 350 gives 7.78, rounds to 8 and wraps to clip 0. Only that one step wraps: -90
// gives -2 and null. A deltaAngle of 0 selects clip 0, and an empty list gives null.
const SpriteAnimationClip* AvatarAction::GetSpriteAnimationClip(float angle) const {
    const int count = static_cast<int>(clips.size());
    const float step = deltaAngle != 0.0f ? angle / deltaAngle : 0.0f;
    int index = static_cast<int>(std::nearbyint(step)); // the default rounding: halves to even
    if (index == count) index = 0;
    if (index < 0 || index >= count) {
        // Reading past the list would show garbage; no clip shows nothing.
        Core::Debugger::LogError("ahahaha");
        return nullptr;
    }
    return &clips[static_cast<std::size_t>(index)];
}

const AvatarAction* AvatarData::GetAvatarAction(const std::string& action) const {
    for (const AvatarAction& entry : avatarActions)
        if (entry.action == action) return &entry;
    return nullptr;
}

} // namespace Vek::Module::Battle
