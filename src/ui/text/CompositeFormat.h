#pragma once
// Composite formatting: literal text with items "{index[,width][:format]}", where
// "{{" and "}}" stand for single braces. Each item's argument is turned into text by
// an item formatter (the standard one, or the placeholder keys of the text
// utilities) and then padded with blanks to the width: on the left for a positive
// width, on the right for a negative one.

#include "ui/text/FormatArg.h"

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vek::Utils {

// A format text that does not fit its arguments. Raised by item formatters and by
// the parser; the public formatting entry points turn it into an error text.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns one argument into text with the item's format text (empty when none).
using ItemFormatter = std::function<std::string(const FormatArg& arg, std::string_view format)>;

// The platform's own formatting of one item: numbers take the format text, other
// values give their own text, nothing gives "". Raises FormatError for a format
// that is invalid for the number.
std::string StandardItem(const FormatArg& arg, std::string_view format);

// Raises FormatError for a malformed text or an index beyond the arguments.
std::string CompositeFormat(std::string_view content, std::span<const FormatArg> args,
                            const ItemFormatter& item);

// Standard composite formatting; nothing (and the reason in `error`) when the text
// does not fit its arguments.
std::optional<std::string> FormatStandard(std::string_view content, std::span<const FormatArg> args,
                                          std::string* error = nullptr);

// Number of characters (code points) of a UTF-8 text.
std::size_t CodePointCount(std::string_view text);

} // namespace Vek::Utils
