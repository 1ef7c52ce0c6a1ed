/*
 * Turns one message argument into display text by way of a table of upper-case keys.
 * CustomerFormatter::Format reads the argument's own text into an Item, upper-cases the format and
 * looks for a rule in Keys; most rules parse the text with Signed or Unsigned and fetch names from
 * the game data or the language texts. A format that matches no key goes to the argument's numeric
 * format. The table is built on first use and shared by later calls, and its rules hold no state
 * of their own.
 */
#include "ui/text/CustomerFormatter.h"

#include "core/Debugger.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"
#include "ui/text/StringLangUtil.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TextGameData.h"

#include <array>
#include <cctype>
#include <charconv>
#include <functional>
#include <unordered_map>

namespace Vek::Utils {

namespace {

// The colour id of each faction's name.
constexpr std::array<int, 4> kFactionColor{1, 2, 7, 4};

// Takes long long so that a caller can shift an int index without overflow; a position outside the
// list gives an empty text.
std::string Entry(const std::vector<std::string>& list, long long n) {
    return n >= 0 && n < static_cast<long long>(list.size()) ? list[n] : std::string();
}

std::string OrEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

// The value's text as some table texts show it: eight digits, zero-filled on the
// left; the sign stays in front.
std::string ZeroPadded(const std::string& value) {
    // The sign counts towards the eight characters: "-42" has five zeros put in and becomes
    // "-0000042".
    if (value.size() >= 8) return value;
    bool negative = !value.empty() && value.front() == '-';
    std::string digits = negative ? value.substr(1) : value;
    std::string padded(8 - value.size(), '0');
    return (negative ? "-" : "") + padded + digits;
}

struct Item {
    const FormatArg& arg;
    std::string value; // the value's own text, unpadded

    // Signed keys read an unreadable value as 0.
    int Signed() const { return StringUtils::ToInt32(value); }
    // Unsigned keys refuse an unreadable value.
    std::uint32_t Unsigned() const {
        std::uint32_t n = 0;
        std::string_view text = value;
        // from_chars does not take a leading plus, so it is removed first.
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // A minus sign, a fraction, a blank or a value above 4294967295 is refused here: "12.5"
        // stops from_chars at the point, before the end of the text.
        if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
            throw FormatError("placeholder needs an unsigned number, got \"" + value + "\"");
        return n;
    }
};

const TextGameData& Data() { return StringUtils::GameData(); }

// The number packs two values: the low 16 bits are the city id, the high 16 bits a signed number
// shown after the name. 131077 is 2 * 65536 + 5, so city 5 with number 2.
std::string SiegeCityName(int n) {
    int cityId = n & 0xFFFF;
    auto high = static_cast<std::int16_t>(static_cast<std::uint32_t>(n) >> 16);
    auto row = Data().SiegeCity(cityId);
    if (!row) return Text(647);
    std::string prize =
        StringUtils::AddColor(Text(163) + Data().SiegeItemName(row->itemId) + Text(164), row->city_pon);
    std::string out = row->cityName;
    if (row->type != 3) out += StringUtils::NumToString(high);
    return out + prize;
}

using KeyRule = std::function<std::string(const Item&)>;

const std::unordered_map<std::string_view, KeyRule>& Keys() {
    // The keys are views of string literals, which live as long as the program, so the map can
    // store them without copies. A new key must be written in upper case, since Format upper-cases
    // what it looks up.
    static const std::unordered_map<std::string_view, KeyRule> keys{
        {"ITEM",
         [](const Item& it) {
             // An id without a row gives an empty text, while an unreadable id raises FormatError.
             auto row = Data().Item(it.Unsigned());
             return row ? StringUtils::AddColor(row->name, row->color) : std::string();
         }},
        {"VIP", [](const Item&) { return Text(Data().VipFlag() ? 649 : 650); }},
        {"COLOR", [](const Item& it) { return std::string(ColorPalette::ColorTagById(it.Unsigned())); }},
        {"FACTION",
         [](const Item& it) {
             int n = it.Signed();
             // Keeps the index inside the four entries of kFactionColor; 2, for example, takes
             // colour id 7, "ff645c".
             if (n < 0 || n > 3) return std::string();
             return StringUtils::AddColor(StringLangUtil::Instance().FactionName3()[n],
                                          ColorPalette::ColorTextById(kFactionColor[n]));
         }},
        {"RANK", [](const Item& it) { return Text("dragonCityResult") + std::to_string(it.Unsigned()); }},
        {"DISCOUNT", [](const Item& it) { return *FormatDouble(it.Unsigned() / 10.0, "0.0"); }},
        {"SIEGE_CITY_NAME", [](const Item& it) { return SiegeCityName(it.Signed()); }},
        {"STEP_NAME",
         [](const Item& it) {
             auto row = Data().Nobility(it.Unsigned());
             if (!row) return Text(646);
             return StringUtils::AddColor("[" + row->stepName + "]", ColorPalette::ColorTextById(row->color));
         }},
        {"ART_TEXT", [](const Item& it) { return "#SPLIT#" + it.value + "#SPLIT#"; }},
        {"NC_FACTION",
         [](const Item& it) {
             // Widened before adding, so the largest int does not overflow; 1 gives the text key
             // "bfild10".
             return Text("bfild" + std::to_string(static_cast<long long>(it.Signed()) + 9));
         }},
        {"CONTEST_TEAM", [](const Item& it) { return Text(it.Signed() != 0 ? 648 : 259); }},
        {"PRE_CONTEST_TEAM",
         [](const Item& it) {
             int n = it.Signed();
             auto names = Data().ContestTeamNames();
             return n >= 0 && n <= 2 && n < static_cast<int>(names.size()) ? names[n]
                                                                           : std::string("PRE_CONTEST_TEAM");
         }},
        {"GLOBAL_PVP_GROUP",
         [](const Item& it) {
             int n = it.Signed();
             auto names = Data().GlobalPvpGroupNames();
             // A number beyond the names is shown itself, zero-filled: 42 would read "00000042".
             return n >= 0 && n < static_cast<int>(names.size()) ? names[n] : ZeroPadded(it.value);
         }},
        {"CAMPIONS", [](const Item&) { return Text(876); }},
        {"PICKRANK", [](const Item& it) { return Entry(Data().ConstTexts(1663), it.Signed()); }},
        {"BF_FACTION", [](const Item& it) { return Text(it.Signed() != 0 ? 677 : 676); }},
        {"TREASURE",
         [](const Item& it) {
             // The value counts from 1, so 1 reads entry 0, and 0 gives an empty text.
             return Entry(Data().ConstTexts(1716), static_cast<long long>(it.Signed()) - 1);
         }},
        {"BF_CITY", [](const Item&) { return std::string(); }},
        {"GPUTITLE", [](const Item& it) { return OrEmpty(Data().GlobalPvpTitle(it.Signed())); }},
        {"BATTLE_RESULT", [](const Item& it) { return Text(it.Signed() != 0 ? 187 : 188); }},
        {"GPUCITY",
         [](const Item& it) {
             int n = it.Signed();
             return n == 100 ? Text("GPUS1_1") : OrEmpty(Data().GlobalPvpCity(n));
         }},
        {"NATIONWAR_CITY",
         [](const Item& it) {
             return Data().NationWarWorldExists() ? OrEmpty(Data().NationWarCity(it.Signed()))
                                                  : std::string();
         }},
        {"NC_CITY", [](const Item& it) { return OrEmpty(Data().BattlefieldCity(it.Signed())); }},
        {"WF_CITY",
         [](const Item& it) {
             int n = it.Signed();
             auto name = Data().GuildCraftCity(n);
             if (!name)
                 Core::Debugger::LogWarning("StringUtils not find wfcity in config where id = " +
                                            std::to_string(n));
             return name.value_or("");
         }},
        {"FLAME_CITY_NAME", [](const Item&) { return Text(647); }},
    };
    return keys;
}

} // namespace

std::string CustomerFormatter::Format(std::string_view format, const FormatArg& arg) const {
    // Comes before the key lookup, so a null argument gives an empty text even for keys that
    // ignore the value, such as VIP.
    if (arg.IsNull()) return {};
    Item item{arg, arg.ToString()};
    if (format.empty()) return item.value;
    std::string key(format);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (auto rule = Keys().find(key); rule != Keys().end()) return rule->second(item);
    if (!arg.IsFormattable()) return item.value;
    // The numeric format receives the upper-cased text, so "x" on 255 gives "FF", and letters in a
    // custom format come out in upper case too.
    if (auto text = arg.Format(key)) return *text;
    throw FormatError("Format specifier was invalid: " + key);
}

// The PRE_CONTEST_TEAM and GLOBAL_PVP_GROUP rules index into these two lists, so the order of the
// names decides which number shows which name.
std::vector<std::string> TextGameData::ContestTeamNames() const {
    return StringLangUtil::Instance().TEAM_NAMES();
}
std::vector<std::string> TextGameData::GlobalPvpGroupNames() const {
    return StringLangUtil::Instance().STAGE1_GROUP_NAME();
}

} // namespace Vek::Utils
