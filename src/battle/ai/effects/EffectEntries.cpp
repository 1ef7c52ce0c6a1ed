/*
 * Converts effect entries between text, 32-bit words and structs. The two readers differ on
 * missing records: Parse looks numbers up through BattleUtility and drops an entry whose record is
 * absent, while ParsePkt uses the table it is handed and keeps the entry with a null effectData.
 */
#include "battle/ai/effects/EffectEntries.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"

#include <charconv>
#include <optional>

namespace Vek::Module::Battle {

namespace {

constexpr int kLastTarget = static_cast<int>(EntryTarget::AttackEx);
// Keeping parsed numbers within 28 bits means ToPacket's shift by 4 loses nothing.
constexpr int kLargestRecord = 0x0FFFFFFF; // what 28 bits carry

// The whole text must be one number: "+7" gives 7, while "", "+" and "7 " give nothing. from_chars
// takes no leading plus, so it is removed first; it does take a minus, which is why Parse checks
// for negatives itself.
std::optional<int> Decimal(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void EffectEntries::Parse(std::string_view text, std::vector<EffectEntry>& entries) {
    // An empty text, or the end of "1,2|", still counts as one item and is logged as malformed.
    while (true) {
        const std::size_t bar = text.find('|');
        const std::string_view item = text.substr(0, bar);
        const std::size_t comma = item.find(',');
        const bool twoParts =
            comma != std::string_view::npos && item.find(',', comma + 1) == std::string_view::npos;
        const auto number = twoParts ? Decimal(item.substr(0, comma)) : std::nullopt;
        const auto target = twoParts ? Decimal(item.substr(comma + 1)) : std::nullopt;
        if (!number || !target || *number < 0 || *number > kLargestRecord || *target < 0 ||
            *target > kLastTarget) {
            Core::Debugger::Log("Error Parsing EffectEntry");
        } else if (EffectData* record = BattleUtility::GetEffectData(*number)) {
            EffectEntry& entry = entries.emplace_back();
            entry.effectTarget = static_cast<EntryTarget>(*target);
            entry.entryId = *number;
            entry.effectData = record;
        } else {
            Core::Debugger::LogWarning("Empty EffectData " + std::to_string(*number));
        }
        if (bar == std::string_view::npos) return;
        text.remove_prefix(bar + 1);
    }
}

// Word 0x125 gives record 0x12 (18) and target 5.
EffectEntry EffectEntries::ParsePkt(std::uint32_t word, const EffectTable* table) {
    EffectEntry entry;
    entry.entryId = static_cast<int>(word >> 4);
    entry.effectTarget = static_cast<EntryTarget>(word & 15u);
    entry.effectData = table != nullptr ? table->GetEffectData(entry.entryId) : nullptr;
    return entry;
}

std::vector<EffectEntry> EffectEntries::ParseListPkt(const std::vector<std::uint32_t>& words,
                                                     const EffectTable* table) {
    std::vector<EffectEntry> entries;
    entries.reserve(words.size());
    for (std::uint32_t word : words) entries.push_back(ParsePkt(word, table));
    return entries;
}

// The reverse of ParsePkt: record 18 with target 5 gives 288 | 5 = 293, which is 0x125.
std::uint32_t EffectEntries::ToPacket(const EffectEntry& entry) {
    return static_cast<std::uint32_t>(entry.effectTarget) | (static_cast<std::uint32_t>(entry.entryId) << 4);
}

} // namespace Vek::Module::Battle
