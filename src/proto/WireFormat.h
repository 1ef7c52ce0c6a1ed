#pragma once
// Wire-level helpers shared by the encoder and the decoder (internal to the codec).

#include "proto/MessageDescriptor.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace Vek::Core::PB::Wire {

enum WireType : std::uint32_t { Varint = 0, Fixed64 = 1, Length = 2, StartGroup = 3, EndGroup = 4, Fixed32 = 5 };

inline std::uint32_t ZigZag(std::int32_t v) {
    return (static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31);
}
inline std::int32_t UnZigZag(std::uint32_t n) {
    return static_cast<std::int32_t>((n >> 1) ^ (~(n & 1) + 1));
}

inline std::size_t VarintSize(std::uint64_t v) {
    // 1 byte per started 7 bits; v | 1 so that 0 takes one byte.
    return (static_cast<std::size_t>(std::bit_width(v | 1)) * 9 + 64) / 64;
}

// The wire type a single value of the field travels with.
inline std::uint32_t ValueWireType(FieldType type) {
    switch (type) {
    case FieldType::Fixed64: return Fixed64;
    case FieldType::String:
    case FieldType::Bytes:
    case FieldType::Record: return Length;
    default: return Varint;
    }
}

template <class T>
inline T& At(void* object, std::uint32_t offset) {
    return *reinterpret_cast<T*>(static_cast<char*>(object) + offset);
}
template <class T>
inline const T& At(const void* object, std::uint32_t offset) {
    return *reinterpret_cast<const T*>(static_cast<const char*>(object) + offset);
}

inline bool HasBit(const void* object, const MessageDescriptor& d, std::uint16_t bit) {
    const auto* words = &At<std::uint32_t>(object, d.presenceOffset);
    return (words[bit >> 5] >> (bit & 31)) & 1u;
}
inline void SetBit(void* object, const MessageDescriptor& d, std::uint16_t bit) {
    auto* words = &At<std::uint32_t>(object, d.presenceOffset);
    words[bit >> 5] |= 1u << (bit & 31);
}

} // namespace Vek::Core::PB::Wire
