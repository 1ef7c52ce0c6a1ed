// The number and time texts of StringUtils: Chinese numerals, weekday names,
// percentages, digit words and minute texts.

#include "ui/text/FormatArg.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TextReplace.h"

#include <array>

namespace Vek::Utils {

namespace {

struct NumeralSet {
    std::array<int, 10> digits;
    int tens;
    int hundreds;
};

constexpr NumeralSet kFirstSet{{617, 618, 619, 620, 621, 622, 623, 624, 625, 626}, 627, 638};
constexpr NumeralSet kSecondSet{{617, 628, 629, 630, 631, 632, 633, 634, 635, 636}, 637, 639};

} // namespace

std::string StringUtils::ArabicToChinese(int num, int type) {
    if (num <= 0) return {};
    std::string digits = std::to_string(num);
    if (digits.size() > 3) return "Error";
    const Localized& table = Localized::Instance();
    const NumeralSet& set = type == ARABIC_TO_CHINESE_1 ? kFirstSet : kSecondSet;
    const std::array<std::string, 3> units{"", table.Replace(set.tens), table.Replace(set.hundreds)};
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out += table.Replace(set.digits[digits[i] - '0']);
        out += units[digits.size() - 1 - i];
    }
    // Written-out numbers drop the zeros and the "one" of "one ten" that a digit-by-digit
    // reading produces.
    const std::string zero = table.Replace(617);
    const std::string ten = table.Replace(627);
    ReplaceAll(out, table.Replace(640), "");
    ReplaceAll(out, table.Replace(641), ten);
    ReplaceAll(out, zero + units[1], zero);
    ReplaceAll(out, units[1] + zero, units[1]);
    return out;
}

std::string StringUtils::WeekDayToChinese(int day) {
    static constexpr std::array<const char*, 8> kDays{"周日", "周一", "周二", "周三",
                                                      "周四", "周五", "周六", "周日"};
    return day >= 0 && day < static_cast<int>(kDays.size()) ? kDays[day] : "";
}

// The general format keeps seven significant digits of a single-precision number.
std::string StringUtils::Float2Percent(float value) {
    return FormatDouble(value * 100.0f, "G7", true).value_or("") + "%";
}

std::string StringUtils::Number2Text(int n) {
    std::string out;
    const auto& words = NumberText();
    for (char c : std::to_string(n)) {
        if (c >= '0' && c <= '9')
            out += words[c - '0'];
        else
            out.push_back(c); // the minus sign has no word of its own
    }
    return out;
}

std::string StringUtils::SecondsToString(int secs) {
    return B().Str(*FormatArg(secs / 60).Format("D2")).Str(":").Str(*FormatArg(secs % 60).Format("D2")).Get();
}

std::string StringUtils::MinutesToString1(int mins) {
    const Localized& table = Localized::Instance();
    if (mins >= 1440) return ArabicToChinese(mins / 1440, 0) + table.Replace(642);
    if (mins >= 60) return std::to_string(mins / 60) + table.Replace(643);
    return std::to_string(mins) + table.Replace(644);
}

} // namespace Vek::Utils
