#pragma once
// The two tooltips of the hero window: a skill's (skill cells, also the directory's) and a
// growth node's (growth icons). Each is made on first use from its template, a child of
// the tips object, and then reused.

#include "engine/scene/Component.h"
#include "widgets/controls/Prop.h"

#include <string_view>
#include <vector>

namespace Vek::Module::Hero {

class GrowupVO;
class SkillVO;

class HeroSkillToolTips : public Engine::CloneableComponent<HeroSkillToolTips> {
public:
    // A description shorter than this (in characters, markup aside) takes the narrow look.
    static constexpr std::size_t kNarrowBelow = 30;
    static constexpr int kNarrowWidth = 300, kNarrowLine = 100, kWideWidth = 414, kWideLine = 192;
    static constexpr int kHeightAboveDescription = 120;

    std::string_view TypeName() const override { return "HeroSkillToolTips"; }
    void SetSkillVO(SkillVO& skill, bool showBg2);
    // With `showBg2` the second background takes the first one's size and shows instead.
    void SetBg(bool showBg2);
    // The main background ("sprite"), which sets where the tooltip is placed.
    int BackgroundWidth() const;
};

// The attributes a growth node adds, in its row's order, as grid rows (none without a row).
std::vector<Widgets::Prop> GrowupProps(const GrowupVO& node);

class HeroStarToolTips : public Engine::CloneableComponent<HeroStarToolTips> {
public:
    std::string_view TypeName() const override { return "HeroStarToolTips"; }
    void SetSkillVO(const GrowupVO& node, int colour);
    int BackgroundWidth() const;
};

class HeroPanelTips : public Engine::CloneableComponent<HeroPanelTips> {
public:
    static constexpr const char* kSkillTipsTemplate = "skillTipsPre";
    static constexpr const char* kStarTipsTemplate = "starTipsPre";
    // The tooltips made from them, named apart from their templates.
    static constexpr const char* kSkillTipsPath = "skillTips";
    static constexpr const char* kStarTipsPath = "starTips";

    std::string_view TypeName() const override { return "HeroPanelTips"; }
    // Nothing when the template is missing.
    HeroSkillToolTips* skillTips();
    HeroStarToolTips* starTips();

private:
    HeroSkillToolTips* skillTips_ = nullptr;
    HeroStarToolTips* starTips_ = nullptr;
};

} // namespace Vek::Module::Hero
