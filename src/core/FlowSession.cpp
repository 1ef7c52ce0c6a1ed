/*
 * Holds the session's values in one function-local static map, made on first use and searched by
 * string_view without building a std::string.
 */
#include "core/FlowSession.h"

namespace Vek::Core {

std::map<std::string, std::any, std::less<>>& FlowSession::Table() {
    static std::map<std::string, std::any, std::less<>> table;
    return table;
}

void FlowSession::UnSet(std::string_view key) {
    const auto found = Table().find(key);
    if (found != Table().end()) Table().erase(found);
}

bool FlowSession::Has(std::string_view key) { return Table().find(key) != Table().end(); }

} // namespace Vek::Core
