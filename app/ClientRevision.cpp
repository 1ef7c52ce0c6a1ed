/*
 * Reads the whole revision file, trims its end and returns the text only if it passes the form
 * checks; both failures set `error` and return nothing.
 */
#include "ClientRevision.h"

#include "platform/Revision.h"

#include <fstream>
#include <iterator>

namespace Vek::App {

std::optional<std::string> ReadClientRevision(const std::filesystem::path& dataFolder, std::string& error) {
    const std::filesystem::path path = dataFolder / kRevisionResource;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no client revision in " + path.string();
        return std::nullopt;
    }
    std::string text(std::istreambuf_iterator<char>(in), {});
    // Only the end is trimmed: "1.0.0\r\n" becomes "1.0.0", while a leading space or a trailing
    // tab is left for the checks below.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    // Every part present: an empty part would compare as 0 and hide a broken file.
    const bool emptyPart =
        text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != std::string::npos;
    if (emptyPart || text.size() > 32 || !Core::Revision::IsRevisionText(text)) {
        error = path.string() + " holds no revision such as 1.0.0";
        return std::nullopt;
    }
    return text;
}

} // namespace Vek::App
