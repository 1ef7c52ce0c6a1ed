#pragma once
// The steps the generated encoders are made of (internal to the codec). Each
// class's encoder is one straight function: a step per field, with the field's
// key bytes as constants, so writing a message costs no lookup of a field's type
// or label. The steps a field of every class takes (a single scalar, the room
// for a run of them) are inline; lists, text and records are out of line in
// Encoder.cpp, which keeps the generated code small to compile.
//
// The write position travels as a plain pointer, passed into each step and
// returned from it, rather than living in the writer: a position kept in memory
// is stored and reloaded around every byte written (byte stores may alias it),
// which chains each field behind the last one's store. Only growing the buffer
// goes through the writer.

#include "proto/WireFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB::Detail {

// Writes into a per-thread scratch buffer that only grows (no zero-filling, no
// reallocation once warm); Encode appends the result to the caller's bytes in one copy.
class WireWriter {
public:
    WireWriter();

    std::uint8_t* Begin() const { return begin_; }
    // Room for n bytes at p; returns where p is now (the buffer may have moved).
    VEK_PB_HOT_INLINE std::uint8_t* Ensure(std::uint8_t* p, std::size_t n) {
        if (static_cast<std::size_t>(end_ - p) < n) [[unlikely]]
            return Grow(p, n);
        return p;
    }
    void AppendTo(Bytes& out, const std::uint8_t* p);

private:
    [[gnu::noinline]] std::uint8_t* Grow(std::uint8_t* p, std::size_t n); // off the hot paths

    struct Buffer;
    static Buffer& Scratch();
    Buffer& scratch_;
    std::uint8_t* begin_ = nullptr;
    std::uint8_t* end_ = nullptr;
};

// Room for scalar entries: at most a key of five bytes and the value's longest
// form each, plus once the slack of the last key's eight-byte store. A class's
// encoder makes room once for each run of single scalars (the generator adds up
// their exact key sizes).
inline constexpr std::size_t kKeyRoom = 8;
template <FieldType Kind>
inline constexpr std::size_t kScalarRoom = 5 + Wire::Scalar<Kind>::kMaxBytes;

// The caller has made room for every write below.
// A varint is written by a chain of tests, one per byte, up to the longest the
// value's kind can take (MaxBytes). Each byte is stored from its own shift of the
// value, so that no byte waits for the one before, and each test is a branch of its
// own: most values (ids, counts, lengths, levels) leave after the first or second,
// and a list's values of one width leave at the same test each time. A loop, whose
// bytes each wait for the last shift, encoded runs of five-byte values a sixth
// slower and runs of mixed widths no faster. (A branchless writer for every width,
// groups spread by shifts and masks and ten bytes stored, measured slower still;
// so did calling the writer out of line, which saved no compile time.)
template <std::size_t MaxBytes = 10, std::size_t At = 0>
VEK_PB_HOT_INLINE std::uint8_t* PutVarint(std::uint8_t* p, std::uint64_t v) {
    const std::uint64_t rest = v >> (7 * At);
    if constexpr (At + 1 < MaxBytes) {
        if (rest >= 0x80) {
            p[At] = static_cast<std::uint8_t>(rest | 0x80);
            return PutVarint<MaxBytes, At + 1>(p, v);
        }
    }
    p[At] = static_cast<std::uint8_t>(rest);
    return p + At + 1;
}
// A key in one store; what lands past it is overwritten by the value.
VEK_PB_HOT_INLINE std::uint8_t* PutKey(std::uint8_t* p, std::uint64_t key, unsigned keySize) {
    Wire::StoreWord(p, key);
    return p + keySize;
}
template <FieldType Kind>
VEK_PB_HOT_INLINE std::uint8_t* PutWireValue(std::uint8_t* p, std::uint64_t bits) {
    using K = Wire::Scalar<Kind>;
    if constexpr (K::wire == Wire::Fixed64) {
        Wire::StoreWord(p, bits);
        return p + 8;
    } else if constexpr (K::wire == Wire::Fixed32) {
        const auto word = static_cast<std::uint32_t>(bits);
        for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(word >> (8 * i));
        return p + 4;
    } else {
        return PutVarint<K::kMaxBytes>(p, bits);
    }
}
// One scalar entry, key and value.
template <FieldType Kind>
VEK_PB_HOT_INLINE std::uint8_t* PutScalar(std::uint8_t* p, std::uint64_t key, unsigned keySize,
                                          typename Wire::Scalar<Kind>::T value) {
    return PutWireValue<Kind>(PutKey(p, key, keySize), Wire::Scalar<Kind>::ToWire(value));
}

// The out-of-line steps; each makes its own room.
template <FieldType Kind>
std::uint8_t* WritePacked(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                          const std::vector<typename Wire::Scalar<Kind>::T>& list);
template <FieldType Kind>
std::uint8_t* WriteEach(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                        const std::vector<typename Wire::Scalar<Kind>::T>& list);
std::uint8_t* WriteBytes(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                         const void* data, std::size_t size);
// lengthSize: the bytes expected for the record's length; set to those it took.
std::uint8_t* WriteRecord(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                          const Message& record, std::size_t& lengthSize);
// The fields kept in the message's extension object, written last.
std::uint8_t* WriteExtension(WireWriter& w, std::uint8_t* p, const Message& message);
// The encoder of a class without fields.
std::uint8_t* WriteNoFields(const Message& message, WireWriter& w, std::uint8_t* p);

template <class Held>
VEK_PB_HOT_INLINE std::uint8_t* WriteHeld(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                                          const std::optional<Held>& held) {
    return held ? WriteBytes(w, p, key, keySize, held->data(), held->size()) : p;
}
template <class Held>
std::uint8_t* WriteEachHeld(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                            const std::vector<Held>& list) {
    for (const Held& b : list) p = WriteBytes(w, p, key, keySize, b.data(), b.size());
    return p;
}
// A single record expects a one-byte length, as most have; each record of a list
// expects the length size of the one before.
inline std::uint8_t* WriteRecord(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                                 const Message& record) {
    std::size_t lengthSize = 1;
    return WriteRecord(w, p, key, keySize, record, lengthSize);
}
template <class Record>
std::uint8_t* WriteEachRecord(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                              const std::vector<Record>& list) {
    std::size_t lengthSize = 1;
    for (const Record& r : list) p = WriteRecord(w, p, key, keySize, r, lengthSize);
    return p;
}

} // namespace Vek::Core::PB::Detail
