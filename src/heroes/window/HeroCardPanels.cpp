/*
 * Draws the selected hero in three places: a card that turns over, an info panel and a list of
 * skill cells. A new hero comes in through SetHero or resetHero, which store it and redraw. After
 * that the info panel is redrawn by a listener on the hero's propeChange, which PropeFollower
 * holds for one hero at a time. Child objects are looked up by name on each use and a missing one
 * is skipped, so a prefab may lack parts. Calls to the rest of the game go through
 * HeroWindowServices::current, whose hooks are tested before they are called.
 */
#include "heroes/window/HeroCardPanels.h"

#include "battle/view/UIAvatar.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/SkillVO.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "heroes/upstep/UpstepVO.h"
#include "heroes/window/HeroCardFaces.h"
#include "heroes/window/HeroSkillItem.h"
#include "heroes/window/HeroSkillList.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowRules.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/PropItem.h"
#include "heroes/window/StarContainer.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Hero {

// The old listener is removed before the new hero is stored, so changing heroes never leaves two
// listeners behind. A null hero just ends the following.
void PropeFollower::Follow(const HeroInfoPtr& hero, std::function<void()> onChange) {
    Stop();
    hero_ = hero;
    if (hero_) listener_ = hero_->propeChange.AddListener(std::move(onChange));
}

// Listener id 0 means that nothing is followed. Both fields are cleared, so a second call, such as
// the destructor's after an explicit Stop, does nothing.
void PropeFollower::Stop() {
    if (hero_ && listener_) hero_->propeChange.RemoveListener(listener_);
    hero_.reset();
    listener_ = 0;
}

namespace {
void DrawPanelStars(Engine::GameObject* root, const HeroInfo& hero) {
    if (auto* stars = root->GetComponentAt<StarContainer>("starContainer")) stars->refreshStar(hero);
}
} // namespace

UIHeroCardFront* UIHeroCard::front() const {
    return GetGameObject()->GetComponentAt<UIHeroCardFront>("cardFront");
}
UIHeroCardBack* UIHeroCard::back() const {
    return GetGameObject()->GetComponentAt<UIHeroCardBack>("cardBack");
}

// Connects the touch and the clip events. The clips only send the messages ShowFront and ShowBack,
// and the handlers registered here do the actual swap.
void UIHeroCard::Awake() {
    HeroSetView::Awake();
    Hero::OnClick(
        this, GetGameObject(), "", [this] { OnClick(); }, "OnClick");
    RegisterMessage("ShowFront", [this](const std::any&) { ShowFace(true); });
    RegisterMessage("ShowBack", [this](const std::any&) { ShowFace(false); });
    // The card is edge-on half-way through a turn: that is where the faces swap.
    cardAnimation = GetGameObject()->GetComponent<Engine::Animation>();
    // A clip of 0.6 seconds gets its event at 0.3. A clip name the animation lacks gets no event,
    // so that turn would never swap the faces.
    if (Engine::Animation* clips = cardAnimation.Get())
        for (const auto& [clip, message] :
             {std::pair{kBackToFront, "ShowFront"}, std::pair{kFrontToBack, "ShowBack"}})
            if (const auto length = clips->clips.find(clip); length != clips->clips.end())
                clips->AddEvent(clip, length->second / 2.f, message);
}

// Both faces get the hero, the hidden one too, so a turn has the right hero on its other side.
void UIHeroCard::SetHero(HeroInfoPtr value) {
    HeroSetView::SetHero(value);
    if (UIHeroCardFront* face = front()) face->SetHero(value);
    if (UIHeroCardBack* face = back()) face->SetHero(value);
}

// The active flags decide the direction, and they change only at the half-way event. A touch in
// the first half of a turn therefore picks the same clip again and restarts it. With both faces
// active nothing plays.
void UIHeroCard::OnClick() {
    const UIHeroCardFront* face = front();
    const UIHeroCardBack* reverse = back();
    if (face && !face->GetGameObject()->ActiveSelf())
        PlayClip(kBackToFront);
    else if (reverse && !reverse->GetGameObject()->ActiveSelf())
        PlayClip(kFrontToBack);
}

// The clip plays even when the front is already showing. The picture is refreshed at once and does
// not wait for the half-way point.
void UIHeroCard::RefreshImage() {
    PlayClip(kBackToFront);
    if (UIHeroCardFront* face = front()) face->RefreshImage();
}

void UIHeroCard::PlayClip(const char* clip) {
    Engine::Animation* clips = cardAnimation.Get();
    if (!clips) return;
    clips->Stop();
    clips->Play(clip);
}

void UIHeroCard::ShowFace(bool shownFront) {
    if (UIHeroCardFront* face = front()) face->GetGameObject()->SetActive(shownFront);
    if (UIHeroCardBack* face = back()) face->GetGameObject()->SetActive(!shownFront);
}

void UIHeroInfoPanel::resetHero(HeroInfoPtr value) {
    shown_ = std::move(value);
    // Following comes before the null check, so that a null hero also drops the listener on the
    // previous one. The labels then keep their last texts.
    follow_.Follow(shown_, [this] { refreshProps(); });
    if (!shown_) return;
    Engine::GameObject* panel = GetGameObject();
    SetLabel(panel, "nameLabel", shown_->htmlName());
    if (auto* figure = panel->GetComponentAt<CommonUI::UIAvatar>(kFigurePath)) {
        // The hasOptional hook may be unset, so it is tested before it is called. Without it a
        // legend appears in its ordinary form.
        const bool legendForm =
            shown_->isLegend() && CommonUI::UIAvatar::hasOptional && CommonUI::UIAvatar::hasOptional();
        figure->UpdateView(static_cast<int>(shown_->config.id()), true, legendForm);
    }
    if (auto* job = panel->GetComponentAt<Engine::UISprite>("jobSprite"))
        job->spriteName = UnitTypeSprite(*shown_);
    refreshProps();
    DrawPanelStars(panel, *shown_);
    // A hero without attributes or without an attribute set is shown as "Lv0".
    const auto* set = shown_->heroProp ? shown_->heroProp->PropSet().get() : nullptr;
    const int level = set ? set->level() : 0;
    SetLabel(panel, "levelLabel",
             Utils::StringUtils::AddColor("Lv" + std::to_string(level), shown_->color()));
}

// Runs from resetHero and again at each propeChange. Name, figure, stars and level are drawn in
// resetHero alone, so an attribute change leaves them as they are.
void UIHeroInfoPanel::refreshProps() {
    if (!shown_ || !shown_->heroProp) return;
    Engine::GameObject* panel = GetGameObject();
    SetLabel(panel, "battlePowerLabel", std::to_string(shown_->heroProp->BattlePoints()));
    ShowChild(panel, "battleLabel", false);
    SetLabel(panel, "unitTypeLabel", shown_->config.unitTypeName());
    SetLabel(panel, "heroTypeLabel", shown_->config.typeName());
    SetLabel(panel, "heroPotential", std::to_string(shown_->potential()));
    // A new hero's values show at once; a change of the same hero's rolls first.
    const bool sameHero = drawnFor_ == shown_.get();
    // The pointer serves only to compare identities and is never followed. For hero A the first
    // draw finds another value here and sets the rows directly; the next draw for A finds A and
    // animates them.
    drawnFor_ = shown_.get();
    const auto props = shown_->heroProp->GetPropsForCard({Props::PropId::Hp, Props::PropId::Atk});
    for (std::size_t i = 0; i < props.size(); ++i) {
        auto* row = GetGameObject()->GetComponentAt<PropItem>("propertyObj/prop" + std::to_string(i));
        // Entry i belongs to row "prop" + i. A missing row or an empty entry is skipped without
        // moving the later ones up.
        if (!row || !props[i]) continue;
        if (sameHero)
            row->SetPropWithAnimation(props[i]);
        else
            row->SetProp(*props[i]);
    }
}

void UIHeroInfoPanel::Awake() {
    HeroSetView::Awake();
    Hero::OnClick(
        this, GetGameObject(), "downButton", [this] { GoTODownload(); }, "GoTODownload");
}

void UIHeroInfoPanel::OnDisable() {
    if (auto* figure = GetGameObject()->GetComponentAt<CommonUI::UIAvatar>(kFigurePath)) figure->Clean();
    HeroSetView::OnDisable();
}

void UIHeroInfoPanel::OnDestroy() {
    // The callback captures this panel, so it is removed before the rest is torn down.
    follow_.Stop();
    shown_.reset();
    HeroSetView::OnDestroy();
}

void UIHeroInfoPanel::GoTODownload() {
    HeroWindowServices* services = HeroWindowServices::current;
    if (!services || !services->showMessage) return;
    services->showMessage(kDownloadMessage, [] {
        // The services are read again when the answer comes, because the pointer taken before the
        // question may no longer be current.
        if (HeroWindowServices* shared = HeroWindowServices::current; shared && shared->downloadArt)
            shared->downloadArt();
    });
}

void UIHeroInfoPanel::ResetView(int tab) {
    ShowChild(GetGameObject(), "battlePointObj", tab != kLegendTab);
    HeroWindowServices* services = HeroWindowServices::current;
    ShowChild(GetGameObject(), "downButton",
              tab == kLegendTab && services && services->offersArtDownload && services->offersArtDownload());
    // On the legend tab the rows stand at y -107 instead of -165, which is 58 units higher.
    if (Engine::GameObject* props = GetGameObject()->FindChild("propertyObj"))
        props->SetLocalPosition({348.f, tab == kLegendTab ? -107.f : -165.f, 0.f});
}

void UIHeroInfoScroll::SetHero(HeroInfoPtr value) {
    // Stored before the base call, which takes the value by move. While the list is inactive no
    // cells are built, and the hero waits here for a later refreshItems.
    hero_ = value;
    HeroSetView::SetHero(std::move(value));
    if (GetGameObject()->ActiveInHierarchy()) refreshItems();
}

// Cells are only hidden, not destroyed, so that refreshItems can find them by name and use them
// again.
void UIHeroInfoScroll::Clean() {
    if (Engine::GameObject* scroll = GetGameObject()->FindChild(kScrollPath))
        for (Engine::GameObject* cell : scroll->Children()) cell->SetActive(false);
    shown_ = 0;
}

void UIHeroInfoScroll::refreshItems() {
    // Hiding everything first covers the early return and shorter lists. After five skills a hero
    // with three reuses Skill0 to Skill2, while Skill3 and Skill4 stay hidden.
    Clean();
    HeroUpstepModel* model = hero_ && hero_->heroVO ? HeroUpstepModel::Of(*hero_->heroVO) : nullptr;
    Engine::GameObject* scroll = GetGameObject()->FindChild(kScrollPath);
    Engine::GameObject* templ = GetGameObject()->FindChild(kCellPath);
    if (!model || !scroll || !templ) return;
    const std::vector<SkillVO*> skills = ListedSkills(*hero_, *model);
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const std::string name = "Skill" + std::to_string(i);
        Engine::GameObject* cell = scroll->FindChild(name);
        if (!cell) {
            cell = Engine::Object::Instantiate(*templ, scroll);
            cell->SetName(name);
        }
        cell->SetActive(true);
        const CellPlace place = SkillCellPlace(static_cast<int>(i));
        cell->SetLocalPosition({place.x, place.y, 0.f});
        auto* item = cell->GetComponent<HeroSkillItem>();
        if (!item) item = cell->AddComponent<HeroSkillItem>();
        item->tootips(tootips_.Get());
        item->Data(skills[i]);
    }
    shown_ = static_cast<int>(skills.size());
}

} // namespace Vek::Module::Hero
