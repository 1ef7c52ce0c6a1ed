#pragma once
// One direction of an AES-128 CFB-128 stream on the processor's AES instructions: the
// x86-64 AES instructions, or the ARMv8 cryptography extension on arm64.
//
// The stream is the cipher library's, byte for byte, and keeps its position across
// calls the same way (a body may end inside a block). It is faster for two reasons:
// the rounds run inline instead of one library call per block, and deciphering works
// on eight blocks at once, since a block's keystream depends only on the ciphertext
// before it, which is all known. Enciphering stays one block after the other: each
// keystream block needs the ciphertext just made.
//
// Only for processors that have the instructions (Supported: the processor's own
// report, read once); the caller falls back to the library otherwise, and on every
// other kind of processor.

#include <cstddef>
#include <cstdint>

namespace Vek::Engine {

class AesCfbStream {
public:
    static bool Supported();

    // Starts the stream afresh from a 16-byte key and a 16-byte IV.
    void Start(const std::uint8_t* key, const std::uint8_t* iv);
    // `size` bytes from `in` to `out`; the two may be the same buffer.
    void Encrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t size);
    void Decrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t size);

private:
    alignas(16) std::uint8_t roundKeys_[11][16] = {};
    // The last ciphertext block; once `used_` bytes of a block have gone by, its
    // first `used_` bytes are that block's ciphertext so far and the rest is the
    // keystream still to use.
    alignas(16) std::uint8_t feedback_[16] = {};
    std::size_t used_ = 0;
};

} // namespace Vek::Engine
