#pragma once
// What the object-graph serializer sees of a battle data record: its type's full
// name, its engine name, and its members as a list (native values, references to
// other records, lists of either). Record classes list their serialised members
// in Members; that list drives collecting the graph and comparing two graphs.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vek::Tools::Obj2Bin {

class IRecord;

// The native member types: integers of every width, text, floats, bool and
// enumerations (stored as integers) are copied, never turned into units.
using NativeValue = std::variant<std::int64_t, std::uint64_t, double, bool, std::string>;

struct Member {
    std::string_view name;
    std::variant<NativeValue, const IRecord*, std::vector<NativeValue>, std::vector<const IRecord*>> value;
    // Lists and arrays differ only in how a length mismatch is reported.
    bool isArray = false;
};

class IRecord {
public:
    virtual ~IRecord() = default;
    // The record class's full name ("Vek.Module.Battle.HeroData").
    virtual std::string_view TypeName() const = 0;
    // The engine object's name, shown in the serializer's log.
    virtual std::string_view Name() const { return TypeName(); }
    virtual void Members(std::vector<Member>& out) const = 0;
};

} // namespace Vek::Tools::Obj2Bin
