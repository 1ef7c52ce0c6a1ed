#pragma once
// Where a row class's table lives in the configuration bundle, and how it behaves
// on reload.

#include <string_view>

namespace Vek::Core {

enum class ConfigType { CSV = 0 };

struct ConfigPathAttribute {
    std::string_view assetName;
    ConfigType configType = ConfigType::CSV;
    // A stable table keeps its rows on Reload.
    bool isStable = false;
};

} // namespace Vek::Core
