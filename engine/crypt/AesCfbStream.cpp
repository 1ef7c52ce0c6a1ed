#include "engine/crypt/AesCfbStream.h"

#include <immintrin.h>

// The AES instructions are enabled per function, so that the rest of the tree keeps
// building for every x86-64 processor; Supported() guards the calls.
#define VEK_AES_TARGET __attribute__((target("aes")))

namespace Vek::Engine {
namespace {

constexpr std::size_t kBlock = 16;
// Blocks deciphered side by side: enough to hide the latency of each round.
constexpr std::size_t kLanes = 8;

template <int RoundConstant>
VEK_AES_TARGET __m128i NextRoundKey(__m128i key) {
    const __m128i word = _mm_shuffle_epi32(_mm_aeskeygenassist_si128(key, RoundConstant), 0xff);
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    return _mm_xor_si128(key, word);
}

VEK_AES_TARGET __m128i Load(const std::uint8_t* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

VEK_AES_TARGET void Store(std::uint8_t* bytes, __m128i value) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), value);
}

struct RoundKeys {
    __m128i key[11];
    VEK_AES_TARGET explicit RoundKeys(const std::uint8_t (*bytes)[16]) {
        for (int i = 0; i < 11; ++i) key[i] = Load(bytes[i]);
    }
    VEK_AES_TARGET __m128i Encipher(__m128i block) const {
        block = _mm_xor_si128(block, key[0]);
        for (int round = 1; round < 10; ++round) block = _mm_aesenc_si128(block, key[round]);
        return _mm_aesenclast_si128(block, key[10]);
    }
};

} // namespace

bool AesCfbStream::Supported() {
    static const bool supported = __builtin_cpu_supports("aes");
    return supported;
}

VEK_AES_TARGET void AesCfbStream::Start(const std::uint8_t* key, const std::uint8_t* iv) {
    __m128i keys[11];
    keys[0] = Load(key);
    keys[1] = NextRoundKey<0x01>(keys[0]);
    keys[2] = NextRoundKey<0x02>(keys[1]);
    keys[3] = NextRoundKey<0x04>(keys[2]);
    keys[4] = NextRoundKey<0x08>(keys[3]);
    keys[5] = NextRoundKey<0x10>(keys[4]);
    keys[6] = NextRoundKey<0x20>(keys[5]);
    keys[7] = NextRoundKey<0x40>(keys[6]);
    keys[8] = NextRoundKey<0x80>(keys[7]);
    keys[9] = NextRoundKey<0x1b>(keys[8]);
    keys[10] = NextRoundKey<0x36>(keys[9]);
    for (int i = 0; i < 11; ++i) Store(roundKeys_[i], keys[i]);
    Store(feedback_, Load(iv));
    used_ = 0;
}

VEK_AES_TARGET void AesCfbStream::Encrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t size) {
    // Finish the block an earlier call ended in.
    for (; used_ != 0 && size > 0; --size) {
        const std::uint8_t sealed = feedback_[used_] ^= *in++;
        *out++ = sealed;
        used_ = (used_ + 1) % kBlock;
    }
    if (size == 0) return;
    const RoundKeys keys(roundKeys_);
    __m128i feedback = Load(feedback_);
    for (; size >= kBlock; size -= kBlock, in += kBlock, out += kBlock) {
        feedback = _mm_xor_si128(keys.Encipher(feedback), Load(in));
        Store(out, feedback);
    }
    if (size > 0) {
        Store(feedback_, keys.Encipher(feedback));
        for (std::size_t i = 0; i < size; ++i) out[i] = feedback_[i] ^= in[i];
        used_ = size;
        return;
    }
    Store(feedback_, feedback);
}

VEK_AES_TARGET void AesCfbStream::Decrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t size) {
    for (; used_ != 0 && size > 0; --size) {
        const std::uint8_t sealed = *in++;
        *out++ = feedback_[used_] ^ sealed;
        feedback_[used_] = sealed;
        used_ = (used_ + 1) % kBlock;
    }
    if (size == 0) return;
    const RoundKeys keys(roundKeys_);
    __m128i previous = Load(feedback_);
    for (; size >= kLanes * kBlock; size -= kLanes * kBlock, in += kLanes * kBlock, out += kLanes * kBlock) {
        __m128i sealed[kLanes];
        __m128i stream[kLanes];
#pragma GCC unroll 8
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            sealed[lane] = Load(in + lane * kBlock);
            stream[lane] = _mm_xor_si128(lane == 0 ? previous : sealed[lane - 1], keys.key[0]);
        }
        for (int round = 1; round < 10; ++round) {
#pragma GCC unroll 8
            for (std::size_t lane = 0; lane < kLanes; ++lane)
                stream[lane] = _mm_aesenc_si128(stream[lane], keys.key[round]);
        }
#pragma GCC unroll 8
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            Store(out + lane * kBlock,
                  _mm_xor_si128(_mm_aesenclast_si128(stream[lane], keys.key[10]), sealed[lane]));
        previous = sealed[kLanes - 1];
    }
    for (; size >= kBlock; size -= kBlock, in += kBlock, out += kBlock) {
        const __m128i sealed = Load(in);
        Store(out, _mm_xor_si128(keys.Encipher(previous), sealed));
        previous = sealed;
    }
    if (size > 0) {
        Store(feedback_, keys.Encipher(previous));
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint8_t sealed = in[i];
            out[i] = feedback_[i] ^ sealed;
            feedback_[i] = sealed;
        }
        used_ = size;
        return;
    }
    Store(feedback_, previous);
}

} // namespace Vek::Engine
