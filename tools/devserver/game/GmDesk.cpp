/*
 * Records and logs a command, then matches it twice: stripped of spaces and lowercased for the day
 * skip, word by word for the not-open notice.
 */
#include "tools/devserver/game/GmDesk.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

namespace Vek::DevServer {

std::optional<GmDesk::NotOpenNotice> GmDesk::Command(const std::string& content) {
    commands_.push_back(content);
    std::fprintf(stderr, "vek-devserver: game-master command \"%s\"\n", content.c_str());
    std::string word = content;
    std::erase_if(word, [](unsigned char c) { return std::isspace(c); });
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "passday") ++passedDays_;

    std::istringstream words(content);
    std::string name;
    NotOpenNotice notice;
    // The name must match exactly here and both numbers must parse: "notopen 12" gives nullopt.
    if (words >> name >> notice.msgId >> notice.system && name == "notopen") return notice;
    return std::nullopt;
}

} // namespace Vek::DevServer
