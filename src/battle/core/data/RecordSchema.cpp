/*
 * Runs a class's field list in each direction: listing members, filling a twin from a record
 * (Read) and filling a record from a twin (Write). References are unit ids in the twin, and
 * ResolveUnit turns them back into records while Write runs.
 */
#include "battle/core/data/RecordSchema.h"

#include "core/Debugger.h"

namespace Vek::Module::Battle {

namespace PB = Core::PB;

// A class without a schema adds nothing to the list.
void BattleRecord::Members(std::vector<Obj2Bin::Member>& out) const {
    if (const RecordSchema* schema = FindSchema(TypeName())) schema->Members(*this, out);
}

void RecordSchema::Members(const Obj2Bin::IRecord& record, std::vector<Obj2Bin::Member>& out) const {
    for (const FieldSpec& field : fields) field.member(record, out);
}

void RecordSchema::Read(const Obj2Bin::IRecord& record, PB::Message& twinMessage,
                        const Obj2Bin::ObjectIds& ids) const {
    const PB::MessageDescriptor& descriptor = twinMessage.GetDescriptor();
    for (const FieldSpec& field : fields) {
        // A tag that the twin's descriptor lacks is skipped, not treated as an error.
        if (const PB::FieldDescriptor* f = descriptor.FindField(field.tag))
            field.read(record, twinMessage, *f, ids);
    }
}

void RecordSchema::Write(const PB::Message& twinMessage, Obj2Bin::IRecord& record,
                         Obj2Bin::UnitList& units) const {
    const PB::MessageDescriptor& descriptor = twinMessage.GetDescriptor();
    for (const FieldSpec& field : fields) {
        if (const PB::FieldDescriptor* f = descriptor.FindField(field.tag))
            field.write(twinMessage, record, *f, units);
    }
}

std::int32_t RecordSchema::GetID(const PB::Message& twinMessage, Obj2Bin::UnitList& units) const {
    const PB::MessageDescriptor& descriptor = twinMessage.GetDescriptor();
    // A key field of its own wins over a key taken from a referred record.
    if (keyTag != 0) {
        const PB::FieldDescriptor* f = descriptor.FindField(keyTag);
        return f ? static_cast<std::int32_t>(TwinAccess::GetInt(twinMessage, *f)) : 0;
    }
    if (keyRefTag == 0) return 0;
    const PB::FieldDescriptor* f = descriptor.FindField(keyRefTag);
    auto id = f ? static_cast<std::int32_t>(TwinAccess::GetInt(twinMessage, *f)) : 0;
    // Zero and negative ids count as no reference, so the key is 0.
    if (id <= 0) return 0;
    try {
        Obj2Bin::Unit& referred = units.At(id);
        // Must come before data is dereferenced below. The key is read from the twin, so the
        // record itself isn't needed here.
        Obj2Bin::Utils::EnsureData(referred);
        const RecordSchema* schema = FindSchema(referred.type->bodyType);
        // A reference back to the asking unit would ask forever; such a key is 0.
        if (schema == nullptr || schema->keyRefTag != 0) return 0;
        return schema->GetID(*referred.data, units);
    } catch (const Obj2Bin::SerializerError&) {
        // A failed lookup or load gives key 0, the same answer as having no key.
        return 0;
    }
}

Obj2Bin::IRecord* ResolveUnit(std::int32_t id, Obj2Bin::UnitList& units) {
    // 0 is the ordinary null reference, hence no warning.
    if (id == 0) return nullptr;
    Obj2Bin::Unit* unit = nullptr;
    // Only the lookup is guarded; an error thrown while the unit is built goes on to the caller.
    try {
        unit = &units.At(id);
    } catch (const Obj2Bin::SerializerError&) {
        Core::Debugger::LogWarning("battle data: a reference to unit " + std::to_string(id) +
                                   ", which the list does not hold");
        return nullptr;
    }
    Obj2Bin::Utils::EnsureUnit(*unit, units);
    // The unit keeps ownership; the caller gets a borrowed pointer.
    return unit->target.get();
}

} // namespace Vek::Module::Battle
