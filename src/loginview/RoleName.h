#pragma once
// The role name as the creation window accepts it: letters and digits of any script
// only (every run of other characters, underscores included, is dropped), cut to a
// weighted length of 10 where a character above code 127 counts 2.

#include <string>
#include <string_view>

namespace Vek::Core {

class RoleName {
public:
    static constexpr int kMaxWeight = 10;

    static std::string Clean(std::string_view input);
    static bool IsLetterOrDigit(char32_t c);
    static int Weight(std::string_view text);
};

} // namespace Vek::Core
