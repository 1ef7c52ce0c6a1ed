/*
 * Runs the window in which one hero's stars pass to another: it binds the layout, keeps the
 * crystals and their countdown current, and sends the request. Awake finds the children; Start
 * reads the counters and subscribes to the second tick and the success signal, and OnDestroy drops
 * both. The pickers fill the two selectors, which OnClickHeritage checks before it opens the
 * confirmation. The success signal leads to ReheritageCompelete, which reads the counters again
 * and empties the selectors in two timed steps.
 */
#include "items/forge/HeritageView.h"

#include "battle/view/UIAvatar.h"
#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/LegendAnimation.h"
#include "heroes/core/UserHeroData.h"
#include "items/forge/ForgeConstants.h"
#include "items/forge/ForgeViewKit.h"
#include "items/forge/HeritageSelectPanel.h"
#include "net/PacketManager.h"
#include "proto/C_Squad_Inherit_0x12D.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeToString.h"

#include <string>

namespace Vek::Module::Forge {

namespace {

using Utils::Text;

constexpr int kStars = 5;

// A selector of the layout at `path`: its empty and chosen looks, the name and the stars.
Hero::HeritageSelector* BindSelector(Engine::GameObject* root, const std::string& path,
                                     Hero::IHeritageView* view) {
    Engine::GameObject* slot = root->FindChild(path);
    if (!slot) return nullptr;
    auto* selector = slot->GetComponent<Hero::HeritageSelector>();
    // A slot that already carries a selector keeps it, so the component is optional in the layout.
    if (!selector) selector = slot->AddComponent<Hero::HeritageSelector>();
    selector->heritageView = view;
    selector->HeroDefault = slot->FindChild("Default");
    selector->HeroSelectedObj = slot->FindChild("Selected");
    selector->nameLabel = slot->GetComponentAt<Engine::UILabel>("Selected/Name");
    selector->uiAvatar = slot->GetComponentAt<CommonUI::UIAvatar>("Selected/Avatar");
    // Cleared first, so that binding again does not pile up entries. A missing sprite still takes
    // its place, which keeps entry i at Star i.
    selector->stars.clear();
    for (int i = 0; i < kStars; ++i)
        selector->stars.emplace_back(
            slot->GetComponentAt<Engine::UISprite>("Selected/Star" + std::to_string(i)));
    return selector;
}

HeritageSelectPanel* BindPanel(Engine::GameObject* root, const char* path, bool isBase,
                               Hero::HeritageSelector* selector) {
    auto* panel = root->GetComponentAt<HeritageSelectPanel>(path);
    if (!panel) return nullptr;
    // Has to be set before the panel first shows, because its rebuild picks the hero source from
    // it. The selector may be null; the panel then confirms without passing the hero on.
    panel->isBase = isBase;
    panel->heritageSelector = selector;
    return panel;
}

float Now() {
    const HeritageServices* services = HeritageServices::current;
    return services && services->now ? services->now() : 0.f;
}

} // namespace

// The signal must not be null, as it is dereferenced here; Start checks it first. A window that is
// gone or closing ignores a late success.
HeritageMediator::HeritageMediator(HeritageView& view, const std::shared_ptr<Core::HeritageSignal>& signal)
    : view_(&view) {
    heritage_ = Engine::Subscription(signal.get(), signal->AddListener([this] {
        HeritageView* open = view_.Get();
        if (open && !open->IsToClose()) open->ReheritageCompelete();
    }));
}

// The selectors are bound before the panels, since each panel is given its selector. Children the
// layout lacks leave empty refs, which the other methods test before use.
void HeritageView::Awake() {
    Engine::GameObject* self = GetGameObject();
    baseSelector_ = BindSelector(self, "Base", this);
    deriveSelector_ = BindSelector(self, "Derive", this);
    baseSelectPanel_ = BindPanel(self, "BasePanel", true, baseSelector_.Get());
    deriveSelectPanel_ = BindPanel(self, "DerivePanel", false, deriveSelector_.Get());
    if (auto* confirm = self->GetComponentAt<Hero::HeritageConfirm>("Confirm")) {
        heritageConfirm_ = confirm;
        confirm->heritageView = this;
        confirm->GuideLabel = self->GetComponentAt<Engine::UILabel>("Confirm/Guide");
        confirm->ConsumeLabel = self->GetComponentAt<Engine::UILabel>("Confirm/Cost/Label");
        confirm->consumePanel = self->FindChild("Confirm/Cost");
        // Shown inside this window, the panel hides itself rather than closing a menu.
        confirm->OnHide.Add([object = Engine::Ref<Engine::GameObject>(confirm->GetGameObject())] {
            if (Engine::GameObject* shown = object.Get()) shown->SetActive(false);
        });
    }
    if (auto* legend = self->GetComponentAt<Hero::LegendAnimation>("LegendAnimation")) {
        legendAnimation_ = legend;
        legend->GetGameObject()->SetActive(false);
    }
    freeTimesLabel_ = self->GetComponentAt<Engine::UILabel>("FreeTimesPanel/Label");
    timeLabel_ = self->GetComponentAt<Engine::UILabel>("TimePanel/Label");
    freeTimesPanel_ = self->FindChild("FreeTimesPanel");
    timePanel_ = self->FindChild("TimePanel");
    heritageBtn_ = self->FindChild("HeritageBtn");
    for (int j = 0; j < HeritageRules::kCrystalSlots; ++j) {
        const auto at = static_cast<std::size_t>(j);
        gemList_[at] = self->FindChild("Gems/Gem" + std::to_string(j));
        gemEffectList_[at] = self->FindChild("Gems/Gem" + std::to_string(j) + "/Effect");
    }
    Engine::UIEventListener::BindClicks(self, this,
                                        {{"Base", [this] { OnBaseSelect(); }},
                                         {"Derive", [this] { OnDeriveSelect(); }},
                                         {"HeritageBtn", [this] { OnClickHeritage(); }},
                                         {"RuleBtn", [this] { OnRuleBtnDown(); }},
                                         {"Confirm/BtnOk",
                                          [this] {
                                              if (Hero::HeritageConfirm* confirm = heritageConfirm_.Get())
                                                  confirm->OnConfirm();
                                          }},
                                         {"Confirm/BtnCancel",
                                          [this] {
                                              if (Hero::HeritageConfirm* confirm = heritageConfirm_.Get())
                                                  confirm->OnCancel();
                                          }},
                                         {"BtnClose", [this] {
                                              if (menuManager) menuManager->CloseMenu(kMenuId);
                                          }}});
    Window::Awake();
}

void HeritageView::Start() {
    Window::Start();
    const HeritageServices* services = HeritageServices::current;
    // Has to come before TimeRefresh, which works out the crystals from it. Without the service it
    // is 0.
    heritageGemVipTime_ = services && services->daysPerCrystal ? services->daysPerCrystal() : 0;
    TimeRefresh();
    cding_ = crystals_.cd > 0;
    Refresh();
    ShowGems(false);
    if (Core::TimeManager* time = Core::TimeManager::Instance())
        second_ = Engine::Subscription(&time->OnSecond, time->OnSecond.AddListener([this] { updateTime(); }));
    if (services && services->heritage)
        mediator_ = std::make_unique<HeritageMediator>(*this, services->heritage);
    // Refresh shows the time panel whenever a crystal slot is empty, even with a countdown of 0,
    // so it is hidden again here.
    if (!cding_ && timePanel_) timePanel_->SetActive(false);
    if (Hero::LegendAnimation* legend = legendAnimation_.Get())
        legend->closePanelAct = [self = Engine::Ref<HeritageView>(this)] {
            if (HeritageView* view = self.Get()) view->updateShowGem();
        };
}

void HeritageView::updateShowGem() {
    TimeRefresh();
    ShowGems(true);
}

// Closing in the middle of the completion would otherwise leave these two on until the second
// timeout takes them down.
void HeritageView::OnDisable() {
    Window::OnDisable();
    SetShown(GetGameObject(), "Fx", false);
    SetShown(GetGameObject(), "Locker", false);
}

void HeritageView::OnDestroy() {
    // The tick listener calls straight into this object, so it has to be removed before the object
    // goes. The mediator's destructor removes its own listener.
    second_.Remove();
    mediator_.reset();
    if (Hero::LegendAnimation* legend = legendAnimation_.Get()) legend->closePanelAct = nullptr;
    Window::OnDestroy();
}

// Derives the crystals from the roster's last report and the time passed since: with the clock at
// 500 and latestHeritageTime at 440, FromReport gets 60. Without a roster the previous values
// stay.
void HeritageView::TimeRefresh() {
    Hero::UserHeroData* roster = Hero::UserHeroData::instance;
    if (!roster) return;
    crystals_ = HeritageRules::FromReport(roster->lastHeritage, Now() - roster->latestHeritageTime,
                                          roster->heritageCrystal, heritageGemVipTime_);
    freeTimes_ = roster->heritageFreeTimes;
}

void HeritageView::Refresh() {
    for (Hero::HeritageSelector* selector : {baseSelector(), deriveSelector()})
        if (selector) {
            selector->heroInfo = nullptr;
            selector->UpdateHero();
        }
    if (freeTimesLabel_) freeTimesLabel_->text(std::to_string(freeTimes_));
    RefreshConfirmArea();
}

void HeritageView::RefreshConfirmArea() {
    if (heritageBtn_) heritageBtn_->SetActive(true);
    const bool full = crystals_.showGemCount >= HeritageRules::kCrystalSlots;
    if (timePanel_) timePanel_->SetActive(!full);
    // The clamp matters for the cast to unsigned: a countdown of -1 would turn into 4294967295.
    if (!full && timeLabel_)
        timeLabel_->text(
            Text(HeritageRules::kCountdownText) +
            Utils::TimeToString::ToTotalDHMS(static_cast<std::uint32_t>(std::max(crystals_.cd, 0))));
    if (freeTimesPanel_) freeTimesPanel_->SetActive(freeTimes_ > 0);
}

// Counts the lit gems before changing them, so the effect belongs to the last one lit earlier:
// with three lit, before is 3 and the effect index 2. With none lit, no effect is touched.
void HeritageView::ShowGems(bool effect) {
    int before = 0;
    for (int j = 0; j < HeritageRules::kCrystalSlots; ++j) {
        Engine::GameObject* gem = gemList_[static_cast<std::size_t>(j)].Get();
        if (!gem) continue;
        if (gem->ActiveSelf()) ++before;
        gem->SetActive(j < crystals_.showGemCount);
    }
    if (effect && before > 0) {
        if (Engine::GameObject* fx = gemEffectList_[static_cast<std::size_t>(before - 1)].Get()) {
            fx->SetActive(false);
            fx->SetActive(true);
        }
    }
}

// Advances the countdown locally between readings of the roster. The gems are redrawn only when
// Tick changes their number, and then without the effect.
void HeritageView::updateTime() {
    const int shownBefore = crystals_.showGemCount;
    if (crystals_.cd > 0 || crystals_.showGemCount < HeritageRules::kCrystalSlots)
        crystals_ = HeritageRules::Tick(crystals_, heritageGemVipTime_);
    if (crystals_.showGemCount != shownBefore) ShowGems(false);
    // At 0 the method stops before RefreshConfirmArea, which would show the time panel again while
    // a slot is empty.
    if (crystals_.cd <= 0) {
        if (timePanel_) timePanel_->SetActive(false);
        cding_ = false;
        return;
    }
    RefreshConfirmArea();
    cding_ = crystals_.cd > 0;
}

void HeritageView::OnBaseSelect() {
    if (HeritageSelectPanel* panel = baseSelectPanel_.Get()) panel->SetActive(true);
}

void HeritageView::OnDeriveSelect() {
    if (HeritageSelectPanel* panel = deriveSelectPanel_.Get()) panel->SetActive(true);
}

void HeritageView::OnClickHeritage() {
    Hero::HeritageSelector* base = baseSelector();
    Hero::HeritageSelector* derived = deriveSelector();
    // An id of 0 stands for an empty selector. Refusal answers with the id of the message to show,
    // and 0 lets the confirmation open.
    const int baseId = base && base->heroInfo ? base->heroInfo->config.id() : 0;
    const int derivedId = derived && derived->heroInfo ? derived->heroInfo->config.id() : 0;
    if (const int refusal = HeritageRules::Refusal(baseId, derivedId)) {
        const HeritageServices* services = HeritageServices::current;
        if (services && services->message) services->message(refusal);
        return;
    }
    if (Hero::HeritageConfirm* confirm = heritageConfirm_.Get()) confirm->ShowUp(freeTimes_);
}

// Gives 0 until a base is chosen. Besides the two cost tables only the base hero's step level and
// legend step count, not the derived hero; without a heroVO the legend step is taken as 0.
int HeritageView::CalculateConsume() {
    Hero::HeritageSelector* base = baseSelector();
    if (!base || !base->heroInfo) return 0;
    const HeritageServices* services = HeritageServices::current;
    Core::ConfigManager* config = services ? services->config.get() : nullptr;
    const Hero::HeroInfo& hero = *base->heroInfo;
    return HeritageRules::Cost(ConstantList(config, HeritageRules::kStepUpCostConst),
                               ConstantList(config, HeritageRules::kLegendCostConst), hero.upstepLevel(),
                               hero.heroVO ? hero.heroVO->legendStep : 0);
}

void HeritageView::SendMessage() {
    const HeritageServices* services = HeritageServices::current;
    Hero::HeritageSelector* base = baseSelector();
    Hero::HeritageSelector* derived = deriveSelector();
    if (!services || !services->packets || !base || !base->heroInfo || !derived || !derived->heroInfo) return;
    Core::PB::C_Squad_Inherit_0x12D request;
    // The base travels as a hero's uid, the derived hero as a config id, since its list is built
    // from ids rather than from the roster. The selectors stay filled, because ReheritageCompelete
    // still reads both heroes.
    request.type = static_cast<std::uint32_t>(HeritageRules::RequestType(freeTimes_));
    request.uid = base->heroInfo->uid();
    request.id = static_cast<std::uint32_t>(derived->heroInfo->config.id());
    services->packets->Session().Proto(request).Wait({0x12D}).Exec();
}

void HeritageView::ReheritageCompelete() {
    // Updates the counters but leaves the gems as drawn, so that the later ShowGems(true) can
    // still count those lit before.
    TimeRefresh();
    if (freeTimes_ <= 0) cding_ = crystals_.cd > 0;
    for (HeritageSelectPanel* panel : {baseSelectPanel_.Get(), deriveSelectPanel_.Get()})
        if (panel) panel->needRefresh = true;
    // The derived hero now carries the base hero's stars.
    Hero::HeritageSelector* baseSlot = baseSelector();
    Hero::HeritageSelector* derivedSlot = deriveSelector();
    if (baseSlot && baseSlot->heroInfo && derivedSlot && derivedSlot->heroInfo) {
        // Has to run before the first timeout empties the base selector. A raw level of -1 means
        // unset: -1 with a heroVO at level 7 gives 7, a raw 3 stays 3, and with neither the result
        // is -1.
        const Hero::HeroInfo& from = *baseSlot->heroInfo;
        derivedSlot->heroInfo->rawStarLevel = from.rawStarLevel != -1 ? from.rawStarLevel
                                              : from.heroVO           ? from.heroVO->upstepLevel()
                                                                      : -1;
        derivedSlot->heroInfo->rawStarColor = from.starColor();
    }
    RefreshConfirmArea();
    SetShown(GetGameObject(), "Locker", true);
    SetShown(GetGameObject(), "Fx", true);
    // The window may be destroyed before a timeout fires, so each one looks it up anew. The second
    // is started by the first, so the finish comes 0.2 + 1.7 = 1.9 after the success.
    const Engine::Ref<HeritageView> self(this);
    Core::CallUtil::Instance().SetTimeOut(
        [self] {
            HeritageView* view = self.Get();
            if (!view) return;
            if (Hero::HeritageSelector* base = view->baseSelector()) {
                base->heroInfo = nullptr;
                base->UpdateHero();
            }
            Core::CallUtil::Instance().SetTimeOut(
                [self] {
                    HeritageView* shown = self.Get();
                    if (!shown) return;
                    SetShown(shown->GetGameObject(), "Locker", false);
                    SetShown(shown->GetGameObject(), "Fx", false);
                    Core::Debugger::Log("HeritageView: heritage complete, " +
                                        std::to_string(shown->crystals_.showGemCount) + " crystals");
                    // The animation gets the derived hero before Refresh, which empties both
                    // selectors. With an animation present, the gems wait for its closePanelAct.
                    Hero::HeritageSelector* derived = shown->deriveSelector();
                    Hero::LegendAnimation* legend = shown->legendAnimation_.Get();
                    if (legend) legend->SetHero(derived ? derived->heroInfo : nullptr);
                    shown->Refresh();
                    // Without the animation the crystals redraw at once.
                    if (!legend) shown->updateShowGem();
                },
                kAnimationEndsAfter);
        },
        kClearBaseAfter);
}

void HeritageView::OnRuleBtnDown() {
    const HeritageServices* services = HeritageServices::current;
    if (services && services->openRule) services->openRule(HeritageRules::kRule);
}

} // namespace Vek::Module::Forge
