/*
 * Reads and writes whole files for the art steps and pulls rows and asset names out of JSON
 * sources, with ReadArtSource feeding both JSON readers.
 */
#include "ArtFiles.h"

#include "tools/contentc/JsonToWire.h"

#include <fstream>
#include <sstream>

namespace Vek::Tools::Content {

namespace fs = std::filesystem;

std::string ReadArtSource(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteArtFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw ContentError(path.string() + ": cannot be written");
}

nlohmann::json RowsOf(const fs::path& table) {
    // Parsing without exceptions gives a discarded value for malformed text. That is not an
    // object, so bad JSON ends in the same "no rows" error.
    auto source = nlohmann::json::parse(ReadArtSource(table), nullptr, false);
    if (!source.is_object() || !source.contains("rows") || !source["rows"].is_array())
        throw ContentError(table.string() + ": no rows");
    return source["rows"];
}

std::set<std::string> ListedAssets(const fs::path& manifest) {
    const auto made = nlohmann::json::parse(ReadArtSource(manifest), nullptr, false);
    if (!made.is_object()) throw ContentError(manifest.string() + ": not a manifest object");
    std::set<std::string> listed;
    // Either list may be absent and then counts as empty. Names from both fall into one set, and
    // an entry without a name adds the empty string.
    for (const char* list : {"resources", "bundles"})
        for (const auto& entry : made.value(list, nlohmann::json::array()))
            listed.insert(entry.value("name", std::string()));
    return listed;
}

} // namespace Vek::Tools::Content
