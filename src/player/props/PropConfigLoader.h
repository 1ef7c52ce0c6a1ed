#pragma once
// The attribute table "property" of the configuration bundle: its rows as decoded
// and placed by id into 128 slots. The configuration manager hands it the blob; the
// property manager installs the slots as PropConfig's table.

#include "data/config/ConfigTable.h"
#include "player/props/PropConfig.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core {
class AssetManager;
}

namespace Vek::Module::Props {

class PropConfigLoader final : public Core::IConfig {
public:
    static constexpr std::string_view fullName = "Vek.Module.Props.PropConfigLoader";
    static constexpr std::string_view RawFile_ = "property.csv";
    static constexpr std::string_view BinaryFile_ = "property.bytes";
    static constexpr std::string_view assetName_ = "property";

    // Rows whose id is outside 0 to 127 are skipped with an error; a blob that does
    // not decode is logged and leaves the table empty.
    void ParseBinary(const Core::PB::ConfigInfo& info) override;
    bool ParseBytes(std::span<const std::uint8_t> bytes);
    // The asset "property" through the asset manager; done when it answered.
    void Load(Core::AssetManager& assets);
    void ReLoad(Core::AssetManager& assets);

    // Logged to the engine log when the bundle was loaded again since the parse.
    const PropConfig::Slots& propConfigs() const;
    // The rows in decoding order; nothing (logged) when the parse is stale.
    const std::vector<PropConfig::Row>* PropSorted() const;

    bool Done() const override { return done; }
    std::string_view assetName() const override { return assetName_; }
    std::string RawFile() const override { return std::string(RawFile_); }
    std::string BinaryFile() const override { return std::string(BinaryFile_); }
    std::int32_t ConfVer() const override { return confVer_; }
    void ConfVer(std::int32_t version) override { confVer_ = version; }

private:
    PropConfig::Slots _propConfigs;
    std::vector<PropConfig::Row> propsorts;
    bool done = false;
    std::int32_t confVer_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace Vek::Module::Props
