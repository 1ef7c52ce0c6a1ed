#pragma once
// Fixed display sizes of image assets, keyed by asset name: a picture listed here is
// shown at this size whatever its texture's pixel size.

#include <memory>
#include <string>
#include <unordered_map>

namespace Vek::Module::CommonUI {

struct ImageSizeConfig {
    std::string name;
    int width = 0;
    int height = 0;
};

using ImageSizeTable = std::unordered_map<std::string, ImageSizeConfig>;
using ImageSizeTablePtr = std::shared_ptr<const ImageSizeTable>;

} // namespace Vek::Module::CommonUI
