#include "heroes/window/RedHeroEntry.h"

#include "core/ModuleRoot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/SkillVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "startup/AppSignals.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace {
HeroWindowServices* Services() { return HeroWindowServices::current; }
void Message(int id) {
    if (HeroWindowServices* services = Services(); services && services->showMessage)
        services->showMessage(id, nullptr);
}
void OpenRedHeroWindow(const std::shared_ptr<HeroInfo>& hero) {
    HeroWindowServices* services = Services();
    if (!services || !services->openWindow) return;
    // The red-hero window takes the hero once it is shown.
    services->openWindow(kRedHeroWindowMenu, [hero](UI::Window& window) {
        window.SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{hero}));
    });
}
constexpr int kEntryPotential = 150;
} // namespace

void RedHeroAnimationPanel::SetHero(std::shared_ptr<HeroInfo> value, int oldPotential) {
    hero_ = std::move(value);
    _oldPotential = shownPotential_ = oldPotential;
    time_ = -1.f;
    if (!hero_) return;
    SetLabel(GetGameObject(), "heroName", hero_->config.name());
    SetLabel(GetGameObject(), "heroPotential", std::to_string(shownPotential_));
}

void RedHeroAnimationPanel::onFixedUpdate(float now) {
    if (!hero_ || hero_->potential() < _oldPotential) return;
    if (time_ >= 0.f && now - time_ < kCountStep) return;
    time_ = now;
    shownPotential_ = _oldPotential++;
    SetLabel(GetGameObject(), "heroPotential", std::to_string(shownPotential_));
}

void RedHeroAnimationPanel::Update() {
    if (HeroWindowServices* services = Services(); services && services->realTime)
        onFixedUpdate(services->realTime());
}

void RedHeroEntryPanel::Awake() {
    OnClick(
        this, GetGameObject(), "enterButton", [this] { OpenToHero(); }, "OpenToHero");
    OnClick(
        this, GetGameObject(), "turn", [this] { OnOffChange(off_ + 1); }, "OnOffChange");
    Window::Awake();
}

void RedHeroEntryPanel::Init() {
    Window::Init();
    OnShow.Add([this] { FillCards(); });
}

RedHeroAnimationPanel* RedHeroEntryPanel::card(int index) const {
    return GetGameObject()->GetComponentAt<RedHeroAnimationPanel>("cards/card" + std::to_string(index));
}

void RedHeroEntryPanel::FillCards() {
    HeroWindowServices* services = Services();
    UserHeroData* roster = services && services->roster ? services->roster : UserHeroData::instance;
    if (!roster) return;
    const auto& fights = roster->GetFights();
    if (fights.size() < static_cast<std::size_t>(kCards)) return;
    for (int i = 0; i < kCards; ++i)
        if (RedHeroAnimationPanel* shown = card(i)) {
            const auto& hero = fights[static_cast<std::size_t>(i)];
            shown->SetHero(hero, hero->potential());
        }
    OnOffChange(off_);
}

void RedHeroEntryPanel::OnOffChange(int off) {
    off_ = ((off % kCards) + kCards) % kCards;
    front_ = (kCards - off_) % kCards;
    RedHeroAnimationPanel* shown = card(front_);
    const bool enter = shown && shown->hero() && shown->hero()->upstepLevel() > kRedHeroStepLevel - 1;
    ShowChild(GetGameObject(), "enterButton", enter);
}

void RedHeroEntryPanel::OpenToHero() {
    RedHeroAnimationPanel* shown = card(front_);
    if (!shown || !shown->hero()) return;
    if (shown->hero()->upstepLevel() < kRedHeroStepLevel) {
        Message(kStepTooLowMessage);
        return;
    }
    OpenRedHeroWindow(shown->hero());
}

void RedHeroView::Awake() {
    OnClick(
        this, GetGameObject(), "button", [this] { GoToRedHeroPanel(); }, "GoToRedHeroPanel");
    OnClick(
        this, GetGameObject(), "carmotBtn", [this] { GoToCarmotHeroPanel(); }, "GoToCarmotHeroPanel");
}

std::string RedHeroView::CarmotTalentText(const HeroInfo& hero) {
    const int talent = hero.heroVO ? hero.heroVO->carmotHeroTalent : 0;
    HeroConfigManager* tables = HeroConfigManager::instance;
    const auto rows = tables ? tables->carmotHeroTalentConfig() : nullptr;
    const int stars = hero.starLevel();
    const bool starred = hero.starColor() > 8;
    const auto* row = rows ? (*rows)[talent * 100 + 1 + (starred ? stars : 0)] : nullptr;
    if (!row) return {};
    if (stars < 1 || hero.starColor() < 9) return row->name() + ":" + row->skillDes();
    return row->name() + Text("RomanNum" + std::to_string(stars)) + ":" + row->skillDes();
}

void RedHeroView::resetHero(std::shared_ptr<HeroInfo> info) {
    _hero = std::move(info);
    if (!_hero) return;
    const auto describe = [](const SkillVO* skill) { return skill ? skill->description : std::string(); };
    std::string content, sprite = "redhero", label;
    bool infoShown = true, buttonShown = false, carmotShown = false;
    if (_hero->isDarkhero()) {
        content = describe(_hero->darkHeroSkill());
        sprite = label = "darkgoldhero";
    } else if (_hero->isCarmothero()) {
        label = "carmotHero";
        if (_hero->heroVO && _hero->heroVO->carmotHeroTalent != 0) {
            content = CarmotTalentText(*_hero);
        } else {
            // No talent chosen yet: the way to the carmot screens instead.
            infoShown = false;
            carmotShown = true;
            content = Text("carmotTalentIsNull");
        }
    } else if (_hero->isViolethero()) {
        content = describe(_hero->violetGoldSkill());
        sprite = label = "violetgoldhero";
    } else if (_hero->isGoldHero()) {
        content = describe(_hero->goldHeroSkill());
        sprite = "goldhero";
        label = "heroPanelGoldHero";
    } else {
        content = describe(_hero->redHeroSkill());
        label = "heroPanelRedHero";
        infoShown = _hero->isRedHero();
        buttonShown = !infoShown;
    }
    if (auto* mark = GetGameObject()->GetComponentAt<Engine::UISprite>("infoSprite"))
        mark->spriteName = sprite;
    ShowChild(GetGameObject(), "infoSprite", infoShown);
    ShowChild(GetGameObject(), "button", buttonShown);
    ShowChild(GetGameObject(), "carmotBtn", carmotShown);
    SetLabel(GetGameObject(), "content", content);
    SetLabel(GetGameObject(), "goldHeroLabel", Text(label));
}

void RedHeroView::GoToCarmotHeroPanel() { Core::ModuleRoot::DispatchSignal<Core::CarmotHeroEntrySignal>(); }

void RedHeroView::GoToRedHeroPanel() {
    if (!_hero) return;
    if (_hero->state() != HeroState::Fight) return Message(kNotFightingMessage);
    if (_hero->upstepLevel() < kRedHeroStepLevel) return Message(kStepTooLowMessage);
    HeroWindowServices* services = Services();
    UserHeroData* roster = services && services->roster ? services->roster : UserHeroData::instance;
    const auto fights = roster ? roster->GetFights() : UserHeroData::HeroList{};
    const bool strong = std::all_of(fights.begin(), fights.end(),
                                    [](const auto& hero) { return hero->potential() >= kEntryPotential; });
    if (fights.size() != static_cast<std::size_t>(RedHeroEntryPanel::kCards) || !strong)
        return Message(kWeakTeamMessage);
    OpenRedHeroWindow(_hero);
}

} // namespace Vek::Module::Hero
