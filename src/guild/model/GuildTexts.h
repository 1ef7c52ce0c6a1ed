#pragma once
// The guild's rules on texts and layouts that the windows apply: the guild name as the
// foundation window accepts it, the happenings as lines, and which management buttons
// a pair of jobs offers.

#include "guild/model/GuildRecentFormater.h"
#include "guild/model/GuildTables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core::PB {
class S_Guild_Happenings_0x489;
}

namespace Vek::Module::Guild {

class GuildModel;

// Letters, digits and "_" only, cut before the first character that brings the weight
// (1 up to code 127, 2 above) over 12.
constexpr int guildNameLimit = 12;
std::string CleanGuildName(std::string_view input);

// One happening: `count` parameters from index `from`, each the low 32 bits of its value
// as an integer, rendered into the template `content`; parameters past the list's end
// are left out.
std::string FormRecent(std::string_view content, const std::vector<std::uint64_t>& params, std::size_t from,
                       std::size_t count, const GuildRecentFormater& formatter);

// The happenings as lines, newest first. Players are named from the message (an id
// listed twice keeps its first name, a missing name is empty) and then from the guild's
// members; the walk ends at a template id without a row, whose parameter count is
// unknown.
std::vector<std::string> RecentLines(const Core::PB::S_Guild_Happenings_0x489& message,
                                     const GuildRecentSet* table, const GuildModel* model,
                                     GuildRecentFormater formatter);

// How long ago a member was last seen: hours and minutes (each only when above 0), the
// seconds (at least 1) when both are 0, or the whole days from one day on; then "ago".
std::string LastSeenText(std::int64_t seconds, const std::function<std::string(int textId)>& text);

// The management window's arrangement for an access row: the buttons (0-based) in
// display order with their positions, and the frame sizes. Empty buttons: no action.
struct Vec2 {
    float x = 0, y = 0;
};
struct ManageLayout {
    std::vector<int> buttons;
    std::vector<Vec2> positions;
    Vec2 window, dark, desc;
};
ManageLayout ArrangeManage(const GuildAccessConfig& row, int buttonCount);

} // namespace Vek::Module::Guild
