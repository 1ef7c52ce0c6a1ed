#pragma once
// The units of a battle data file and the types they resolve to. A unit list read
// for lazy use keeps every unit's bytes and builds an object only when a reader
// first reaches it (Utils::EnsureUnit); the unit's bytes are dropped once decoded.

#include "data/serial/Record.h"
#include "proto/Message.h"
#include "proto/MessageDescriptor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vek::Tools::Obj2Bin {

class UnitList;
using ObjectIds = std::unordered_map<const IRecord*, std::int32_t>;

// Raised for an unknown type code, an id without a unit, twin bytes that do not
// decode, or a reference to an object the collection did not reach.
class SerializerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::int32_t MAIN_ID = 1;

// One record class with its data twin; the two share the type code.
struct TypeEntry {
    std::int32_t code = 0;
    std::string_view bodyType; // the record class's full name
    const Core::PB::MessageDescriptor* dataType = nullptr;
    std::function<std::unique_ptr<IRecord>()> create;
    // Twin contracts: fill the twin from a record; fill a record from its twin; the
    // domain id (0 when the class has none).
    std::function<void(const IRecord& record, Core::PB::Message& twin, const ObjectIds& ids)> readFromObject;
    std::function<void(const Core::PB::Message& twin, IRecord& record, UnitList& units)> writeToObject;
    std::function<std::int32_t(const Core::PB::Message& twin, UnitList& units)> getID;
};

class TypeTable {
public:
    void Add(TypeEntry entry);
    // Throws SerializerError when unknown.
    const TypeEntry& ByCode(std::int32_t code) const;
    const TypeEntry& ByName(std::string_view bodyType) const;

private:
    std::vector<TypeEntry> entries_;
    std::unordered_map<std::int32_t, std::size_t> byCode_;
    std::unordered_map<std::string, std::size_t> byName_;
};

struct Unit {
    std::int32_t typeCode = 0;
    std::int32_t instanceId = 0;
    std::int32_t customId = 0;
    Core::PB::Bytes content;
    // Not stored: the decoded twin, the rebuilt object and the resolved types.
    std::unique_ptr<Core::PB::Message> data;
    std::unique_ptr<IRecord> target;
    const TypeEntry* type = nullptr;
};

class UnitList {
public:
    UnitList() = default;
    UnitList(const UnitList&) = delete;
    UnitList& operator=(const UnitList&) = delete;

    // Reads a unit list and resolves each unit's types; throws SerializerError.
    static std::unique_ptr<UnitList> Read(std::span<const std::uint8_t> bytes, const TypeTable& types);
    // The file form of units (their content as it stands).
    static Core::PB::Bytes Write(const std::vector<Unit>& units);

    std::vector<Unit>& Units() { return units_; }
    std::size_t Count() const { return units_.size(); }
    // Throws SerializerError for an id without a unit.
    Unit& At(std::int32_t instanceId);
    // The unit of a domain id, found without building any object; null when none.
    Unit* FindByCustomId(std::int32_t typeCode, std::int32_t customId);
    // The root object (unit 1), built on demand; null for an empty list.
    IRecord* Root();

    void Append(Unit unit);

private:
    std::vector<Unit> units_;
    std::unordered_map<std::int32_t, std::size_t> byId_;
};

} // namespace Vek::Tools::Obj2Bin
