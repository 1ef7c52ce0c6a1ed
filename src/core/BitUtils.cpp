#include "core/BitUtils.h"

#include "core/Debugger.h"

#include <algorithm>
#include <bit>

namespace Vek::Utils {

int BitUtils::BitCount(std::uint64_t data) { return std::popcount(data); }

BitTable::BitTable(int max)
    : table(max <= 0 ? 0 : static_cast<std::size_t>(max / 64 + (max % 64 != 0 ? 1 : 0))) {}

bool BitTable::InRange(std::uint32_t n) const {
    if (n / 64 < table.size()) return true;
    Core::Debugger::LogWarning("BitTable flag " + std::to_string(n) + " is outside its " +
                               std::to_string(table.size() * 64) + " flags");
    return false;
}

void BitTable::Set(std::uint32_t n) {
    if (InRange(n)) table[n / 64] |= std::uint64_t{1} << (n % 64);
}

void BitTable::UnSet(std::uint32_t n) {
    if (InRange(n)) table[n / 64] &= ~(std::uint64_t{1} << (n % 64));
}

bool BitTable::IsSet(std::uint32_t n) const { return InRange(n) && (table[n / 64] >> (n % 64) & 1) != 0; }

void BitTable::Reset() { std::fill(table.begin(), table.end(), 0); }

BitTableRelax::BitTableRelax(int size_, int step_)
    : data(static_cast<std::size_t>(std::max(size_, 0))),
      size(std::max(size_, 0)),
      step(std::max(step_, 1)) {}

void BitTableRelax::Set(std::uint32_t n) {
    std::size_t word = n / 32;
    if (word >= data.size()) {
        std::size_t missing = word + 1 - static_cast<std::size_t>(size);
        std::size_t steps = (missing + step - 1) / step;
        size += static_cast<int>(steps) * step;
        data.resize(static_cast<std::size_t>(size), 0);
    }
    data[word] |= 1u << (n % 32);
}

void BitTableRelax::UnSet(std::uint32_t n) {
    if (n / 32 < data.size()) data[n / 32] &= ~(1u << (n % 32));
}

bool BitTableRelax::IsSet(std::uint32_t n) const {
    return n / 32 < data.size() && (data[n / 32] >> (n % 32) & 1) != 0;
}

void BitTableRelax::Reset() { std::fill(data.begin(), data.end(), 0); }

} // namespace Vek::Utils
