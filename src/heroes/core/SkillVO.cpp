/*
 * Supplies the skill entry's default texts and its coloured names, which are coloured again when
 * the text or colour differs from the last call.
 */
#include "heroes/core/SkillVO.h"

#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Hero {

namespace {
constexpr int kDefaultNameText = 225, kDefaultSkillNameText = 218;
}

std::string SkillVO::DefaultName() { return Utils::Localized::Instance().Replace(kDefaultNameText); }

std::string SkillVO::DefaultSkillName() {
    return Utils::Localized::Instance().Replace(kDefaultSkillNameText);
}

const std::string& SkillVO::Coloured::For(std::string from, int withColor) {
    // The empty-text check also makes the first call build. The returned reference shows the new
    // text after a later rebuild.
    if (from != source || withColor != color || text.empty()) {
        text = Utils::StringUtils::AddColor(from, withColor);
        source = std::move(from);
        color = withColor;
    }
    return text;
}

const std::string& SkillVO::ColorName() { return _colorName.For(skillName, color); }

const std::string& SkillVO::FullName() { return _fullName.For(name + ":" + skillName, color); }

} // namespace Vek::Module::Hero
