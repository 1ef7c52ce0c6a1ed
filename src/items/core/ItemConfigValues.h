#pragma once
// What the item row gives beyond its columns: the name in the quality colour and the two
// numbers of the signet promotion text.

#include "proto/ItemConfig.h"

#include <string>

namespace Vek::Module::Inventory {

// The name in the colour of the row's quality, normal text style.
std::string ColoredName(const Core::PB::ItemConfig& row);
// The first and the second number of the text "a,b" of `signPromotPropStr`; 0 when the
// text is absent or has fewer than two parts.
int signPromotProp(const Core::PB::ItemConfig& row);
int signPromotPropMax(const Core::PB::ItemConfig& row);

} // namespace Vek::Module::Inventory
