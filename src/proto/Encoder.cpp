// The encoder: each class's generated encoder (MessageDescriptor::encode) writes
// its fields with the steps of proto/WireWriter.h; the steps that are out of line
// and the buffer live here.
// A nested record's length is not known before its fields are written, so room
// is left for the length the caller expects and the record is moved when its
// length takes another number of bytes. A list's records are alike, so each
// expects the length of the one before: only the first of a list of large records
// moves (a move reads back bytes stored one at a time a moment ago, which costs
// more than the copy itself).

#include "proto/Codec.h"
#include "proto/MessageDescriptor.h"
#include "proto/WireFormat.h"
#include "proto/WireWriter.h"

#include <algorithm>
#include <string>

namespace Vek::Core::PB {

namespace Detail {

using namespace Wire;

struct WireWriter::Buffer {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t capacity = 0;
};

namespace {

constexpr std::size_t kKeptCapacity = 4 << 20;

VEK_PB_HOT_INLINE std::uint8_t* PutRaw(std::uint8_t* to, const void* data, std::size_t size) {
    const auto* from = static_cast<const std::uint8_t*>(data);
    // Short texts (names, keys) are most of them: copied by fixed-size moves
    // that overlap in the middle, instead of a call.
    if (size >= 16 && size <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + size - 16, from + size - 16, 16);
    } else if (size >= 8 && size < 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4 && size < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size > 32) {
        std::memcpy(to, from, size);
    } else {
        for (std::size_t i = 0; i < size; ++i) to[i] = from[i];
    }
    return to + size;
}

} // namespace

WireWriter::Buffer& WireWriter::Scratch() {
    thread_local Buffer buffer;
    return buffer;
}

WireWriter::WireWriter() : scratch_(Scratch()) {
    if (!scratch_.data) Grow(nullptr, 4096);
    begin_ = scratch_.data.get();
    end_ = begin_ + scratch_.capacity;
}

void WireWriter::AppendTo(Bytes& out, const std::uint8_t* p) {
    out.insert(out.end(), static_cast<const std::uint8_t*>(begin_), p);
    // A rare huge message should not pin its buffer for the thread's lifetime.
    if (scratch_.capacity > kKeptCapacity) scratch_ = {};
}

std::uint8_t* WireWriter::Grow(std::uint8_t* p, std::size_t n) {
    const std::size_t used = p ? static_cast<std::size_t>(p - begin_) : 0;
    const std::size_t capacity = std::max(scratch_.capacity * 2, used + n + 64);
    std::unique_ptr<std::uint8_t[]> bigger(new std::uint8_t[capacity]);
    if (used) std::memcpy(bigger.get(), begin_, used);
    scratch_.data = std::move(bigger);
    scratch_.capacity = capacity;
    begin_ = scratch_.data.get();
    end_ = begin_ + capacity;
    return begin_ + used;
}

// A packed run's length prefix is reserved for the longest payload the values
// could take and the payload moved down afterwards if it came out shorter: one
// memmove of the payload is cheaper than measuring every value first.
template <FieldType Kind>
std::uint8_t* WritePacked(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                          const std::vector<typename Scalar<Kind>::T>& list) {
    using K = Scalar<Kind>;
    if (list.empty()) return p;
    if constexpr (constexpr std::size_t width = FixedWidth(K::wire); width != 0) {
        p = w.Ensure(p, kKeyRoom + 10 + width * list.size());
        p = PutVarint(PutKey(p, key, keySize), width * list.size());
        for (const auto v : list) p = PutWireValue<Kind>(p, K::ToWire(v));
        return p;
    }
    const std::size_t maxPayload = list.size() * K::kMaxBytes;
    const std::size_t prefix = VarintSize(maxPayload);
    p = PutKey(w.Ensure(p, kKeyRoom + prefix + maxPayload), key, keySize);
    std::uint8_t* const payload = p + prefix;
    std::uint8_t* q = payload;
    for (const auto v : list) q = PutVarint<K::kMaxBytes>(q, K::ToWire(v));
    const auto length = static_cast<std::size_t>(q - payload);
    const std::size_t needed = VarintSize(length);
    if (needed < prefix) std::memmove(p + needed, payload, length);
    PutVarint(p, length);
    return p + needed + length;
}

template <FieldType Kind>
std::uint8_t* WriteEach(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                        const std::vector<typename Scalar<Kind>::T>& list) {
    for (const auto v : list) p = PutScalar<Kind>(w.Ensure(p, kKeyRoom + kScalarRoom<Kind>), key, keySize, v);
    return p;
}

#define VEK_PB_LIST_STEPS(KIND)                                                                              \
    template std::uint8_t* WritePacked<FieldType::KIND>(WireWriter&, std::uint8_t*, std::uint64_t, unsigned, \
                                                        const std::vector<Scalar<FieldType::KIND>::T>&);     \
    template std::uint8_t* WriteEach<FieldType::KIND>(WireWriter&, std::uint8_t*, std::uint64_t, unsigned,   \
                                                      const std::vector<Scalar<FieldType::KIND>::T>&)
VEK_PB_FOR_EACH_SCALAR_KIND(VEK_PB_LIST_STEPS);
#undef VEK_PB_LIST_STEPS

std::uint8_t* WriteBytes(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                         const void* data, std::size_t size) {
    p = w.Ensure(p, kKeyRoom + 10 + size);
    return PutRaw(PutVarint(PutKey(p, key, keySize), size), data, size);
}

std::uint8_t* WriteRecord(WireWriter& w, std::uint8_t* p, std::uint64_t key, unsigned keySize,
                          const Message& record, std::size_t& lengthSize) {
    p = PutKey(w.Ensure(p, kKeyRoom + lengthSize), key, keySize);
    // Kept as an offset: the buffer may move while the record is written.
    const auto at = static_cast<std::size_t>(p - w.Begin());
    p = record.GetDescriptor().encode(record, w, p + lengthSize);
    std::uint8_t* lengthAt = w.Begin() + at;
    const auto length = static_cast<std::size_t>(p - lengthAt) - lengthSize;
    if (length < 0x80 && lengthSize == 1) { // most records: no length to measure
        *lengthAt = static_cast<std::uint8_t>(length);
        return p;
    }
    if (const std::size_t needed = VarintSize(length); needed != lengthSize) [[unlikely]] {
        if (needed > lengthSize) {
            p = w.Ensure(p, needed - lengthSize);
            lengthAt = w.Begin() + at;
        }
        std::memmove(lengthAt + needed, lengthAt + lengthSize, length);
        p = lengthAt + needed + length;
        lengthSize = needed;
    }
    PutVarint(lengthAt, length);
    return p;
}

std::uint8_t* WriteExtension(WireWriter& w, std::uint8_t* p, const Message& message) {
    const Extension* extension = message.GetExtensionObject();
    if (!extension || extension->Empty()) return p;
    const Bytes& data = extension->Data();
    return PutRaw(w.Ensure(p, data.size()), data.data(), data.size());
}

std::uint8_t* WriteNoFields(const Message& message, WireWriter& w, std::uint8_t* p) {
    return WriteExtension(w, p, message);
}

} // namespace Detail

void Encode(const Message& message, Bytes& out) {
    Detail::WireWriter w;
    w.AppendTo(out, message.GetDescriptor().encode(message, w, w.Begin()));
}

Bytes Encode(const Message& message) {
    Bytes out;
    Encode(message, out);
    return out;
}

std::unique_ptr<Message> Clone(const Message& message) {
    return DecodeNew(message.GetDescriptor(), Encode(message));
}

} // namespace Vek::Core::PB
