/*
 * Fills the skills window for one hero. Showing the window takes the hero from the parameters and
 * passes it to resetHero, which draws the head data and then has refreshItems lay out the skills.
 * The choice of skills is kept apart from the scene: a source gathers what the hero has, and
 * DirectorySkills filters and sorts it by level and limits. The skill pointers are borrowed
 * throughout, while the window's hero_ shares ownership of the hero they were taken from.
 */
#include "heroes/directory/HDGiftView.h"

#include "battle/view/UIAvatar.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/SkillVO.h"
#include "heroes/directory/DirectoryPorts.h"
#include "heroes/directory/DirectoryRules.h"
#include "heroes/directory/HDHeroSkillItem.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/upstep/UpstepVO.h"
#include "heroes/window/HeroPanelTips.h"
#include "heroes/window/HeroViewKit.h"

#include <algorithm>
#include <any>

namespace Vek::Module::Hero {

namespace {
// A special line's skill and the step-up item row whose directory limit shows it.
struct LineSkill {
    HeroSkillKind kind;
    int row;
};
// The order here fixes the meaning of each index in DirectorySkillSource::lines, since Of fills
// that array and DirectorySkills reads it by the same index. A new line needs an entry here and a
// higher kLines.
constexpr LineSkill kLineSkills[DirectorySkillSource::kLines] = {
    {HeroSkillKind::Legend, 10},     {HeroSkillKind::RedHero, 13},    {HeroSkillKind::GoldHero, 16},
    {HeroSkillKind::VioletGold, 19}, {HeroSkillKind::CarmotHero, 22}, {HeroSkillKind::DarkHero, 25}};
} // namespace

DirectorySkillSource DirectorySkillSource::Of(const HeroInfo& hero) {
    DirectorySkillSource source;
    source.main = hero.mainSkill();
    for (std::size_t i = 0; i < std::size(kLineSkills); ++i)
        source.lines[i] = hero.skill(kLineSkills[i].kind);
    // A hero without a heroVO or a step-up model simply has no step gifts. The gifts are filtered
    // here by DirCanShow, so DirectorySkills does not test them against the level again.
    if (hero.heroVO)
        if (HeroUpstepModel* steps = HeroUpstepModel::Of(*hero.heroVO))
            for (const auto& step : steps->upsteps())
                if (step->DirCanShow()) source.steps.push_back(&step->skillVO());
    return source;
}

std::vector<SkillVO*> DirectorySkills(const DirectorySkillSource& source, int level,
                                      const std::function<std::optional<int>(int row)>& dirLevelLimit,
                                      bool darkShown) {
    std::vector<SkillVO*> skills;
    if (source.main) skills.push_back(source.main);
    for (std::size_t i = 0; i < std::size(kLineSkills); ++i) {
        const LineSkill& line = kLineSkills[i];
        SkillVO* skill = source.lines[i];
        if (!skill || (line.kind == HeroSkillKind::DarkHero && !darkShown)) continue;
        // A missing row, or no limit function at all, gives no limit value, and the line is then
        // left out rather than shown. The limit itself is included: with a limit of 50, level 50
        // lists the skill and level 49 does not.
        const std::optional<int> limit = dirLevelLimit ? dirLevelLimit(line.row) : std::nullopt;
        if (!limit || level < *limit) continue;
        // This changes the skill record itself, not a copy, so whoever else reads the same record
        // sees it activated too.
        skill->activated(true);
        skills.push_back(skill);
    }
    for (SkillVO* gift : source.steps)
        if (gift) skills.push_back(gift);
    // The sort is stable, so skills with equal sortId keep the order of insertion: main skill,
    // special lines, step gifts.
    std::stable_sort(skills.begin(), skills.end(),
                     [](const SkillVO* a, const SkillVO* b) { return a->sortId < b->sortId; });
    return skills;
}

void HDGiftView::Awake() {
    OnClick(
        this, GetGameObject(), "closeButton", [this] { Hide(); }, "CloseView");
    Window::Awake();
}

void HDGiftView::Init() {
    Window::Init();
    OnDeferShow.Add([this] {
        // The pointer form of any_cast returns null for another type instead of throwing. With no
        // parameter, a wrong type or an empty hero, resetHero is not called.
        const auto* hero = parameters && !parameters->empty()
                               ? std::any_cast<std::shared_ptr<HeroInfo>>(&parameters->front())
                               : nullptr;
        if (hero && *hero) resetHero(*hero);
    });
}

void HDGiftView::OnDestroy() {
    hero_.reset();
    Window::OnDestroy();
}

void HDGiftView::resetHero(std::shared_ptr<HeroInfo> shown) {
    hero_ = std::move(shown);
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, "nameLabel", hero_->htmlName());
    if (auto* avatar = root->GetComponentAt<CommonUI::UIAvatar>("avatar"))
        avatar->UpdateView(static_cast<int>(hero_->config.id()), true, false);
    // Type 0 uses the sprite of type 1, "UnitType_1"; other types use their own number.
    if (auto* job = root->GetComponentAt<Engine::UISprite>("jobSprite"))
        job->spriteName = "UnitType_" + std::to_string(hero_->type() == 0 ? 1 : hero_->type());
    if (hero_->heroProp) {
        SetLabel(root, "unitTypeLabel", hero_->config.unitTypeName());
        SetLabel(root, "heroTypeLabel", hero_->config.typeName());
        SetLabel(root, "heroPotential", std::to_string(hero_->config.potential()));
    }
    refreshItems();
}

void HDGiftView::refreshItems() {
    Engine::GameObject* root = GetGameObject();
    Engine::GameObject* view = root->FindChild("scroll/scrollView");
    Engine::GameObject* templ = root->FindChild("scroll/skillItem");
    if (!view || !templ || !hero_) return;
    // Everything is hidden first, and the loop below switches on only what it fills. After a hero
    // with seven skills, one with five reuses items 0 to 4 and leaves 5 and 6 hidden.
    for (Engine::GameObject* item : view->Children()) item->SetActive(false);
    HeroConfigManager* tables = HeroConfigManager::instance;
    // Without properties the level counts as 0, so a line shows only if its limit is 0 or less.
    const int level = hero_->heroProp && hero_->heroProp->PropSet() ? hero_->heroProp->PropSet()->level() : 0;
    const auto limits = [tables](int row) -> std::optional<int> {
        const auto steps = tables ? tables->heroUpstepItemConfig() : nullptr;
        const auto* item = steps ? (*steps)[row] : nullptr;
        if (!item) return std::nullopt;
        return static_cast<int>(item->dirLevelLimit());
    };
    DirectoryPorts* ports = DirectoryPorts::current;
    // An unset port or an empty constant gives an empty list, which keeps the dark line's skill
    // hidden.
    const std::vector<int> dark =
        ports && ports->constInts ? ports->constInts(kDarkSkillConst) : std::vector<int>{};
    const auto skills =
        DirectorySkills(DirectorySkillSource::Of(*hero_), level, limits, !dark.empty() && dark.front() == 1);
    for (std::size_t i = 0; i < skills.size(); ++i) {
        Engine::GameObject* item =
            i < view->ChildCount() ? view->Child(i) : Engine::Object::Instantiate(*templ, view);
        item->SetName("Skill" + std::to_string(i));
        item->SetActive(true);
        item->SetLocalPosition(SkillPosition(static_cast<int>(i)));
        // A reused item already carries its handler component; adding one on each refresh would
        // stack them up.
        auto* pressed = item->GetComponent<HDHeroSkillItem>();
        if (!pressed) pressed = item->AddComponent<HDHeroSkillItem>();
        pressed->tips = root->GetComponentAt<HeroPanelTips>(kTipsPath);
        pressed->Data(skills[i]);
    }
    if (auto* scroll = root->GetComponentAt<Engine::UIScrollView>("scroll")) scroll->ResetPosition();
}

} // namespace Vek::Module::Hero
