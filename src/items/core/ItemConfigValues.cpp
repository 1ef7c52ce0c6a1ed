/*
 * Derives a coloured name and two promotion numbers from an item row.
 */
#include "items/core/ItemConfigValues.h"

#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"

#include <string_view>

namespace Vek::Module::Inventory {
namespace {

// For "12,30" index 0 gives 12 and index 1 gives 30. Without a comma both give 0, even when the
// text is a single number such as "12".
int PromotionNumber(const Core::PB::ItemConfig& row, std::size_t index) {
    const std::string& text = row.signPromotPropStr();
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return 0;
    const std::string_view part =
        index == 0 ? std::string_view(text).substr(0, comma) : std::string_view(text).substr(comma + 1);
    return Utils::StringUtils::ToInt32(part);
}

} // namespace

std::string ColoredName(const Core::PB::ItemConfig& row) {
    return Utils::StringUtils::AddColor(row.name(),
                                        Utils::ColorUtil::GetColorStringByItemQuality(row.color()));
}

int signPromotProp(const Core::PB::ItemConfig& row) { return PromotionNumber(row, 0); }
int signPromotPropMax(const Core::PB::ItemConfig& row) { return PromotionNumber(row, 1); }

} // namespace Vek::Module::Inventory
