// The encoder: one pass over the field tables.
// A nested record's length is not known before its fields are written, so one
// byte is reserved for it and the record is moved up in the rare case that its
// length needs more (records under 128 bytes, the common case, never move).
//
// Field storage is reached through the offsets of the field table, measured from
// the start of the generated class; Message is the first and only base of every
// generated class, so a Message pointer is that start.

#include "proto/Codec.h"
#include "proto/MessageDescriptor.h"
#include "proto/WireFormat.h"

#include <algorithm>
#include <string>

namespace Vek::Core::PB {

namespace {

using namespace Wire;

// Writes into a per-thread scratch buffer that only grows (no zero-filling, no
// reallocation once warm), then appends the result to the caller's bytes in one copy.
class Writer {
public:
    Writer() : scratch_(Scratch()) {
        if (!scratch_.data) Grow(4096);
        begin_ = cur_ = scratch_.data.get();
        end_ = begin_ + scratch_.capacity;
    }

    void Reserve(std::size_t n) {
        if (static_cast<std::size_t>(end_ - cur_) < n) Grow(n);
    }
    std::size_t Pos() const { return static_cast<std::size_t>(cur_ - begin_); }
    void AppendTo(Bytes& out) {
        out.insert(out.end(), begin_, cur_);
        // A rare huge message should not pin its buffer for the thread's lifetime.
        if (scratch_.capacity > kKeptCapacity) scratch_ = {};
    }

    // The caller has reserved room.
    // (Through a local pointer: stores through a byte pointer may alias the
    // writer's own members, which would force a reload after every byte.)
    void PutVarint(std::uint64_t v) {
        std::uint8_t* p = cur_;
        while (v >= 0x80) {
            *p++ = static_cast<std::uint8_t>(v | 0x80);
            v >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(v);
        cur_ = p;
    }
    template <class T, class Map>
    void PutVarints(const std::vector<T>& list, Map map) {
        std::uint8_t* p = cur_;
        for (const T& value : list) {
            std::uint64_t v = map(value);
            while (v >= 0x80) {
                *p++ = static_cast<std::uint8_t>(v | 0x80);
                v >>= 7;
            }
            *p++ = static_cast<std::uint8_t>(v);
        }
        cur_ = p;
    }
    void Skip(std::size_t n) { cur_ += n; }
    // Writes the length of what follows the prefix of `prefix` bytes at `at`, moving
    // it down when its length needs fewer bytes.
    void PatchLength(std::size_t at, std::size_t prefix) {
        const std::size_t length = Pos() - at - prefix;
        const std::size_t needed = VarintSize(length);
        std::uint8_t* payload = begin_ + at + prefix;
        if (needed < prefix) std::memmove(payload - (prefix - needed), payload, length);
        cur_ = begin_ + at;
        PutVarint(length);
        cur_ += length;
    }
    void PutFixed64(std::uint64_t v) {
        std::uint8_t* p = cur_;
        for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
        cur_ = p + 8;
    }
    void PutFixed32(std::uint32_t v) {
        std::uint8_t* p = cur_;
        for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
        cur_ = p + 4;
    }
    void PutRaw(const void* data, std::size_t size) {
        const auto* from = static_cast<const std::uint8_t*>(data);
        std::uint8_t* to = cur_;
        // Short texts (names, keys) are most of them: copied by fixed-size moves
        // that overlap in the middle, instead of a call.
        if (size >= 8 && size <= 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + size - 8, from + size - 8, 8);
        } else if (size >= 4 && size < 8) {
            std::memcpy(to, from, 4);
            std::memcpy(to + size - 4, from + size - 4, 4);
        } else if (size > 16) {
            std::memcpy(to, from, size);
        } else {
            for (std::size_t i = 0; i < size; ++i) to[i] = from[i];
        }
        cur_ = to + size;
    }

    void Key(std::uint32_t tag, std::uint32_t wireType) {
        Reserve(15);
        PutVarint(static_cast<std::uint64_t>(tag) << 3 | wireType);
    }
    void LengthDelimited(std::uint32_t tag, const void* data, std::size_t size) {
        Key(tag, Length);
        Reserve(size + 10);
        PutVarint(size);
        PutRaw(data, size);
    }

    // Starts a nested record: a one-byte length placeholder.
    std::size_t OpenLength() {
        Reserve(1);
        ++cur_;
        return Pos() - 1;
    }
    void CloseLength(std::size_t at) {
        const std::size_t length = Pos() - at - 1;
        if (length < 0x80) {
            begin_[at] = static_cast<std::uint8_t>(length);
            return;
        }
        const std::size_t extra = VarintSize(length) - 1;
        Reserve(extra);
        std::uint8_t* lengthAt = begin_ + at;
        std::memmove(lengthAt + 1 + extra, lengthAt + 1, length);
        std::uint8_t* end = cur_ + extra;
        cur_ = lengthAt;
        PutVarint(length);
        cur_ = end;
    }

private:
    struct Buffer {
        std::unique_ptr<std::uint8_t[]> data;
        std::size_t capacity = 0;
    };
    static constexpr std::size_t kKeptCapacity = 4 << 20;

    static Buffer& Scratch() {
        thread_local Buffer buffer;
        return buffer;
    }
    void Grow(std::size_t n) {
        const std::size_t used = scratch_.data ? Pos() : 0;
        const std::size_t capacity = std::max(scratch_.capacity * 2, used + n + 64);
        std::unique_ptr<std::uint8_t[]> bigger(new std::uint8_t[capacity]);
        if (used) std::memcpy(bigger.get(), scratch_.data.get(), used);
        scratch_.data = std::move(bigger);
        scratch_.capacity = capacity;
        begin_ = scratch_.data.get();
        cur_ = begin_ + used;
        end_ = begin_ + capacity;
    }

    Buffer& scratch_;
    std::uint8_t* begin_ = nullptr;
    std::uint8_t* cur_ = nullptr;
    std::uint8_t* end_ = nullptr;
};

template <class Kind>
VEK_PB_HOT_INLINE void PutWireValue(Writer& w, std::uint64_t bits) {
    if constexpr (Kind::wire == Fixed64)
        w.PutFixed64(bits);
    else if constexpr (Kind::wire == Fixed32)
        w.PutFixed32(static_cast<std::uint32_t>(bits));
    else
        w.PutVarint(bits);
}

template <class Kind>
VEK_PB_HOT_INLINE void PutScalar(Writer& w, std::uint32_t tag, typename Kind::T value) {
    w.Key(tag, Kind::wire); // reserves room for the longest value too
    PutWireValue<Kind>(w, Kind::ToWire(value));
}

// A packed run's length prefix is reserved for the longest payload the values
// could take and the payload moved down afterwards if it came out shorter: one
// memmove of the payload is cheaper than measuring every value first.
template <class Kind>
void PutPackedList(Writer& w, std::uint32_t tag, const std::vector<typename Kind::T>& list) {
    if (list.empty()) return;
    w.Key(tag, Length);
    if constexpr (constexpr std::size_t width = FixedWidth(Kind::wire); width != 0) {
        w.Reserve(width * list.size() + 10);
        w.PutVarint(width * list.size());
        for (const auto v : list) PutWireValue<Kind>(w, Kind::ToWire(v));
        return;
    }
    const std::size_t maxPayload = list.size() * Kind::kMaxBytes;
    const std::size_t prefix = VarintSize(maxPayload);
    w.Reserve(prefix + maxPayload);
    const std::size_t at = w.Pos();
    w.Skip(prefix);
    w.PutVarints(list, [](typename Kind::T v) { return Kind::ToWire(v); });
    w.PatchLength(at, prefix);
}

void EncodeFields(Writer& w, const Message& message);

void EncodeRecord(Writer& w, std::uint32_t tag, const Message& record) {
    w.Key(tag, Length);
    const std::size_t at = w.OpenLength();
    EncodeFields(w, record);
    w.CloseLength(at);
}

// A scalar field: every element of a list (packed or one entry each), or the one
// value when it is required or present.
template <class Kind>
VEK_PB_HOT_INLINE void EncodeScalarField(Writer& w, const void* object, const MessageDescriptor& d,
                                         const FieldDescriptor& f, const void* p) {
    using T = typename Kind::T;
    if (f.IsRepeated()) {
        const auto& list = *static_cast<const std::vector<T>*>(p);
        if (f.label == FieldLabel::Packed) return PutPackedList<Kind>(w, f.tag, list);
        for (const auto v : list) PutScalar<Kind>(w, f.tag, v);
        return;
    }
    if (f.label != FieldLabel::Required && !HasBit(object, d, f.presenceBit)) return;
    PutScalar<Kind>(w, f.tag, *static_cast<const T*>(p));
}

// Text and bytes: every element of a list, or the one held.
template <class Held>
VEK_PB_HOT_INLINE void EncodeBytesField(Writer& w, const FieldDescriptor& f, const void* p) {
    if (f.IsRepeated()) {
        for (const Held& b : *static_cast<const std::vector<Held>*>(p))
            w.LengthDelimited(f.tag, b.data(), b.size());
        return;
    }
    if (const auto& b = *static_cast<const std::optional<Held>*>(p))
        w.LengthDelimited(f.tag, b->data(), b->size());
}

void EncodeRecordField(Writer& w, const FieldDescriptor& f, const void* p) {
    const MessageDescriptor& rd = *f.record;
    if (!f.IsRepeated()) {
        if (const Message* record = rd.slotGet(p)) EncodeRecord(w, f.tag, *record);
        return;
    }
    const std::size_t n = rd.listSize(p);
    for (std::size_t i = 0; i < n; ++i) EncodeRecord(w, f.tag, *rd.listAt(p, i));
}

// One switch over the field's type picks the whole path.
void EncodeFields(Writer& w, const Message& message) {
    const MessageDescriptor& d = message.GetDescriptor();
    const void* object = &message;
    for (const FieldDescriptor& f : d.Fields()) {
        const void* p = &At<char>(object, f.offset);
        switch (f.type) {
#define VEK_PB_WRITE_SCALAR(KIND)                                       \
    case FieldType::KIND:                                               \
        EncodeScalarField<Scalar<FieldType::KIND>>(w, object, d, f, p); \
        break
            VEK_PB_WRITE_SCALAR(UInt32);
            VEK_PB_WRITE_SCALAR(UInt64);
            VEK_PB_WRITE_SCALAR(Int32);
            VEK_PB_WRITE_SCALAR(Int64);
            VEK_PB_WRITE_SCALAR(SInt32);
            VEK_PB_WRITE_SCALAR(SInt64);
            VEK_PB_WRITE_SCALAR(Fixed64);
            VEK_PB_WRITE_SCALAR(Float);
            VEK_PB_WRITE_SCALAR(Double);
            VEK_PB_WRITE_SCALAR(Bool);
#undef VEK_PB_WRITE_SCALAR
            case FieldType::String:
                EncodeBytesField<std::string>(w, f, p);
                break;
            case FieldType::Bytes:
                EncodeBytesField<Bytes>(w, f, p);
                break;
            case FieldType::Record:
                EncodeRecordField(w, f, p);
                break;
        }
    }
    if (const Extension* extension = message.GetExtensionObject(); extension && !extension->Empty()) {
        w.Reserve(extension->Data().size());
        w.PutRaw(extension->Data().data(), extension->Data().size());
    }
}

} // namespace

void Encode(const Message& message, Bytes& out) {
    Writer w;
    EncodeFields(w, message);
    w.AppendTo(out);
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
