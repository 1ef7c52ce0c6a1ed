#pragma once
// Encoding and decoding of message bodies (proto2 wire format) for every class,
// by the class's generated encoder and decoder (MessageDescriptor::encode and
// ::decode); what a decoder has no case for, its class's field table decides.
// Decoding never trusts its input: a body that is cut short, claims lengths past
// its end, uses a wire type its field cannot take or nests records absurdly deep
// yields an error, never a crash or a read outside the given bytes.

#include "proto/Message.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Vek::Core::PB {

enum class DecodeError : std::uint8_t {
    None,
    TruncatedVarint,  // the body ends inside a varint
    VarintTooLong,    // more than 10 bytes, or a tag key beyond 32 bits
    TruncatedFixed,   // the body ends inside a fixed 32- or 64-bit value
    LengthPastEnd,    // a length-delimited entry runs past the end of its body
    InvalidTag,       // tag 0
    BadWireType,      // wire types 3, 4, 6 and 7 (groups are not used)
    WireTypeMismatch, // a known field arrived with a wire type it cannot take
    BadPackedLength,  // a packed fixed-width list whose length is no multiple of its width
    TooDeep,          // records nested beyond kMaxDepth
};

std::string_view DecodeErrorText(DecodeError error);

struct DecodeResult {
    DecodeError error = DecodeError::None;
    std::size_t offset = 0; // where in the body the fault was found

    explicit operator bool() const { return error == DecodeError::None; }
};

// Records nested deeper than this are refused: real messages nest three levels.
inline constexpr int kMaxDepth = 64;

// Appends the encoding of the message to out: the known fields in ascending tag
// order, then the fields kept in its extension object.
void Encode(const Message& message, Bytes& out);
Bytes Encode(const Message& message);

// Reads the body into the message, on top of what it holds: scalars and text are
// replaced, lists appended to, nested records merged, unknown fields kept in the
// extension object. On error the message holds what was read before the fault.
DecodeResult Decode(Message& message, std::span<const std::uint8_t> body);

// A new message of the class, decoded from the body; null on error (the error is
// stored in result when given).
std::unique_ptr<Message> DecodeNew(const MessageDescriptor& descriptor, std::span<const std::uint8_t> body,
                                   DecodeResult* result = nullptr);

template <class T>
std::unique_ptr<T> DecodeAs(std::span<const std::uint8_t> body, DecodeResult* result = nullptr) {
    auto message = std::make_unique<T>();
    DecodeResult r = Decode(*message, body);
    if (result) *result = r;
    if (!r) return nullptr;
    return message;
}

// A deep copy of the message (same class), made through its encoding.
std::unique_ptr<Message> Clone(const Message& message);

} // namespace Vek::Core::PB
