// The decoder: reads a body field by field, finds each tag in the class's field
// table and stores the value where the table says. Every read is checked against
// the end of the enclosing body (or nested record), so no input can make it read
// past the bytes it was given; the first fault stops decoding with its position.
//
// Field storage is reached through the offsets of the field table, measured from
// the start of the generated class; Message is the first and only base of every
// generated class, so a Message pointer is that start.

#include "proto/Codec.h"
#include "proto/MessageDescriptor.h"
#include "proto/WireFormat.h"

#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

namespace Vek::Core::PB {

namespace {

using namespace Wire;

struct Fault {
    DecodeError error;
    const std::uint8_t* at;
};

constexpr std::ptrdiff_t kMaxVarintBytes = 10;

// Reads a varint at p when at least kMaxVarintBytes can be read there, without a
// bounds check or a branch per byte: the first byte without the continuation bit
// ends it, and the 7-bit groups before it are gathered by shifts and masks.
// Returns the position after it, or null when all ten bytes continue. Bits beyond
// the 64th are dropped, as in the checked read.
VEK_PB_HOT_INLINE const std::uint8_t* ReadVarintUnchecked(const std::uint8_t* p, std::uint64_t& value) {
    const std::uint64_t w = LoadWord(p);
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
    // Nine or ten bytes.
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
class Reader {
public:
    Reader(const std::uint8_t* begin, const std::uint8_t* end, const std::uint8_t* limit)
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
        if (limit_ - p_ < kMaxVarintBytes) return ReadVarintNearEnd();
        std::uint64_t value;
        const std::uint8_t* next = ReadVarintUnchecked(p_, value);
        if (next && next <= end_) {
            p_ = next;
            return value;
        }
        // It runs past the end: cut short when the end comes within ten bytes.
        if (end_ - p_ < kMaxVarintBytes) throw Fault{DecodeError::TruncatedVarint, end_};
        throw Fault{DecodeError::VarintTooLong, p_ + kMaxVarintBytes};
    }
    std::uint32_t ReadFixed32() {
        if (end_ - p_ < 4) throw Fault{DecodeError::TruncatedFixed, p_};
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(p_[i]) << (8 * i);
        p_ += 4;
        return value;
    }
    std::uint64_t ReadFixed64() {
        if (end_ - p_ < 8) throw Fault{DecodeError::TruncatedFixed, p_};
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(p_[i]) << (8 * i);
        p_ += 8;
        return value;
    }
    // The payload of a length-delimited entry; the reader moves past it.
    VEK_PB_HOT_INLINE Reader Sub() {
        const std::uint8_t* lengthAt = p_;
        const std::uint64_t length = ReadVarint();
        if (length > static_cast<std::uint64_t>(end_ - p_)) throw Fault{DecodeError::LengthPastEnd, lengthAt};
        Reader sub(p_, p_ + length, limit_);
        p_ += length;
        return sub;
    }
    void Skip(std::uint32_t wireType, const std::uint8_t* keyAt) {
        switch (wireType) {
            case Varint:
                ReadVarint();
                return;
            case Fixed64:
                ReadFixed64();
                return;
            case Length:
                Sub();
                return;
            case Fixed32:
                ReadFixed32();
                return;
            default:
                throw Fault{DecodeError::BadWireType, keyAt};
        }
    }

private:
    // Fewer than ten bytes are left before the body's end: every byte is checked.
    [[gnu::noinline]] std::uint64_t ReadVarintNearEnd() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 7 * kMaxVarintBytes; shift += 7) {
            if (p_ >= end_) throw Fault{DecodeError::TruncatedVarint, p_};
            const std::uint8_t byte = *p_++;
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return value;
        }
        throw Fault{DecodeError::VarintTooLong, p_};
    }

    const std::uint8_t* p_;
    const std::uint8_t* end_;
    const std::uint8_t* limit_;
};

template <class Kind>
VEK_PB_HOT_INLINE typename Kind::T ReadValue(Reader& r) {
    if constexpr (Kind::wire == Fixed64)
        return Kind::FromWire(r.ReadFixed64());
    else if constexpr (Kind::wire == Fixed32)
        return Kind::FromWire(r.ReadFixed32());
    else
        return Kind::FromWire(r.ReadVarint());
}

// How many entries with the key at keyAt the rest of the body holds, the one at
// keyAt (whose key has just been read) included: a list is sized once instead of
// growing (and moving every record) as it fills. Looks at no more than a bounded
// number of entries and stops quietly at anything malformed, which the decode
// itself then reports.
std::size_t CountEntries(const Reader& r, const std::uint8_t* keyAt, std::uint32_t wireType) {
    constexpr int kMaxLooked = 1024;
    Reader rest = r;
    const auto keyBytes = static_cast<std::size_t>(rest.Pos() - keyAt);
    std::size_t count = 1;
    try {
        rest.Skip(wireType, keyAt);
        for (int looked = 0; looked < kMaxLooked && !rest.AtEnd(); ++looked) {
            const std::uint8_t* at = rest.Pos();
            const std::uint64_t key = rest.ReadVarint();
            const bool same = static_cast<std::size_t>(rest.Pos() - at) == keyBytes &&
                              std::memcmp(at, keyAt, keyBytes) == 0;
            count += same;
            rest.Skip(static_cast<std::uint32_t>(key & 7), at);
        }
    } catch (const Fault&) {}
    return count;
}

// Bytes below 0x80 in [begin, end): each ends exactly one varint.
std::size_t CountStops(const std::uint8_t* begin, const std::uint8_t* end) {
    std::size_t count = 0;
    for (const std::uint8_t* b = begin; b != end; ++b) count += *b < 0x80;
    return count;
}

// Where a varint run of at least kSplitBytes is cut in two: just after the
// value that ends nearest its middle (null when none ends within ten bytes of it).
constexpr std::ptrdiff_t kSplitBytes = 64;
const std::uint8_t* SplitOfRun(const std::uint8_t* begin, const std::uint8_t* end) {
    if (end - begin < kSplitBytes) return nullptr;
    const std::uint8_t* middle = begin + (end - begin) / 2;
    for (const std::uint8_t* b = middle; b != middle + kMaxVarintBytes; ++b)
        if (*b < 0x80) return b + 1;
    return nullptr;
}

// Reads a varint run's two halves side by side. Each value's end is known only
// once its bytes are loaded and scanned, so one value after another is a chain of
// waits; two independent chains keep the processor busy in each other's waits.
// Anything but a well-formed value in reach of the fast read stops both halves:
// the rest of the first half is then read in order by the checked read, so the
// values kept and the fault reported are those of reading the run in order. On
// return the reader and `out` stand at the second half's next value.
template <class Kind>
void ReadHalvesSideBySide(Reader& values, const std::uint8_t* split, typename Kind::T* secondHalf,
                          typename Kind::T*& out) {
    const std::uint8_t* a = values.Pos();
    const std::uint8_t* b = split;
    const std::uint8_t* const end = values.End();
    typename Kind::T* outB = secondHalf;
    while (a < split && b < end && values.Limit() - b >= kMaxVarintBytes) {
        std::uint64_t va, vb;
        const std::uint8_t* nextA = ReadVarintUnchecked(a, va);
        const std::uint8_t* nextB = ReadVarintUnchecked(b, vb);
        if (!nextA || !nextB || nextA > split || nextB > end) break;
        *out++ = Kind::FromWire(va);
        *outB++ = Kind::FromWire(vb);
        a = nextA;
        b = nextB;
    }
    values.Seek(a);
    while (values.Pos() < split) *out++ = ReadValue<Kind>(values);
    values.Seek(b);
    out = outB;
}

// A packed run: the list grows once by the number of values the run holds, and
// the values are written in place. Should a value fault, the list keeps only
// the values read before it.
template <class Kind>
void AppendPacked(Reader& r, std::vector<typename Kind::T>& list) {
    using T = typename Kind::T;
    const std::uint8_t* lengthAt = r.Pos();
    Reader values = r.Sub();
    constexpr std::size_t width = FixedWidth(Kind::wire);
    std::size_t count = 0;
    const std::uint8_t* split = nullptr;
    std::size_t firstHalfCount = 0;
    if constexpr (width != 0) {
        if (values.Size() % width) throw Fault{DecodeError::BadPackedLength, lengthAt};
        count = values.Size() / width;
    } else {
        // Counting the bytes that end a varint bounds the values the run can yield.
        split = SplitOfRun(values.Pos(), values.End());
        const std::uint8_t* middle = split ? split : values.End();
        firstHalfCount = CountStops(values.Pos(), middle);
        count = firstHalfCount + CountStops(middle, values.End());
    }
    const std::size_t before = list.size();
    if constexpr (std::is_same_v<T, bool>) {
        // std::vector<bool> has no element storage to write into.
        list.reserve(before + count);
        while (!values.AtEnd()) list.push_back(ReadValue<Kind>(values));
    } else {
        list.resize(before + count);
        T* out = list.data() + before; // the end of what was read in order
        struct KeepRead {
            std::vector<T>& list;
            T*& out;
            ~KeepRead() { list.resize(static_cast<std::size_t>(out - list.data())); }
        } keep{list, out};
        if (split) ReadHalvesSideBySide<Kind>(values, split, out + firstHalfCount, out);
        while (!values.AtEnd()) *out++ = ReadValue<Kind>(values);
    }
}

// A scalar field: one value in its own wire type, or (for lists) a packed run.
template <class Kind>
VEK_PB_HOT_INLINE void ReadScalarField(Reader& r, void* object, const MessageDescriptor& d,
                                       const FieldDescriptor& f, std::uint32_t wireType,
                                       const std::uint8_t* keyAt) {
    using T = typename Kind::T;
    void* p = &At<char>(object, f.offset);
    if (wireType == Kind::wire) {
        if (f.IsRepeated()) {
            auto& list = *static_cast<std::vector<T>*>(p);
            if (list.empty()) list.reserve(CountEntries(r, keyAt, wireType));
            list.push_back(ReadValue<Kind>(r));
            return;
        }
        *static_cast<T*>(p) = ReadValue<Kind>(r);
        if (f.label == FieldLabel::Optional) SetBit(object, d, f.presenceBit);
        return;
    }
    if (wireType == Length && f.IsRepeated()) return AppendPacked<Kind>(r, *static_cast<std::vector<T>*>(p));
    throw Fault{DecodeError::WireTypeMismatch, keyAt};
}

// Text and bytes: one entry, held in an optional or appended to a list.
template <class Held>
VEK_PB_HOT_INLINE void ReadBytesField(Reader& r, void* p, const FieldDescriptor& f, std::uint32_t wireType,
                                      const std::uint8_t* keyAt) {
    if (wireType != Length) throw Fault{DecodeError::WireTypeMismatch, keyAt};
    Reader s = r.Sub();
    using Char = typename Held::value_type;
    const auto* begin = reinterpret_cast<const Char*>(s.Pos());
    const auto* end = reinterpret_cast<const Char*>(s.End());
    if (f.IsRepeated())
        static_cast<std::vector<Held>*>(p)->emplace_back(begin, end);
    else
        static_cast<std::optional<Held>*>(p)->emplace(begin, end);
}

void DecodeFields(Reader& r, Message& message, int depth);

void ReadRecordField(Reader& r, void* p, const FieldDescriptor& f, std::uint32_t wireType, int depth,
                     const std::uint8_t* keyAt) {
    if (wireType != Length) throw Fault{DecodeError::WireTypeMismatch, keyAt};
    if (f.IsRepeated() && f.record->listSize(p) == 0)
        f.record->listReserve(p, CountEntries(r, keyAt, Length));
    Message& record = f.IsRepeated() ? *f.record->listAppend(p) : *f.record->slotMake(p);
    if (depth >= kMaxDepth) throw Fault{DecodeError::TooDeep, keyAt};
    Reader sub = r.Sub();
    DecodeFields(sub, record, depth + 1);
}

// One switch over the field's type picks the whole path, so a field costs one
// indirect jump.
VEK_PB_HOT_INLINE void DecodeField(Reader& r, Message& message, const MessageDescriptor& d,
                                   const FieldDescriptor& f, std::uint32_t wireType, int depth,
                                   const std::uint8_t* keyAt) {
    void* object = &message;
    switch (f.type) {
#define VEK_PB_READ_SCALAR(KIND) \
    case FieldType::KIND:        \
        return ReadScalarField<Scalar<FieldType::KIND>>(r, object, d, f, wireType, keyAt)
        VEK_PB_READ_SCALAR(UInt32);
        VEK_PB_READ_SCALAR(UInt64);
        VEK_PB_READ_SCALAR(Int32);
        VEK_PB_READ_SCALAR(Int64);
        VEK_PB_READ_SCALAR(SInt32);
        VEK_PB_READ_SCALAR(SInt64);
        VEK_PB_READ_SCALAR(Fixed64);
        VEK_PB_READ_SCALAR(Float);
        VEK_PB_READ_SCALAR(Double);
        VEK_PB_READ_SCALAR(Bool);
#undef VEK_PB_READ_SCALAR
        case FieldType::String:
            return ReadBytesField<std::string>(r, &At<char>(object, f.offset), f, wireType, keyAt);
        case FieldType::Bytes:
            return ReadBytesField<Bytes>(r, &At<char>(object, f.offset), f, wireType, keyAt);
        case FieldType::Record:
            return ReadRecordField(r, &At<char>(object, f.offset), f, wireType, depth, keyAt);
    }
}

void DecodeFields(Reader& r, Message& message, int depth) {
    const MessageDescriptor& d = message.GetDescriptor();
    while (!r.AtEnd()) {
        const std::uint8_t* keyAt = r.Pos();
        const std::uint64_t key = r.ReadVarint();
        if (key > 0xFFFFFFFFu) throw Fault{DecodeError::VarintTooLong, keyAt};
        const auto tag = static_cast<std::uint32_t>(key >> 3);
        const auto wireType = static_cast<std::uint32_t>(key & 7);
        if (tag == 0) throw Fault{DecodeError::InvalidTag, keyAt};
        if (const FieldDescriptor* f = d.FindField(tag)) {
            DecodeField(r, message, d, *f, wireType, depth, keyAt);
            continue;
        }
        r.Skip(wireType, keyAt);
        message.GetExtensionObject(true)->Append(keyAt, static_cast<std::size_t>(r.Pos() - keyAt));
    }
}

} // namespace

std::string_view DecodeErrorText(DecodeError error) {
    switch (error) {
        case DecodeError::None:
            return "no error";
        case DecodeError::TruncatedVarint:
            return "body ends inside a varint";
        case DecodeError::VarintTooLong:
            return "varint too long";
        case DecodeError::TruncatedFixed:
            return "body ends inside a fixed-width value";
        case DecodeError::LengthPastEnd:
            return "length runs past the end of the body";
        case DecodeError::InvalidTag:
            return "field tag 0";
        case DecodeError::BadWireType:
            return "unsupported wire type";
        case DecodeError::WireTypeMismatch:
            return "wire type does not match the field";
        case DecodeError::BadPackedLength:
            return "packed list length is not a multiple of the element size";
        case DecodeError::TooDeep:
            return "records nested too deep";
    }
    return "unknown decode error";
}

DecodeResult Decode(Message& message, std::span<const std::uint8_t> body) {
    const std::uint8_t* end = body.data() + body.size();
    Reader r(body.data(), end, end);
    try {
        DecodeFields(r, message, 0);
    } catch (const Fault& fault) {
        return {fault.error, static_cast<std::size_t>(fault.at - body.data())};
    }
    return {};
}

std::unique_ptr<Message> DecodeNew(const MessageDescriptor& descriptor, std::span<const std::uint8_t> body,
                                   DecodeResult* result) {
    std::unique_ptr<Message> message = descriptor.Create();
    const DecodeResult r = Decode(*message, body);
    if (result) *result = r;
    if (!r) return nullptr;
    return message;
}

} // namespace Vek::Core::PB
