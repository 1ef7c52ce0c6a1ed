#pragma once
// Wire-level helpers shared by the encoder and the decoder (internal to the codec).

#include "proto/MessageDescriptor.h"

#include <bit>
#include <cstdint>
#include <cstring>

// Hot paths of the codec: forced inline so that each field kind gets its own
// straight path.
#define VEK_PB_HOT_INLINE [[gnu::always_inline]] inline

namespace Vek::Core::PB::Wire {

enum WireType : std::uint32_t {
    Varint = 0,
    Fixed64 = 1,
    Length = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5
};

inline std::uint32_t ZigZag(std::int32_t v) {
    return (static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31);
}
inline std::int32_t UnZigZag(std::uint32_t n) { return static_cast<std::int32_t>((n >> 1) ^ (~(n & 1) + 1)); }
inline std::uint64_t ZigZag64(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
inline std::int64_t UnZigZag64(std::uint64_t n) {
    return static_cast<std::int64_t>((n >> 1) ^ (~(n & 1) + 1));
}

inline std::size_t VarintSize(std::uint64_t v) {
    // 1 byte per started 7 bits; v | 1 so that 0 takes one byte.
    return (static_cast<std::size_t>(std::bit_width(v | 1)) * 9 + 64) / 64;
}

// Eight bytes at p as one little-endian word, and the reverse: single loads and
// stores on a little-endian host.
inline std::uint64_t LoadWord(const std::uint8_t* p) {
    std::uint64_t w = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&w, p, sizeof w);
    } else {
        for (int i = 0; i < 8; ++i) w |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    }
    return w;
}
inline void StoreWord(std::uint8_t* p, std::uint64_t w) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &w, sizeof w);
    } else {
        for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(w >> (8 * i));
    }
}

// The table of scalar kinds: for each, the member type that holds a value, the
// wire type it travels with, the most bytes one value takes on the wire, and the
// mapping between the value and the bits that are written (as a varint or as
// little-endian fixed-width bytes). The encoder and decoder are written once
// against this table.
template <FieldType Kind>
struct Scalar;

#define VEK_PB_SCALAR(KIND, TYPE, WIRE, MAX_BYTES, TO_WIRE, FROM_WIRE) \
    template <>                                                        \
    struct Scalar<FieldType::KIND> {                                   \
        using T = TYPE;                                                \
        static constexpr WireType wire = WIRE;                         \
        static constexpr std::size_t kMaxBytes = MAX_BYTES;            \
        static std::uint64_t ToWire(T v) { return TO_WIRE; }           \
        static T FromWire(std::uint64_t w) { return FROM_WIRE; }       \
    }

VEK_PB_SCALAR(UInt32, std::uint32_t, Varint, 5, v, static_cast<std::uint32_t>(w));
VEK_PB_SCALAR(UInt64, std::uint64_t, Varint, 10, v, w);
// Negative int32 values are written sign-extended to 64 bits (ten bytes), and a
// value is read by keeping its low 32 bits, so int32 and int64 read each other.
VEK_PB_SCALAR(Int32, std::int32_t, Varint, 10, static_cast<std::uint64_t>(static_cast<std::int64_t>(v)),
              static_cast<std::int32_t>(static_cast<std::uint32_t>(w)));
VEK_PB_SCALAR(Int64, std::int64_t, Varint, 10, static_cast<std::uint64_t>(v), static_cast<std::int64_t>(w));
VEK_PB_SCALAR(SInt32, std::int32_t, Varint, 5, ZigZag(v), UnZigZag(static_cast<std::uint32_t>(w)));
VEK_PB_SCALAR(SInt64, std::int64_t, Varint, 10, ZigZag64(v), UnZigZag64(w));
VEK_PB_SCALAR(Fixed64, std::uint64_t, Fixed64, 8, v, w);
VEK_PB_SCALAR(Float, float, Fixed32, 4, std::bit_cast<std::uint32_t>(v),
              std::bit_cast<float>(static_cast<std::uint32_t>(w)));
VEK_PB_SCALAR(Double, double, Fixed64, 8, std::bit_cast<std::uint64_t>(v), std::bit_cast<double>(w));
VEK_PB_SCALAR(Bool, bool, Varint, 1, v ? 1u : 0u, w != 0);

#undef VEK_PB_SCALAR

// Calls X(KIND) for each scalar kind, in the table's order: for what is written once
// per kind (a switch's cases, explicit instantiations).
#define VEK_PB_FOR_EACH_SCALAR_KIND(X) \
    X(UInt32);                         \
    X(UInt64);                         \
    X(Int32);                          \
    X(Int64);                          \
    X(SInt32);                         \
    X(SInt64);                         \
    X(Fixed64);                        \
    X(Float);                          \
    X(Double);                         \
    X(Bool)

// Calls fn with the table entry of a scalar kind (Scalar<Kind>{}); does nothing
// for text, bytes and records.
template <class Fn>
VEK_PB_HOT_INLINE void WithScalar(FieldType type, Fn&& fn) {
#define VEK_PB_SCALAR_CASE(KIND) \
    case FieldType::KIND:        \
        return fn(Scalar<FieldType::KIND>{})
    switch (type) {
        VEK_PB_FOR_EACH_SCALAR_KIND(VEK_PB_SCALAR_CASE);
        case FieldType::String:
        case FieldType::Bytes:
        case FieldType::Record:
            return;
    }
#undef VEK_PB_SCALAR_CASE
}

// Bytes per value of a fixed-width wire type; 0 for varints.
constexpr std::size_t FixedWidth(WireType wire) { return wire == Fixed64 ? 8 : wire == Fixed32 ? 4 : 0; }

// The wire type a single value of the field travels with.
inline std::uint32_t ValueWireType(FieldType type) {
    std::uint32_t wire = Length;
    WithScalar(type, [&](auto kind) { wire = decltype(kind)::wire; });
    return wire;
}

template <class T>
inline T& At(void* object, std::uint32_t offset) {
    return *reinterpret_cast<T*>(static_cast<char*>(object) + offset);
}
template <class T>
inline const T& At(const void* object, std::uint32_t offset) {
    return *reinterpret_cast<const T*>(static_cast<const char*>(object) + offset);
}

} // namespace Vek::Core::PB::Wire
