/*
 * Converts table cells, fills placeholder texts, adds colour markup, shortens numbers, builds
 * display names and clips or checks input text. One State object, built on first use, holds the
 * text builders, the cached server name, the random generator and the game data pointer. The typed
 * column getters check the index and hand the cell to the matching conversion, which falls back to
 * 0 instead of failing. The display-name functions test that a text is server-qualified before
 * they split it. SetGameData has to come before the first use of the own server name, and Cleanup
 * after that name changes.
 */
#include "ui/text/StringUtils.h"

#include "core/Debugger.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/CustomerFormatter.h"
#include "ui/text/Localized.h"
#include "ui/text/StringLangUtil.h"
#include "ui/text/TextGameData.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <limits>
#include <random>
#include <regex>

namespace Vek::Utils {

namespace {

// The two texts are read once, when the object is built, so a later table reload or language
// switch does not reach them. The builders are separate so that AddColor or a server name can be
// produced as an argument of an open B() chain without disturbing its text.
struct State {
    std::string nationWarFormat = Localized::Instance().Replace(321);
    std::vector<std::string> numberText = StringLangUtil::Instance().NumberText();
    std::mt19937 ran{
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count())};
    TextBuilder builder;
    TextBuilder b;
    TextBuilder serverfullName;
    TextBuilder serverFullName2;
    std::string serverName;
    const TextGameData* data = nullptr;
    CustomerFormatter formatter;
};

// The local static delays State's table reads to the first call, so the tables should be loaded by
// then. State's initialisers must not lead back into S(): re-entering the initialisation of a
// local static is undefined.
State& S() {
    static State state;
    return state;
}

// The casts matter because isspace is undefined for negative values, which UTF-8 bytes from 0x80
// up become where char is signed.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

template <class T>
std::optional<T> ParseNumber(std::string_view cell) {
    // from_chars accepts neither leading spaces nor a plus sign, so both are removed first.
    std::string_view text = Trim(cell);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed cell must be consumed: "12" passes, "12abc" stops at the "a" and is
    // refused. A value outside T's range is refused too, such as 70000 for a 16-bit type or -1 for
    // an unsigned one.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// An empty cell is silent, while one that holds just spaces counts as unreadable and is logged.
template <class T>
T CellNumber(std::string_view cell) {
    if (cell.empty()) return 0;
    if (auto value = ParseNumber<T>(cell)) return *value;
    Core::Debugger::LogWarning("table cell is no number, read as 0: \"" + std::string(cell) + "\"");
    return 0;
}

// The text in what is appended directly to the cell, so it has to bring its own leading space.
template <class T>
T CellFloat(std::string_view cell, std::string_view what) {
    if (cell.empty()) return 0;
    if (auto value = ParseNumber<T>(cell)) return *value;
    Core::Debugger::LogError(std::string(cell) + std::string(what));
    return 0;
}

// A row shorter than expected yields T{} (0 or false) without a log entry, the same value an empty
// cell gives.
template <class T, class Convert>
T At(std::span<const std::string> src, int idx, Convert convert) {
    if (idx < 0 || idx >= static_cast<int>(src.size())) return T{};
    return convert(src[idx]);
}

// Returns at least one part, even for an empty text, so parts[0] can be read unchecked; "a%" gives
// "a" and "". The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string Joined(TextBuilder& builder, std::string_view server, std::string_view name) {
    return builder.Start().Str(server).Str(".").Str(name).Get();
}

} // namespace

// The pointer is kept as it is, so the object must stay alive until another one is set. Setting
// null brings back the default object of GameData, which is why callers there need no null check.
void StringUtils::SetGameData(const TextGameData* data) { S().data = data; }

const TextGameData& StringUtils::GameData() {
    static const TextGameData none;
    return S().data ? *S().data : none;
}

// Only FormatError becomes an empty result; other exceptions pass through to the caller. On
// success error is left untouched, so it should be read only when nothing is returned.
std::optional<std::string> StringUtils::Format(std::string_view content, std::span<const FormatArg> args,
                                               std::string* error) {
    const CustomerFormatter& formatter = S().formatter;
    try {
        return CompositeFormat(content, args, [&](const FormatArg& arg, std::string_view format) {
            return formatter.Format(format, arg);
        });
    } catch (const FormatError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::int16_t StringUtils::ToInt16(std::string_view cell) { return CellNumber<std::int16_t>(cell); }
std::int64_t StringUtils::ToInt64(std::string_view cell) { return CellNumber<std::int64_t>(cell); }
std::uint16_t StringUtils::ToUInt16(std::string_view cell) { return CellNumber<std::uint16_t>(cell); }
std::uint32_t StringUtils::ToUInt32(std::string_view cell) { return CellNumber<std::uint32_t>(cell); }
std::uint64_t StringUtils::ToUInt64(std::string_view cell) { return CellNumber<std::uint64_t>(cell); }
float StringUtils::ToSingle(std::string_view cell) { return CellFloat<float>(cell, " canont to float!"); }
double StringUtils::ToDouble(std::string_view cell) { return CellFloat<double>(cell, " canont to double!"); }

// Many cells are optional numbers, so an unreadable one is 0 without a word.
std::int32_t StringUtils::ToInt32(std::string_view cell) {
    return ParseNumber<std::int32_t>(cell).value_or(0);
}

// Apart from an empty cell, only "0" and "false" in any letter case are false; "2" or "no" reads
// as true.
bool StringUtils::ToBoolean(std::string_view cell) {
    if (cell.empty() || cell == "0") return false;
    std::string lower(cell);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower != "false";
}

// Unlike the numeric getters, this keeps a missing column (nothing) apart from an empty cell (an
// empty string).
std::optional<std::string> StringUtils::GetString(std::span<const std::string> src, int idx) {
    if (idx < 0 || idx >= static_cast<int>(src.size())) return std::nullopt;
    return src[idx];
}
std::int16_t StringUtils::GetInt16(std::span<const std::string> src, int idx) {
    return At<std::int16_t>(src, idx, ToInt16);
}
std::int32_t StringUtils::GetInt32(std::span<const std::string> src, int idx) {
    return At<std::int32_t>(src, idx, ToInt32);
}
std::int64_t StringUtils::GetInt64(std::span<const std::string> src, int idx) {
    return At<std::int64_t>(src, idx, ToInt64);
}
std::uint16_t StringUtils::GetUInt16(std::span<const std::string> src, int idx) {
    return At<std::uint16_t>(src, idx, ToUInt16);
}
std::uint32_t StringUtils::GetUInt32(std::span<const std::string> src, int idx) {
    return At<std::uint32_t>(src, idx, ToUInt32);
}
std::uint64_t StringUtils::GetUInt64(std::span<const std::string> src, int idx) {
    return At<std::uint64_t>(src, idx, ToUInt64);
}
bool StringUtils::GetBoolean(std::span<const std::string> src, int idx) {
    return At<bool>(src, idx, ToBoolean);
}
float StringUtils::GetSingle(std::span<const std::string> src, int idx) {
    return At<float>(src, idx, ToSingle);
}
double StringUtils::GetDouble(std::span<const std::string> src, int idx) {
    return At<double>(src, idx, ToDouble);
}

// Unreadable cells become 0 rather than being skipped, so positions in the result match those in
// src.
std::vector<int> StringUtils::ToIntArray(std::span<const std::string> src) {
    std::vector<int> out;
    out.reserve(src.size());
    for (const std::string& cell : src) out.push_back(ToInt32(cell));
    return out;
}

std::string StringUtils::Multiline(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks for a backslash followed by the letter n, two characters in the table text. The
        // length test keeps a backslash at the very end from reading past the text; it is copied
        // unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string StringUtils::AddColor(std::string_view text, int colorID) {
    return AddColor(text, ColorPalette::QualityText(colorID));
}

std::string StringUtils::AddColor(std::string_view text, std::string_view color) {
    return S().b.Start().AppendFont(color, text).Get();
}

// Callers share this one builder, SecondsToString among them, so a chain must be finished with Get
// before anything else calls B().
TextBuilder& StringUtils::B() { return S().builder.Start(); }

// With million left at 0 the divisor is 10000 and the suffix comes from the table, replacing any
// str passed in. With the default limit, 999999 is written in full, while 1234567 becomes 123 plus
// the suffix, as the division drops the remainder.
std::string StringUtils::NumToString(std::int64_t num, int million, std::optional<std::string> str,
                                     int threshold) {
    if (million == 0) {
        million = 10000;
        str = Localized::Instance().Replace(308);
    }
    std::int64_t limit = threshold != 0 ? threshold : 1000000;
    if (num < limit || num <= million) return std::to_string(num);
    return std::to_string(num / million) + str.value_or("");
}

// The result is a digit text that may start with zeros; a length of 0 or less gives an empty one.
std::string StringUtils::RandomNumString(int lenght) {
    std::string out;
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < lenght; ++i) out.push_back(static_cast<char>('0' + digit(S().ran)));
    return out;
}

// The name is cached once it is non-empty; an empty answer is asked for again on the next call.
// GetServerFullName compares against this copy, so a stale one would hide or show the wrong
// server.
std::string StringUtils::serverName() {
    if (S().serverName.empty()) S().serverName = GameData().OwnServerName();
    return S().serverName;
}

void StringUtils::Cleanup() { S().serverName.clear(); }

// A trailing "%" marks a changeable name: "Ann%" gives "Ann" and sets change. A lone "%" is kept,
// so the result is not emptied.
std::string StringUtils::GetOriginalName(std::string_view fullName, bool& change) {
    change = fullName.size() > 1 && fullName.back() == '%';
    return std::string(change ? fullName.substr(0, fullName.size() - 1) : fullName);
}

std::string StringUtils::GetOriginalName(std::string_view fullName) {
    bool change = false;
    return GetOriginalName(fullName, change);
}

// The server part may be empty: "%Ann" passes, which is why the callers check parts[0]. "s1%" and
// "s1%%Ann" fail because nothing stands directly behind the first separator.
bool StringUtils::IsServerQualified(std::string_view fullName, char spritChar) {
    std::size_t at = fullName.find(spritChar);
    if (at == std::string_view::npos) return false;
    std::string_view name = fullName.substr(at + 1);
    return !name.substr(0, name.find(spritChar)).empty();
}

// A separator with no name behind it ("50%", or a changeable name "Ann%") marks no
// server, so such texts are shown as they are.
std::string StringUtils::GetServerFullName(std::string_view fullName, char spritChar) {
    if (!IsServerQualified(fullName, spritChar)) return std::string(fullName);
    auto parts = Split(fullName, spritChar);
    // The check above guarantees parts[1]. If the own server is "s1", "s1%Ann" shows as "Ann" and
    // "s2%Ann" as "s2.Ann"; anything after a second separator is dropped.
    if (parts[0].empty() || parts[0] == serverName()) return std::string(parts[1]);
    return Joined(S().serverfullName, parts[0], parts[1]);
}

// Keeps the server even when it is the player's own, so it does not depend on the cached name.
std::string StringUtils::GetServerFullName2(std::string_view fullName, char spritChar) {
    if (!IsServerQualified(fullName, spritChar)) return std::string(fullName);
    auto parts = Split(fullName, spritChar);
    if (parts[0].empty()) return std::string(parts[1]);
    return Joined(S().serverFullName2, parts[0], parts[1]);
}

// Without a separator the whole text comes back, since no qualification test is made here.
std::string StringUtils::GetServerName(std::string_view fullName, char spritChar) {
    auto parts = Split(fullName, spritChar);
    return std::string(parts[0]);
}

// Cuts only between characters, so a wide character is never split into bytes that
// no label can show.
std::string StringUtils::ExtractByte(std::string_view inputStr, int limitLength) {
    int width = 0;
    std::size_t i = 0;
    while (i < inputStr.size()) {
        unsigned char lead = static_cast<unsigned char>(inputStr[i]);
        // The lead byte tells how many bytes the character takes; the next line limits that to
        // what is left, for a text cut off in mid-character.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        length = std::min(length, inputStr.size() - i);
        // ASCII counts as one column and everything else as two. With a limit of 5, "ab中文" uses
        // 1+1+2 = 4 columns, and the next character would make 6, so "ab中" is returned.
        int cost = lead < 0x80 ? 1 : 2;
        if (width + cost > limitLength) break;
        width += cost;
        i += length;
    }
    return std::string(inputStr.substr(0, i));
}

std::map<std::string, std::string> StringUtils::stringToDictionary(
    const std::optional<std::string>& message) {
    std::map<std::string, std::string> out;
    if (!message) return out;
    std::smatch match;
    // The three-field form is tested first because the plain pattern would match it too and take
    // "&info=..." into msg. "code=0&msg=ok&info=x" gives 0, ok and x. A null message returns an
    // empty map without the warning below.
    if (message->find("&info=") != std::string::npos) {
        static const std::regex withInfo("code=(.*)&msg=(.*)&info=(.*)");
        if (std::regex_search(*message, match, withInfo)) {
            out["code"] = match[1];
            out["msg"] = match[2];
            out["info"] = match[3];
        }
    } else {
        static const std::regex plain("code=(.*)&msg=(.*)");
        if (std::regex_search(*message, match, plain)) {
            out["code"] = match[1];
            out["msg"] = match[2];
        }
    }
    if (out.empty()) Core::Debugger::LogWarning("SDK result is not code=...&msg=...: " + *message);
    return out;
}

bool StringUtils::IsValidPhoneNumber(std::string_view text) {
    static const std::regex pattern("^1[3-9][0-9]{9}$");
    // The length test turns away other sizes before the regex runs; the pattern itself needs 1 + 1
    // + 9 = 11 digits.
    return text.size() == 11 && std::regex_match(text.begin(), text.end(), pattern);
}

bool StringUtils::IsValidPhoneCode(std::string_view text) {
    static const std::regex pattern("^[0-9]{6}$");
    return text.size() == 6 && std::regex_match(text.begin(), text.end(), pattern);
}

const std::string& StringUtils::NationWarFormat() { return S().nationWarFormat; }
const std::vector<std::string>& StringUtils::NumberText() { return S().numberText; }

} // namespace Vek::Utils
