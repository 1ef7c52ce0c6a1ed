/*
 * Leads to the red-hero window in two ways. The entry panel puts the fighting heroes on a ring of
 * cards, tracks the one in front and opens the window for it. The view of a single hero shows the
 * text and mark of its kind, with a button that checks the hero and the team first. Both end in
 * OpenRedHeroWindow and find their services through HeroWindowServices::current, which may be
 * null. The cards count their potential up on the fixed step, starting once PlayOutEnd has run.
 */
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
        // The lambda's copy of the pointer keeps the hero alive until the window is shown.
        // std::any_cast needs the exact type, so a reader of the parameter must ask for
        // std::shared_ptr<HeroInfo>.
        window.SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{hero}));
    });
}
constexpr int kEntryPotential = 150;
} // namespace

void RedHeroAnimationPanel::PlayRedMiddle() {
    if (!hero()) return;
    Engine::GameObject* root = GetGameObject();
    ShowChild(root, "redHeroEffect", hero()->isRedHero());
    const char* effects[] = {"upEffect1", "upEffect2", "upEffect3", "upEffect4"};
    if (!std::all_of(std::begin(effects), std::end(effects),
                     [root](const char* e) { return root->FindChild(e); }))
        return;
    // At exactly REDHERO_FIX the last three effects show and the card waits for a click; at any
    // other potential only the first effect shows and TurnLater is called. A card that lacks one
    // of the effects has already returned and gets neither.
    const bool full = hero()->potential() == HeroInfo::REDHERO_FIX;
    ShowChild(root, effects[0], !full);
    for (const char* effect : {effects[1], effects[2], effects[3]}) ShowChild(root, effect, full);
    if (!full) TurnLater();
}

void RedHeroAnimationPanel::PlayOutEnd() {
    RingHeroCard::PlayOutEnd();
    HeroWindowServices* services = Services();
    // The clip event can arrive more than once, so a set fixedStep_ keeps the card from listening
    // twice.
    if (fixedStep_ || !services || !services->fixedUpdate) return;
    fixedStep_ = services->fixedUpdate.get();
    stepListener_ = fixedStep_->AddListener([this] {
        if (HeroWindowServices* now = Services(); now && now->realTime) onFixedUpdate(now->realTime());
    });
}

void RedHeroAnimationPanel::refreshProps() {
    RingHeroCard::refreshProps();
    if (!hero() || GetGameObject()->IsDestroying()) return;
    shownPotential_ = _oldPotential;
    SetLabel(GetGameObject(), "heroPotential", std::to_string(shownPotential_));
}

void RedHeroAnimationPanel::onFixedUpdate(float now) {
    // Counts up to the hero's potential, one number per kCountStep. From an old potential of 150
    // to a real one of 152 it shows 150, 151 and 152; _oldPotential is then 153 and the count
    // stops.
    if (!hero() || hero()->potential() < _oldPotential) return;
    // A negative time means no number has been shown yet, so the first one does not wait.
    if (time >= 0.f && now - time < kCountStep) return;
    time = now;
    shownPotential_ = _oldPotential++;
    SetLabel(GetGameObject(), "heroPotential", std::to_string(shownPotential_));
}

void RedHeroAnimationPanel::OnDestroy() {
    if (fixedStep_) fixedStep_->RemoveListener(stepListener_);
    fixedStep_ = nullptr;
    RingHeroCard::OnDestroy();
}

void RedHeroEntryPanel::Awake() {
    OnClick(
        this, GetGameObject(), "enterButton", [this] { OpenToHero(); }, "OpenToHero");
    circleScrollView = GetGameObject()->GetComponentAt<Widgets::UICircleScrollView>("circleScrollView");
    if (Widgets::UICircleScrollView* ring = circleScrollView.Get()) {
        // The cards join the ring in index order, which OnOffChange relies on when it turns the
        // ring's offset into a card index.
        for (int i = 0; i < kCards; ++i)
            if (RedHeroAnimationPanel* shown = card(i)) ring->items.push_back(shown);
        offChangeListener_ = ring->OffChange.Add([this] { OnOffChange(); });
    }
    Window::Awake();
}

void RedHeroEntryPanel::Init() {
    Window::Init();
    // The roster is read again each time the window is shown, so changes to the team reach the
    // cards.
    OnShow.Add([this] { FillCards(); });
}

void RedHeroEntryPanel::Start() {
    Window::Start();
    // Without a full team the cards get no click action and the ring is not set up.
    if (!FillCards()) return;
    for (int i = 0; i < kCards; ++i)
        if (RedHeroAnimationPanel* shown = card(i)) shown->clickAction = [this] { OpenToHero(); };
    if (Widgets::UICircleScrollView* ring = circleScrollView.Get()) {
        ring->initData();
        ring->move(0);
    }
}

void RedHeroEntryPanel::OnDestroy() {
    // The ring may be gone before this window, so it is looked up again before the listener is
    // removed.
    if (Widgets::UICircleScrollView* ring = circleScrollView.Get())
        ring->OffChange.Remove(offChangeListener_);
    Window::OnDestroy();
}

RedHeroAnimationPanel* RedHeroEntryPanel::card(int index) const {
    return GetGameObject()->GetComponentAt<RedHeroAnimationPanel>("circleScrollView/card" +
                                                                  std::to_string(index));
}

bool RedHeroEntryPanel::FillCards() {
    HeroWindowServices* services = Services();
    UserHeroData* roster = services && services->roster ? services->roster : UserHeroData::instance;
    if (!roster) return false;
    const auto& fights = roster->GetFights();
    // With too few fighters no card is touched, and the caller learns of it from the result.
    if (fights.size() < static_cast<std::size_t>(kCards)) return false;
    for (int i = 0; i < kCards; ++i)
        if (RedHeroAnimationPanel* shown = card(i)) {
            const auto& hero = fights[static_cast<std::size_t>(i)];
            // Passing the current potential as the old one makes the number start at its final
            // value instead of counting up.
            shown->SetHero(hero, hero->potential());
        }
    return true;
}

void RedHeroEntryPanel::OnOffChange() {
    const Widgets::UICircleScrollView* ring = circleScrollView.Get();
    const int off = ring ? ring->off : 0;
    // The front card moves against the offset. C++ remainders keep the sign, hence the second
    // addition: in a ring of five, offset 1 gives card 4, offset -1 gives card 1, and offset 7
    // gives -2, then 3.
    front_ = ((kCards - off) % kCards + kCards) % kCards;
    RedHeroAnimationPanel* shown = card(front_);
    const bool enter = shown && shown->hero() && shown->hero()->upstepLevel() > kRedHeroStepLevel - 1;
    ShowChild(GetGameObject(), "enterButton", enter);
}

void RedHeroEntryPanel::OpenToHero() {
    RedHeroAnimationPanel* shown = card(front_);
    if (!shown || !shown->hero()) return;
    // Checked again although the button is hidden below this level, because a click on the card
    // itself also leads here.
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
    // The row key is talent * 100 + 1, plus the stars when the star colour is above 8. Talent 3
    // reads row 301 without them and row 303 with two stars.
    const auto* row = rows ? (*rows)[talent * 100 + 1 + (starred ? stars : 0)] : nullptr;
    if (!row) return {};
    // The numeral follows the name only where the stars also chose the row, so a missing star or a
    // lower star colour gives the plain name.
    if (stars < 1 || hero.starColor() < 9) return row->name() + ":" + row->skillDes();
    return row->name() + Text("RomanNum" + std::to_string(stars)) + ":" + row->skillDes();
}

void RedHeroView::resetHero(std::shared_ptr<HeroInfo> info) {
    _hero = std::move(info);
    if (!_hero) return;
    const auto describe = [](const SkillVO* skill) { return skill ? skill->description : std::string(); };
    std::string content, sprite = "redhero", label;
    bool infoShown = true, buttonShown = false, carmotShown = false;
    // The first kind that matches wins, so the order of these tests decides for a hero that fits
    // several. The branches only collect values, and the widgets are set once at the end, which
    // clears what an earlier hero left.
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
        // The mark and the button exclude each other: a red hero shows the mark, and a hero that
        // is not red yet gets the button leading to GoToRedHeroPanel.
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
    // The hero is checked before the team, and the first failed check decides which message the
    // player sees.
    if (_hero->state() != HeroState::Fight) return Message(kNotFightingMessage);
    if (_hero->upstepLevel() < kRedHeroStepLevel) return Message(kStepTooLowMessage);
    HeroWindowServices* services = Services();
    UserHeroData* roster = services && services->roster ? services->roster : UserHeroData::instance;
    const auto fights = roster ? roster->GetFights() : UserHeroData::HeroList{};
    const bool strong = std::all_of(fights.begin(), fights.end(),
                                    [](const auto& hero) { return hero->potential() >= kEntryPotential; });
    // std::all_of is true for an empty list, so the size comparison is what turns away a missing
    // roster or an empty team. Each fighter needs a potential of at least 150; one at 149 is
    // enough to refuse entry.
    if (fights.size() != static_cast<std::size_t>(RedHeroEntryPanel::kCards) || !strong)
        return Message(kWeakTeamMessage);
    OpenRedHeroWindow(_hero);
}

} // namespace Vek::Module::Hero
