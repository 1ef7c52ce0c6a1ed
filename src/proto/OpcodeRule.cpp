#include "proto/OpcodeRule.h"

#include <charconv>

namespace Vek::Core::PB {

std::optional<std::uint32_t> OpcodeFromClassName(std::string_view name) {
    const auto underscore = name.rfind('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    std::string_view digits = name.substr(underscore + 1);
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    // Unsigned parsing takes no sign, so only hex digits are accepted, all of them.
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    return value;
}

} // namespace Vek::Core::PB
