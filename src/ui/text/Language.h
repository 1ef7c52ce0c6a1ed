#pragma once
// The languages the client can show; the value is also the column of the text table.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vek::Utils {

enum class Language : std::int32_t { SimpleChinese = 0, TraditionalChinese = 1, Vietnam = 2 };

std::string_view LanguageName(Language language);
// A language name in any letter case, white space around it ignored; nothing for other texts.
std::optional<Language> ParseLanguage(std::string_view text);

} // namespace Vek::Utils
