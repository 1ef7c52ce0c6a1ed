#pragma once
// Escaping text for a URL: every byte but the unreserved ones (letters, digits, '-',
// '.', '_', '~') becomes '%' and two upper-case hexadecimal digits of its UTF-8 byte.

#include <string>
#include <string_view>

namespace Vek::Engine {

std::string EscapeURL(std::string_view text);

} // namespace Vek::Engine
