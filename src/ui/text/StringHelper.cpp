#include "ui/text/StringHelper.h"

#include "ui/text/TextBuilder.h"
#include "ui/text/TextReplace.h"

#include <cctype>
#include <regex>

namespace {

StringHelper::AssetUrlLookup& Lookup() {
    static StringHelper::AssetUrlLookup lookup;
    return lookup;
}

std::optional<std::vector<StringHelper::Text>> SplitAt(std::string_view text, std::size_t at) {
    if (text.empty()) return std::nullopt;
    if (at == std::string_view::npos) return std::vector<StringHelper::Text>{std::string(text), std::nullopt};
    return std::vector<StringHelper::Text>{std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

std::vector<std::string> Runs(std::string_view text, std::string_view separators) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t start = text.find_first_not_of(separators, i);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(separators, start);
        out.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        i = end == std::string_view::npos ? text.size() : end;
    }
    return out;
}

StringHelper::Text Between(const StringHelper::Text& text, std::size_t bra, std::size_t ket) {
    if (!text) return std::nullopt;
    if (bra == std::string::npos || ket == std::string::npos || ket <= bra) return std::string();
    return text->substr(bra + 1, ket - bra - 1);
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// Decodes one UTF-8 character at `i`, moving `i` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    auto lead = static_cast<unsigned char>(text[i++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra && i < text.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return c;
}

} // namespace

std::optional<std::vector<StringHelper::Text>> StringHelper::SplitWithSeparator(std::string_view text,
                                                                                char sep) {
    return SplitAt(text, text.find(sep));
}

std::optional<std::vector<StringHelper::Text>> StringHelper::SplitWithSeparatorFromRight(
    std::string_view text, char sep) {
    return SplitAt(text, text.rfind(sep));
}

std::vector<std::string> StringHelper::SplitWithSpaces(std::string_view text) { return Runs(text, " "); }

std::vector<std::string> StringHelper::SplitIntoLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> StringHelper::GetWords(std::string_view text) { return Runs(text, "\n\r "); }

// `length` counts characters, so a multi-byte character is never cut.
std::string StringHelper::GetHeader(std::string_view text, int length) {
    std::size_t end = 0;
    for (int n = 0; n < length && end < text.size(); ++n) NextCodePoint(text, end);
    return std::string(text.substr(0, end));
}

StringHelper::Text StringHelper::GetSubStringBetween(const Text& text, char bra, char ket) {
    return text ? Between(text, text->find(bra), text->find(ket)) : std::nullopt;
}

StringHelper::Text StringHelper::GetLastSubStringBetween(const Text& text, char bra, char ket) {
    return text ? Between(text, text->rfind(bra), text->rfind(ket)) : std::nullopt;
}

int StringHelper::FindSpaceNumInFirst(std::string_view text) { return FindCharNumInFirst(text, ' ', ' '); }

int StringHelper::FindCharNumInFirst(std::string_view text, char c1, char c2) {
    int count = 0;
    while (count < static_cast<int>(text.size()) && (text[count] == c1 || text[count] == c2)) ++count;
    return count;
}

std::string StringHelper::AddWithDelim(std::string_view s1, std::string_view delim, std::string_view s2) {
    if (s1.empty()) return std::string(s2);
    return std::string(s1) + std::string(delim) + std::string(s2);
}

std::string StringHelper::ContactWithDelim(std::string_view str1, std::string_view delim,
                                           std::string_view str2) {
    if (str1.empty()) return std::string(str2);
    if (str2.empty()) return std::string(str1);
    return std::string(str1) + std::string(delim) + std::string(str2);
}

std::string StringHelper::ContactWithDelim(std::span<const Text> items, std::string_view delim,
                                           const Text& initialValue, const Text& endValue) {
    std::string out = initialValue.value_or("");
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += delim;
        out += items[i].value_or("");
    }
    return out + endValue.value_or("");
}

std::string StringHelper::ContactWithDelimSkipSome(std::span<const Text> items, std::string_view delim,
                                                   const Text& skip) {
    std::string out;
    bool first = true;
    for (const Text& item : items) {
        if (item == skip) continue;
        if (!first) out += delim;
        out += item.value_or("");
        first = false;
    }
    return out;
}

std::string StringHelper::ContactWithDelimSkipEmpty(std::span<const Text> items, std::string_view delim) {
    return ContactWithDelimSkipSome(items, delim, std::string());
}

std::string StringHelper::ContactWithDelimSkipNull(std::span<const Text> items, std::string_view delim) {
    return ContactWithDelimSkipSome(items, delim, std::nullopt);
}

bool StringHelper::StartWithUpperCase(std::string_view text) { return !text.empty() && IsUpper(text[0]); }

std::string StringHelper::UpperCaseFirstChar(std::string_view text) {
    std::string out(text);
    if (!out.empty() && IsLower(out[0])) out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::string StringHelper::LowerCaseFirstChar(std::string_view text) {
    std::string out(text);
    if (!out.empty() && IsUpper(out[0])) out[0] = static_cast<char>(out[0] - 'A' + 'a');
    return out;
}

std::string StringHelper::GetQuxoPublicName(std::string_view text) {
    if (text.size() < 3) return std::string(text);
    std::string out(text.substr(1, 2));
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out + std::string(text.substr(3));
}

std::string StringHelper::ToUnicodeString(std::string_view text) {
    std::string out;
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = NextCodePoint(text, i);
        std::string digits;
        do {
            digits.insert(digits.begin(), kHex[c & 0xF]);
            c >>= 4;
        } while (c != 0);
        out += "\\u" + digits;
    }
    return out;
}

std::string StringHelper::ConverUnicodeStringToChar(std::string_view text) {
    if (text.size() <= 2) return {};
    char32_t c = 0;
    for (char h : text.substr(2)) {
        int v = h >= '0' && h <= '9'   ? h - '0'
                : h >= 'a' && h <= 'f' ? h - 'a' + 10
                : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                       : -1;
        if (v < 0) return {};
        c = c * 16 + static_cast<char32_t>(v);
    }
    std::string out;
    Vek::Utils::AppendUtf8(out, c);
    return out;
}

std::string StringHelper::FromUnicodeString(std::string_view text) {
    if (text.empty()) return {};
    std::string out;
    for (char c : text)
        if (c != '"') out.push_back(c);
    static const std::regex re("\\\\u[0123456789abcdef]{4}", std::regex::icase);
    std::vector<std::string> escapes;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), re); it != std::sregex_iterator(); ++it)
        escapes.push_back(it->str());
    for (const std::string& escape : escapes)
        Vek::Utils::ReplaceAll(out, escape, ConverUnicodeStringToChar(escape));
    return out;
}

void StringHelper::SetAssetUrlLookup(AssetUrlLookup lookup) { Lookup() = std::move(lookup); }

std::string StringHelper::getUrl(std::string_view guid) {
    std::string path = Lookup() ? Lookup()(guid) : std::string();
    if (path.empty()) return {};
    return ShortenAssetPath(path);
}

std::string StringHelper::ShortenAssetPath(std::string_view path) {
    if (path.find("Library/") != std::string_view::npos) return {};
    std::string_view stem = path.substr(0, path.find('.'));
    std::vector<std::string_view> segments;
    for (std::size_t start = 0;;) {
        std::size_t at = stem.find('/', start);
        segments.push_back(
            stem.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    std::string out;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i] == "Assets" || segments[i] == "Resources") continue;
        out += segments[i];
        if (i + 1 < segments.size()) out += "/";
    }
    return out;
}
