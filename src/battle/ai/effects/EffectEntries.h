#pragma once
// Effect entries in their two carried forms: the text of hero information and battle
// requests ("record,target|record,target", from the server, so parsed without trusting
// it) and the packed 32-bit word (target in bits 0-3, record number above). Records are
// looked up in the effect table of the battle data bundle.

#include "battle/core/data/EmbeddedValues.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Vek::Module::Battle {

class EffectTable;

class EffectEntries {
public:
    // Appends the text's entries whose record exists; a malformed item is logged and dropped.
    static void Parse(std::string_view text, std::vector<EffectEntry>& entries);
    static EffectEntry ParsePkt(std::uint32_t word, const EffectTable* table);
    static std::vector<EffectEntry> ParseListPkt(const std::vector<std::uint32_t>& words,
                                                 const EffectTable* table);
    static std::uint32_t ToPacket(const EffectEntry& entry);
};

} // namespace Vek::Module::Battle
