/*
 * Works out what one step of the ladder shows: its star count, visibility, state, gift and
 * coloured name. The star level and the gift entry are made on first read and kept, while a dark
 * step's gift texts are fetched again on each read of the gift. Setting the state goes through the
 * gift, so the gift exists and carries the new activation before stateChange is raised.
 */
#include "heroes/upstep/UpstepVO.h"

#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/HeroVO.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"

#include <algorithm>

namespace Vek::Module::Hero {

int UpstepVO::starLevel() {
    if (_starLevel < 0) _starLevel = HeroManager::StarLevel(level());
    return _starLevel;
}

// A step without a hero or hero info stays hidden. A hero of colour 5 sees steps of colour 5 and
// below.
bool UpstepVO::canShow() const { return hero && hero->heroInfo && hero->heroInfo->color() >= color(); }

// Without an attribute set the level counts as 0, so a limit of 1 or more is not met.
bool UpstepVO::DirCanShow() const {
    const HeroProperty* prop = hero ? hero->heroProp : nullptr;
    const int level = prop && prop->PropSet() ? prop->PropSet()->level() : 0;
    return level >= static_cast<int>(itemConfig_->dirLevelLimit());
}

// Listeners are called on every set, even when the state is the same as before.
void UpstepVO::State(StarState value) {
    state_ = value;
    skillVO().activated(value == StarState::ACTIVED);
    stateChange.Dispatch();
}

namespace {
// Texts of the star titles: "star" between colour and count below colour 8, and the
// closing word of the gift and of the display name.
constexpr int kStarText = 220, kGiftEndText = 222, kNameEndText = 223;
// From this colour on the title drops the "star" word.
constexpr int kColourWithoutStarWord = 8;
constexpr std::size_t kTipProps = 4;
// selectDarkHeroStringInfo selectors.
constexpr int kDarkName = 1, kDarkAsset = 2, kDarkDescription = 3;

using Utils::Text;

std::string ColourName(int colour) {
    const auto& names = Utils::ColorUtil::ColorName();
    return colour >= 0 && static_cast<std::size_t>(colour) < names.size()
               ? names[static_cast<std::size_t>(colour)]
               : std::string();
}
} // namespace

// The count arrives as text, because the gift spells it in digits and the display name as a word.
// Colour 7 gives colour name, star word, count and closing word; colour 8 leaves out the star
// word.
std::string UpstepVO::StarTitle(const std::string& count, int starWordText) const {
    std::string title = ColourName(color());
    if (color() < kColourWithoutStarWord) title += Text(kStarText);
    return title + count + Text(starWordText);
}

SkillVO& UpstepVO::skillVO() {
    const bool dark = model && model->isDarkUpStep(level());
    if (!skill_) {
        skill_ = std::make_unique<SkillVO>();
        skill_->type = SkillType::Gifts;
        skill_->sortId = static_cast<int>(itemConfig_->sortId());
        skill_->name = StarTitle(std::to_string(starLevel()), kGiftEndText);
        skill_->color = color();
        // The gift calls back into this step by address, so a copy of the callback must not
        // outlive the step.
        skill_->fulldescriptionFunc = [this] { return getFullGrowupTips(); };
        if (!dark) {
            skill_->asset = config_->skillAssets();
            skill_->skillName = config_->skillName();
            skill_->description = config_->skillDescription();
        }
    }
    if (dark) ApplyDarkTexts(*skill_);
    return *skill_;
}

void UpstepVO::ApplyDarkTexts(SkillVO& skill) const {
    HeroConfigManager* tables = HeroConfigManager::instance;
    // Without the tables the entry keeps the texts it already has.
    if (!tables) return;
    const int destiny = hero ? hero->darkHeroDestiny : 0;
    skill.asset = tables->selectDarkHeroStringInfo(*config_, destiny, kDarkAsset);
    skill.skillName = tables->selectDarkHeroStringInfo(*config_, destiny, kDarkName);
    skill.description = tables->selectDarkHeroStringInfo(*config_, destiny, kDarkDescription);
}

std::string UpstepVO::getFullGrowupTips() const {
    // Once the gift has been made its description is used, which for a dark step is the destiny's
    // text; before that the row's own text stands in.
    std::string tips = (skill_ ? skill_->description : config_->skillDescription()) + "\n\n";
    const auto& handles = config_->props;
    const std::size_t shown = std::min(kTipProps, handles.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (const auto prop = Props::PropStatic::ToProp(handles[i]))
            tips +=
                prop->Name() + Utils::StringUtils::AddColor(" " + Props::PlusValue(prop->ValueStr()) + "   ",
                                                            Utils::ColorUtil::GREEN);
        // The break depends on the position, not on whether the handle gave an attribute, so an
        // unresolved handle leaves its line empty. Three handles get breaks after the first two.
        if (i + 1 < shown) tips += "\n";
    }
    return tips;
}

std::string UpstepVO::Name2() {
    const auto& words = Utils::StringUtils::NumberText();
    const int stars = starLevel();
    const std::string word = stars >= 0 && static_cast<std::size_t>(stars) < words.size()
                                 ? words[static_cast<std::size_t>(stars)]
                                 : "";
    return Utils::StringUtils::AddColor(StarTitle(word, kNameEndText), color());
}

} // namespace Vek::Module::Hero
