/*
 * Decodes the word table's rows into trie nodes and hands them out by reference; a version check
 * on each read reports a table kept past a reload but still returns its nodes.
 */
#include "social/HarmonyConfig.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/RowListReader.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/HarmonyNodeItem.h"

namespace Vek::Module::Harmony {

HarmonyConfig::HarmonyConfig() = default;
HarmonyConfig::~HarmonyConfig() = default;

bool HarmonyConfig::ParseBytes(std::span<const std::uint8_t> bytes) {
    // Set before decoding, so a table that failed also counts as done and ParseBinary does not try
    // it again.
    done_ = true;
    // Rows gather here and replace items_ only when all of them decode, so a bad row leaves no
    // partial trie.
    std::vector<Core::PB::HarmonyNodeItem> nodes;
    const bool ok = Core::ForEachRow(bytes, [&nodes](Core::RowBytes row) {
        Core::PB::HarmonyNodeItem node;
        if (!Core::PB::Decode(node, row)) return false;
        nodes.push_back(std::move(node));
        return true;
    });
    if (!ok) {
        Core::Debugger::LogError(
            "HarmonyConfig: the table \"harmony_words\" does not decode; no word is filtered");
        return false;
    }
    items_ = std::move(nodes);
    return true;
}

void HarmonyConfig::ParseBinary(const Core::PB::ConfigInfo& info) {
    if (done_) return;
    static const Core::PB::Bytes kNone;
    ParseBytes(info.content() ? *info.content() : kNone);
}

const std::vector<Core::PB::HarmonyNodeItem>& HarmonyConfig::Items() const {
    if (confVer_ != Core::ConfigManager::confVer())
        Core::Debugger::LogError("this config must be cleaned up already");
    return items_;
}

} // namespace Vek::Module::Harmony
