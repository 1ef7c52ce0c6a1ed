/*
 * Turns the fixed list of codes and class names into the lookup tables the binary serializer works
 * from. The constructor finds the schema of each name, wraps it as a type entry and records the
 * same code in typeCode and dataCode, so the three tables agree as built. IsUnit and TwinClasses
 * read the static list and need no instance, while CodeOfTwin searches the map of a built one.
 * Shared hands out one instance for the whole process.
 */
#include "battle/core/data/TypeHelper.h"

#include "battle/core/data/RecordSchema.h"

#include <algorithm>

namespace Vek::Module::Battle {

namespace PB = Core::PB;

namespace {

// Codes are part of stored bundles: never renumber one, only add new ones.
constexpr TypeHelper::Code kCodes[] = {
    {1, "Vek.Module.Battle.BundleData"},
    {2, "Vek.Module.Battle.FormationData"},
    {3, "Vek.Module.Battle.TroopData"},
    {4, "Vek.Module.Battle.LegionData"},
    {5, "Vek.Module.Battle.SoldierData"},
    {6, "Vek.Module.Battle.HeroData"},
    {7, "Vek.Module.Battle.MasterData"},
    {8, "Vek.Module.Battle.BattleData"},
    {9, "Vek.Module.Battle.SkillData"},
    {10, "Vek.Module.Battle.AOEData"},
    {11, "Vek.Module.Battle.OptionalData"},
    {12, "Vek.Module.Battle.EffectTable"},
    {13, "Vek.Module.Battle.Row"},
    {14, "Vek.Module.Battle.CalculateData"},
    {15, "Vek.Module.Battle.FxData"},
    {16, "Vek.Module.Battle.MasterFxData"},
    {17, "Vek.Module.Battle.ActivateData"},
    {18, "Vek.Module.Battle.AttackExData"},
    {19, "Vek.Module.Battle.LockGauseEffectData"},
    {20, "Vek.Module.Battle.MarkData"},
    {21, "Vek.Module.Battle.MasterMpChangeData"},
    {22, "Vek.Module.Battle.ProjectileData"},
    {23, "Vek.Module.Battle.PropertyEffectData"},
    {24, "Vek.Module.Battle.PurgeDate"},
    {25, "Vek.Module.Battle.ReliefData"},
    {26, "Vek.Module.Battle.ReviveData"},
    {27, "Vek.Module.Battle.ShieldData"},
    {28, "Vek.Module.Battle.SoulChainData"},
    {29, "Vek.Module.Battle.StateEffectData"},
    {30, "Vek.Module.Battle.UnyieldingData"},
    {31, "Vek.Module.Battle.WaveData"},
    {32, "Vek.Module.Battle.BuffData"},
    {33, "Vek.Module.Battle.CasterEffectData"},
    {34, "Vek.Module.Battle.ChainData"},
    {35, "Vek.Module.Battle.LegendData"},
    {36, "Vek.Module.Battle.HealShieldData"},
    {37, "Vek.Module.Battle.ModifyDamageData"},
    {38, "Vek.Module.Battle.ReplaceEffectData"},
    {39, "Vek.Module.Battle.TriggerData"},
    {40, "Vek.Module.Battle.ActivateTriggerData"},
    {41, "Vek.Module.Battle.StateTriggerData"},
    {42, "Vek.Module.Battle.DamageData"},
    {43, "Vek.Module.Battle.BuffStackData"},
    {44, "Vek.Module.Battle.HealData"},
    {45, "Vek.Module.Battle.DamageModData"},
    {46, "Vek.Module.Battle.DamagePreModData"},
    {47, "Vek.Module.Battle.HurtExData"},
    {48, "Vek.Module.Battle.FactorEffectData"},
    {49, "Vek.Module.Battle.CinemaEffectData"},
    {50, "Vek.Module.Battle.LibraryData"},
    {51, "Vek.Module.Battle.BattleTextPopData"},
};

} // namespace

TypeHelper::TypeHelper() {
    for (const Code& entry : kCodes) {
        // The schema is used without a test, so each name in kCodes has to be one that FindSchema
        // knows.
        const RecordSchema* schema = FindSchema(entry.typeName);
        Tools::Obj2Bin::TypeEntry type;
        type.code = entry.code;
        type.bodyType = entry.typeName;
        type.dataType = schema->twin;
        type.create = schema->create;
        // The three callbacks capture the schema pointer, not a copy, so the schema has to live as
        // long as the table.
        type.readFromObject = [schema](const Tools::Obj2Bin::IRecord& r, PB::Message& t,
                                       const Tools::Obj2Bin::ObjectIds& ids) { schema->Read(r, t, ids); };
        type.writeToObject = [schema](const PB::Message& t, Tools::Obj2Bin::IRecord& r,
                                      Tools::Obj2Bin::UnitList& units) { schema->Write(t, r, units); };
        type.getID = [schema](const PB::Message& t, Tools::Obj2Bin::UnitList& units) {
            return schema->GetID(t, units);
        };
        types_.Add(std::move(type));
        // The maps are filled from entry and schema because type has been moved from by now. With
        // a repeated code, emplace would keep the first entry and silently drop the later one.
        typeCode.emplace(entry.code, schema->twin);
        dataCode.emplace(entry.code, entry.typeName);
    }
}

bool TypeHelper::IsUnit(const Tools::Obj2Bin::IRecord& record) {
    return std::any_of(std::begin(kCodes), std::end(kCodes),
                       [&](const Code& entry) { return entry.typeName == record.TypeName(); });
}

std::int32_t TypeHelper::CodeOfTwin(std::string_view twinName) const {
    for (const auto& [code, twin] : typeCode)
        if (twin->name == twinName) return code;
    // 0 can stand for "no code" because the list starts at 1.
    return 0;
}

std::vector<const PB::MessageDescriptor*> TypeHelper::TwinClasses() {
    std::vector<const PB::MessageDescriptor*> twins;
    // A lambda cannot call itself by name, so it is passed to itself as self. A twin enters the
    // list before its fields are walked; with the early return this lists each twin once and ends
    // the recursion when twins nest each other, say one holding a second that holds the first.
    auto addWithNested = [&twins](auto& self, const PB::MessageDescriptor* twin) -> void {
        if (std::find(twins.begin(), twins.end(), twin) != twins.end()) return;
        twins.push_back(twin);
        for (const PB::FieldDescriptor& f : twin->Fields())
            if (f.record != nullptr) self(self, f.record);
    };
    for (const Code& entry : kCodes) addWithNested(addWithNested, FindSchema(entry.typeName)->twin);
    return twins;
}

std::span<const TypeHelper::Code> TypeHelper::Codes() { return kCodes; }

const TypeHelper& TypeHelper::Shared() {
    // Built on the first call; the language guarantees that concurrent first calls construct it
    // once.
    static const TypeHelper helper;
    return helper;
}

} // namespace Vek::Module::Battle
