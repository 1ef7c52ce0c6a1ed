// The decoder: each class's generated decoder (MessageDescriptor::decode) reads
// its fields with the steps of proto/WireReader.h; the steps that are out of
// line live here, among them the one table-driven step for every entry a class's
// decoder has no case for: the class's field table says where the entry goes.
//
// Field storage is reached through the offsets of the field table, measured from
// the start of the generated class; Message is the first and only base of every
// generated class, so a Message pointer is that start.

#include "proto/Codec.h"
#include "proto/MessageDescriptor.h"
#include "proto/WireFormat.h"
#include "proto/WireReader.h"

#include <bit>
#include <string>
#include <type_traits>

namespace Vek::Core::PB {

namespace Detail {

using namespace Wire;

void Fail(DecodeError error, const std::uint8_t* at) { throw Fault{error, at}; }

void WireReader::Skip(std::uint32_t wireType, const std::uint8_t* keyAt) {
    switch (wireType) {
        case Varint:
            ReadVarint();
            return;
        case Fixed64:
            ReadFixed<std::uint64_t>();
            return;
        case Length:
            Sub();
            return;
        case Fixed32:
            ReadFixed<std::uint32_t>();
            return;
        default:
            Fail(DecodeError::BadWireType, keyAt);
    }
}

std::uint64_t WireReader::ReadVarintOutOfLine() { return ReadVarintPastFirstByte(); }

std::uint64_t WireReader::ReadVarintNearEnd() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 7 * kMaxVarintBytes; shift += 7) {
        if (p_ >= end_) Fail(DecodeError::TruncatedVarint, p_);
        const std::uint8_t byte = *p_++;
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return value;
    }
    Fail(DecodeError::VarintTooLong, p_);
}

namespace {
// Keys are a byte or two: compared in place, not by a library call per entry.
bool SameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        if (a[i] != b[i]) return false;
    return true;
}
} // namespace

// Looks at no more than a bounded number of entries and stops quietly at anything
// malformed, which the decode itself then reports.
std::size_t CountEntries(const WireReader& r, const std::uint8_t* keyAt, std::uint32_t wireType) {
    constexpr int kMaxLooked = 1024;
    WireReader rest = r;
    const auto keyBytes = static_cast<std::size_t>(rest.Pos() - keyAt);
    std::size_t count = 1;
    try {
        rest.Skip(wireType, keyAt);
        while (count <= kMaxLooked && !rest.AtEnd()) {
            const std::uint8_t* at = rest.Pos();
            rest.ReadVarint();
            if (static_cast<std::size_t>(rest.Pos() - at) != keyBytes || !SameBytes(at, keyAt, keyBytes))
                break;
            ++count;
            // Varint values, the most common lists, are passed over inline.
            if (wireType == Varint)
                rest.ReadVarint();
            else
                rest.Skip(wireType, at);
        }
    } catch (const Fault&) {}
    return count;
}

namespace {

// Bytes below 0x80 in a word: their high bits, moved down and summed by one multiply.
std::size_t StopsInWord(std::uint64_t w) {
    return static_cast<std::size_t>((((~w & 0x8080808080808080ull) >> 7) * 0x0101010101010101ull) >> 56);
}

// Bytes below 0x80 in [begin, end): each ends exactly one varint. Counted a word
// at a time; the last few bytes too when the body goes on for a word past them
// (the bytes beyond end are set to count as continuing).
std::size_t CountStops(const std::uint8_t* begin, const std::uint8_t* end, const std::uint8_t* limit) {
    std::size_t count = 0;
    const std::uint8_t* b = begin;
    for (; end - b >= 8; b += 8) count += StopsInWord(LoadWord(b));
    if (b == end) return count;
    if (limit - b >= 8) return count + StopsInWord(LoadWord(b) | ~0ull << (8 * (end - b)));
    for (; b != end; ++b) count += *b < 0x80;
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
void ReadHalvesSideBySide(WireReader& values, const std::uint8_t* split, typename Kind::T* secondHalf,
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
    while (values.Pos() < split) *out++ = ReadValue<Kind, true>(values);
    values.Seek(b);
    out = outB;
}

// A varint run shorter than a split's: its values are read into a buffer on the
// stack that its bytes bound, and the list then grows once by what was read.
// Such runs (a record's few attributes) come by the thousand in a list of
// records; counting their values first and zero-filling the room before writing
// it cost about as much as reading them. A fault keeps what was read before it.
template <class Kind>
void AppendShortRun(WireReader& values, std::vector<typename Kind::T>& list) {
    typename Kind::T read[kSplitBytes];
    std::size_t count = 0;
    try {
        while (!values.AtEnd()) read[count++] = ReadValue<Kind, true>(values);
    } catch (const Fault&) {
        list.insert(list.end(), read, read + count);
        throw;
    }
    list.insert(list.end(), read, read + count);
}

// A packed run: the list grows once by the number of values the run holds, and
// the values are written in place. Should a value fault, the list keeps only
// the values read before it.
template <class Kind>
void AppendPacked(WireReader& r, std::vector<typename Kind::T>& list) {
    using T = typename Kind::T;
    const std::uint8_t* lengthAt = r.Pos();
    WireReader values = r.Sub();
    constexpr std::size_t width = FixedWidth(Kind::wire);
    std::size_t count = 0;
    const std::uint8_t* split = nullptr;
    std::size_t firstHalfCount = 0;
    if constexpr (width != 0) {
        if (values.Size() % width) Fail(DecodeError::BadPackedLength, lengthAt);
        count = values.Size() / width;
    } else {
        if (values.Size() < static_cast<std::size_t>(kSplitBytes)) return AppendShortRun<Kind>(values, list);
        // Counting the bytes that end a varint bounds the values the run can yield.
        split = SplitOfRun(values.Pos(), values.End());
        const std::uint8_t* middle = split ? split : values.End();
        firstHalfCount = CountStops(values.Pos(), middle, values.Limit());
        count = firstHalfCount + CountStops(middle, values.End(), values.Limit());
    }
    const std::size_t before = list.size();
    if constexpr (std::is_same_v<T, bool>) {
        // std::vector<bool> has no element storage to write into.
        list.reserve(before + count);
        while (!values.AtEnd()) list.push_back(ReadValue<Kind, true>(values));
    } else {
        list.resize(before + count);
        T* out = list.data() + before; // the end of what was read in order
        struct KeepRead {
            std::vector<T>& list;
            T*& out;
            ~KeepRead() { list.resize(static_cast<std::size_t>(out - list.data())); }
        } keep{list, out};
        if (split) ReadHalvesSideBySide<Kind>(values, split, out + firstHalfCount, out);
        while (!values.AtEnd()) *out++ = ReadValue<Kind, true>(values);
    }
}

// Every entry a list's key has in the rest of a short body, at most: each takes its
// key and at least one byte (a value's fewest), so a few bytes left bound the
// entries well enough without looking at them.
constexpr std::size_t kBoundedEnough = 16;
std::size_t BoundOfEntries(const WireReader& r, const std::uint8_t* keyAt, std::size_t fewestValueBytes) {
    const auto entryBytes = static_cast<std::size_t>(r.Pos() - keyAt) + fewestValueBytes;
    return r.Size() < fewestValueBytes ? 1 : 1 + (r.Size() - fewestValueBytes) / entryBytes;
}

// One more entry of a list whose values come one per entry; the list is sized
// when its first entry comes.
template <class Kind>
void AppendEach(WireReader& r, const std::uint8_t* keyAt, std::vector<typename Kind::T>& list) {
    if (list.empty()) {
        constexpr std::size_t fewest = Kind::wire == Varint ? 1 : FixedWidth(Kind::wire);
        const std::size_t bound = BoundOfEntries(r, keyAt, fewest);
        list.reserve(bound <= kBoundedEnough ? bound : CountEntries(r, keyAt, Kind::wire));
    }
    list.push_back(ReadValue<Kind, true>(r));
}

} // namespace

template <FieldType Kind>
void ReadPacked(WireReader& r, std::vector<typename Scalar<Kind>::T>& list) {
    AppendPacked<Scalar<Kind>>(r, list);
}
template <FieldType Kind>
void ReadEach(WireReader& r, const std::uint8_t* keyAt, std::vector<typename Scalar<Kind>::T>& list) {
    AppendEach<Scalar<Kind>>(r, keyAt, list);
}

#define VEK_PB_LIST_STEPS(KIND)                                                                       \
    template void ReadPacked<FieldType::KIND>(WireReader&, std::vector<Scalar<FieldType::KIND>::T>&); \
    template void ReadEach<FieldType::KIND>(WireReader&, const std::uint8_t*,                         \
                                            std::vector<Scalar<FieldType::KIND>::T>&)
VEK_PB_FOR_EACH_SCALAR_KIND(VEK_PB_LIST_STEPS);
#undef VEK_PB_LIST_STEPS

template <class Held>
void ReadHeld(WireReader& r, std::optional<Held>& held) {
    const WireReader s = r.Sub();
    using Char = typename Held::value_type;
    held.emplace(reinterpret_cast<const Char*>(s.Pos()), reinterpret_cast<const Char*>(s.End()));
}
template <class Held>
void ReadEachHeld(WireReader& r, std::vector<Held>& list) {
    const WireReader s = r.Sub();
    using Char = typename Held::value_type;
    list.emplace_back(reinterpret_cast<const Char*>(s.Pos()), reinterpret_cast<const Char*>(s.End()));
}
template void ReadHeld<std::string>(WireReader&, std::optional<std::string>&);
template void ReadHeld<Bytes>(WireReader&, std::optional<Bytes>&);
template void ReadEachHeld<std::string>(WireReader&, std::vector<std::string>&);
template void ReadEachHeld<Bytes>(WireReader&, std::vector<Bytes>&);

void ReadRecordBody(WireReader& r, Message& record, const std::uint8_t* keyAt, int depth) {
    if (depth >= kMaxDepth) Fail(DecodeError::TooDeep, keyAt);
    WireReader sub = r.Sub();
    record.GetDescriptor().decode(record, sub, depth + 1);
}

// Every field has its case in its class's decoder for the wire type it is written
// with; what comes here is an unknown field, kept in the extension object, a
// list's values in the other form (packed or one per entry), or a mismatch.
void ReadOtherField(WireReader& r, Message& message, std::uint32_t key, const std::uint8_t* keyAt) {
    const std::uint32_t wireType = key & 7;
    const FieldDescriptor* f = message.GetDescriptor().FindField(key >> 3);
    if (!f) {
        r.Skip(wireType, keyAt);
        message.GetExtensionObject(true)->Append(keyAt, static_cast<std::size_t>(r.Pos() - keyAt));
        return;
    }
    bool read = false;
    if (f->IsRepeated()) {
        WithScalar(f->type, [&](auto kind) {
            using Kind = decltype(kind);
            auto& list = At<std::vector<typename Kind::T>>(&message, f->offset);
            read = wireType == Kind::wire || wireType == Length;
            if (wireType == Kind::wire)
                AppendEach<Kind>(r, keyAt, list);
            else if (wireType == Length)
                AppendPacked<Kind>(r, list);
        });
    }
    if (!read) Fail(DecodeError::WireTypeMismatch, keyAt);
}

void ReadNoFields(Message& message, WireReader& r, int) {
    while (!r.AtEnd()) {
        const std::uint8_t* keyAt = r.Pos();
        ReadOtherField(r, message, ReadKey(r), keyAt);
    }
}

} // namespace Detail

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
    Detail::WireReader r(body.data(), end, end);
    try {
        message.GetDescriptor().decode(message, r, 0);
    } catch (const Detail::Fault& fault) {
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
