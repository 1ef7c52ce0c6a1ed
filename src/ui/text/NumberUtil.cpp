#include "ui/text/NumberUtil.h"

#include "ui/text/FormatArg.h"

#include <cmath>

namespace Vek::Utils {

std::string NumberUtil::FormatNumber(std::uint64_t n) {
    if (n < 1000000) return std::to_string(n);
    if (n < 1000000000) return *FormatDouble(static_cast<double>(n) / 10000.0, "0.#") + "万";
    return *FormatDouble(static_cast<double>(n) / 100000000.0, "0.#") + "亿";
}

std::string NumberUtil::FormatNumber(std::int64_t n) {
    if (n < 0) return "-" + FormatNumber(std::uint64_t{0} - static_cast<std::uint64_t>(n));
    return FormatNumber(static_cast<std::uint64_t>(n));
}

std::string NumberUtil::FormatNumber(double d) {
    if (!(std::fabs(d) < 1.8e19)) return FormatDouble(d, "0").value_or("");
    if (d < 0) return "-" + FormatNumber(static_cast<std::uint64_t>(-d));
    return FormatNumber(static_cast<std::uint64_t>(d));
}

} // namespace Vek::Utils
