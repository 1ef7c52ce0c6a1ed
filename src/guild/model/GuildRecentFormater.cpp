/*
 * Fills a happening template by swapping its brace placeholders for numbers or for names found in
 * the formatter's public tables. Render walks the template, picks the argument each placeholder
 * asks for and passes it with the format letter to Format, which does the lookup. Both only read
 * the tables, so the caller fills them first; an entry that is missing then shows as its plain
 * number.
 */
#include "guild/model/GuildRecentFormater.h"

#include "ui/text/ColorPalette.h"

#include <cctype>
#include <charconv>

namespace Vek::Module::Guild {
namespace {

constexpr long long kNameColour = 9;

std::string Coloured(const std::string& text) {
    return std::string(Utils::ColorPalette::ColorTagById(kNameColour)) + text + "[-]";
}

// The test for negatives matters because callers cast the index to size_t afterwards, where -1
// would become a huge position. Callers that pass `argument - 1` thereby turn away 0 as well.
template <class List>
bool Within(std::int64_t index, const List& list) {
    return index >= 0 && index < static_cast<std::int64_t>(list.size());
}

} // namespace

std::string GuildRecentFormater::Format(std::string_view format, std::int64_t argument) const {
    const char letter =
        format.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(format[0]))) : 0;
    switch (letter) {
        case 'P':
            // Checked before narrowing: without it 0x100000001 would be cut to 1 and show player
            // 1.
            if (argument >= 0 && argument <= 0xFFFFFFFF)
                if (const auto it = recplayer.find(static_cast<std::uint32_t>(argument));
                    it != recplayer.end())
                    return Coloured(it->second.name);
            break;
        case 'J':
            if (Within(argument, guildJobs)) return Coloured(guildJobs[static_cast<std::size_t>(argument)]);
            break;
        case 'D':
            // Donation types count from 1, so argument 1 reads donateType[0]; jobs and buildings
            // count from 0.
            if (Within(argument - 1, donateType)) return donateType[static_cast<std::size_t>(argument - 1)];
            break;
        case 'S':
            if (Within(argument, donateStructs)) return donateStructs[static_cast<std::size_t>(argument)];
            break;
        case 'R':
            // The value list is read by donation type, like the type names.
            if (Within(argument - 1, donateType) && Within(argument - 1, donateValue))
                return std::to_string(donateValue[static_cast<std::size_t>(argument - 1)]);
            break;
        case 'H':
            if (Within(argument - 1, honorValue))
                return std::to_string(honorValue[static_cast<std::size_t>(argument - 1)]);
            break;
        default:
            break;
    }
    return std::to_string(argument);
}

std::string GuildRecentFormater::Render(std::string_view content,
                                        std::span<const std::int64_t> arguments) const {
    std::string line;
    std::size_t at = 0;
    while (at < content.size()) {
        const std::size_t open = content.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : content.find('}', open);
        if (close == std::string_view::npos) break;
        line.append(content.substr(at, open - at));
        const std::string_view inside = content.substr(open + 1, close - open - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view number = inside.substr(0, colon);
        std::size_t index = 0;
        // The number must fill the whole part before the colon. "{1:J}" gives index 1, while "{}"
        // and "{1x:J}" fail and are copied with their braces.
        const auto parsed = std::from_chars(number.data(), number.data() + number.size(), index);
        if (parsed.ec == std::errc() && parsed.ptr == number.data() + number.size() &&
            index < arguments.size())
            line += Format(colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1),
                           arguments[index]);
        else
            line.append(content.substr(open, close - open + 1));
        at = close + 1;
    }
    // Also carries an opening brace that is never closed, since the loop stops before consuming
    // it.
    line.append(content.substr(at));
    return line;
}

} // namespace Vek::Module::Guild
