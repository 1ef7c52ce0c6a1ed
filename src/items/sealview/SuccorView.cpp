/*
 * Draws the seal manager's succor model and keeps the window in step with three of the manager's
 * signals. Awake looks up the children and subscribes, OnShown fills the window, and the signal
 * handlers then refresh the parts that their change touches. The title rows are cloned once,
 * guarded by isInit_; after that only their marks and visibility change. RefreshPoints,
 * ResetBaseIcons, resetSelectIcon and checkHPoint use the manager without a check, so their
 * callers must have tested it first.
 */
#include "items/sealview/SuccorView.h"

#include "core/Debugger.h"
#include "engine/scene/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "hud/MainUISignals.h"
#include "items/seals/SealManager.h"
#include "items/seals/SealSignals.h"
#include "items/sealview/ReforceIcon.h"
#include "items/sealview/SealViews.h"
#include "items/sealview/SuccorPropPanel.h"
#include "items/sealview/SuccorTitle.h"
#include "items/sealview/SuccorTitleH.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Module::Seal {

SuccorView::HDisplay SuccorView::HDisplayOf(int totHPower) {
    // The bound is exclusive: 1 to 45 points show the group and the H title, 46 is the first value
    // that also shows the many rows, and 0 hides everything.
    if (totHPower > kManyHPoints) return {true, true, true};
    if (totHPower >= 1) return {true, true, false};
    return {};
}

void SuccorView::Awake() {
    Engine::GameObject* self = GetGameObject();
    SealViews::OnClick(
        self, "BtnChange", [this] { ChangeMainHero(); }, this);
    SealViews::OnClick(
        self, "BtnReset", [this] { ResetReforce(); }, this);
    SealViews::OnClick(
        self, "BtnQuest", [this] { ToQuest(); }, this);
    SealViews::OnClick(
        self, "BtnClose",
        [] {
            if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kSuccorMenu);
        },
        this);
    if (SealManager* manager = SealViews::sealManager) {
        // The handlers hold the view weakly, so one that runs after the view is gone finds null
        // and does nothing.
        Engine::Ref<SuccorView> view(this);
        const auto follow = [this](Engine::Signal<>* signal, std::function<void()> handler) {
            // The signal is stored with its listener handle because OnDestroy needs both to
            // unsubscribe.
            if (signal) subscriptions_.emplace_back(signal, signal->AddListener(std::move(handler)));
        };
        follow(manager->sealPropChange.get(), [view] {
            if (auto* shown = view.Get()) shown->OnPropChange();
        });
        follow(manager->totalPointChange.get(), [view] {
            if (auto* shown = view.Get()) shown->OnTotalPointChange();
        });
        follow(manager->mainHeroChange.get(), [view] {
            if (auto* shown = view.Get()) shown->OnMainHeroChange();
        });
    }
    pointLable = self->GetComponentAt<Engine::UILabel>("Points");
    hpointLable = self->GetComponentAt<Engine::UILabel>("HGroup/Label");
    hpointGameObj = self->FindChild("HGroup");
    titlePre = self->FindChild("Titles/TitlePre");
    titlePre2 = self->FindChild("Titles/TitlePre2");
    effect = self->FindChild("Effect");
    // A missing child still gets an empty entry, so index i keeps matching base reforce i;
    // ResetBaseIcons skips the empty ones.
    for (int i = 0; i < SuccorModel::kBaseReforces; ++i)
        baseIcons.emplace_back(self->GetComponentAt<ReforceIcon>("BaseIcons/Icon" + std::to_string(i)));
    propPanel = self->GetComponentAt<SuccorPropPanel>("Card");
    tweenScale = self->GetComponentAt<Engine::UITweener>("Tween");
    OnDeferShow.Add([this] { OnShown(); });
    Window::Awake();
}

void SuccorView::OnDestroy() {
    // Unsubscribing comes before the base teardown, so no signal calls into a window that is half
    // taken down.
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    subscriptions_.clear();
    Window::OnDestroy();
}

void SuccorView::OnShown() {
    SealManager* manager = SealViews::sealManager;
    if (!manager) return;
    if (effect) effect->SetActive(false);
    RefreshPoints();
    ResetBaseIcons();
    if (!isInit_) resetSelectIcon();
    if (SuccorPropPanel* card = propPanel.Get()) card->ResetSuccorHero(&manager->model().reforceHero);
    // The hint stays in place; it pulses only while the quests ask for the seal animation.
    if (Engine::UITweener* pulse = tweenScale.Get()) {
        // hasSealAnimation is an optional hook; when it is not set, the hint does not pulse.
        const bool animate = SealViews::hasSealAnimation && SealViews::hasSealAnimation();
        // Rewinding before the tweener is switched off makes the hint rest at its start and not in
        // the middle of a pulse.
        if (!animate) pulse->ResetToBeginning();
        pulse->SetEnabled(animate);
    }
    // This must follow resetSelectIcon, because it switches rows that are recorded there.
    checkHPoint();
}

void SuccorView::RefreshPoints() {
    const SuccorModel& model = SealViews::sealManager->model();
    if (pointLable) pointLable->text(std::to_string(model.leftPower) + "/" + std::to_string(model.totPower));
}

void SuccorView::ResetBaseIcons() {
    SealManager* manager = SealViews::sealManager;
    const auto& bases = manager->model().baseReforceList;
    // The shorter list sets the limit, so surplus reforces or icons are left alone.
    for (std::size_t i = 0; i < bases.size() && i < baseIcons.size(); ++i)
        if (ReforceIcon* icon = baseIcons[i].Get()) icon->SetData(bases[i], manager);
}

void SuccorView::resetSelectIcon() {
    SealManager* manager = SealViews::sealManager;
    Engine::GameObject* normal = titlePre.Get();
    Engine::GameObject* h = titlePre2.Get();
    Engine::GameObject* parent = normal ? normal->Parent() : nullptr;
    if (!parent || !normal || !h) return;
    // The flag is set only once both templates and their parent are found, so an attempt that
    // returned early is repeated by the next OnShown or OnTotalPointChange.
    isInit_ = true;
    normal->SetActive(false);
    h->SetActive(false);
    Engine::Vector3 cursor{kFirstTitleX, kFirstTitleY, 0.f};
    const std::vector<int> titleTypes = manager->model().title_type;
    for (std::size_t n = 0; n < titleTypes.size(); ++n) {
        const int type = titleTypes[n];
        // Types 4 and 5 use the H template. Types from 6 up use the normal one but are also
        // recorded in controllerHHShows_, so that checkHPoint can hide them until there are enough
        // H points.
        const bool isH = type >= kFirstHTitle && type <= kLastHTitle;
        Engine::GameObject* row = Engine::Object::Instantiate(isH ? *h : *normal, parent);
        row->SetName("Title" + std::to_string(type));
        row->SetActive(true);
        float height = 0.f;
        if (isH) {
            auto* title = row->GetComponent<SuccorTitleH>();
            if (title) {
                htitle_ = row;
                titlesH_.push_back(title);
                height = title->ResetIcons(*manager);
            }
        } else if (auto* title = row->GetComponent<SuccorTitle>()) {
            title->title_type = type;
            if (type >= kFirstManyHTitle) controllerHHShows_.push_back(row);
            // TitleNames is given the position in the title list, not the title type.
            height = title->ResetIcons(*manager, manager->model().TitleNames(static_cast<int>(n)));
            titles_.push_back(title);
        }
        // The row is moved only after ResetIcons, whose height includes the row's own y at that
        // time. If the first row at -168 answers 82, the second is placed at -250.
        row->SetLocalPosition(cursor);
        cursor.y -= height;
    }
}

void SuccorView::RefreshSelections() {
    for (SuccorTitle* title : titles_) title->RsSelectReforce();
    for (SuccorTitleH* title : titlesH_) title->RsSelectReforce();
}

void SuccorView::checkHPoint() {
    const SuccorModel& model = SealViews::sealManager->model();
    const HDisplay shown = HDisplayOf(model.totHPower);
    if (hpointGameObj) hpointGameObj->SetActive(shown.group);
    // The text is written only while the group shows, so it may be out of date when hidden; it is
    // set again in the same call that shows the group.
    if (shown.group && hpointLable)
        hpointLable->text(std::to_string(model.leftHPower) + "/" + std::to_string(model.totHPower));
    if (htitle_) htitle_->SetActive(shown.title);
    for (Engine::GameObject* row : controllerHHShows_) row->SetActive(shown.many);
}

void SuccorView::OnPropChange() {
    if (IsDestroying() || !SealViews::sealManager) return;
    SealViews::PlayOnce(GetGameObject(), "Effect", kPropClip);
    RefreshPoints();
    // Passing false makes the card roll to the new values, since the pair is the one already on
    // show.
    if (SuccorPropPanel* card = propPanel.Get()) card->RefreshProps(false);
    RefreshSelections();
    checkHPoint();
}

void SuccorView::OnTotalPointChange() {
    if (IsDestroying() || !SealViews::sealManager) return;
    // The signal can arrive before the window was first shown, so the tree is built here if it is
    // not there yet.
    if (!isInit_) resetSelectIcon();
    RefreshSelections();
    // The base icons keep the data bound by ResetBaseIcons; only their state is checked again.
    for (const auto& held : baseIcons)
        if (ReforceIcon* icon = held.Get()) icon->CheckState();
    checkHPoint();
}

void SuccorView::OnMainHeroChange() {
    if (IsDestroying() || !SealViews::sealManager) return;
    SuccorPropPanel* card = propPanel.Get();
    // The whole card is refilled because the name, avatar and main hero may differ now, which
    // RefreshProps alone would not redraw.
    if (card) card->ResetSuccorHero(&SealViews::sealManager->model().reforceHero);
    RefreshPoints();
    // ResetSuccorHero has just filled the attributes plainly; this second pass sends them through
    // the animated path.
    if (card) card->RefreshProps(false);
    RefreshSelections();
    checkHPoint();
}

void SuccorView::ChangeMainHero() {
    if (UI::MenuManager::instance) UI::MenuManager::instance->OpenMenu(SealViews::kSuccorSelectMenu);
}

void SuccorView::ResetReforce() {
    SealManager* manager = SealViews::sealManager;
    if (!manager) return;
    // With no upgraded reforce the player gets a message, and neither the question nor the request
    // follows.
    if (!manager->model().hasUpLevel()) {
        Sysmsg::SysmsgManager::Execute(kNothingToResetMessage);
        return;
    }
    // The reset is sent only from the callback. It captures the manager as a plain pointer, so the
    // manager must still exist when the question is answered.
    Sysmsg::SysmsgManager::Execute(kResetAsk, [manager](int) {
        Core::Debugger::Log("SuccorView: reforce reset confirmed");
        manager->SendReforceReset();
    });
}

void SuccorView::ToQuest() {
    // The menu's arguments travel as a list of std::any, here with the single entry kQuestPage.
    if (UI::MenuManager::instance)
        UI::MenuManager::instance->OpenMenu(kQuestMenu,
                                            std::make_shared<std::vector<std::any>>(1, kQuestPage));
}

} // namespace Vek::Module::Seal
