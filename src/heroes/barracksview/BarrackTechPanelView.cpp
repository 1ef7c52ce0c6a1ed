/*
 * Runs the barracks technology window: pages of technology cells, the research pool's bar, and the
 * button that finishes the research for gold. Each show and each full state from the service
 * rebuild the pages, while a level change redraws the cells and plays a burst and floating gains
 * at the changed one. The model's time callback and the busy signal refresh the pool's labels, and
 * the per-frame update lets the bar glide after them and follows page turns. Init has to find the
 * scroll component before sheets are built, and the callbacks must be unhooked before the window
 * goes.
 */
#include "heroes/barracksview/BarrackTechPanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITweener.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/barracks/BarrackTechSignal.h"
#include "heroes/barracksview/BarrackRules.h"
#include "heroes/barracksview/BarrackTechCells.h"
#include "heroes/barracksview/BarrackTechPanelMediators.h"
#include "heroes/barracksview/BarrackWindowPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/PagedSheets.h"
#include "items/core/UIHuDTween.h"
#include "player/props/Prop.h"
#include "ui/framework/GuideHooks.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"
#include "ui/util/ColorUtil.h"
#include "widgets/controls/PagePoints.h"
#include "widgets/controls/UIDragScrollPage.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::BarrackTech {

Core::Hook<BarrackWindowPorts*> BarrackWindowPorts::current{"BarrackWindowPorts.current"};

namespace {
using Hero::SetLabel;
using Hero::ShowChild;
constexpr const char* kPageContainer = "mScrollPanel/pageContainer";
constexpr const char* kOverflowCode = "[ff645c]";
constexpr const char* kNormalCode = "[11d311]";
// The floating gains: the view and its label template; the texts bring their own colour.
constexpr const char* kHudTween = "mHudTween";
constexpr const char* kHudLabel = "mHudTween/HudLabel";
constexpr int kNoLabelColour = -1;

BarrackWindowPorts* PanelPorts() { return BarrackWindowPorts::current; }
BarrackTechService* PanelService() { return PanelPorts() ? PanelPorts()->service.get() : nullptr; }
} // namespace

void BarrackTechPanelView::Awake() {
    Engine::GameObject* root = GetGameObject();
    Hero::OnClick(
        this, root, "closeButton", [this] { Hide(); }, "Close");
    Hero::OnClick(
        this, root, "leftArrow", [this] { OnLeftButtonClick(); }, "OnLeftButtonClick");
    Hero::OnClick(
        this, root, "rightArrow", [this] { OnRightButtonClick(); }, "OnRightButtonClick");
    Hero::OnClick(
        this, root, "costContainer/instantButton", [this] { OnInstantButtonClick(); },
        "OnInstantButtonClick");
    Widgets::PagePoints::On(root->FindChild("mPagePoints"));
    Window::Awake();
}

BarrackTechPanelView::BarrackTechPanelView() = default;
// Copies the base only. A clone starts without mediator, subscriptions or pages and gets its own
// in Init; sharing them would tie its listeners to the source window.
BarrackTechPanelView::BarrackTechPanelView(const BarrackTechPanelView& other) : CloneableComponent(other) {}
BarrackTechPanelView::~BarrackTechPanelView() = default;

void BarrackTechPanelView::Init() {
    Window::Init();
    // The glide starts from an empty bar and stays off until the pool's labels are first drawn.
    cacheLeftTime_ = 0.f;
    isProgressBarLerp_ = false;
    Engine::GameObject* root = GetGameObject();
    if (auto* bar = root->GetComponentAt<Engine::UIProgressBar>("upLevelContainer/mProgressBar"))
        bar->value(0.f);
    upLevelPS.clear();
    // Inactive particle systems are collected too. They are stopped here so that the burst plays
    // only when OnLevelChange asks for it.
    if (Engine::GameObject* effect = root->FindChild("upLevelEffect"))
        for (Engine::ParticleSystem* particles :
             effect->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
            particles->Stop();
            upLevelPS.emplace_back(particles);
        }
    // The floating view measures its label's tweens when it wakes, so it wakes with its label.
    if (auto* hud = root->GetComponentAt<Inventory::UIHuDTween>(kHudTween)) {
        hud->label = root->GetComponentAt<Engine::UILabel>(kHudLabel);
        hud->GetGameObject()->SetActive(true);
    }
    if (Engine::GameObject* container = root->FindChild(kPageContainer)) {
        // A scroll component already on the container is kept; a second one would compete for the
        // same position.
        auto* page = container->GetComponent<Widgets::UIDragScrollPage>();
        scrollPage_ = page ? page : container->AddComponent<Widgets::UIDragScrollPage>();
    }
    // The sheets are built on every show, which also covers signals the mediator dropped before
    // the window had started.
    OnShow.Add([this] { BuildSheets(); });
    if (BarrackTechService* service = PanelService())
        mediator_ = std::make_unique<BarrackTechPanelMediator>(*this, *service);
    // This signal is static and outlives the window, so the subscription has to be removed in
    // OnDestroy: its listener captures this.
    auto& busy = BarrackTechSignal::barrackTechBusyChangeSignal;
    busy_ = Engine::Subscription(&busy, busy.AddListener([this](bool) { UpdateUpLevelContainer(); }));
}

void BarrackTechPanelView::RemoveListener() {
    // The model belongs to the service and can outlive the window, so its callback is cleared
    // here.
    if (BarrackTechService* service = PanelService()) service->Model().OnTimeCount = nullptr;
    Window::RemoveListener();
}

void BarrackTechPanelView::OnDestroy() {
    // The callback, the mediator and the busy subscription go before the base class tears the
    // window down, so no signal reaches a half-destroyed window.
    RemoveListener();
    mediator_.reset();
    busy_.Remove();
    Window::OnDestroy();
}

void BarrackTechPanelView::HookBar() {
    BarrackTechService* service = PanelService();
    if (!service) return;
    // The model has one callback slot, so hooking replaces whatever was there. With time left the
    // labels wait for the callback's next call; with none they are drawn at once, to show the
    // empty pool.
    service->Model().OnTimeCount = nullptr;
    if (service->Model().leftTime != 0) {
        // The callback holds a reference instead of this, so a call after the window's end does
        // nothing.
        Engine::Ref<BarrackTechPanelView> self(this);
        service->Model().OnTimeCount = [self] {
            if (BarrackTechPanelView* alive = self.Get()) alive->UpdateUpLevelContainer();
        };
    } else {
        UpdateUpLevelContainer();
    }
}

void BarrackTechPanelView::BuildSheets() {
    BarrackTechService* service = PanelService();
    Engine::GameObject* root = GetGameObject();
    Engine::GameObject* container = root->FindChild(kPageContainer);
    Engine::GameObject* templ = root->FindChild("templates/page");
    if (!service || !container || !templ) return;
    HookBar();
    // The old pages are destroyed at once rather than later, so the container holds only new ones
    // when the clones are added.
    for (Engine::GameObject* child : container->Children()) Engine::Object::DestroyImmediate(child);
    pages_.clear();
    const std::vector<BarrackTechVO*> active = service->ActiveBarrackTechVOList();
    totalPageCount_ = Hero::PageCount(static_cast<int>(active.size()), perPageCount);
    const auto* panel = root->GetComponentAt<Engine::UIPanel>("mScrollPanel");
    const float panelWidth = panel ? panel->baseClipRegion.z : 0.f;
    if (Widgets::UIDragScrollPage* page = scrollPage_.Get()) {
        const Engine::Vector3 at = container->LocalPosition();
        page->targetPoints.clear();
        // Page i rests i panel widths to the left of where the container stands now: from x 0 with
        // width 800, page 2 stops at -1600. The pages themselves are spaced by page width plus
        // kPageGap, so the two line up only if the panel is exactly that wide.
        for (int i = 0; i < totalPageCount_; ++i)
            page->targetPoints.push_back({at.x - panelWidth * static_cast<float>(i), at.y, at.z});
        page->pageId = 0;
    }
    const auto* size = templ->GetComponent<Engine::UIWidget>();
    const float pageWidth = size ? static_cast<float>(size->width()) : 0.f;
    const float pageHeight = size ? static_cast<float>(size->height()) : 0.f;
    for (int i = 0; i < totalPageCount_; ++i) {
        Engine::GameObject* made = Engine::Object::Instantiate(*templ, container);
        made->SetName("Page" + std::to_string(i + 1));
        made->SetActive(true);
        made->SetLocalPosition(PagePosition(i, pageWidth, pageHeight));
        auto* page = made->GetComponent<BarrackTechPage>();
        if (!page) continue;
        // With 11 technologies and 8 to a page, page 0 takes 0 to 8 and page 1 takes 8 to min(16,
        // 11) = 11. The page count must match the list, or the start would lie past its end.
        const auto from = active.begin() + i * perPageCount;
        const auto to = active.begin() + std::min<std::ptrdiff_t>((i + 1) * perPageCount, std::ssize(active));
        // The sheet's pageId counts from 1, the scroll component's from 0.
        page->pageId = i + 1;
        page->Build({from, to});
        pages_.emplace_back(page);
    }
    if (auto* points = GetGameObject()->GetComponentAt<Widgets::PagePoints>("mPagePoints")) {
        points->PageCount(totalPageCount_);
        points->CurrentIdx(0);
    }
    // Equal to the scroll component's pageId, so Update sees no page turn; the points and arrows
    // are therefore set here directly.
    currentPage_ = 0;
    SetArrows();
}

void BarrackTechPanelView::SetArrows() {
    // Without a scroll component the arrows are set as for the first page.
    const Hero::PageArrows arrows = Hero::ArrowsOf(totalPageCount_, scrollPage_ ? scrollPage_->pageId : 0);
    ShowChild(GetGameObject(), "leftArrow", arrows.left);
    ShowChild(GetGameObject(), "rightArrow", arrows.right);
}

void BarrackTechPanelView::UpdateUpLevelContainer() {
    BarrackTechService* service = PanelService();
    if (!service) return;
    Engine::GameObject* root = GetGameObject();
    const BarrackTechModel& model = service->Model();
    const bool overflow = model.isOverflow;
    ShowChild(root, "upLevelContainer/mProgressBar/progressBarSkin2", overflow);
    ShowChild(root, "upLevelContainer/mProgressBar/progressBarSkin1", !overflow);
    // The bar must stretch the skin that is shown, so its foreground changes together with the
    // visible one.
    if (auto* bar = root->GetComponentAt<Engine::UIProgressBar>("upLevelContainer/mProgressBar"))
        bar->foregroundWidget = root->GetComponentAt<Engine::UIWidget>(
            overflow ? "upLevelContainer/mProgressBar/progressBarSkin2"
                     : "upLevelContainer/mProgressBar/progressBarSkin1");
    const std::string code = overflow ? kOverflowCode : kNormalCode;
    SetLabel(
        root, "upLevelContainer/upLevelTimeLabel",
        code + Utils::TimeToString::ToHHMMSS2(model.leftTime) + "[-] / " +
            Utils::TimeToString::ToHHMMSS2(static_cast<std::uint32_t>(service->CurrentMaxTimeCapacity())));
    const int price = service->SpeedUpTotalPrice();
    BarrackWindowPorts* ports = PanelPorts();
    // Without a gold hook the price is drawn as affordable.
    const bool short_ = ports && ports->gold && ports->gold() < price;
    SetLabel(root, "costContainer/instantCostLabel",
             short_ ? std::string(kOverflowCode) + std::to_string(price) + "[-]" : std::to_string(price));
    ShowChild(root, "costContainer", model.leftTime != 0);
    // From now on Update may move the bar towards the pool's time.
    isProgressBarLerp_ = true;
}

void BarrackTechPanelView::Update() {
    // A page can also be turned by dragging, so the turn is noticed here by comparing ids rather
    // than in the arrow handlers.
    if (Widgets::UIDragScrollPage* page = scrollPage_.Get(); page && page->pageId != currentPage_) {
        currentPage_ = page->pageId;
        if (auto* points = GetGameObject()->GetComponentAt<Widgets::PagePoints>("mPagePoints"))
            points->CurrentIdx(currentPage_);
        SetArrows();
    }
    BarrackTechService* service = PanelService();
    if (!isProgressBarLerp_ || !service) return;
    const float left = static_cast<float>(service->Model().leftTime);
    if (left == cacheLeftTime_) return;
    // Each frame closes a fifth of the gap when the pool grows and four fifths when it shrinks,
    // rounded to whole seconds. From 0 towards 100 it goes 20, 36; from 100 down to 50 it goes 60,
    // 52, 50.
    const float t = left > cacheLeftTime_ ? 0.2f : 0.8f;
    cacheLeftTime_ = std::round(cacheLeftTime_ + (left - cacheLeftTime_) * t);
    const float capacity = static_cast<float>(service->CurrentMaxTimeCapacity());
    // A capacity of 0 takes the full-bar branch, which also avoids dividing by zero.
    if (auto* bar = GetGameObject()->GetComponentAt<Engine::UIProgressBar>("upLevelContainer/mProgressBar"))
        bar->value(cacheLeftTime_ < capacity ? cacheLeftTime_ / capacity : 1.f);
}

void BarrackTechPanelView::OnInstantButtonClick() {
    BarrackWindowPorts* ports = PanelPorts();
    BarrackTechService* service = PanelService();
    if (!ports || !service) return;
    // A click that instantClicks_ refuses for its time ends here, before any price is worked out.
    // Without a clock hook the time passed is 0.
    if (!instantClicks_.Accept(ports->realTime ? ports->realTime() : 0.f)) return;
    const int price = service->SpeedUpTotalPrice();
    // A price below 1 means there is nothing to pay for, and without a message hook there is no
    // way to confirm.
    if (price < 1 || !ports->showMessage) return;
    if (ports->gold && ports->gold() < price) {
        ports->showMessage(kNoGoldMessage, {}, nullptr);
        return;
    }
    // The request is sent only from the message's callback. It captures the bare service pointer,
    // so the service has to outlive the open message.
    ports->showMessage(kFinishMessage, {std::to_string(price)},
                       [service] { service->SendBarrackTechInstant(); });
}

void BarrackTechPanelView::OnLeftButtonClick() {
    Widgets::UIDragScrollPage* page = scrollPage_.Get();
    if (!page || page->pageId <= 0) return;
    page->TurnPage(-1);
    Core::Debugger::Log("UIDragScrollPage.pageId : " + std::to_string(page->pageId));
}

void BarrackTechPanelView::OnRightButtonClick() {
    Widgets::UIDragScrollPage* page = scrollPage_.Get();
    // The size is cast to int before the subtraction: an empty list gives -1 and the click is
    // ignored, where an unsigned size would wrap to a huge number.
    if (!page || page->pageId >= static_cast<int>(page->targetPoints.size()) - 1) return;
    page->TurnPage(1);
    Core::Debugger::Log("UIDragScrollPage.pageId : " + std::to_string(page->pageId));
}

void BarrackTechPanelView::OnLevelChange(BarrackTechVO* vo) {
    BarrackTechCell* changed = nullptr;
    // Every cell on every page is redrawn, not just the changed one, which is picked out by id on
    // the way.
    for (const auto& page : pages_)
        if (BarrackTechPage* each = page.Get())
            for (const auto& ref : each->Cells())
                if (BarrackTechCell* cell = ref.Get()) {
                    cell->updateView();
                    if (vo && cell->Vo() && cell->Vo()->id == vo->id) changed = cell;
                }
    // A level-up can start the pool, so the time callback is chosen again even when no cell
    // matches.
    HookBar();
    // A changed cell is found only for a non-null vo, so vo can be used freely below.
    if (!changed) return;
    Engine::GameObject* root = GetGameObject();
    if (Engine::GameObject* effect = root->FindChild("upLevelEffect")) {
        const Engine::GameObject* parent = effect->Parent();
        const Engine::Vector3 world = changed->GetGameObject()->Position();
        // The cell's world position is turned into the space of the effect's parent, because the
        // local position is what gets set.
        effect->SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
        effect->SetActive(true);
        for (const Engine::Ref<Engine::ParticleSystem>& particles : upLevelPS)
            if (Engine::ParticleSystem* burst = particles.Get()) burst->Play();
    }
    BarrackTechService* service = PanelService();
    // Null for a locked technology or a missing row; the burst then plays without floating gains.
    const auto gains = service ? service->GetBarrackTechVoCurrentPropList(vo->id) : nullptr;
    Inventory::UIHuDTween* hud = root->GetComponentAt<Inventory::UIHuDTween>(kHudTween);
    if (!gains || !hud) return;
    // The gains float up from the cell, each one a little later than the one before.
    for (std::size_t i = 0; i < gains->size(); ++i) {
        // Gain i starts after i times kGainDelay, so the first one floats up at once.
        const Props::Prop& prop = *(*gains)[i];
        hud->HuD(changed->GetGameObject(),
                 Utils::StringUtils::AddColor(prop.Name() + " " + Props::PlusValue(prop.ValueStr()),
                                              Utils::ColorUtil::GREEN),
                 kNoLabelColour)
            .Play(kGainDelay * static_cast<float>(i));
    }
}

void BarrackTechPanelView::setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) {
    for (UI::IQuideView* view : views) {
        // All pages are searched, not only the visible one, and a cell is matched by its
        // technology id.
        for (const auto& page : pages_)
            if (BarrackTechPage* sheet = page.Get())
                for (const auto& held : sheet->Cells()) {
                    BarrackTechCell* cell = held.Get();
                    if (cell && cell->Vo() && cell->Vo()->id == view->varId())
                        view->sObject(UI::ScenarioObject::Of(cell->GetGameObject()));
                }
        // The view is bound to its step even when no cell matched; it then keeps the scene object
        // it had.
        vo.BindView(view->Step(), *view);
    }
}

} // namespace Vek::Module::BarrackTech
