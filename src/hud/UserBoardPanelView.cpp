/*
 * Copies the account's portrait, levels and faction name into the board's widgets. Awake creates a
 * mediator that listens to two account signals and calls UpdateView on each; showing the view
 * calls it too, through OnShow. UpdateView runs Init first, so the widgets are looked up before
 * their first use whichever path comes first.
 */
#include "hud/UserBoardPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "hud/HudServices.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::MainUI {
UserBoardPanelView::UserBoardPanelView() = default;
// Only the base part is copied: the clone starts without services, widgets or mediator and gets
// its own in Awake and Init. The special members are defined here because the unique_ptr needs the
// complete mediator type, which the header only declares ahead of the view.
UserBoardPanelView::UserBoardPanelView(const UserBoardPanelView& other) : CloneableComponent(other) {}
UserBoardPanelView::~UserBoardPanelView() = default;

void UserBoardPanelView::Awake() {
    MView::Awake();
    if (services == nullptr) services = HudServices::current;
    if (services) mediator_ = std::make_unique<UserBoardPanelMediator>(*this, *services);
    if (Engine::GameObject* head = GetGameObject()->FindChild(kHeadPath))
        Engine::UIEventListener::Get(head)->onClick = {[this](Engine::GameObject*) { OnHeadIconClick(); },
                                                       this, "OnHeadIconClick"};
}

void UserBoardPanelView::Init() {
    // This guard keeps repeated calls from UpdateView from adding the OnShow handler again.
    if (IsHadInited()) return;
    MView::Init();
    if (services == nullptr) services = HudServices::current;
    Engine::GameObject* self = GetGameObject();
    headImage_ = self->GetComponentAt<CommonUI::UIImage>(kHeadPath);
    level_ = self->GetComponentAt<Engine::UILabel>(kLevelPath);
    vipLevel_ = self->GetComponentAt<Engine::UILabel>(kVipLevelPath);
    countryLabel_ = self->GetComponentAt<Engine::UILabel>(kCountryPath);
    OnShow.Add([this] { UpdateView(); });
}

void UserBoardPanelView::UpdateView() {
    Init();
    if (services == nullptr || services->userData == nullptr) return;
    const auto& account = services->userData->Account;
    if (headImage_) headImage_->AssetName(kHeadPrefix + std::to_string(account.sex));
    if (level_) level_->text(std::to_string(account.level));
    if (vipLevel_) vipLevel_->text("V" + std::to_string(account.vip));
    const auto& names = CommonUI::CommonPlayer::FactionName2();
    // The first test keeps the index inside the list and the cap then limits it to 2: with five
    // names, faction 4 shows names[2], while faction 1 shows names[1].
    if (countryLabel_ && account.faction < names.size())
        countryLabel_->text(names[std::min<std::size_t>(account.faction, 2)]);
    // The callback itself may be empty, so it is tested before it is called. When it answers true,
    // the label's parent is hidden, and nothing in this method shows it again.
    if (vipLevel_ && services->isReviewMode && services->isReviewMode())
        if (Engine::GameObject* holder = vipLevel_->GetGameObject()->Parent()) holder->SetActive(false);
}

void UserBoardPanelView::OnDestroy() {
    // Dropping the mediator first ends both subscriptions before the base class takes the view
    // down.
    mediator_.reset();
    MView::OnDestroy();
}

void UserBoardPanelView::OnHeadIconClick() {
    if (services && services->menuManager) services->menuManager->OpenMenu(UI::MenuType::LordInfo);
}

UserBoardPanelMediator::UserBoardPanelMediator(UserBoardPanelView& view, HudServices& services)
    : view_(&view), infoInit_(services.userInfoInitSignal), infoChange_(services.userInfoChangeSignal) {
    if (infoInit_) initId_ = infoInit_->AddListener([this] { Refresh(); });
    if (infoChange_) changeId_ = infoChange_->AddListener([this] { Refresh(); });
}

UserBoardPanelMediator::~UserBoardPanelMediator() {
    if (infoInit_) infoInit_->RemoveListener(initId_);
    if (infoChange_) infoChange_->RemoveListener(changeId_);
}

void UserBoardPanelMediator::Refresh() {
    // Signals can arrive between Awake and Start; they are ignored until the view has started.
    if (UserBoardPanelView* view = view_.Get(); view && view->IsHadStarted()) view->UpdateView();
}

} // namespace Vek::Module::MainUI
