#pragma once
// The client's text toolbox: placeholder formatting of table texts, safe table-cell
// conversions, colour markup, big-number shortening, server-qualified names,
// display-width clipping, SDK result texts and phone-number checks, plus the number
// and time texts (Chinese numerals, weekdays, percentages, digit words, mm:ss).
// Main thread only: the shared builders are reused by every call.

#include "ui/text/FormatArg.h"
#include "ui/text/TextBuilder.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Utils {

class TextGameData;

class StringUtils {
public:
    static constexpr int ARABIC_TO_CHINESE_1 = 1;
    static constexpr int ARABIC_TO_CHINESE_2 = 2;

    // The game's models as the placeholders and the server name see them; not owned.
    static void SetGameData(const TextGameData* data);
    static const TextGameData& GameData();

    // Placeholder formatting of a table text. Nothing (and the reason in `error`) when
    // the text does not fit its arguments.
    static std::optional<std::string> Format(std::string_view content, std::span<const FormatArg> args,
                                             std::string* error = nullptr);
    static std::optional<std::string> Format(std::string_view content, std::initializer_list<FormatArg> args,
                                             std::string* error = nullptr) {
        return Format(content, std::span<const FormatArg>(args.begin(), args.size()), error);
    }

    // Table cells: an empty cell reads 0 (false); an unreadable one logs a warning and
    // reads 0 as well, so a bad cell never stops the table.
    static std::int16_t ToInt16(std::string_view cell);
    static std::int32_t ToInt32(std::string_view cell);
    static std::int64_t ToInt64(std::string_view cell);
    static std::uint16_t ToUInt16(std::string_view cell);
    static std::uint32_t ToUInt32(std::string_view cell);
    static std::uint64_t ToUInt64(std::string_view cell);
    static float ToSingle(std::string_view cell);
    static double ToDouble(std::string_view cell);
    static bool ToBoolean(std::string_view cell);

    static std::optional<std::string> GetString(std::span<const std::string> src, int idx);
    static std::int16_t GetInt16(std::span<const std::string> src, int idx);
    static std::int32_t GetInt32(std::span<const std::string> src, int idx);
    static std::int64_t GetInt64(std::span<const std::string> src, int idx);
    static std::uint16_t GetUInt16(std::span<const std::string> src, int idx);
    static std::uint32_t GetUInt32(std::span<const std::string> src, int idx);
    static std::uint64_t GetUInt64(std::span<const std::string> src, int idx);
    static bool GetBoolean(std::span<const std::string> src, int idx);
    static float GetSingle(std::span<const std::string> src, int idx);
    static double GetDouble(std::span<const std::string> src, int idx);
    static std::vector<int> ToIntArray(std::span<const std::string> src);
    static std::string Multiline(std::string_view text);

    // Creates a T from the text at `index` through its ParseField; nothing for an index
    // past the end or an empty text.
    template <class T>
    static std::optional<T> GetObject(std::span<const std::string> src, int index) {
        if (index < 0 || index >= static_cast<int>(src.size()) || src[index].empty()) return std::nullopt;
        T value{};
        value.ParseField(src[index]);
        return value;
    }

    // Quality colour by quality number (white past the table).
    static std::string AddColor(std::string_view text, int colorID);
    static std::string AddColor(std::string_view text, std::string_view color);
    static TextBuilder& B();

    static std::string NumToString(std::int64_t num, int million = 0,
                                   std::optional<std::string> str = std::nullopt, int threshold = 0);
    static std::string RandomNumString(int lenght);

    static std::string serverName();
    static void Cleanup();
    static std::string GetOriginalName(std::string_view fullName, bool& change);
    static std::string GetOriginalName(std::string_view fullName);
    // "server%name" to a display name; texts that are no server-qualified name stay as they are.
    static std::string GetServerFullName(std::string_view fullName, char spritChar);
    static std::string GetServerFullName2(std::string_view fullName, char spritChar);
    static std::string GetServerName(std::string_view fullName, char spritChar);
    // True when the text is a server name, the separator and a non-empty name.
    static bool IsServerQualified(std::string_view fullName, char spritChar);

    static std::string ExtractByte(std::string_view inputStr, int limitLength);
    static std::map<std::string, std::string> stringToDictionary(const std::optional<std::string>& message);
    static bool IsValidPhoneNumber(std::string_view text);
    static bool IsValidPhoneCode(std::string_view text);

    // Number and time texts.
    static std::string ArabicToChinese(int num, int type);
    static std::string WeekDayToChinese(int day);
    static std::string Float2Percent(float value);
    static std::string Number2Text(int n);
    static std::string SecondsToString(int secs);
    static std::string MinutesToString1(int mins);

    // Copies taken when the class is first used.
    static const std::string& NationWarFormat();
    static const std::vector<std::string>& NumberText();
};

} // namespace Vek::Utils
