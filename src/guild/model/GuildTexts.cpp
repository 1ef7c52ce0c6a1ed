/*
 * Builds texts and a button layout for the guild from plain input, keeping no state between calls.
 * Happenings take the longest path: RecentLines gathers player names into its own copy of the
 * formatter, cuts the flat parameter list into records and gives each to FormRecent, which narrows
 * the numbers and has the formatter render them. The name cleaner, the last-seen text and the
 * button arrangement each stand alone.
 */
#include "guild/model/GuildTexts.h"

#include "engine/ui/TextMetrics.h"
#include "guild/model/GuildModel.h"
#include "loginview/RoleName.h"
#include "proto/S_Guild_Happenings_0x489.h"

#include <algorithm>

namespace Vek::Module::Guild {

std::string CleanGuildName(std::string_view input) {
    std::u32string kept;
    int weight = 0;
    for (const char32_t c : Engine::DecodeUtf8(input)) {
        if (c != U'_' && !Core::RoleName::IsLetterOrDigit(c)) continue;
        const int w = c > 127 ? 2 : 1;
        // Characters above 127 weigh 2, others 1, and dropped ones nothing. The first that does
        // not fit ends the name, so a narrower one further on is never pulled forward.
        if (weight + w > guildNameLimit) break;
        weight += w;
        kept.push_back(c);
    }
    return Engine::EncodeUtf8(kept);
}

std::string FormRecent(std::string_view content, const std::vector<std::uint64_t>& params, std::size_t from,
                       std::size_t count, const GuildRecentFormater& formatter) {
    std::vector<std::int64_t> arguments;
    // A record cut short by the end of `params` yields fewer arguments, and its unfilled
    // placeholders stay as written. Each word keeps its low 32 bits read as signed, so 0xFFFFFFFF
    // becomes -1.
    for (std::size_t k = 0; k < count && from + k < params.size(); ++k)
        arguments.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(params[from + k])));
    return formatter.Render(content, arguments);
}

std::vector<std::string> RecentLines(const Core::PB::S_Guild_Happenings_0x489& message,
                                     const GuildRecentSet* table, const GuildModel* model,
                                     GuildRecentFormater formatter) {
    for (std::size_t i = 0; i < message.players.size(); ++i) {
        const std::uint64_t word = message.players[i];
        // The low byte is the job and the 32 bits above it the id: 0x1203 is player 18 with job 3.
        const auto id = static_cast<std::uint32_t>(word >> 8);
        const std::string name = i < message.playerNames.size() ? message.playerNames[i] : std::string();
        formatter.recplayer.emplace(id, RecentPlayer{id, static_cast<int>(word & 0xFF), name});
    }
    // emplace never overwrites, so a member already named by the message keeps the message's
    // entry.
    if (model && model->selfGuild)
        for (const Core::PB::CommonPlayerInfo& member : model->selfGuild->players)
            formatter.recplayer.emplace(
                member.userId,
                RecentPlayer{member.userId, static_cast<int>((member.info >> 20) & 0xF), member.name()});
    std::vector<std::string> lines;
    const std::vector<std::uint64_t>& params = message.params;
    std::size_t at = 0;
    while (at < params.size()) {
        const auto id = static_cast<std::int32_t>(static_cast<std::uint32_t>(params[at]));
        const GuildRecentConfig* row = table ? (*table)[id] : nullptr;
        // Without its row the length of a record is unknown and the next one cannot be located, so
        // reading ends here with the lines made so far.
        if (!row) break;
        // A negative count is taken as 0, which keeps `at` moving forward by at least one word.
        const auto count = static_cast<std::size_t>(std::max(0, row->paramcnt()));
        lines.push_back(FormRecent(row->content(), params, at + 1, count, formatter));
        // Steps over the id and its parameters: with a count of 2, a record at 0 is followed by
        // one at 3.
        at += count + 1;
    }
    std::reverse(lines.begin(), lines.end());
    return lines;
}

// Days stand alone, and seconds appear only below one minute: 90000 gives 1 day, 3700 gives 1 hour
// 1 minute, and 0 or less gives 1 second.
std::string LastSeenText(std::int64_t seconds, const std::function<std::string(int textId)>& text) {
    constexpr int kHours = 513, kMinutes = 514, kSeconds = 544, kDays = 259, kSpace = 42, kAgo = 512;
    constexpr std::int64_t kDay = 86400;
    seconds = std::max<std::int64_t>(seconds, 0);
    std::string line;
    if (seconds >= kDay) {
        line = std::to_string(seconds / kDay) + text(kDays);
    } else {
        const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
        if (hours > 0) line += std::to_string(hours) + text(kHours);
        if (minutes > 0) line += std::to_string(minutes) + text(kMinutes);
        if (hours == 0 && minutes == 0)
            line += std::to_string(std::max<std::int64_t>(seconds, 1)) + text(kSeconds);
    }
    return line + text(kSpace) + text(kAgo);
}

ManageLayout ArrangeManage(const GuildAccessConfig& row, int buttonCount) {
    // The window's layout tables by the number of actions offered, n - 1 (n from 1 to 4).
    static constexpr Vec2 BtnPos2[] = {{-95, -24}, {95, -24}};
    static constexpr Vec2 BtnPos4[] = {{-95, 21}, {95, 21}, {-95, -68}, {95, -68}};
    static constexpr const Vec2* btnPos[] = {BtnPos2, BtnPos2, BtnPos4, BtnPos4};
    static constexpr Vec2 size_win[] = {{408, 226}, {408, 226}, {408, 288}, {408, 288}};
    static constexpr Vec2 size_dark[] = {{362, 124}, {362, 124}, {362, 186}, {362, 186}};
    static constexpr Vec2 desc_pos[] = {{-168, 73}, {-168, 73}, {-168, 104}, {-168, 104}};
    ManageLayout layout;
    // Actions count from 1 and a 0 ends the list. With 8 buttons, {3, 9, 1, 0} gives the button
    // indices 2 and 0.
    for (const std::int32_t action : row.access) {
        // At most four actions fit the window; an index without a button is skipped.
        if (action == 0 || layout.buttons.size() == 4) break;
        if (action < 1 || action > buttonCount) continue;
        layout.buttons.push_back(action - 1);
    }
    const std::size_t n = layout.buttons.size();
    // Must come before the lookups below, where n - 1 would wrap around for 0.
    if (n == 0) return layout;
    // Takes the first n slots of the chosen grid, so three buttons leave the lower right one
    // empty.
    layout.positions.assign(btnPos[n - 1], btnPos[n - 1] + n);
    layout.window = size_win[n - 1];
    layout.dark = size_dark[n - 1];
    layout.desc = desc_pos[n - 1];
    return layout;
}

} // namespace Vek::Module::Guild
