#pragma once
// One row of the game-master command list and the reading of the list's text asset:
// a header line, then one row a line with ';'-separated fields (name, command word,
// default argument, whether the row goes to the server). Missing fields read empty;
// the row sends unless its last field is empty, "0" or "false" in any letter case.

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::DevTools {

struct GMInfoVO {
    std::string name;
    std::string enPart;
    std::string numPart;
    bool sendMessage = false;

    bool operator==(const GMInfoVO&) const = default;
};

std::vector<GMInfoVO> ParseGmCommandList(std::string_view text);

} // namespace Vek::Module::DevTools
