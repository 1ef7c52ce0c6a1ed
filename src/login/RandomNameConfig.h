#pragma once
// The name table "random_name" of the configuration bundle: weighted first names,
// second names and titles (the last two by sex), with the total weight of each list.
// The bundle stores it as one message, not as a list of keyed rows.

#include "data/config/ConfigTable.h"
#include "login/NameItem.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core {

class AssetManager;

class RandomNameConfig final : public IConfig {
public:
    static constexpr std::string_view fullName = "Vek.Module.Player.RandomNameConfig";
    static constexpr std::string_view kAssetName = "random_name";

    std::vector<NameItem> firstNames;
    std::vector<NameItem> secondMales;
    std::vector<NameItem> secondFemales;
    std::int32_t totalWeightFirst = 0;
    std::int32_t totalWeightMale = 0;
    std::int32_t totalWeightFemale = 0;
    std::vector<NameItem> titleMales;
    std::vector<NameItem> titleFemales;
    std::int32_t totalTitleMale = 0;
    std::int32_t totalTitleFemale = 0;

    // The bundle entry's bytes; a blob that does not decode is logged and leaves the
    // table empty (every name part then comes out empty).
    void ParseBinary(const PB::ConfigInfo& info) override;
    bool ParseBytes(std::span<const std::uint8_t> bytes);
    // Loads the text asset of the same name through the asset manager; the table is
    // done when the load has answered, found or not.
    void Load(AssetManager& assets);
    void ReLoad(AssetManager& assets) { Load(assets); }

    bool Done() const override { return done_; }
    std::string_view assetName() const override { return kAssetName; }
    std::string RawFile() const override { return "random_name.csv"; }
    std::string BinaryFile() const override { return "random_name.bytes"; }
    std::int32_t ConfVer() const override { return confVer_; }
    void ConfVer(std::int32_t version) override { confVer_ = version; }

private:
    bool done_ = false;
    std::int32_t confVer_ = 0;
    // A load answered after the table is gone finds this expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace Vek::Core
