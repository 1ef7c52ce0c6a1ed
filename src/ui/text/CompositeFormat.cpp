/*
 * Turns a text with numbered items into finished text in one pass from left to right.
 * CompositeFormat copies literal characters, reads an item's index, width and format, hands the
 * argument to the item formatter it was given and pads the result. StandardItem is the formatter
 * that FormatStandard plugs in. Errors travel as FormatError up to FormatStandard, which turns
 * them into an empty optional; a direct caller of CompositeFormat has to catch them itself.
 */
#include "ui/text/CompositeFormat.h"

namespace Vek::Utils {

namespace {
constexpr int kLimit = 1000000; // index and width limit of the composite format

[[noreturn]] void Malformed() { throw FormatError("Input string was not in a correct format."); }

void SkipBlanks(std::string_view content, std::size_t& i) {
    while (i < content.size() && content[i] == ' ') ++i;
}

// Needs at least one digit and leaves i on the first character after the number. The limit is
// checked after each digit, so value stays far below the int range however long the digits run.
int ReadNumber(std::string_view content, std::size_t& i) {
    if (i >= content.size() || content[i] < '0' || content[i] > '9') Malformed();
    int value = 0;
    while (i < content.size() && content[i] >= '0' && content[i] <= '9') {
        value = value * 10 + (content[i++] - '0');
        if (value >= kLimit) Malformed();
    }
    return value;
}
} // namespace

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte character
// counts once.
std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

std::string StandardItem(const FormatArg& arg, std::string_view format) {
    if (format.empty() || !arg.IsFormattable()) return arg.ToString();
    // Format gives nothing for a letter the number type has no rule for, such as "D" on a double;
    // that becomes the error below.
    if (auto text = arg.Format(format)) return *text;
    throw FormatError("Format specifier was invalid: " + std::string(format));
}

std::string CompositeFormat(std::string_view content, std::span<const FormatArg> args,
                            const ItemFormatter& item) {
    std::string out;
    std::size_t i = 0;
    while (i < content.size()) {
        char c = content[i];
        if (c == '}') {
            if (i + 1 < content.size() && content[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            Malformed();
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < content.size() && content[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        int index = ReadNumber(content, i);
        SkipBlanks(content, i);
        int width = 0;
        bool leftAlign = false;
        if (i < content.size() && content[i] == ',') {
            ++i;
            SkipBlanks(content, i);
            if (i < content.size() && content[i] == '-') {
                leftAlign = true;
                ++i;
            }
            width = ReadNumber(content, i);
            SkipBlanks(content, i);
        }
        std::string format;
        if (i < content.size() && content[i] == ':') {
            ++i;
            while (true) {
                if (i >= content.size()) Malformed();
                char f = content[i];
                // A doubled brace inside the format is taken first, from the left: "{0:0}}}"
                // yields the format "0}" and the last brace closes the item.
                if (f == '}') {
                    if (i + 1 < content.size() && content[i + 1] == '}') {
                        format.push_back('}');
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (f == '{') {
                    if (i + 1 < content.size() && content[i + 1] == '{') {
                        format.push_back('{');
                        i += 2;
                        continue;
                    }
                    Malformed();
                }
                format.push_back(f);
                ++i;
            }
        }
        if (i >= content.size() || content[i] != '}') Malformed();
        ++i;
        // Checked after the whole item has been read, so a malformed item is reported before a bad
        // index.
        if (index >= static_cast<int>(args.size()))
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument list.");
        std::string text = item(args[index], format);
        std::size_t length = CodePointCount(text);
        // The comparison guards the unsigned subtraction: "{0,5}" with "ab" pads 3, and a text
        // longer than the width is left uncut with pad 0.
        std::size_t pad = static_cast<std::size_t>(width) > length ? width - length : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += text;
        if (leftAlign) out.append(pad, ' ');
    }
    return out;
}

std::optional<std::string> FormatStandard(std::string_view content, std::span<const FormatArg> args,
                                          std::string* error) {
    try {
        return CompositeFormat(content, args, StandardItem);
    } catch (const FormatError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

} // namespace Vek::Utils
