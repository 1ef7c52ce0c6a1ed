#pragma once
// Replacing every occurrence of one text in another: the text table's escapes, the
// helpers' unicode escapes and the numeral texts all do it.

#include <string>
#include <string_view>

namespace Vek::Utils {

// Replaces every `from` in `text` by `to`, left to right and never inside a replacement
// already made; an empty `from` changes nothing.
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace Vek::Utils
