#pragma once
// Counts shortened with the fixed unit characters: 万 (ten thousand) from one million
// on, 亿 (one hundred million) from one thousand million on.

#include <cstdint>
#include <string>

namespace Vek::Utils {

class NumberUtil {
public:
    static std::string FormatNumber(std::uint64_t n);
    static std::string FormatNumber(std::int64_t n);
    static std::string FormatNumber(double d);
    static std::string FormatNumber(int n) { return FormatNumber(static_cast<std::int64_t>(n)); }
};

} // namespace Vek::Utils
