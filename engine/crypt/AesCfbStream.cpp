#include "engine/crypt/AesCfbStream.h"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#include <sys/auxv.h>
#else
#include <cstdlib>
#endif

namespace Vek::Engine {

#if defined(__x86_64__) || defined(__aarch64__)
namespace {

constexpr std::size_t kBlock = 16;
// Blocks deciphered side by side: enough to hide the latency of each round.
constexpr std::size_t kLanes = 8;

// Each processor gives the same few pieces: a block type, its loads, stores and XOR,
// the key schedule, and the cipher's rounds in three steps (First, Round 1 to 9, Last),
// so that deciphering can run the lanes round by round. The stream itself is written
// once below, over these pieces.
#if defined(__x86_64__)

// The AES instructions are enabled per function, so that the rest of the tree keeps
// building for every x86-64 processor; Supported() guards the calls.
#define VEK_AES_TARGET __attribute__((target("aes")))

using AesBlock = __m128i;

VEK_AES_TARGET AesBlock Load(const std::uint8_t* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

VEK_AES_TARGET void Store(std::uint8_t* bytes, AesBlock value) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), value);
}

VEK_AES_TARGET AesBlock Xor(AesBlock a, AesBlock b) { return _mm_xor_si128(a, b); }

template <int RoundConstant>
VEK_AES_TARGET AesBlock NextRoundKey(AesBlock key) {
    const AesBlock word = _mm_shuffle_epi32(_mm_aeskeygenassist_si128(key, RoundConstant), 0xff);
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    return _mm_xor_si128(key, word);
}

VEK_AES_TARGET void ExpandKey(const std::uint8_t* key, std::uint8_t (*roundKeys)[16]) {
    AesBlock keys[11];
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
    for (int i = 0; i < 11; ++i) Store(roundKeys[i], keys[i]);
}

// AESENC is a whole middle round ending in its round key, so the first key is added
// on its own and AESENCLAST does the last round.
VEK_AES_TARGET AesBlock FirstStep(const AesBlock* key, AesBlock block) {
    return _mm_xor_si128(block, key[0]);
}
VEK_AES_TARGET AesBlock RoundStep(const AesBlock* key, AesBlock block, int round) {
    return _mm_aesenc_si128(block, key[round]);
}
VEK_AES_TARGET AesBlock LastStep(const AesBlock* key, AesBlock block) {
    return _mm_aesenclast_si128(block, key[10]);
}

bool ProcessorHasAes() { return __builtin_cpu_supports("aes"); }

#else // __aarch64__

// The ARMv8 cryptography extension is enabled per function, so that the rest of the
// tree keeps building for every arm64 processor; Supported() guards the calls.
#define VEK_AES_TARGET __attribute__((target("+crypto")))

using AesBlock = uint8x16_t;

VEK_AES_TARGET AesBlock Load(const std::uint8_t* bytes) { return vld1q_u8(bytes); }
VEK_AES_TARGET void Store(std::uint8_t* bytes, AesBlock value) { vst1q_u8(bytes, value); }
VEK_AES_TARGET AesBlock Xor(AesBlock a, AesBlock b) { return veorq_u8(a, b); }

// SubWord of the key schedule: AESE with a zero key substitutes every byte, and on a
// block whose four columns are the same word its row shift moves nothing.
VEK_AES_TARGET std::uint32_t SubWord(std::uint32_t word) {
    const uint8x16_t columns = vreinterpretq_u8_u32(vdupq_n_u32(word));
    return vgetq_lane_u32(vreinterpretq_u32_u8(vaeseq_u8(columns, vdupq_n_u8(0))), 0);
}

// FIPS-197's key expansion, on words read little-endian (the byte order of the block).
VEK_AES_TARGET void ExpandKey(const std::uint8_t* key, std::uint8_t (*roundKeys)[16]) {
    static constexpr std::uint8_t kRoundConstants[10] = {0x01, 0x02, 0x04, 0x08, 0x10,
                                                         0x20, 0x40, 0x80, 0x1b, 0x36};
    std::uint32_t words[44];
    const uint32x4_t first = vreinterpretq_u32_u8(Load(key));
    words[0] = vgetq_lane_u32(first, 0);
    words[1] = vgetq_lane_u32(first, 1);
    words[2] = vgetq_lane_u32(first, 2);
    words[3] = vgetq_lane_u32(first, 3);
    for (int i = 4; i < 44; ++i) {
        std::uint32_t word = words[i - 1];
        if (i % 4 == 0) word = SubWord((word >> 8) | (word << 24)) ^ kRoundConstants[i / 4 - 1];
        words[i] = words[i - 4] ^ word;
    }
    for (int i = 0; i < 11; ++i) {
        const std::uint32_t round[4] = {words[4 * i], words[4 * i + 1], words[4 * i + 2], words[4 * i + 3]};
        Store(roundKeys[i], vreinterpretq_u8_u32(vld1q_u32(round)));
    }
}

// AESE adds its round key first and AESMC mixes the columns after it, so a middle round
// is AESE with the round's own key then AESMC, and the last round key is added apart.
VEK_AES_TARGET AesBlock FirstStep(const AesBlock*, AesBlock block) { return block; }
VEK_AES_TARGET AesBlock RoundStep(const AesBlock* key, AesBlock block, int round) {
    return vaesmcq_u8(vaeseq_u8(block, key[round - 1]));
}
VEK_AES_TARGET AesBlock LastStep(const AesBlock* key, AesBlock block) {
    return veorq_u8(vaeseq_u8(block, key[9]), key[10]);
}

bool ProcessorHasAes() { return (getauxval(AT_HWCAP) & HWCAP_AES) != 0; }

#endif

struct RoundKeys {
    AesBlock key[11];
    VEK_AES_TARGET explicit RoundKeys(const std::uint8_t (*bytes)[16]) {
        for (int i = 0; i < 11; ++i) key[i] = Load(bytes[i]);
    }
    VEK_AES_TARGET AesBlock Encipher(AesBlock block) const {
        block = FirstStep(key, block);
        for (int round = 1; round < 10; ++round) block = RoundStep(key, block, round);
        return LastStep(key, block);
    }
};

} // namespace

bool AesCfbStream::Supported() {
    static const bool supported = ProcessorHasAes();
    return supported;
}

VEK_AES_TARGET void AesCfbStream::Start(const std::uint8_t* key, const std::uint8_t* iv) {
    ExpandKey(key, roundKeys_);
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
    AesBlock feedback = Load(feedback_);
    for (; size >= kBlock; size -= kBlock, in += kBlock, out += kBlock) {
        feedback = Xor(keys.Encipher(feedback), Load(in));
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
    AesBlock previous = Load(feedback_);
    for (; size >= kLanes * kBlock; size -= kLanes * kBlock, in += kLanes * kBlock, out += kLanes * kBlock) {
        AesBlock sealed[kLanes];
        AesBlock stream[kLanes];
#pragma GCC unroll 8
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            sealed[lane] = Load(in + lane * kBlock);
            stream[lane] = FirstStep(keys.key, lane == 0 ? previous : sealed[lane - 1]);
        }
        for (int round = 1; round < 10; ++round) {
#pragma GCC unroll 8
            for (std::size_t lane = 0; lane < kLanes; ++lane)
                stream[lane] = RoundStep(keys.key, stream[lane], round);
        }
#pragma GCC unroll 8
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            Store(out + lane * kBlock, Xor(LastStep(keys.key, stream[lane]), sealed[lane]));
        previous = sealed[kLanes - 1];
    }
    for (; size >= kBlock; size -= kBlock, in += kBlock, out += kBlock) {
        const AesBlock sealed = Load(in);
        Store(out, Xor(keys.Encipher(previous), sealed));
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

#else

// A processor without an AES path here: Crypt asks Supported() and takes the cipher
// library's stream, so the other calls are never made.
bool AesCfbStream::Supported() { return false; }
void AesCfbStream::Start(const std::uint8_t*, const std::uint8_t*) { std::abort(); }
void AesCfbStream::Encrypt(const std::uint8_t*, std::uint8_t*, std::size_t) { std::abort(); }
void AesCfbStream::Decrypt(const std::uint8_t*, std::uint8_t*, std::size_t) { std::abort(); }

#endif

} // namespace Vek::Engine
