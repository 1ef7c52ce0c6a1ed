#pragma once
// The naming rule: a message class's opcode is the text after the last underscore
// of its name, read as a hexadecimal number ("0x" accepted). Both tables take
// their keys from class names this way.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vek::Core::PB {

// Null when the name has no underscore or its last part is not a hexadecimal
// number that fits in 32 bits.
std::optional<std::uint32_t> OpcodeFromClassName(std::string_view name);

} // namespace Vek::Core::PB
