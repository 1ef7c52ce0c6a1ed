#include "ui/text/Language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Vek::Utils {

namespace {
constexpr std::array<std::pair<Language, std::string_view>, 3> kNames{{
    {Language::SimpleChinese, "SimpleChinese"},
    {Language::TraditionalChinese, "TraditionalChinese"},
    {Language::Vietnam, "Vietnam"},
}};

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}
} // namespace

std::string_view LanguageName(Language language) {
    for (const auto& [value, name] : kNames)
        if (value == language) return name;
    return {};
}

std::optional<Language> ParseLanguage(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    for (const auto& [value, name] : kNames)
        if (EqualsIgnoreCase(text, name)) return value;
    return std::nullopt;
}

} // namespace Vek::Utils
