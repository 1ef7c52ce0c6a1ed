/*
 * Takes a skill's default texts from the localized table and builds its coloured display strings.
 * Each coloured string is made on a read that finds its cache empty, so the texts and colour must
 * be set before that.
 */
#include "heroes/upstep/SkillVO.h"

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

const std::string& SkillVO::ColorName() {
    if (_colorName.empty()) _colorName = Utils::StringUtils::AddColor(skillName, color);
    return _colorName;
}

const std::string& SkillVO::FullName() {
    if (_fullName.empty()) _fullName = Utils::StringUtils::AddColor(name + ":" + skillName, color);
    return _fullName;
}

} // namespace Vek::Module::Hero
