#pragma once
// Small general text operations: splitting, joining with a delimiter, substrings,
// first-letter case, unicode escapes and an asset-path shortener. Texts are UTF-8;
// "characters" below are bytes except in the unicode-escape operations.

#include <functional>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

class StringHelper {
public:
    using Text = std::optional<std::string>;

    // Nothing for an empty text; else the parts before and after the first (last) separator,
    // the second absent when there is no separator.
    static std::optional<std::vector<Text>> SplitWithSeparator(std::string_view text, char sep);
    static std::optional<std::vector<Text>> SplitWithSeparatorFromRight(std::string_view text, char sep);
    static std::vector<std::string> SplitWithSpaces(std::string_view text);
    static std::vector<std::string> SplitIntoLines(std::string_view text);
    static std::vector<std::string> GetWords(std::string_view text);
    static std::string GetHeader(std::string_view text, int length);
    static Text GetSubStringBetween(const Text& text, char bra, char ket);
    static Text GetLastSubStringBetween(const Text& text, char bra, char ket);
    static int FindSpaceNumInFirst(std::string_view text);
    static int FindCharNumInFirst(std::string_view text, char c1, char c2);

    static std::string AddWithDelim(std::string_view s1, std::string_view delim, std::string_view s2);
    static std::string ContactWithDelim(std::string_view str1, std::string_view delim, std::string_view str2);
    static std::string ContactWithDelim(std::span<const Text> items, std::string_view delim,
                                        const Text& initialValue = std::nullopt,
                                        const Text& endValue = std::nullopt);
    template <class T>
    static std::string ContactWithDelimOf(std::span<const T> items, std::string_view delim,
                                          const Text& initialValue = std::nullopt,
                                          const Text& endValue = std::nullopt) {
        std::ostringstream out;
        out << initialValue.value_or("");
        for (std::size_t i = 0; i < items.size(); ++i) out << (i ? delim : std::string_view{}) << items[i];
        out << endValue.value_or("");
        return out.str();
    }
    static std::string ContactWithDelimSkipSome(std::span<const Text> items, std::string_view delim,
                                                const Text& skip);
    static std::string ContactWithDelimSkipEmpty(std::span<const Text> items, std::string_view delim);
    static std::string ContactWithDelimSkipNull(std::span<const Text> items, std::string_view delim);

    static bool StartWithUpperCase(std::string_view text);
    static std::string UpperCaseFirstChar(std::string_view text);
    static std::string LowerCaseFirstChar(std::string_view text);
    static std::string GetQuxoPublicName(std::string_view text);

    static std::string ToUnicodeString(std::string_view text);
    static std::string ConverUnicodeStringToChar(std::string_view text);
    static std::string FromUnicodeString(std::string_view text);

    // The script host's asset path of a guid; the client's host knows none.
    using AssetUrlLookup = std::function<std::string(std::string_view guid)>;
    static void SetAssetUrlLookup(AssetUrlLookup lookup);
    static std::string getUrl(std::string_view guid);
    // The resource name of an asset path: extension, "Assets" and "Resources" dropped.
    static std::string ShortenAssetPath(std::string_view path);
};
