#include "proto/OpcodeRule.h"

namespace Vek::Core::PB {

std::optional<std::uint32_t> OpcodeFromClassName(std::string_view name) {
    const auto underscore = name.rfind('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    std::string_view digits = name.substr(underscore + 1);
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.remove_prefix(2);
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

} // namespace Vek::Core::PB
