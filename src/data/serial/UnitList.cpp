/*
 * Keeps the registered types and the units of one file, each in a vector with hash maps from key
 * to index. Read decodes the outer message, resolves each type code and passes the units through
 * Append, which enforces the id rules; Write does the reverse. At and Root reach units by instance
 * id, and Root has Utils build the object when it is first asked for.
 */
#include "data/serial/UnitList.h"

#include "data/serial/Utils.h"
#include "proto/Codec.h"
#include "proto/Unit.h"
#include "proto/UnitList.h"

namespace Vek::Tools::Obj2Bin {

namespace PB = Core::PB;

void TypeTable::Add(TypeEntry entry) {
    std::size_t index = entries_.size();
    // The duplicate check comes before the push, so a refused code leaves entries_ as it was.
    if (!byCode_.emplace(entry.code, index).second)
        throw SerializerError("type code " + std::to_string(entry.code) + " registered twice");
    // A name that is already present keeps its first entry; the later one can be reached by code
    // alone.
    byName_.emplace(std::string(entry.bodyType), index);
    entries_.push_back(std::move(entry));
}

// The reference points into entries_, and a later Add may move the entries. Register all types
// before units start to hold such pointers.
const TypeEntry& TypeTable::ByCode(std::int32_t code) const {
    auto it = byCode_.find(code);
    if (it == byCode_.end()) throw SerializerError("unknown type code " + std::to_string(code));
    return entries_[it->second];
}

const TypeEntry& TypeTable::ByName(std::string_view bodyType) const {
    auto it = byName_.find(std::string(bodyType));
    if (it == byName_.end()) throw SerializerError("no type code for " + std::string(bodyType));
    return entries_[it->second];
}

std::unique_ptr<UnitList> UnitList::Read(std::span<const std::uint8_t> bytes, const TypeTable& types) {
    PB::UnitList file;
    PB::DecodeResult result = PB::Decode(file, bytes);
    if (!result)
        throw SerializerError("unit list does not decode: " + std::string(PB::DecodeErrorText(result.error)));
    auto list = std::make_unique<UnitList>();
    for (PB::Unit& stored : file.units) {
        Unit unit;
        unit.typeCode = static_cast<std::int32_t>(stored.typeCode());
        // The file stores unsigned numbers, and the casts here and in Write undo each other: a
        // custom id of -1 is written as 4294967295 and read back as -1.
        unit.instanceId = static_cast<std::int32_t>(stored.instanceId());
        unit.customId = static_cast<std::int32_t>(stored.customId());
        if (stored.content()) unit.content = *stored.content();
        // Resolved while reading, so an unknown type code fails the whole list and not the first
        // use of the unit.
        unit.type = &types.ByCode(unit.typeCode);
        list->Append(std::move(unit));
    }
    return list;
}

// Only content is written, not the decoded twin, so the units must still hold their bytes.
PB::Bytes UnitList::Write(const std::vector<Unit>& units) {
    PB::UnitList file;
    for (const Unit& unit : units) {
        PB::Unit& stored = file.units.emplace_back();
        stored.typeCode(static_cast<std::uint32_t>(unit.typeCode));
        stored.instanceId(static_cast<std::uint32_t>(unit.instanceId));
        stored.content(unit.content);
        stored.customId(static_cast<std::uint32_t>(unit.customId));
    }
    return PB::Encode(file);
}

void UnitList::Append(Unit unit) {
    // Id 0 is taken: Ref2Id writes it for a null reference.
    if (unit.instanceId == 0) throw SerializerError("a unit with instance id 0");
    if (!byId_.emplace(unit.instanceId, units_.size()).second)
        throw SerializerError("instance id " + std::to_string(unit.instanceId) + " used twice");
    units_.push_back(std::move(unit));
}

Unit& UnitList::At(std::int32_t instanceId) {
    auto it = byId_.find(instanceId);
    if (it == byId_.end()) throw SerializerError("no unit with instance id " + std::to_string(instanceId));
    return units_[it->second];
}

// Scans in list order and gives the first match. Types without getID are written with custom id 0,
// so a search for 0 can match their units.
Unit* UnitList::FindByCustomId(std::int32_t typeCode, std::int32_t customId) {
    for (Unit& unit : units_)
        if (unit.typeCode == typeCode && unit.customId == customId) return &unit;
    return nullptr;
}

IRecord* UnitList::Root() {
    if (units_.empty()) return nullptr;
    // Throws when the list has units but none with id 1.
    Unit& root = At(MAIN_ID);
    Utils::EnsureUnit(root, *this);
    return root.target.get();
}

} // namespace Vek::Tools::Obj2Bin
