#pragma once
// Small text helpers of the network log lines.

#include <cstdio>
#include <string>

namespace Vek::Core {

// Lower-case hexadecimal without prefix ("1aa").
inline std::string Hex(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%llx", value);
    return text;
}

// Seconds with one decimal ("5.2").
inline std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

} // namespace Vek::Core
