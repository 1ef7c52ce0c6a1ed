#pragma once
// The image-size table ("image_size"): fixed display sizes of image assets, keyed by the
// asset's name. A picture listed here is shown at this size whatever its texture's pixel
// size, when its image widget sizes itself after a load.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/ImageSizeConfig.h"

#include <memory>
#include <span>
#include <string>

VEK_CONFIG_ROW(ImageSizeConfig, "Vek.Module.CommonUI", "image_size", std::string, row.name());

namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::CommonUI {

using ImageSizeConfig = Core::PB::ImageSizeConfig;
using ImageSizeTable = Core::ConfigSet<std::string, ImageSizeConfig>;
using ImageSizeTablePtr = std::shared_ptr<ImageSizeTable>;

// The shared widgets' tables, for the content compiler and the configuration manager.
std::span<const Core::RowClassInfo> WidgetTableRowClasses();
void RegisterWidgetTables(Core::ConfigManager& manager);

} // namespace Vek::Module::CommonUI
