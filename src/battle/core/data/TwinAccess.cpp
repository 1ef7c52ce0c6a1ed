/*
 * Reads and writes the fields of a generated message through its field descriptors, without
 * knowing the message class. Each accessor compares the field's kind with what was asked, then
 * reaches the storage by byte offset. Values travel in wide types, int64 and double, and are
 * converted to the stored type on the way in and back on the way out. Presence is kept in three
 * ways: a bit for optional numbers, an engaged std::optional for text, and a non-null slot for
 * nested records.
 */
#include "battle/core/data/TwinAccess.h"

#include "proto/MessageDescriptor.h"

#include <optional>
#include <stdexcept>
#include <type_traits>

namespace Vek::Module::Battle::TwinAccess {

namespace {

using PB::FieldLabel;
using PB::FieldType;

// Message is the first and only base of every generated class, so its address is
// where the offsets of the field table count from.
template <class T>
T& At(PB::Message& twin, std::uint32_t offset) {
    // T is taken on trust from the caller, so the field's type must be settled before this is
    // called.
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(&twin) + offset);
}
template <class T>
const T& At(const PB::Message& twin, std::uint32_t offset) {
    return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&twin) + offset);
}

// Bits are packed 32 to a word: presenceBit 37 is bit 5 of word 1. Fields with another label have
// no bit to set, hence the early return.
void MarkPresent(PB::Message& twin, const PB::FieldDescriptor& field) {
    if (field.label != FieldLabel::Optional) return;
    auto* words = &At<std::uint32_t>(twin, twin.GetDescriptor().presenceOffset);
    words[field.presenceBit / 32] |= 1u << (field.presenceBit % 32);
}

// Being noreturn, it can end functions and lambdas that must return a value, such as GetReal.
[[noreturn]] void WrongKind(const PB::FieldDescriptor& field) {
    throw std::logic_error("twin field " + std::string(field.name) + " is not of the kind asked for");
}

// Turns the runtime field type into a compile-time one: fn receives a dummy value and only its
// type matters. nullptr stands for every type that is not an integer here. All branches must
// return the same type, as the return type is deduced.
template <class Fn>
decltype(auto) VisitInteger(FieldType type, Fn&& fn) {
    switch (type) {
        case FieldType::UInt32:
            return fn(std::uint32_t{});
        case FieldType::UInt64:
        case FieldType::Fixed64:
            return fn(std::uint64_t{});
        case FieldType::Int32:
        case FieldType::SInt32:
            return fn(std::int32_t{});
        case FieldType::Int64:
        case FieldType::SInt64:
            return fn(std::int64_t{});
        case FieldType::Bool:
            return fn(bool{});
        default:
            return fn(nullptr);
    }
}

} // namespace

// The cast can change the value: -1 stored in a UInt32 field becomes 4294967295, and any nonzero
// value stored in a Bool becomes true.
void SetInt(PB::Message& twin, const PB::FieldDescriptor& field, std::int64_t value) {
    if (field.IsRepeated()) WrongKind(field);
    VisitInteger(field.type, [&](auto kind) {
        using T = decltype(kind);
        if constexpr (std::is_same_v<T, std::nullptr_t>)
            WrongKind(field);
        else
            At<T>(twin, field.offset) = static_cast<T>(value);
    });
    MarkPresent(twin, field);
}

// Ignores presence, so an unset field gives whatever it holds; ask Has to tell the difference. A
// UInt64 above the int64 maximum comes back negative.
std::int64_t GetInt(const PB::Message& twin, const PB::FieldDescriptor& field) {
    if (field.IsRepeated()) WrongKind(field);
    // The return type is spelled out because the nullptr branch returns nothing and would
    // otherwise be deduced as void.
    return VisitInteger(field.type, [&](auto kind) -> std::int64_t {
        using T = decltype(kind);
        if constexpr (std::is_same_v<T, std::nullptr_t>)
            WrongKind(field);
        else
            return static_cast<std::int64_t>(At<T>(twin, field.offset));
    });
}

void SetReal(PB::Message& twin, const PB::FieldDescriptor& field, double value) {
    if (field.type == FieldType::Float)
        At<float>(twin, field.offset) = static_cast<float>(value);
    else if (field.type == FieldType::Double)
        At<double>(twin, field.offset) = value;
    else
        WrongKind(field);
    MarkPresent(twin, field);
}

double GetReal(const PB::Message& twin, const PB::FieldDescriptor& field) {
    if (field.type == FieldType::Float) return At<float>(twin, field.offset);
    if (field.type == FieldType::Double) return At<double>(twin, field.offset);
    WrongKind(field);
}

// No presence bit is set, since the optional itself records that text was given, even when the
// text is empty.
void SetText(PB::Message& twin, const PB::FieldDescriptor& field, std::string value) {
    if (field.type != FieldType::String || field.IsRepeated()) WrongKind(field);
    At<std::optional<std::string>>(twin, field.offset) = std::move(value);
}

// Absent and empty text look alike here; only Has separates them.
std::string GetText(const PB::Message& twin, const PB::FieldDescriptor& field) {
    if (field.type != FieldType::String || field.IsRepeated()) WrongKind(field);
    const auto& held = At<std::optional<std::string>>(twin, field.offset);
    return held ? *held : std::string();
}

// Text and records are tested before the label because their setters never touch the presence
// bits. A number that is not optional counts as present even if it was never written.
bool Has(const PB::Message& twin, const PB::FieldDescriptor& field) {
    if (field.type == FieldType::String)
        return At<std::optional<std::string>>(twin, field.offset).has_value();
    if (field.type == FieldType::Record) return GetNested(twin, field) != nullptr;
    if (field.label != FieldLabel::Optional) return true;
    const auto* words = &At<std::uint32_t>(twin, twin.GetDescriptor().presenceOffset);
    return (words[field.presenceBit / 32] >> (field.presenceBit % 32) & 1u) != 0;
}

// Replaces the old contents, so an empty input empties the list. Each element is narrowed just as
// in SetInt.
void SetInts(PB::Message& twin, const PB::FieldDescriptor& field, const std::vector<std::int64_t>& values) {
    if (!field.IsRepeated()) WrongKind(field);
    VisitInteger(field.type, [&](auto kind) {
        using T = decltype(kind);
        if constexpr (std::is_same_v<T, std::nullptr_t>)
            WrongKind(field);
        else {
            auto& list = At<std::vector<T>>(twin, field.offset);
            list.clear();
            for (std::int64_t v : values) list.push_back(static_cast<T>(v));
        }
    });
}

std::vector<std::int64_t> GetInts(const PB::Message& twin, const PB::FieldDescriptor& field) {
    if (!field.IsRepeated()) WrongKind(field);
    return VisitInteger(field.type, [&](auto kind) -> std::vector<std::int64_t> {
        using T = decltype(kind);
        if constexpr (std::is_same_v<T, std::nullptr_t>)
            WrongKind(field);
        else {
            const auto& list = At<std::vector<T>>(twin, field.offset);
            return std::vector<std::int64_t>(list.begin(), list.end());
        }
    });
}

// assign converts each double to T, so a Float list loses precision: 0.1 reads back as roughly
// 0.100000001.
template <class T>
void StoreReals(PB::Message& twin, const PB::FieldDescriptor& field, const std::vector<double>& values) {
    auto& list = At<std::vector<T>>(twin, field.offset);
    list.assign(values.begin(), values.end());
}

template <class T>
std::vector<double> LoadReals(const PB::Message& twin, const PB::FieldDescriptor& field) {
    const auto& list = At<std::vector<T>>(twin, field.offset);
    return std::vector<double>(list.begin(), list.end());
}

void SetReals(PB::Message& twin, const PB::FieldDescriptor& field, const std::vector<double>& values) {
    if (!field.IsRepeated()) WrongKind(field);
    if (field.type == FieldType::Float)
        StoreReals<float>(twin, field, values);
    else if (field.type == FieldType::Double)
        StoreReals<double>(twin, field, values);
    else
        WrongKind(field);
}

std::vector<double> GetReals(const PB::Message& twin, const PB::FieldDescriptor& field) {
    if (!field.IsRepeated()) WrongKind(field);
    if (field.type == FieldType::Float) return LoadReals<float>(twin, field);
    if (field.type == FieldType::Double) return LoadReals<double>(twin, field);
    WrongKind(field);
}

// The slot's C++ type is not known here, so only its raw address is passed on, and the nested
// record's own descriptor supplies the function that understands it.
PB::Message& MakeNested(PB::Message& twin, const PB::FieldDescriptor& field) {
    if (field.type != FieldType::Record || field.IsRepeated()) WrongKind(field);
    return *field.record->slotMake(&At<char>(twin, field.offset));
}

// Null means the record is absent, which is what Has relies on.
const PB::Message* GetNested(const PB::Message& twin, const PB::FieldDescriptor& field) {
    if (field.type != FieldType::Record || field.IsRepeated()) WrongKind(field);
    return field.record->slotGet(&At<char>(twin, field.offset));
}

PB::Message& AppendNested(PB::Message& twin, const PB::FieldDescriptor& field) {
    if (field.type != FieldType::Record || !field.IsRepeated()) WrongKind(field);
    return *field.record->listAppend(&At<char>(twin, field.offset));
}

// Gives the upper bound for NestedAt: a count of 3 allows indexes 0 to 2.
std::size_t NestedCount(const PB::Message& twin, const PB::FieldDescriptor& field) {
    if (field.type != FieldType::Record || !field.IsRepeated()) WrongKind(field);
    return field.record->listSize(&At<char>(twin, field.offset));
}

// Expects a repeated record field and an index below NestedCount. Calling that first also confirms
// the field's kind.
const PB::Message& NestedAt(const PB::Message& twin, const PB::FieldDescriptor& field, std::size_t index) {
    return *field.record->listAt(&At<char>(twin, field.offset), index);
}

} // namespace Vek::Module::Battle::TwinAccess
