#pragma once
// The sensitive-word table "harmony_words" of the configuration bundle: the trie's
// nodes, built offline (HarmonyTreeBuilder), stored as one row per node in index order.

#include "data/config/ConfigTable.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core::PB {
class HarmonyNodeItem;
}

namespace Vek::Module::Harmony {

class HarmonyConfig final : public Core::IConfig {
public:
    static constexpr std::string_view fullName = "Vek.Module.Harmony.HarmonyConfig";
    static constexpr std::string_view kAssetName = "harmony_words";

    HarmonyConfig();
    ~HarmonyConfig() override;

    // Reads the node list once; a blob that does not decode is logged and leaves the
    // table without nodes (every text then passes).
    void ParseBinary(const Core::PB::ConfigInfo& info) override;
    bool ParseBytes(std::span<const std::uint8_t> bytes);

    // The nodes; logs when the table outlived a configuration reload.
    const std::vector<Core::PB::HarmonyNodeItem>& Items() const;

    bool Done() const override { return done_; }
    std::string_view assetName() const override { return kAssetName; }
    std::string RawFile() const override { return "harmony_words.csv"; }
    std::string BinaryFile() const override { return "harmony_words.bytes"; }
    std::int32_t ConfVer() const override { return confVer_; }
    void ConfVer(std::int32_t version) override { confVer_ = version; }

private:
    bool done_ = false;
    std::int32_t confVer_ = 0;
    std::vector<Core::PB::HarmonyNodeItem> items_;
};

} // namespace Vek::Module::Harmony
