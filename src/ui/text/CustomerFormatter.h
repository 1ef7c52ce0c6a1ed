#pragma once
// The placeholder keys of table texts: "{0:ITEM}", "{1:FACTION}" and so on turn the
// raw numbers of a server message into display texts. Keys are matched in any
// letter case; a format that is no key is the value's own numeric format.

#include "ui/text/FormatArg.h"

#include <string>
#include <string_view>

namespace Vek::Utils {

class CustomerFormatter {
public:
    // Raises FormatError when an unsigned key meets a text that is no unsigned number,
    // or when the numeric format is invalid.
    std::string Format(std::string_view format, const FormatArg& arg) const;
};

} // namespace Vek::Utils
