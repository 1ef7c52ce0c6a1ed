#pragma once
// Formats the content-server URL patterns: "{n}" inserts argument n, "{n:IVER}" the
// revision text packed into one number, (a << 16) | (b << 12) | c.

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core {

class UriFormatter {
public:
    // The custom format of one argument: "IVER" packs, any other format leaves the text as it is.
    std::string Format(std::string_view format, std::string_view arg) const;
    // Fills a pattern; a placeholder without its argument is left out.
    std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args) const;

    static long PackRevision(std::string_view revision);
};

} // namespace Vek::Core
