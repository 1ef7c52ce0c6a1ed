/*
 * Writes numbers by standard and custom numeric formats, working on decimal digits instead of
 * binary values. FormatInteger and FormatDouble turn most numbers into a Decimal, round it there
 * and hand it to a writer: Fixed, Scientific, General or, when ParseStandard finds no standard
 * format, FormatCustom. FormatArg::Format picks between the two by the type it holds, and
 * FormatInteger passes letters it does not handle itself on to FormatDouble. The writers rely on a
 * Decimal that has no trailing zeros and on zero having no digits and exponent 0, which the
 * building and rounding helpers keep up.
 */
#include "ui/text/FormatArg.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace Vek::Utils {

namespace {

// A number as decimal digits: value = 0.digits x 10^exp, no leading zeros; no digits is zero.
struct Decimal {
    // Can stay set when rounding leaves zero, so writers test IsZero as well before they write a
    // minus.
    bool negative = false;
    // 1250 is stored as "125" with exp 4, and 0.05 as "5" with exp -1.
    std::string digits;
    int exp = 0;

    bool IsZero() const { return digits.empty(); }
};

void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Dropping zeros at the end leaves exp as it is, because the point stands in front of the
    // digits; only a value without digits resets it.
    if (d.digits.empty()) d.exp = 0;
}

Decimal FromInteger(bool negative, std::uint64_t magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    // Taken before trimming, since the zeros at the end count towards the size: 1200 needs exp 4,
    // not 2.
    d.exp = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// Scientific text from to_chars ("1.25e+03") as a Decimal of the value's sign.
Decimal FromScientific(double value, std::string_view text) {
    Decimal d;
    d.negative = value < 0;
    std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    int exponent = 0;
    std::string_view expText = text.substr(e + 1);
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    // The text has one digit before the point and Decimal has none, so "1.25e+03" becomes "125"
    // with exp 4.
    d.exp = exponent + 1;
    TrimTrailingZeros(d);
    return d;
}

// `significant` digits of the binary value, the way the platform rounds for display.
Decimal FromDouble(double value, int significant) {
    // Infinity and NaN would come out as zero here; the callers write them through NonFinite
    // first.
    if (value == 0 || !std::isfinite(value)) return {};
    char buffer[64];
    // The precision of scientific text counts the digits after the point, hence one less. With 15
    // digits 2.675 reads 2.67500000000000, so it later rounds to 2.68 although the binary value
    // lies a little below.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                std::chars_format::scientific, significant - 1);
    return FromScientific(value, std::string_view(buffer, result.ptr));
}

// Takes the fewest digits that read back as the same number. A float must be narrowed first, or
// 0.1f would show the digits of its double value, 0.10000000149011612.
Decimal ShortestDecimal(double value, bool single) {
    if (value == 0 || !std::isfinite(value)) return {};
    char buffer[64];
    auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<float>(value)),
                                         std::chars_format::scientific)
                         : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific);
    return FromScientific(value, std::string_view(buffer, result.ptr));
}

// Keeps `keep` digits, rounding half away from zero.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies more than one place below the last kept one, so the value rounds to
    // zero: 0.0009 to two places has exp -3 and keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.exp = 0;
        return;
    }
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    // The carry runs left over nines. 9.996 with keep 3 goes from "999" to "000", gets a 1 in
    // front and exp 2, which is 10. With keep 0 the same path turns 0.005 into 0.01 at two places.
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0)
            ++d.digits[i];
        else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        }
    }
    TrimTrailingZeros(d);
}

// exp digits stand before the point, so 123.456 to two places keeps 3 + 2 digits.
void RoundFraction(Decimal& d, int fractionDigits) { RoundDigits(d, d.exp + fractionDigits); }

std::string IntegerPart(const Decimal& d) {
    std::string out;
    // Empty when exp is 0 or less; callers decide whether to show a 0. Zeros trimmed earlier are
    // put back: "1" with exp 3 gives "100".
    for (int i = 0; i < d.exp; ++i) out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
    return out;
}

std::string FractionPart(const Decimal& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // A negative position means a zero right after the point: 0.05 has exp -1, so the first
        // digit is '0' and the second '5'.
        int at = d.exp + i;
        out.push_back(at >= 0 && at < static_cast<int>(d.digits.size()) ? d.digits[at] : '0');
    }
    return out;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the count of digits still to come divides by three: 1234567 gets one
        // after 1 and one after 4. The input must carry no sign, which would be counted as a
        // digit.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string Fixed(Decimal d, int fractionDigits, bool group) {
    RoundFraction(d, fractionDigits);
    std::string integer = IntegerPart(d);
    if (integer.empty()) integer = "0";
    // -0.001 to two places has become zero by now and is written "0.00".
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    out += group ? Grouped(integer) : integer;
    if (fractionDigits > 0) out += "." + FractionPart(d, fractionDigits);
    return out;
}

std::string ExponentText(int exponent, int minDigits, char letter) {
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    return std::string(1, letter) + (exponent < 0 ? "-" : "+") + digits;
}

std::string Scientific(Decimal d, int mantissaDecimals, bool keepZeros, int minExpDigits, char letter) {
    RoundDigits(d, mantissaDecimals + 1);
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    std::string digits = d.IsZero() ? "0" : d.digits;
    out.push_back(digits[0]);
    std::string rest = digits.substr(1);
    // 1250 with six decimals has the rest "25", which is filled to "250000" and gives
    // "1.250000E+003".
    if (keepZeros) rest.resize(mantissaDecimals, '0');
    if (!rest.empty()) out += "." + rest;
    return out + ExponentText(d.IsZero() ? 0 : d.exp - 1, minExpDigits, letter);
}

// The general form: fixed notation unless the exponent is large or very small.
std::string General(const Decimal& d, int precision, char letter) {
    if (d.IsZero()) return "0";
    int exponent = d.exp - 1;
    // precision is just the threshold here; no digits are rounded away. With 15, 1E+15 is the
    // first power of ten in exponent form; 0.00001 is still fixed, and 0.000001 becomes "1E-06".
    if (exponent >= precision || exponent < -5)
        return Scientific(d, static_cast<int>(d.digits.size()) - 1, false, 2, letter);
    std::string out = d.negative ? "-" : "";
    std::string integer = IntegerPart(d);
    out += integer.empty() ? "0" : integer;
    int fraction = static_cast<int>(d.digits.size()) - d.exp;
    if (fraction > 0) out += "." + FractionPart(d, fraction);
    return out;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

struct Standard {
    char letter = 0;
    int precision = -1; // -1: none given
};

// A standard format is one letter and at most nine digits; anything else is custom.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty()) return Standard{'G', -1};
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    // Nine digits stay below 2147483647, so the precision cannot overflow an int.
    if (format.size() > 10) return std::nullopt;
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char digit : format.substr(1)) {
            if (digit < '0' || digit > '9') return std::nullopt;
            precision = precision * 10 + (digit - '0');
        }
    }
    return Standard{c, precision};
}

// ---- custom numeric formats ("0.#", "00", "#,##0.00", "0%", sections with ';')

struct CustomToken {
    enum Kind { Literal, Digit, Point, Group, Percent } kind;
    char placeholder = 0;
    std::string text;
};

std::vector<std::vector<CustomToken>> ParseCustom(std::string_view format) {
    std::vector<std::vector<CustomToken>> sections(1);
    // Neighbouring literals are joined, which also puts the bytes of a UTF-8 character back
    // together.
    auto literal = [&](std::string text) {
        auto& tokens = sections.back();
        if (!tokens.empty() && tokens.back().kind == CustomToken::Literal)
            tokens.back().text += text;
        else
            tokens.push_back({CustomToken::Literal, 0, std::move(text)});
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        switch (c) {
            case '0':
            case '#':
                sections.back().push_back({CustomToken::Digit, c, {}});
                break;
            case '.':
                sections.back().push_back({CustomToken::Point, 0, {}});
                break;
            case ',':
                sections.back().push_back({CustomToken::Group, 0, {}});
                break;
            case '%':
                sections.back().push_back({CustomToken::Percent, 0, "%"});
                break;
            case ';':
                sections.emplace_back();
                break;
            case '\\':
                if (i + 1 < format.size()) literal(std::string(1, format[++i]));
                break;
            case '\'':
            case '"': {
                std::size_t end = format.find(c, i + 1);
                // An unclosed quote takes the rest of the format as literal text.
                if (end == std::string_view::npos) end = format.size();
                literal(std::string(format.substr(i + 1, end - i - 1)));
                i = end;
                break;
            }
            default:
                literal(std::string(1, c));
        }
    }
    return sections;
}

std::string FormatCustomSection(Decimal d, const std::vector<CustomToken>& tokens, bool writeSign) {
    // Only the first point counts; later ones are literal text.
    int pointAt = -1, firstDigit = -1;
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        if (tokens[i].kind == CustomToken::Point && pointAt < 0) pointAt = i;
        if (tokens[i].kind == CustomToken::Digit) {
            if (firstDigit < 0) firstDigit = i;
        }
    }
    int integerSlots = 0, minInteger = 0, fractionSlots = 0, minFraction = 0, percents = 0, scaling = 0;
    bool group = false, seenZero = false;
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        const CustomToken& t = tokens[i];
        bool inFraction = pointAt >= 0 && i > pointAt;
        if (t.kind == CustomToken::Percent) ++percents;
        if (t.kind == CustomToken::Digit) {
            if (inFraction) {
                ++fractionSlots;
                // The position of the last '0' decides how many decimals must be shown: "0.0#"
                // needs one, "0.#0" two.
                if (t.placeholder == '0') minFraction = fractionSlots;
            } else {
                ++integerSlots;
                if (t.placeholder == '0') seenZero = true;
                // Once a '0' has been seen, later integer placeholders force a digit too: "#0#"
                // needs two.
                if (seenZero) ++minInteger;
            }
        }
        if (t.kind == CustomToken::Group && !inFraction) {
            // A comma between integer placeholders asks for groups; one after the last of them
            // divides by a thousand: "0," shows 12345 as "12".
            bool digitBefore = i > firstDigit && firstDigit >= 0;
            bool digitAfterInInteger = false;
            for (int j = i + 1; j < static_cast<int>(tokens.size()) && (pointAt < 0 || j < pointAt); ++j)
                if (tokens[j].kind == CustomToken::Digit) digitAfterInInteger = true;
            if (digitBefore && digitAfterInInteger)
                group = true;
            else if (digitBefore)
                ++scaling;
        }
    }
    // Scaling moves the point and must come before rounding: 0.256 with "0%" becomes 25.6 and then
    // "26%". Zero keeps exp 0, or IntegerPart would write extra zeros for it.
    if (!d.IsZero()) d.exp += 2 * percents - 3 * scaling;
    RoundFraction(d, fractionSlots);

    std::string integer = IntegerPart(d);
    while (static_cast<int>(integer.size()) < minInteger) integer.insert(integer.begin(), '0');
    std::string fraction = FractionPart(d, fractionSlots);
    while (static_cast<int>(fraction.size()) > minFraction && fraction.back() == '0') fraction.pop_back();
    // Commas are added after zero-filling, so 12 with "0,000" gives "0,012".
    if (group) integer = Grouped(integer);

    std::string out = writeSign && d.negative && !d.IsZero() ? "-" : "";
    // Integer digits are handed to the placeholders from the right; surplus digits go
    // with the first placeholder.
    int integerIndex = 0, fractionIndex = 0;
    std::size_t integerPos = 0;
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i) {
        const CustomToken& t = tokens[i];
        bool inFraction = pointAt >= 0 && i > pointAt;
        switch (t.kind) {
            case CustomToken::Literal:
            case CustomToken::Percent:
                out += t.text;
                break;
            case CustomToken::Point:
                // 3 with "0.#" leaves no fraction, so the point is dropped as well.
                if (i != pointAt || !fraction.empty()) out.push_back('.');
                break;
            case CustomToken::Group:
                break;
            case CustomToken::Digit:
                if (inFraction) {
                    if (fractionIndex < static_cast<int>(fraction.size()))
                        out.push_back(fraction[fractionIndex]);
                    ++fractionIndex;
                } else if (group) {
                    // Grouped digits are written whole at the first placeholder, because with
                    // commas in the text slots and characters no longer match.
                    if (integerIndex++ == 0) out += integer;
                } else {
                    // deficit is the number of leading placeholders without a digit. 123 with
                    // "##-##" has deficit 1: the first slot stays empty, giving "1-23". 12345 with
                    // "00-00" has deficit -1: the first slot takes two digits, giving "123-45".
                    int deficit = integerSlots - static_cast<int>(integer.size());
                    if (integerIndex == 0 && deficit <= 0) {
                        integerPos = static_cast<std::size_t>(1 - deficit);
                        out += integer.substr(0, integerPos);
                    } else if (integerIndex >= deficit && integerPos < integer.size()) {
                        out.push_back(integer[integerPos++]);
                    }
                    ++integerIndex;
                }
                break;
        }
    }
    return out;
}

std::string FormatCustom(const Decimal& d, std::string_view format) {
    auto sections = ParseCustom(format);
    const std::vector<CustomToken>* chosen = &sections[0];
    bool writeSign = true;
    // A second section carries its own marking for negatives, so no minus is added: -5 with
    // "0;(0)" gives "(5)". When that section is empty the first one is used and the minus is
    // written.
    if (d.negative && !d.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        chosen = &sections[1];
        writeSign = false;
    } else if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        chosen = &sections[2];
    }
    return FormatCustomSection(d, *chosen, writeSign);
}

std::string HexText(std::uint64_t value, bool upper) {
    static constexpr char kUpper[] = "0123456789ABCDEF";
    static constexpr char kLower[] = "0123456789abcdef";
    std::string out;
    // Runs at least once so that 0 gives "0".
    do {
        out.insert(out.begin(), (upper ? kUpper : kLower)[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return out;
}

// 15 sets where exponent form begins and cuts no digits, so 0.1 + 0.2 still shows
// 0.30000000000000004.
std::string ShortestFromDecimal(const Decimal& d) { return General(d, 15, 'E'); }

} // namespace

std::optional<std::string> FormatInteger(bool negative, std::uint64_t magnitude, int bits,
                                         std::string_view format) {
    Decimal d = FromInteger(negative, magnitude);
    auto standard = ParseStandard(format);
    if (!standard) return FormatCustom(d, format);
    int p = standard->precision;
    switch (standard->letter) {
        case 'D':
        case 'd': {
            // The minus is outside the padded width: -5 with "D3" gives "-005".
            std::string digits = magnitude == 0 ? "0" : std::to_string(magnitude);
            while (static_cast<int>(digits.size()) < p) digits.insert(digits.begin(), '0');
            return (negative && magnitude != 0 ? "-" : "") + digits;
        }
        case 'X':
        case 'x': {
            std::uint64_t value = magnitude;
            if (negative) {
                // Two's complement cut to the type's own width: -1 with 32 bits gives FFFFFFFF. A
                // shift by 64 is undefined, hence the test.
                value = ~magnitude + 1;
                if (bits < 64) value &= (std::uint64_t{1} << bits) - 1;
            }
            std::string digits = HexText(value, standard->letter == 'X');
            while (static_cast<int>(digits.size()) < p) digits.insert(digits.begin(), '0');
            return digits;
        }
        case 'R':
        case 'r':
            return FormatInteger(negative, magnitude, bits, "D");
        case 'G':
        case 'g':
            if (p <= 0) return FormatInteger(negative, magnitude, bits, "D");
            // 1234 with "G2" keeps "12"; its exponent 3 is not below the precision, so it reads
            // "1.2E+03".
            RoundDigits(d, p);
            return General(d, p, standard->letter == 'g' ? 'e' : 'E');
        default:
            // The fraction and exponent letters share the code for doubles, which also answers
            // unknown letters with nothing.
            return FormatDouble(negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude),
                                format);
    }
}

std::optional<std::string> FormatDouble(double value, std::string_view format, bool singlePrecision) {
    if (!std::isfinite(value)) return NonFinite(value);
    const int significant = singlePrecision ? 7 : 15;
    auto standard = ParseStandard(format);
    if (!standard) return FormatCustom(FromDouble(value, significant), format);
    int p = standard->precision;
    char letter = standard->letter;
    switch (letter) {
        case 'F':
        case 'f':
            return Fixed(FromDouble(value, significant), p < 0 ? 2 : p, false);
        case 'N':
        case 'n':
            return Fixed(FromDouble(value, significant), p < 0 ? 2 : p, true);
        case 'C':
        case 'c': {
            // Built from the absolute value so that the minus can stand before the currency sign:
            // -1234.5 gives "-¤1,234.50".
            std::string text = Fixed(FromDouble(std::fabs(value), significant), p < 0 ? 2 : p, true);
            return (value < 0 ? "-\u00a4" : "\u00a4") + text;
        }
        case 'P':
        case 'p': {
            Decimal d = FromDouble(value, significant);
            // Multiplies by one hundred by moving the point; 0.125 gives "12.50%".
            if (!d.IsZero()) d.exp += 2;
            return Fixed(d, p < 0 ? 2 : p, true) + "%";
        }
        case 'E':
        case 'e':
            return Scientific(FromDouble(value, significant), p < 0 ? 6 : p, true, 3, letter);
        case 'R':
        case 'r':
            return ShortestFromDecimal(ShortestDecimal(value, singlePrecision));
        case 'G':
        case 'g': {
            // Without a precision the shortest digits are shown and significant is merely the
            // threshold. With one the digits are rounded first: 1234.5 with "G3" gives "1.23E+03".
            if (p <= 0)
                return General(ShortestDecimal(value, singlePrecision), significant,
                               letter == 'g' ? 'e' : 'E');
            Decimal d = FromDouble(value, significant);
            RoundDigits(d, p);
            return General(d, p, letter == 'g' ? 'e' : 'E');
        }
        default:
            return std::nullopt; // D and X need integers; other letters are no format
    }
}

std::string ShortestText(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return ShortestFromDecimal(ShortestDecimal(value, false));
}

std::string ShortestText(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return ShortestFromDecimal(ShortestDecimal(value, true));
}

// StandardItem and CustomerFormatter ask this before passing on a format; texts, truth values and
// null give their own text whatever the format.
bool FormatArg::IsFormattable() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<std::uint64_t>(value_) ||
           std::holds_alternative<float>(value_) || std::holds_alternative<double>(value_);
}

// A new alternative in value_ needs its overload here and, if it is a number, a branch in Format
// and a test in IsFormattable.
std::string FormatArg::ToString() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(std::uint64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return ShortestText(v); }
        std::string operator()(double v) const { return ShortestText(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value_);
}

std::optional<std::string> FormatArg::Format(std::string_view format) const {
    if (auto* v = std::get_if<std::int64_t>(&value_)) {
        bool negative = *v < 0;
        // Negated as unsigned, because the smallest int64 has no positive counterpart: its
        // magnitude is 9223372036854775808.
        std::uint64_t magnitude =
            negative ? ~static_cast<std::uint64_t>(*v) + 1 : static_cast<std::uint64_t>(*v);
        return FormatInteger(negative, magnitude, bits_, format);
    }
    if (auto* v = std::get_if<std::uint64_t>(&value_)) return FormatInteger(false, *v, bits_, format);
    if (auto* v = std::get_if<float>(&value_)) return FormatDouble(*v, format, true);
    if (auto* v = std::get_if<double>(&value_)) return FormatDouble(*v, format, false);
    return ToString();
}

} // namespace Vek::Utils
