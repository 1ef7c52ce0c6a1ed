/*
 * Fills the hero window's two tooltips, one for a skill and one for a growth node, and fits their
 * backgrounds to the content. HeroPanelTips clones each tooltip from a template the first time it
 * is asked for and hands out the same one afterwards. Within a tooltip the text or grid is set
 * first, because the background's height is measured from it. Missing child parts are skipped.
 */
#include "heroes/window/HeroPanelTips.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/SkillVO.h"
#include "heroes/upstep/GrowupVO.h"
#include "heroes/window/HeroViewKit.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/PropGrid.h"
#include "widgets/icons/UIImage.h"

#include <cmath>
#include <string>
#include <vector>

namespace Vek::Module::Hero {

namespace {

constexpr int kOpenBracketText = 163, kCloseBracketText = 164, kGrowthNodeText = 238;
constexpr const char* kDescriptionColour = "d7bd70";
constexpr int kStarTipsPadding = 10;

template <class T>
T* At(const Engine::Component& owner, std::string_view path) {
    return owner.GetGameObject()->GetComponentAt<T>(path);
}

// The tooltip component of a template clone made under the tips object.
template <class Tips>
Tips* MakeTips(Engine::GameObject& tips, const char* templatePath, const char* name, Tips*& made) {
    // The parameter refers to the caller's own field, so the clone is made once and then
    // remembered. If the template is missing the field stays null, and the next call tries again.
    if (made) return made;
    Engine::GameObject* templ = tips.FindChild(templatePath);
    if (!templ) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*templ, &tips);
    copy->SetName(name);
    made = copy->GetComponent<Tips>();
    if (!made) made = copy->AddComponent<Tips>();
    return made;
}

} // namespace

void HeroSkillToolTips::SetSkillVO(SkillVO& skill, bool showBg2) {
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, "name", skill.name);
    SetLabel(root, "skillName",
             Utils::StringUtils::AddColor(Text(kOpenBracketText) + skill.skillName + Text(kCloseBracketText),
                                          skill.color));
    // The function, when set, takes precedence over the stored description.
    const std::string description =
        skill.fulldescriptionFunc ? skill.fulldescriptionFunc() : skill.description;
    auto* label = At<Engine::UILabel>(*this, "description");
    if (label) label->text(Utils::StringUtils::AddColor(description, kDescriptionColour));
    if (auto* image = At<CommonUI::UIImage>(*this, "img")) image->AssetName(skill.asset);
    auto* background = At<Engine::UISprite>(*this, "sprite");
    if (background) {
        // Measured after the text was set above, since the printed height depends on it. Without a
        // label the height is just kHeightAboveDescription.
        const int textHeight = label ? static_cast<int>(label->printedSize().y) : 0;
        background->height(textHeight + kHeightAboveDescription);
        // Counts visible characters: markup is stripped, and a character of three UTF-8 bytes
        // counts as one. A description of exactly kNarrowBelow characters is already wide.
        const bool narrow = Utils::CodePointCount(Engine::StripMarkup(description)) < kNarrowBelow;
        background->width(narrow ? kNarrowWidth : kWideWidth);
        if (auto* line = At<Engine::UISprite>(*this, "line")) line->width(narrow ? kNarrowLine : kWideLine);
    }
    // Must come last, because SetBg copies the size that was just given to the first background.
    SetBg(showBg2);
}

// Shows exactly one of the two backgrounds. If either is missing nothing changes, so the tooltip
// is never left without one.
void HeroSkillToolTips::SetBg(bool showBg2) {
    auto* background = At<Engine::UISprite>(*this, "sprite");
    auto* second = At<Engine::UISprite>(*this, "bg2");
    if (!background || !second) return;
    if (showBg2) {
        second->width(background->width());
        second->height(background->height());
    }
    second->GetGameObject()->SetActive(showBg2);
    background->GetGameObject()->SetActive(!showBg2);
}

// Reads the first background even while the second is shown; SetBg gave both the same width.
int HeroSkillToolTips::BackgroundWidth() const {
    const auto* background = At<Engine::UISprite>(*this, "sprite");
    return background ? background->width() : 0;
}

// A node without a config row gives an empty list, and a handle that yields no attribute is left
// out.
std::vector<Widgets::Prop> GrowupProps(const GrowupVO& node) {
    std::vector<Widgets::Prop> props;
    if (const auto* row = node.config())
        for (const auto handle : row->props)
            if (const auto prop = Props::PropStatic::ToProp(handle))
                props.push_back({prop->Name(), prop->ValueStr()});
    return props;
}

void HeroStarToolTips::SetSkillVO(const GrowupVO& node, int colour) {
    const std::vector<Widgets::Prop> props = GrowupProps(node);
    // The title names only the first attribute, though the grid lists them all. With no attributes
    // it is the fixed text alone.
    SetLabel(GetGameObject(), "skillName",
             Utils::StringUtils::AddColor(
                 Text(kGrowthNodeText) + (props.empty() ? std::string() : props[0].name), colour));
    auto* grid = At<Widgets::PropGrid>(*this, "grid");
    if (grid) grid->SetProps(props);
    // The grid's height is cut to a whole number before the padding: 50.7 gives 50 + 10 = 60.
    // Without a grid only the padding of 10 remains.
    if (auto* background = At<Engine::UISprite>(*this, "sprite"))
        background->height(static_cast<int>(grid ? grid->GetHight() : 0.f) + kStarTipsPadding);
}

int HeroStarToolTips::BackgroundWidth() const {
    const auto* background = At<Engine::UISprite>(*this, "sprite");
    return background ? background->width() : 0;
}

// Returns null while the template is missing, so callers have to test the result.
HeroSkillToolTips* HeroPanelTips::skillTips() {
    return MakeTips(*GetGameObject(), kSkillTipsTemplate, kSkillTipsPath, skillTips_);
}

HeroStarToolTips* HeroPanelTips::starTips() {
    return MakeTips(*GetGameObject(), kStarTipsTemplate, kStarTipsPath, starTips_);
}

} // namespace Vek::Module::Hero
