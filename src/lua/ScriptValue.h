#pragma once
// Arguments that the signal bridge writes into table text for the scripts. The kind
// is the value's exact type, as the scripts expect it: a boolean becomes 'True' or
// 'False', integers keep their signedness and width, a single-precision number
// prints in the general format, a list of unsigned 64-bit values becomes its own
// list text (quoted, as a text element).

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Vek::Module {

struct ScriptNil {};
using U64List = std::vector<std::uint64_t>;

using ScriptValue = std::variant<ScriptNil, std::string, bool, std::int32_t, std::uint32_t, std::int64_t,
                                 std::uint64_t, float, double, U64List>;
using ScriptArgs = std::vector<ScriptValue>;

// Table text of an argument array ("return {a , b}"); the empty text for null.
std::string objToTableText(const ScriptArgs* args);
// Table text of a list of unsigned 64-bit values; the empty text for null.
std::string objToTableText(const U64List* list);

// A text as a Lua string literal in single quotes that evaluates back to the same bytes.
std::string LuaQuoted(std::string_view text);

} // namespace Vek::Module
