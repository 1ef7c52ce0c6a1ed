#pragma once
// Renders the placeholders of a happening template: {n} is the n-th parameter as a
// number, {n:X} renders it by the format letter X (compared in upper case): P a player
// of the happening or the guild, J a job name, D a donation type, S a building, R a
// donation's value and H its honour. A parameter outside what the letter knows renders
// as its number.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::Guild {

struct RecentPlayer {
    std::uint32_t id = 0;
    int job = 0;
    std::string name;
};

class GuildRecentFormater {
public:
    std::map<std::uint32_t, RecentPlayer> recplayer;
    std::vector<std::string> guildJobs;
    std::vector<std::string> donateType;
    std::vector<std::string> donateStructs;
    std::vector<std::int32_t> donateValue;
    std::vector<std::int32_t> honorValue;

    // One placeholder: the format letter (may be empty) and the integer argument.
    std::string Format(std::string_view format, std::int64_t argument) const;
    // The template with its placeholders filled from `arguments`; a placeholder whose
    // index has no argument stays as it is written.
    std::string Render(std::string_view content, std::span<const std::int64_t> arguments) const;
};

} // namespace Vek::Module::Guild
