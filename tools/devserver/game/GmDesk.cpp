#include "tools/devserver/game/GmDesk.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace Vek::DevServer {

void GmDesk::Command(const std::string& content) {
    commands_.push_back(content);
    std::string word = content;
    std::erase_if(word, [](unsigned char c) { return std::isspace(c); });
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "passday") ++passedDays_;
    std::fprintf(stderr, "vek-devserver: game-master command \"%s\"\n", content.c_str());
}

} // namespace Vek::DevServer
