// The battle service's lookups in the battle data bundle, and the hero objects and
// attribute arrays features build from bundle legions and server hero records for their
// own displays. A missing id answers nothing.

#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/legion/BattleCreator.h"
#include "battle/core/record/HeroInfo.h"
#include "battle/core/service/BattleManager.h"
#include "battle/core/service/BattleWords.h"
#include "battle/core/units/BattleString.h"
#include "core/Debugger.h"
#include "devtools/battlelog/DebugBattle.h"
#include "engine/scene/Application.h"
#include "player/props/Prop.h"
#include "proto/CommonBattleHeroAttr.h"

namespace Vek::Module::Battle {

// Adds to what `into` already holds and clears nothing first. A word that yields no prop, or a
// prop of value 0, is skipped, so an earlier value for that attribute stays.
void BattleManager::ParseProps(const std::vector<std::uint64_t>& words, HeroPropValues& into) {
    for (std::uint64_t word : words) {
        const Props::Prop::Ptr prop = Props::Prop::CreateInstance(word, nullptr);
        if (prop == nullptr || prop->pvalue() == 0.0) continue;
        // The low 7 bits of the word are the slot, 0 to 127: 0x185 goes to slot 5. When two words
        // name the same slot, the later one wins.
        into.values[static_cast<std::size_t>(word & 0x7Fu)] = prop->pvalue();
    }
}

namespace {

HeroPropValues PropsOf(const Core::PB::CommonBattleHeroAttr& record) {
    HeroPropValues values;
    BattleManager::ParseProps(record.attr, values);
    return values;
}

} // namespace

// The legion belongs to the bundle and is shared between battles, so a battle that has to change
// it works on a copy.
LegionData* BattleManager::GetLegionData(int legionId) const {
    return _bundleprov ? _bundleprov->GetLegionData(legionId) : nullptr;
}

ReliefData* BattleManager::GetReliefData(int id) const {
    return _bundleprov ? _bundleprov->GetReliefData(id) : nullptr;
}

FormationData* BattleManager::GetFormationData(int formationId) const {
    return _bundleprov ? _bundleprov->GetFormationData(formationId) : nullptr;
}

// The caller owns the troop returned here, unlike the raw pointers of the other lookups.
std::unique_ptr<TroopData> BattleManager::GetTroopData(int heroId) const {
    std::unique_ptr<TroopData> troop = _bundleprov ? _bundleprov->GetTroopData(heroId) : nullptr;
    if (troop == nullptr)
        Core::Debugger::LogError("=================>>>>>>>>>>Invalid HeroId = " + std::to_string(heroId));
    return troop;
}

HeroData* BattleManager::GetHeroData(int heroId) const {
    // The bundle's record, not a troop copy's: a copy may own its hero record.
    HeroData* hero = _bundleprov ? _bundleprov->GetHeroData(heroId) : nullptr;
    if (hero == nullptr)
        Core::Debugger::LogError("=================>>>>>>>>>>Invalid HeroId = " + std::to_string(heroId));
    return hero;
}

// Hands out the record's own entry list, not a copy, so a change made through the pointer shows in
// later lookups of the same id.
std::vector<EffectEntry>* BattleManager::GetOptionalData(int id) const {
    if (id <= 0 || _bundleprov == nullptr) return nullptr;
    OptionalData* optional = _bundleprov->GetOptionalData(id);
    return optional != nullptr ? &optional->effectEntries : nullptr;
}

// Entries are tried in list order and those without effect data are passed over. An id of 0 or
// less ends in null through GetOptionalData.
EffectData* BattleManager::GetEffectDataFromOptional(EffectKind kind, int optionalId) const {
    if (std::vector<EffectEntry>* entries = GetOptionalData(optionalId))
        for (EffectEntry& entry : *entries)
            if (entry.effectData != nullptr && entry.effectData->kind() == kind) return entry.effectData;
    return nullptr;
}

// A missing legion reaches CreateHeroInfos as null; when no list comes back, the caller gets an
// empty one.
BattleManager::HeroInfos BattleManager::GetLegionHeroList(int legionId, int level) const {
    return BattleCreator::CreateHeroInfos(GetLegionData(legionId), level).value_or(HeroInfos{});
}

BattleManager::HeroInfos BattleManager::ParseLegionHeroes(
    const std::vector<Core::PB::CommonBattleHeroAttr>& records, int level) {
    HeroInfos heroes;
    for (const Core::PB::CommonBattleHeroAttr& record : records) {
        // Only the low 8 bits of the record's id choose the hero: 0x1234 gives hero 0x34, which is
        // 52.
        std::shared_ptr<HeroInfo> hero =
            HeroInfo::CreateInstance(static_cast<int>(record.heroId & 0xFFu), true);
        // A skipped record leaves no gap, so positions in the result may not match positions in
        // `records`.
        if (hero == nullptr) continue;
        // Each hero gets a value set of its own, so changing one hero's attributes leaves the
        // others alone.
        hero->heroProp->propSet = std::make_shared<HeroPropValues>(PropsOf(record));
        hero->heroProp->level = level;
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

// Gives one entry per record at the same index, even when the record has no usable words, unlike
// ParseLegionHeroes.
std::vector<HeroPropValues> BattleManager::ParseLegionProps(
    const std::vector<Core::PB::CommonBattleHeroAttr>& records) {
    std::vector<HeroPropValues> props;
    for (const Core::PB::CommonBattleHeroAttr& record : records) {
        props.push_back(PropsOf(record));
        // Asked first, so the text is composed only when the log wants it. The log shows the full
        // hero id, not its low 8 bits.
        if (DevTools::DebugBattle::ComposesLog(Engine::Application::IsDevelopmentBuild()))
            DevTools::DebugBattle::Log(BattleString::HeroAttrs(props.back(), std::to_string(record.heroId)));
    }
    return props;
}

} // namespace Vek::Module::Battle
