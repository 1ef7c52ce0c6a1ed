#pragma once
// The steps the generated decoders are made of (internal to the codec). Each
// class's decoder is one loop over the entries of a body with a case per field,
// keyed by the field's key in the wire type the field is written with: reading
// an entry costs no lookup of the field's type, label or place. Anything else (a
// field in another form it accepts, an unknown field, a fault) goes to the one
// table-driven step, ReadOtherField, which the field table decides. The steps
// every class takes (a key, a single scalar) are inline; lists, text and records
// are out of line in Decoder.cpp, which keeps the generated code small to compile.
//
// Every read is checked against the end of the enclosing body (or nested
// record), so no input can make it read past the bytes it was given; the first
// fault stops decoding with its position.

#include "proto/Codec.h"
#include "proto/WireFormat.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB::Detail {

// Thrown at the first fault and caught by Decode, which reports it.
struct Fault {
    DecodeError error;
    const std::uint8_t* at;
};
[[noreturn, gnu::cold]] void Fail(DecodeError error, const std::uint8_t* at);

inline constexpr std::ptrdiff_t kMaxVarintBytes = 10;

// Reads a varint at p when at least kMaxVarintBytes can be read there, without a
// bounds check or a branch per byte: the first byte without the continuation bit
// ends it, and the 7-bit groups before it are gathered by shifts and masks.
// Returns the position after it, or null when all ten bytes continue. Bits beyond
// the 64th are dropped, as in the checked read.
VEK_PB_HOT_INLINE const std::uint8_t* ReadVarintUnchecked(const std::uint8_t* p, std::uint64_t& value) {
    const std::uint64_t w = Wire::LoadWord(p);
    const std::uint64_t stops = ~w & 0x8080808080808080ull;
    std::uint64_t x = w & 0x7F7F7F7F7F7F7F7Full;
    if (stops != 0) x &= stops ^ (stops - 1); // the bytes up to the first stop
    x = ((x & 0x7F007F007F007F00ull) >> 1) | (x & 0x007F007F007F007Full);
    x = ((x & 0x3FFF00003FFF0000ull) >> 2) | (x & 0x00003FFF00003FFFull);
    x = ((x & 0x0FFFFFFF00000000ull) >> 4) | (x & 0x000000000FFFFFFFull);
    if (stops != 0) {
        value = x;
        return p + (std::countr_zero(stops) + 1) / 8;
    }
    // Nine or ten bytes. (Without this branch, the ninth and tenth bytes taken
    // by masks, the next value's place waits for this one's bytes: slower, even
    // though a third of the wide ids in a list take this way unpredictably.)
    x |= static_cast<std::uint64_t>(p[8] & 0x7F) << 56;
    if (p[8] < 0x80) {
        value = x;
        return p + 9;
    }
    x |= static_cast<std::uint64_t>(p[9] & 0x7F) << 63;
    if (p[9] < 0x80) {
        value = x;
        return p + 10;
    }
    return nullptr;
}

// Reads within [begin, end). `limit` is the end of the whole body: bytes up to it
// may be looked at (a nested record's reader ends before it), so a varint near the
// end of a record is read on the fast path and only then checked against the end.
class WireReader {
public:
    WireReader(const std::uint8_t* begin, const std::uint8_t* end, const std::uint8_t* limit)
        : p_(begin), end_(end), limit_(limit) {}

    bool AtEnd() const { return p_ >= end_; }
    const std::uint8_t* Limit() const { return limit_; }
    // Moves to p, within what this reader has left.
    void Seek(const std::uint8_t* p) { p_ = p; }
    const std::uint8_t* Pos() const { return p_; }
    const std::uint8_t* End() const { return end_; }
    std::size_t Size() const { return static_cast<std::size_t>(end_ - p_); }

    VEK_PB_HOT_INLINE std::uint64_t ReadVarint() {
        if (p_ < end_ && *p_ < 0x80) return *p_++;
        return ReadVarintPastFirstByte();
    }
    // The same with only the one-byte case inline: for keys, which are nearly
    // always one byte and which every case of a generated decoder reads.
    VEK_PB_HOT_INLINE std::uint64_t ReadVarintMostlyOutOfLine() {
        if (p_ < end_ && *p_ < 0x80) return *p_++;
        return ReadVarintOutOfLine();
    }
    [[gnu::noinline]] std::uint64_t ReadVarintOutOfLine();
    // A varint that is not one byte before the end.
    VEK_PB_HOT_INLINE std::uint64_t ReadVarintPastFirstByte() {
        if (limit_ - p_ < kMaxVarintBytes) return ReadVarintNearEnd();
        std::uint64_t value;
        const std::uint8_t* next = ReadVarintUnchecked(p_, value);
        if (next && next <= end_) {
            p_ = next;
            return value;
        }
        // It runs past the end: cut short when the end comes within ten bytes.
        if (end_ - p_ < kMaxVarintBytes) Fail(DecodeError::TruncatedVarint, end_);
        Fail(DecodeError::VarintTooLong, p_ + kMaxVarintBytes);
    }
    // A value among others of its kind (a list's values, an entry's length): ids,
    // counts and lengths of two bytes are as common there as those of one. A
    // branch on that width, unlike the word read, lets the processor run ahead to
    // the next value before this one is loaded. (Single fields of every width go
    // straight to the word read: the extra branch cost them more than it saved.)
    VEK_PB_HOT_INLINE std::uint64_t ReadListVarint() {
        if (end_ - p_ >= 2 && p_[0] >= 0x80 && p_[1] < 0x80) {
            const std::uint64_t value = (p_[0] & 0x7Fu) | static_cast<std::uint64_t>(p_[1]) << 7;
            p_ += 2;
            return value;
        }
        return ReadVarint();
    }
    // A little-endian value of Word's width (std::uint32_t or std::uint64_t).
    template <class Word>
    Word ReadFixed() {
        constexpr int kBytes = sizeof(Word);
        if (end_ - p_ < kBytes) Fail(DecodeError::TruncatedFixed, p_);
        Word value = 0;
        for (int i = 0; i < kBytes; ++i) value |= static_cast<Word>(p_[i]) << (8 * i);
        p_ += kBytes;
        return value;
    }
    // The payload of a length-delimited entry; the reader moves past it.
    VEK_PB_HOT_INLINE WireReader Sub() {
        const std::uint8_t* lengthAt = p_;
        const std::uint64_t length = ReadListVarint();
        if (length > static_cast<std::uint64_t>(end_ - p_)) Fail(DecodeError::LengthPastEnd, lengthAt);
        WireReader sub(p_, p_ + length, limit_);
        p_ += length;
        return sub;
    }
    void Skip(std::uint32_t wireType, const std::uint8_t* keyAt);
    // Moves past the one-byte key when it comes next, keeping where it was.
    VEK_PB_HOT_INLINE bool TakeKey(std::uint32_t key, const std::uint8_t*& keyAt) {
        if (p_ == end_ || *p_ != key) return false;
        keyAt = p_++;
        return true;
    }

private:
    // Fewer than ten bytes are left before the body's end: every byte is checked.
    [[gnu::noinline]] std::uint64_t ReadVarintNearEnd();

    const std::uint8_t* p_;
    const std::uint8_t* end_;
    const std::uint8_t* limit_;
};

// A single value, or (kInList) one of a list's.
template <class Kind, bool kInList = false>
VEK_PB_HOT_INLINE typename Kind::T ReadValue(WireReader& r) {
    if constexpr (Kind::wire == Wire::Fixed64)
        return Kind::FromWire(r.ReadFixed<std::uint64_t>());
    else if constexpr (Kind::wire == Wire::Fixed32)
        return Kind::FromWire(r.ReadFixed<std::uint32_t>());
    else if constexpr (kInList)
        return Kind::FromWire(r.ReadListVarint());
    else
        return Kind::FromWire(r.ReadVarint());
}

// An entry's key: tag and wire type; faults on keys beyond 32 bits and on tag 0.
VEK_PB_HOT_INLINE std::uint32_t ReadKey(WireReader& r) {
    const std::uint8_t* keyAt = r.Pos();
    const std::uint64_t key = r.ReadVarintMostlyOutOfLine();
    if (key > 0xFFFFFFFFu) Fail(DecodeError::VarintTooLong, keyAt);
    if ((key >> 3) == 0) Fail(DecodeError::InvalidTag, keyAt);
    return static_cast<std::uint32_t>(key);
}

// How many entries with the key at keyAt come one after another from there, the
// one at keyAt (whose key has just been read) included: a list is sized once
// instead of growing (and moving every record) as it fills. Encoders write a
// list's entries together, so the run is the whole list and the fields after it
// need not be looked at; a list whose entries come apart grows as more arrive.
std::size_t CountEntries(const WireReader& r, const std::uint8_t* keyAt, std::uint32_t wireType);

// The out-of-line steps.
template <FieldType Kind>
void ReadPacked(WireReader& r, std::vector<typename Wire::Scalar<Kind>::T>& list);
template <FieldType Kind>
void ReadEach(WireReader& r, const std::uint8_t* keyAt, std::vector<typename Wire::Scalar<Kind>::T>& list);
template <class Held>
void ReadHeld(WireReader& r, std::optional<Held>& held);
template <class Held>
void ReadEachHeld(WireReader& r, std::vector<Held>& list);
// A record's body (its length and fields) into the record, one level deeper.
void ReadRecordBody(WireReader& r, Message& record, const std::uint8_t* keyAt, int depth);
// An entry that is not a field in its usual form, as the class's field table says.
void ReadOtherField(WireReader& r, Message& message, std::uint32_t key, const std::uint8_t* keyAt);
// The decoder of a class without fields.
void ReadNoFields(Message& message, WireReader& r, int depth);

// A single field's varint is read inline: with the read out of line, a record of
// single fields decoded at half the speed. It costs the generated decoders about a
// fifth more compile time.
template <FieldType Kind>
VEK_PB_HOT_INLINE void ReadSingle(WireReader& r, typename Wire::Scalar<Kind>::T& value) {
    using K = Wire::Scalar<Kind>;
    if constexpr (K::wire == Wire::Varint)
        value = K::FromWire(r.ReadVarint());
    else
        value = ReadValue<K>(r);
}
template <class Record>
inline void ReadRecord(WireReader& r, const std::uint8_t* keyAt, std::unique_ptr<Record>& slot, int depth) {
    if (!slot) slot = std::make_unique<Record>();
    ReadRecordBody(r, *slot, keyAt, depth);
}
template <class Record>
inline void ReadEachRecord(WireReader& r, const std::uint8_t* keyAt, std::vector<Record>& list, int depth) {
    if (list.empty()) list.reserve(CountEntries(r, keyAt, Wire::Length));
    ReadRecordBody(r, list.emplace_back(), keyAt, depth);
}

} // namespace Vek::Core::PB::Detail
