/*
 * Turns words into trie nodes kept in one flat vector, where a node lists its children by index.
 * Append walks a word's UTF-16 units from the first-unit map, reuses the nodes of a shared prefix
 * and makes the rest through NewNode. HarmonyRowsFromWordList feeds it the lines of a text and
 * encodes the finished nodes in index order.
 */
#include "social/HarmonyTreeBuilder.h"

#include "core/Debugger.h"
#include "proto/Codec.h"
#include "proto/HarmonyNodeItem.h"
#include "social/Utf16.h"

#include <string>

namespace Vek::Module::Harmony {
namespace {

std::string_view Trim(std::string_view word) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = word.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return word.substr(first, word.find_last_not_of(kSpace) - first + 1);
}

} // namespace

// The vector starts with one default node, the root, so currentIdx 0 is already a valid last index
// and the increment in NewNode yields the index just pushed.
HarmonyTreeBuilder::HarmonyTreeBuilder() : result(1) {}
HarmonyTreeBuilder::~HarmonyTreeBuilder() = default;

std::uint32_t HarmonyTreeBuilder::NewNode(std::uint32_t prev, std::uint16_t key, bool leaf) {
    Core::PB::HarmonyNodeItem node;
    node.prev(prev);
    node.key(key);
    node.leaf(leaf);
    result.push_back(std::move(node));
    return ++currentIdx;
}

bool HarmonyTreeBuilder::Append(std::string_view word) {
    const std::u16string keys = ToUtf16(Trim(word));
    if (keys.empty()) return true;
    // Checked before the first node is made, so a refused word leaves no half path.
    if (currentIdx + keys.size() >= kMaxNodes) {
        // The test counts each unit as a new node, even where a prefix exists: at currentIdx 65530
        // a word of 4 units passes and one of 5 is refused.
        Core::Debugger::LogError("HarmonyTreeBuilder: the word \"" + std::string(word) +
                                 "\" does not fit the 16-bit node table");
        return false;
    }
    const bool single = keys.size() == 1;
    std::uint32_t current;
    // First units are found through this map; the root's own nexts list stays empty.
    if (const auto it = rootidx.find(keys[0]); it != rootidx.end()) {
        current = it->second;
        if (single) result[current].leaf(true);
    } else {
        current = NewNode(0, keys[0], single);
        rootidx.emplace(keys[0], current);
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const bool last = i + 1 == keys.size();
        std::uint32_t found = kMaxNodes;
        for (std::uint32_t child : result[current].nexts) {
            if (result[child].key() == keys[i]) {
                found = child;
                break;
            }
        }
        if (found != kMaxNodes) {
            // After "abc", the word "ab" adds no node and only marks the existing b as a word end.
            if (last) result[found].leaf(true);
        } else {
            // NewNode can reallocate the vector, so nodes are addressed by index and
            // result[current] is looked up afresh afterwards.
            found = NewNode(current, keys[i], last);
            result[current].nexts.push_back(found);
        }
        current = found;
    }
    return true;
}

std::vector<std::vector<std::uint8_t>> HarmonyRowsFromWordList(std::string_view text,
                                                               std::vector<std::string>& problems) {
    HarmonyTreeBuilder builder;
    std::size_t lineNumber = 0;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = Trim(text.substr(at, end - at));
        ++lineNumber;
        at = end + 1;
        if (line.empty() || line.front() == '#') continue;
        if (!builder.Append(line))
            problems.push_back("line " + std::to_string(lineNumber) + ": \"" + std::string(line) +
                               "\" does not fit the 16-bit node table");
    }
    std::vector<std::vector<std::uint8_t>> rows;
    rows.reserve(builder.Get().size());
    for (const Core::PB::HarmonyNodeItem& node : builder.Get()) rows.push_back(Core::PB::Encode(node));
    return rows;
}

} // namespace Vek::Module::Harmony
