#pragma once
// The name the equipment windows give a piece: its full name (an awakened piece's
// awakening leads it) in the colour of its quality; empty without an item row.

#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemModel.h"

#include <string>

namespace Vek::Module::Inventory {

inline std::string QualityName(const CommonUI::Item& item) {
    const std::string name = item.FullName();
    return name.empty() ? name : Utils::StringUtils::AddColor(name, item.Color());
}

} // namespace Vek::Module::Inventory
