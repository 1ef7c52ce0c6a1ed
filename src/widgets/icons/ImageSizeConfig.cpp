/*
 * Lists the row classes of the widget tables and registers them with a manager; a further table
 * has to be added to both functions.
 */
#include "widgets/icons/ImageSizeConfig.h"

#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

namespace Vek::Module::CommonUI {

std::span<const Core::RowClassInfo> WidgetTableRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<ImageSizeConfig>()};
    return kClasses;
}

void RegisterWidgetTables(Core::ConfigManager& manager) { manager.Register<ImageSizeConfig>(); }

} // namespace Vek::Module::CommonUI
