/*
 * Collects pointers to skills from the hero and the step model, then sorts them. The pointers are
 * not owned, so the hero and the model must outlive the list. Without the config tables the
 * special lines are left out, and the main skill and step gifts remain.
 */
#include "heroes/window/HeroSkillList.h"

#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/SkillVO.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/upstep/UpstepVO.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace {

// A special line's skill, the step row whose colour shows it, and whether the hero is of
// the line.
struct SpecialSkill {
    HeroSkillKind kind;
    int stepRow;
    bool (*active)(const HeroInfo&);
};

constexpr SpecialSkill kSpecialSkills[] = {
    {HeroSkillKind::Legend, 10, [](const HeroInfo& h) { return h.isLegend(); }},
    {HeroSkillKind::RedHero, 13, [](const HeroInfo& h) { return h.isRedHero(); }},
    {HeroSkillKind::GoldHero, 16, [](const HeroInfo& h) { return h.isGoldHero(); }},
    {HeroSkillKind::VioletGold, 19, [](const HeroInfo& h) { return h.isViolethero(); }},
    {HeroSkillKind::CarmotHero, 22, [](const HeroInfo& h) { return h.isCarmothero(); }},
    {HeroSkillKind::DarkHero, 25, [](const HeroInfo& h) { return h.isDarkhero(); }},
};

// The dark line's skill is listed only while this constant holds 1.
constexpr int kDarkSkillShownConst = 1865;

// A constant without values counts as not shown.
bool DarkSkillShown(HeroConfigManager& tables) {
    const std::vector<int> values = tables.ConstValues(kDarkSkillShownConst);
    return !values.empty() && values[0] == 1;
}

} // namespace

std::vector<SkillVO*> ListedSkills(const HeroInfo& hero, const HeroUpstepModel& model) {
    std::vector<SkillVO*> skills;
    if (SkillVO* main = hero.mainSkill()) skills.push_back(main);
    if (HeroConfigManager* tables = HeroConfigManager::instance) {
        const auto steps = tables->heroUpstepItemConfig();
        const int colour = hero.color();
        for (const SpecialSkill& special : kSpecialSkills) {
            const auto* step = steps ? (*steps)[special.stepRow] : nullptr;
            // The bound is inclusive: if the row's showColor is 5, a hero of colour 5 gets the
            // skill and one of colour 4 does not.
            if (!step || colour < static_cast<int>(step->showColor())) continue;
            if (special.kind == HeroSkillKind::DarkHero && !DarkSkillShown(*tables)) continue;
            SkillVO* skill = hero.skill(special.kind);
            if (!skill) continue;
            // Writes to the hero's own skill object, although `hero` is const; the skill cell
            // reads this flag to choose between normal and grey.
            skill->activated(special.active(hero));
            skills.push_back(skill);
        }
    }
    for (const auto& step : model.upsteps())
        if (step->canShow()) skills.push_back(&step->skillVO());
    // Stable, so skills with equal sortId keep the order they were added in: main, special lines,
    // gifts.
    std::stable_sort(skills.begin(), skills.end(),
                     [](const SkillVO* a, const SkillVO* b) { return a->sortId < b->sortId; });
    return skills;
}

} // namespace Vek::Module::Hero
