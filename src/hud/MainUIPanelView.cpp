/*
 * Runs the main HUD window: it finds its boards on waking, then fills them from the window
 * parameters when OnDeferShow fires. Showing and resetting are announced through MainUISignal.
 * While the window listens, a mediator redraws the money board on voucher changes, and the
 * mediator's lifetime is the subscription. setView ties guide highlights to menu buttons. A board
 * missing from the template is skipped.
 */
#include "hud/MainUIPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "hud/HudServices.h"
#include "hud/HudSides.h"
#include "hud/MainUISignals.h"
#include "hud/MenuBoardPanelView.h"
#include "hud/MenuButtonCell.h"
#include "hud/MoneyBoardPanelView.h"
#include "hud/UserBoardPanelView.h"
#include "platform/ScreenManager.h"
#include "player/account/UserSignals.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/MUIRootModel.h"

#include <algorithm>
#include <any>

namespace Vek::Module::MainUI {
namespace {

// Null when there are no parameters, the list is too short or the slot holds another type.
// any_cast needs the exact type: a plain vector in slot 1 is not a BoardIds and yields null.
template <class T>
const T* Parameter(const UI::Parameters& parameters, std::size_t index) {
    if (!parameters || parameters->size() <= index) return nullptr;
    return std::any_cast<T>(&(*parameters)[index]);
}

} // namespace

MainUIPanelView::MainUIPanelView() = default;
// Of this class's own fields a clone takes over services alone; its board pointers and mediator
// start null, and its own Awake finds its boards.
MainUIPanelView::MainUIPanelView(const MainUIPanelView& other)
    : CloneableComponent(other), services(other.services) {}
MainUIPanelView::~MainUIPanelView() = default;

void MainUIPanelView::Awake() {
    if (services == nullptr) services = HudServices::current;
    // The shift is added to the current positions, so it belongs here and not in UpdateView, which
    // can run repeatedly.
    KeepToScreenSides(*GetGameObject(), UI::MUIRootModel::ActualViewSize().x,
                      Core::ScreenManager::IsIPhoneX() ? Core::ScreenManager::IPhoneXDis : 0.f);
    FindBoards();
    OnDeferShow.Add([this] { UpdateView(); });
    Window::Awake();
}

void MainUIPanelView::FindBoards() {
    Engine::GameObject* self = GetGameObject();
    panelContainer_ = self->FindChild(kContainerPath);
    mUserBoardView = self->GetComponentAt<UserBoardPanelView>(kUserBoardPath);
    mMoneyBoardView = self->GetComponentAt<MoneyBoardPanelView>(kMoneyBoardPath);
    mMenuBoardView = self->GetComponentAt<MenuBoardPanelView>(kMenuBoardPath);
    mainUIAnimation_ = self->GetComponent<Engine::TweenAlpha>();
}

// Each slot is applied on its own: one that is absent or of another type leaves its board as it
// was.
void MainUIPanelView::UpdateView() {
    if (const bool* showUser = Parameter<bool>(parameters, 0); showUser && mUserBoardView)
        mUserBoardView->GetGameObject()->SetActive(*showUser);
    if (const BoardIds* money = Parameter<BoardIds>(parameters, 1); money && mMoneyBoardView)
        mMoneyBoardView->UpdateView(*money);
    if (const BoardIds* menus = Parameter<BoardIds>(parameters, 2); menus && mMenuBoardView)
        mMenuBoardView->UpdateView(*menus);
    if (const int* layer = Parameter<int>(parameters, 3)) MLayer(*layer);
    MainUISignal::mainUIShowSignal.Dispatch(this);
}

// Unlike in UpdateView, a slot 1 of another type passes an empty BoardIds to the board instead of
// being skipped.
void MainUIPanelView::UpdateMoneyBoardView() {
    if (!parameters || parameters->size() < 2 || mMoneyBoardView == nullptr) return;
    const BoardIds* money = Parameter<BoardIds>(parameters, 1);
    mMoneyBoardView->UpdateView(money ? *money : BoardIds{});
}

void MainUIPanelView::ResetData() {
    Window::ResetData();
    MainUISignal::mainUIHideSignal.Dispatch();
}

void MainUIPanelView::PlayMainUIAlphaTween() {
    if (mainUIAnimation_) {
        mainUIAnimation_->ResetToBeginning();
        mainUIAnimation_->PlayForward();
    } else if (Engine::UIPanel* panel = MPanel()) {
        // Without a tween there is no fade, and the panel is made fully opaque at once.
        panel->alpha = 1.f;
    }
}

void MainUIPanelView::AddListener() {
    // The !mediator_ test keeps a repeated call from subscribing twice.
    if (services && services->userVoucherChangeSignal && !mediator_)
        mediator_ = std::make_unique<MainUIPanelMediator>(*this, *services->userVoucherChangeSignal);
}

void MainUIPanelView::RemoveListener() { mediator_.reset(); }

MainUIPanelMediator::MainUIPanelMediator(MainUIPanelView& view, Core::UserVoucherChangeSignal& voucherChange)
    : view_(&view), userVoucherChangeSignal_(voucherChange) {
    // The callback captures this, so the destructor has to remove it. The view is looked up at
    // each dispatch because the window may be gone by then.
    voucherListener_ = userVoucherChangeSignal_.AddListener([this] {
        if (MainUIPanelView* shown = view_.Get()) shown->UpdateMoneyBoardView();
    });
}

MainUIPanelMediator::~MainUIPanelMediator() { userVoucherChangeSignal_.RemoveListener(voucherListener_); }

void MainUIPanelView::setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) {
    // Beside the button, where the pointer bobs onto it.
    constexpr Engine::Vector3 kBesideButton{0.f, 60.f, 0.f};
    for (UI::IQuideView* view : views) {
        MenuButtonCell* cell = mMenuBoardView ? mMenuBoardView->FindCell(view->varId()) : nullptr;
        Engine::GameObject* button = cell ? cell->GetGameObject() : nullptr;
        Engine::GameObject* shown = view->ViewObject();
        // A menu id without a button on the board is passed over, and the remaining views are
        // still placed.
        if (!button || !shown) continue;
        if (panelContainer_ &&
            std::find(kUnfoldingSteps.begin(), kUnfoldingSteps.end(), view->Step()) != kUnfoldingSteps.end())
            panelContainer_->SetActive(true);
        UI::ScenarioObject* target = UI::ScenarioObject::Of(button);
        view->sObject(target);
        // The 60 units are in the button's local space, so its scale and rotation apply to the
        // offset.
        shown->SetPosition(button->TransformPoint(kBesideButton));
        if (!vo.BindView(view->Step(), *view)) continue;
        // The button is the HUD's for good: the guide's touch target leaves with the guide.
        Engine::Ref<UI::ScenarioObject> placedTarget = target;
        UI::GuideViewRef placed = view;
        // The guide can end after the highlight or the button is gone, so the callback holds
        // references and checks each before use.
        vo.OnEnd([placed, placedTarget] {
            if (UI::IQuideView* ended = placed.Get()) ended->End();
            if (UI::ScenarioObject* left = placedTarget.Get()) Engine::Object::Destroy(left);
        });
    }
}

} // namespace Vek::Module::MainUI
