#pragma once
// The packed values of the seal replies: the point pools, the base reforce levels,
// the activation bit set of the assisting heroes, the select reforce word and the
// horoscope counters.

#include <cstdint>
#include <span>

namespace Vek::Module::Seal::SealWords {

struct Points {
    int normal = 0; // bits 0-9
    int h = 0;      // bits 10 and up
};
constexpr Points SplitPower(std::uint32_t word) {
    return {static_cast<int>(word & 0x3FF), static_cast<int>(word >> 10)};
}

// The n-th base reforce's level: 5 bits from bit 5n (shift taken modulo 64).
constexpr int BaseLevel(std::uint64_t word, int n) {
    return static_cast<int>(word >> (static_cast<unsigned>(5 * n) & 63u) & 0x1F);
}

// The state of assisting hero `id` in the activation words; the set is read only when
// it holds at least two words, and only ids 0 to 127 exist.
constexpr bool HasActivation(std::span<const std::uint64_t> words) { return words.size() >= 2; }
constexpr int Activation(std::span<const std::uint64_t> words, int id) {
    return static_cast<int>(words[static_cast<std::size_t>(id / 64)] >> (id % 64) & 1);
}

struct SupPower {
    int id = 0;    // bits 0-7
    int level = 0; // bits 8 and up
};
constexpr SupPower SplitSupPower(std::uint32_t word) {
    return {static_cast<int>(word & 0xFF), static_cast<int>(word >> 8)};
}

struct Horoscope {
    int usedFree = 0; // bits 0-15
    int bought = 0;   // bits 16-31
};
constexpr Horoscope SplitHoroscope(std::uint64_t word) {
    return {static_cast<int>(word & 0xFFFF), static_cast<int>(word >> 16 & 0xFFFF)};
}

// The draw reply's result: code in bits 0-3 (1 is success), a grade from bit 4.
constexpr int DrawCode(std::uint32_t result) { return static_cast<int>(result & 15); }
constexpr int DrawGrade(std::uint32_t result) { return static_cast<int>(result >> 4); }

} // namespace Vek::Module::Seal::SealWords
