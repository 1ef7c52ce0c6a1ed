#pragma once
// Builds the node table of the sensitive-word trie from a word list, offline: the
// content compiler runs it over the word source and ships the nodes as the table
// "harmony_words". Node 0 is the empty root; a node's index is its position.
//
//   HarmonyTreeBuilder builder;
//   for (const std::string& word : words) builder.Append(word);
//   const auto& nodes = builder.Get();

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core::PB {
class HarmonyNodeItem;
}

namespace Vek::Module::Harmony {

class HarmonyTreeBuilder {
public:
    // Indexes are 16 bits and 65535 marks "not found".
    static constexpr std::uint32_t kMaxNodes = 65535;

    HarmonyTreeBuilder();
    ~HarmonyTreeBuilder();

    // Adds the word (spaces around it trimmed); an empty word adds nothing. A word that
    // would take the table past its last index is refused with an error in the log
    // (and false).
    bool Append(std::string_view word);
    const std::vector<Core::PB::HarmonyNodeItem>& Get() const { return result; }

private:
    std::uint32_t NewNode(std::uint32_t prev, std::uint16_t key, bool leaf);

    std::map<std::uint16_t, std::uint32_t> rootidx;
    std::vector<Core::PB::HarmonyNodeItem> result;
    std::uint32_t currentIdx = 0;
};

// The content compiler's reader of the word source: one word per line, "#" lines and
// blank lines skipped; the encoded nodes in index order.
std::vector<std::vector<std::uint8_t>> HarmonyRowsFromWordList(std::string_view text,
                                                               std::vector<std::string>& problems);

} // namespace Vek::Module::Harmony
