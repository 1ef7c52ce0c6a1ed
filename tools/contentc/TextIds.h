#pragma once
// The text ids content names, checked against the text table at build time: a window
// template or a table source lists under "texts" the ids its views or rows read from
// the text table (numbers or keys), and every one must be a key of the table, so a
// window never shows the table's "no translation" warning for a text it ships with.

#include <nlohmann/json_fwd.hpp>

#include <set>
#include <string>
#include <string_view>

namespace Vek::Tools::Content {

// The keys of a text table ("<key>;<text>;<text>..." per line).
std::set<std::string> TextTableKeys(std::string_view table);

// Throws ContentError "<where>: text id <id> is not in the text table" (every missing id,
// one per line) when `source`'s "texts" names an id absent from `keys`, or when "texts"
// is not a list of numbers and keys.
void CheckTextIds(const nlohmann::json& source, const std::set<std::string>& keys, const std::string& where);

} // namespace Vek::Tools::Content
