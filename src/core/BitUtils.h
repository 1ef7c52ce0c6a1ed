#pragma once
// Flags in words: single bits and bit fields of 32- and 64-bit words, a fixed-size
// bit set and a bit set that grows on demand. Shift counts are taken modulo the
// word width, as the hardware does.

#include <cstdint>
#include <vector>

namespace Vek::Utils {

class BitUtils {
public:
    static std::uint32_t BitSet(std::uint32_t target, int n) { return target | bitn(n); }
    static std::uint32_t BitClear(std::uint32_t target, int n) { return target & ~bitn(n); }
    static std::uint32_t bitn(int n) { return 1u << (n & 31); }

    // A field is `len` + 1 bits wide and starts at bit `bit`; its value stays in place.
    static std::uint32_t BitUnset(std::uint32_t ui, int len, int bit) { return ui & ~Field32(len, bit); }
    static std::uint32_t BitSet(std::uint32_t ui, int len, int bit, std::uint32_t val) {
        return BitUnset(ui, len, bit) | ((val & Mask32(len)) << (bit & 31));
    }
    static std::uint32_t BitGet(std::uint32_t ui, int len, int bit) { return ui & Field32(len, bit); }

    static std::uint64_t BitUnset(std::uint64_t ui, int len, int bit) { return ui & ~Field64(len, bit); }
    static std::uint64_t BitSet(std::uint64_t ui, int len, int bit, std::uint64_t val) {
        return BitUnset(ui, len, bit) | ((val & Mask64(len)) << (bit & 63));
    }
    static std::uint64_t BitGet(std::uint64_t ui, int len, int bit) { return ui & Field64(len, bit); }

    static int BitCount(std::uint64_t data);

private:
    // The low len + 1 bits: all-ones shifted left by len + 1 (modulo the width), complemented.
    static std::uint32_t Mask32(int len) { return ~(~0u << ((len + 1) & 31)); }
    static std::uint64_t Mask64(int len) { return ~(~std::uint64_t{0} << ((len + 1) & 63)); }
    static std::uint32_t Field32(int len, int bit) { return Mask32(len) << (bit & 31); }
    static std::uint64_t Field64(int len, int bit) { return Mask64(len) << (bit & 63); }
};

// A fixed number of flags. Flags outside the table are refused with a warning and
// read as unset, so a bad flag number never writes past the words.
class BitTable {
public:
    explicit BitTable(int max);

    void Set(std::uint32_t n);
    void UnSet(std::uint32_t n);
    bool IsSet(std::uint32_t n) const;
    void Reset();
    std::size_t WordCount() const { return table.size(); }

private:
    bool InRange(std::uint32_t n) const;

    std::vector<std::uint64_t> table;
};

// Flags in 32-bit words that grow by whole steps when a flag past the end is set.
class BitTableRelax {
public:
    BitTableRelax(int size, int step);

    void Set(std::uint32_t n);
    void UnSet(std::uint32_t n);
    bool IsSet(std::uint32_t n) const;
    void Reset();
    int Size() const { return size; }

private:
    std::vector<std::uint32_t> data;
    int size;
    int step;
};

} // namespace Vek::Utils
