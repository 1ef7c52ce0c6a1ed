/*
 * Joins two separately coloured pieces into one string: the name's colour is given as hex digits,
 * the value's as a colour id.
 */
#include "heroes/core/HeroGainLine.h"

#include "player/props/Prop.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Hero {

std::string HeroGainLine(const Props::Prop& prop) {
    using Utils::StringUtils;
    return StringUtils::AddColor(prop.Name() + Utils::Text(kGainSeparatorText), kGainNameColour) +
           StringUtils::AddColor(prop.ValueStr(), kGainValueColourId);
}

} // namespace Vek::Module::Hero
