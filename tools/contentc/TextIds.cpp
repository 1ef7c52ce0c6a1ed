/*
 * Reads the keys of a text table and reports the ids a content source lists that are not among
 * them. TextTableKeys gives the set that CheckTextIds looks ids up in, both as plain strings.
 */
#include "tools/contentc/TextIds.h"

#include "tools/contentc/JsonToWire.h"

#include <nlohmann/json.hpp>

namespace Vek::Tools::Content {

std::set<std::string> TextTableKeys(std::string_view table) {
    std::set<std::string> keys;
    while (!table.empty()) {
        const std::size_t end = table.find('\n');
        std::string_view line = table.substr(0, end);
        table = end == std::string_view::npos ? std::string_view{} : table.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A line without a semicolon is a key as a whole; repeated keys collapse in the set.
        if (!line.empty()) keys.emplace(line.substr(0, line.find(';')));
    }
    return keys;
}

void CheckTextIds(const nlohmann::json& source, const std::set<std::string>& keys, const std::string& where) {
    // A source without "texts" has nothing to look up and passes.
    if (!source.is_object() || !source.contains("texts")) return;
    const nlohmann::json& texts = source.at("texts");
    if (!texts.is_array()) throw ContentError(where + ": \"texts\" lists the text ids the content reads");
    std::string missing;
    for (const nlohmann::json& id : texts) {
        std::string key;
        if (id.is_number_integer())
            key = std::to_string(id.get<long long>());
        else if (id.is_string())
            key = id.get<std::string>();
        else
            throw ContentError(where + ": \"texts\" holds numbers and keys, not " + id.dump());
        // Unknown ids are gathered and thrown together after the loop, while an entry of the wrong
        // kind throws at once.
        if (!keys.contains(key))
            missing +=
                (missing.empty() ? "" : "\n") + where + ": text id " + key + " is not in the text table";
    }
    if (!missing.empty()) throw ContentError(missing);
}

} // namespace Vek::Tools::Content
