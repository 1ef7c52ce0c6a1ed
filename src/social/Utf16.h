#pragma once
// The filter matches UTF-16 code units, as the word table stores them; texts travel
// as UTF-8. Bytes that are no UTF-8 become U+FFFD, so a damaged text never stops a
// conversion.

#include <string>
#include <string_view>

namespace Vek::Module::Harmony {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

} // namespace Vek::Module::Harmony
