#pragma once
// The static description of a message class: its name and one entry per field
// (tag, wire type, label, where the value lives). The generator emits one constant
// table per class, and beside it the class's encoder and decoder: a straight
// function per class pays (the per-field choices of a table walk were most of
// their time). They are made of the codec's steps (proto/WireWriter.h,
// proto/WireReader.h); what a decoder has no case for (unknown fields, a list in
// its other form, faults) the table decides.

#include "proto/Message.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Vek::Core::PB {

namespace Detail {
class WireReader;
class WireWriter;
} // namespace Detail

// Scalar kinds as the schemas name them: uint32, uint64, int32, int64, sint32,
// sint64, fixed64, float, double, bool.
enum class FieldType : std::uint8_t {
    UInt32,
    UInt64,
    Int32,
    Int64,
    SInt32,
    SInt64,
    Fixed64,
    Float,
    Double,
    Bool,
    String,
    Bytes,
    Record
};

// Required scalars are always written; optional scalars when their presence bit
// is set; text, bytes and records when something is held; repeated fields one
// entry per element, packed ones as one length-delimited entry.
enum class FieldLabel : std::uint8_t { Required, Optional, Repeated, Packed };

// Storage by type and label:
//   scalar, single        the value (T), plus a presence bit when optional
//   text / bytes, single  std::optional<std::string> / std::optional<Bytes>
//   record, single        std::unique_ptr<Record>
//   repeated              std::vector<T> (records: std::vector<Record>)
struct FieldDescriptor {
    std::string_view name;
    std::uint32_t tag;
    FieldType type;
    FieldLabel label;
    std::uint16_t presenceBit;  // optional scalars only
    std::uint32_t offset;       // of the storage inside the object
    std::uint64_t defaultValue; // optional scalars: what an absent field reads
    const MessageDescriptor* record;

    bool IsRepeated() const { return label == FieldLabel::Repeated || label == FieldLabel::Packed; }
};

struct MessageDescriptor {
    std::string_view name;         // "C_Item_Sell_0x36"
    std::string_view fullName;     // "Vek.Core.PB.C_Item_Sell_0x36"
    std::int32_t opcode;           // -1 for records
    char direction;                // 'C', 'S', 'R', 'T', 'I'; '\0' for records
    const FieldDescriptor* fields; // ascending tag order
    std::uint32_t fieldCount;
    const std::uint8_t* tagIndex; // tag -> index into fields + 1, 0 for unknown tags
    std::uint32_t maxTag;
    std::uint32_t presenceOffset; // of the presence words (optional scalars)

    // Type-erased operations on the class, used when it is nested in another.
    Message* (*create)();
    Message* (*slotGet)(const void* slot); // std::unique_ptr<T> -> T* or null
    Message* (*slotMake)(void* slot);      // creates the record when none is held
    std::size_t (*listSize)(const void* list);
    const Message* (*listAt)(const void* list, std::size_t index);
    Message* (*listAppend)(void* list);
    void (*listReserve)(void* list, std::size_t count); // room for count records in all
    // The class's generated encoder: writes the message's body at p, returns its end.
    std::uint8_t* (*encode)(const Message& message, Detail::WireWriter& w, std::uint8_t* p);
    // The class's generated decoder: reads the rest of r into the message, which
    // sits `depth` records deep in the body.
    void (*decode)(Message& message, Detail::WireReader& r, int depth);

    std::span<const FieldDescriptor> Fields() const { return {fields, fieldCount}; }
    const FieldDescriptor* FindField(std::uint32_t tag) const {
        return tag <= maxTag && tagIndex[tag] ? &fields[tagIndex[tag] - 1] : nullptr;
    }
    std::unique_ptr<Message> Create() const { return std::unique_ptr<Message>(create()); }
    bool IsRecord() const { return direction == '\0'; }
};

namespace Detail {
// The type-erased operations of MessageDescriptor for one class; instantiated in
// the generated sources, where the class is complete.
template <class T>
struct RecordFns {
    static Message* Create() { return new T(); }
    static Message* SlotGet(const void* slot) { return static_cast<const std::unique_ptr<T>*>(slot)->get(); }
    static Message* SlotMake(void* slot) {
        auto& held = *static_cast<std::unique_ptr<T>*>(slot);
        if (!held) held = std::make_unique<T>();
        return held.get();
    }
    static std::size_t ListSize(const void* list) { return static_cast<const std::vector<T>*>(list)->size(); }
    static const Message* ListAt(const void* list, std::size_t index) {
        return &(*static_cast<const std::vector<T>*>(list))[index];
    }
    static Message* ListAppend(void* list) { return &static_cast<std::vector<T>*>(list)->emplace_back(); }
    static void ListReserve(void* list, std::size_t count) {
        static_cast<std::vector<T>*>(list)->reserve(count);
    }
};
} // namespace Detail

} // namespace Vek::Core::PB
