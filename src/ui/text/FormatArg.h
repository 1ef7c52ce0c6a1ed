#pragma once
// One argument of a composite format: a number, a truth value, a text or nothing.
// Numbers format themselves with the standard and custom numeric format texts
// ("D3", "X", "F1", "0.#", "00", ...); other values only have their own text.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Vek::Utils {

class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool value) : value_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArg(T value) : bits_(sizeof(T) * 8) {
        if constexpr (std::is_signed_v<T>)
            value_ = static_cast<std::int64_t>(value);
        else
            value_ = static_cast<std::uint64_t>(value);
    }
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(const char* value) : value_(std::string(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    // Numbers take a format text; other values ignore it.
    bool IsFormattable() const;
    // The value's own text: decimal numbers, "True"/"False", the text itself, "" for nothing.
    std::string ToString() const;
    // The value formatted with a standard or custom numeric format; nothing when the
    // format is not valid for the value. Values that are not numbers give their own text.
    std::optional<std::string> Format(std::string_view format) const;

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string> value_;
    int bits_ = 64; // width of an integer argument, for hexadecimal of negative numbers
};

// The shortest text that reads back as the same number ("0.1", "1E+20", "NaN").
std::string ShortestText(double value);
std::string ShortestText(float value);

// Numeric formatting with a standard ("F2", "N0", "D3", "X", "P1", "E", "G5") or
// custom ("0.#", "00", "#,##0.00") format text; nothing when the format is invalid.
std::optional<std::string> FormatInteger(bool negative, std::uint64_t magnitude, int bits,
                                         std::string_view format);
std::optional<std::string> FormatDouble(double value, std::string_view format, bool singlePrecision = false);

} // namespace Vek::Utils
