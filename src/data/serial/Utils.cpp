/*
 * Takes a unit from bytes to twin to object, doing each step at most once, and turns record
 * pointers into the ids that twins store. EnsureUnit builds on EnsureData, and both tell finished
 * work by the pointer already being set.
 */
#include "data/serial/Utils.h"

#include "proto/Codec.h"

namespace Vek::Tools::Obj2Bin::Utils {

namespace PB = Core::PB;

void EnsureData(Unit& unit) {
    if (unit.data) return;
    if (unit.type == nullptr || unit.type->dataType == nullptr)
        throw SerializerError("unit " + std::to_string(unit.instanceId) + " has no resolved type");
    std::unique_ptr<PB::Message> data = unit.type->dataType->Create();
    PB::DecodeResult result = PB::Decode(*data, unit.content);
    if (!result)
        throw SerializerError("unit " + std::to_string(unit.instanceId) + " does not decode as " +
                              std::string(unit.type->dataType->name) + ": " +
                              std::string(PB::DecodeErrorText(result.error)));
    // Stored only after a successful decode, so a failed one leaves the unit and its bytes
    // unchanged.
    unit.data = std::move(data);
    // Swapping with an empty temporary releases the memory, whereas clear() would keep the
    // capacity.
    PB::Bytes().swap(unit.content);
}

void EnsureUnit(Unit& unit, UnitList& units) {
    if (unit.target) return;
    EnsureData(unit);
    // Set before the object is filled. When units 1 and 2 refer to each other, the nested call for
    // unit 1 finds its target and returns, and the recursion ends.
    unit.target = unit.type->create();
    unit.type->writeToObject(*unit.data, *unit.target, units);
}

std::int32_t Ref2Id(const IRecord* object, const ObjectIds& ids) {
    if (object == nullptr) return 0;
    auto it = ids.find(object);
    if (it == ids.end())
        throw SerializerError("a reference to an uncollected " + std::string(object->TypeName()) + " object");
    return it->second;
}

std::vector<std::int32_t> Ref2IdArr(std::span<const IRecord* const> objects, const ObjectIds& ids) {
    std::vector<std::int32_t> out;
    out.reserve(objects.size());
    // Nulls keep their place as 0: objects with ids 2 and 5 around a null give 2, 0, 5.
    for (const IRecord* object : objects) out.push_back(Ref2Id(object, ids));
    return out;
}

} // namespace Vek::Tools::Obj2Bin::Utils
