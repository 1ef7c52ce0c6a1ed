/*
 * Lets the player choose how many stamina purchases to make at once and shows their total price in
 * gold. The chosen count lives in the service's model; the buttons change it there and then call
 * UpdateView, which redraws the labels and stores the price that the buy button checks. The
 * mediator calls the same UpdateView when the stamina signal fires. The handlers do nothing while
 * the services are missing.
 */
#include "hud/BuyStaminaPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "hud/HudServices.h"
#include "hud/MainUIService.h"
#include "player/account/UserData.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"
#include "ui/util/ColorUtil.h"
#include "widgets/controls/OnPressDownHandler.h"

#include <algorithm>

namespace Vek::Module::MainUI {
namespace {

// Null when the child or its label is missing, so each label is tested before it is written.
Engine::UILabel* Label(Engine::GameObject* self, const char* path) {
    Engine::GameObject* child = self->FindChild(path);
    return child ? child->GetComponent<Engine::UILabel>() : nullptr;
}

} // namespace

BuyStaminaPanelView::BuyStaminaPanelView() = default;
// Only the base part is copied. A clone's own members start at their defaults, and its Awake finds
// its labels and makes its mediator.
BuyStaminaPanelView::BuyStaminaPanelView(const BuyStaminaPanelView& other) : CloneableComponent(other) {}
BuyStaminaPanelView::~BuyStaminaPanelView() = default;

void BuyStaminaPanelView::Awake() {
    // Services set before Awake are kept; the current ones are only the fallback.
    if (services == nullptr) services = HudServices::current;
    Engine::GameObject* self = GetGameObject();
    leftCountLabel_ = Label(self, kLeftCountPath);
    buyCountLabel_ = Label(self, kBuyCountPath);
    unitCountLabel_ = Label(self, kUnitCountPath);
    priceLabel_ = Label(self, kPricePath);
    struct Click {
        const char* path;
        void (BuyStaminaPanelView::*method)();
        const char* name;
    };
    for (Click click : {Click{kMinusPath, &BuyStaminaPanelView::OnMinusButtonClick, "OnMinusButtonClick"},
                        Click{kPlusPath, &BuyStaminaPanelView::OnAddButtonClick, "OnAddButtonClick"},
                        Click{kMaxPath, &BuyStaminaPanelView::OnMaxButtonClick, "OnMaxButtonClick"},
                        Click{kBuyPath, &BuyStaminaPanelView::OnBuyButtonClick, "OnBuyButtonClick"}}) {
        if (Engine::GameObject* button = self->FindChild(click.path))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, m = click.method](Engine::GameObject*) { (this->*m)(); }, this, click.name};
    }
    // Holding minus or plus repeats the step.
    struct Repeat {
        const char* path;
        void (BuyStaminaPanelView::*method)();
    };
    for (Repeat repeat : {Repeat{kMinusPath, &BuyStaminaPanelView::OnMinusLongPress},
                          Repeat{kPlusPath, &BuyStaminaPanelView::OnPlusLongPress}}) {
        Engine::GameObject* button = self->FindChild(repeat.path);
        if (button == nullptr) continue;
        auto* repeater = button->GetComponent<Widgets::OnPressDownHandler>();
        // A handler that is already set is left in place.
        if (repeater && !repeater->OnPressDown)
            repeater->OnPressDown = [this, m = repeat.method] { (this->*m)(); };
    }
    // The first drawing happens here, as the mediator ignores the signal until the window has
    // started.
    OnDeferShow.Add([this] { UpdateView(); });
    if (services) mediator_ = std::make_unique<BuyStaminaPanelMediator>(*this, *services);
    Window::Awake();
}

void BuyStaminaPanelView::OnDestroy() {
    // Takes the mediator's listener off the signal before the window is torn down.
    mediator_.reset();
    Window::OnDestroy();
}

// Gives write access to the count in the service's model. It tests nothing itself, so callers must
// first make sure that services and mainUIService are set.
std::uint32_t& BuyStaminaPanelView::ChosenCount() const {
    return services->mainUIService->Model().buyStamina_currentBuyCount;
}

std::int64_t BuyStaminaPanelView::LeftCount() const {
    if (services == nullptr || services->mainUIService == nullptr) return 0;
    const MainUIService& service = *services->mainUIService;
    // Worked out in 64 bits and held at 0 or above: a limit of 5 with 7 already bought gives 0,
    // not -2.
    return std::max<std::int64_t>(
        0, std::int64_t{service.StaminaMaxBuyCount()} - service.Model().buyStamina_hadBuyCount);
}

void BuyStaminaPanelView::UpdateView() {
    if (services == nullptr || services->mainUIService == nullptr) return;
    MainUIService& service = *services->mainUIService;
    const std::int64_t unit = service.ConstFirstValue(MainUIService::kStaminaUnitConst);
    const std::uint32_t chosen = ChosenCount();
    if (leftCountLabel_)
        leftCountLabel_->text(Utils::Localized::Instance().Replace(kLeftCountText) +
                              std::to_string(service.Model().buyStamina_hadBuyCount) + "/" +
                              std::to_string(service.StaminaMaxBuyCount()));
    if (buyCountLabel_) buyCountLabel_->text(std::to_string(chosen));
    // The count is widened before the multiplication, so the product is formed in 64 bits. With a
    // unit of 50, 3 purchases show 150.
    if (unitCountLabel_) unitCountLabel_->text(std::to_string(std::int64_t{chosen} * unit));
    // The cap keeps a very large unsigned count from turning negative in the cast. The stored
    // price is what OnBuyButtonClick compares with the gold, so each change of the count has to be
    // followed by UpdateView.
    currentPrice_ =
        service.GetTotalStaminaPrice(static_cast<std::int32_t>(std::min<std::uint32_t>(chosen, INT32_MAX)));
    if (priceLabel_) {
        const std::int64_t gold = services->userData ? services->userData->Account.gold : 0;
        priceLabel_->text(std::to_string(currentPrice_));
        // Gold equal to the price counts as enough. Missing user data counts as 0 gold.
        priceLabel_->color =
            Utils::ColorUtil::COLOR_BY_ID()[gold >= currentPrice_ ? kAffordableColor : kTooDearColor];
    }
}

void BuyStaminaPanelView::OnMinusButtonClick() {
    if (services == nullptr || services->mainUIService == nullptr) return;
    // Stops at 1, and also keeps a count of 0 from wrapping round, as it is unsigned.
    if (ChosenCount() <= 1) return;
    --ChosenCount();
    UpdateView();
}

void BuyStaminaPanelView::OnAddButtonClick() {
    if (services == nullptr || services->mainUIService == nullptr) return;
    // The count may reach the purchases left but not pass them: with 3 left, 2 becomes 3 and 3
    // stays.
    if (ChosenCount() >= LeftCount()) return;
    ++ChosenCount();
    UpdateView();
}

void BuyStaminaPanelView::OnMaxButtonClick() {
    if (services == nullptr || services->mainUIService == nullptr) return;
    // LeftCount is never negative, so the cast to unsigned is sound. With none left the count
    // becomes 0.
    ChosenCount() = static_cast<std::uint32_t>(LeftCount());
    UpdateView();
}

void BuyStaminaPanelView::OnBuyButtonClick() {
    if (services == nullptr || services->mainUIService == nullptr) return;
    // Tested before the gold, so a player short of both is told about the purchase limit.
    if (LeftCount() < 1) {
        Sysmsg::SysmsgManager::Execute(kNoPurchaseLeftMessage);
        return;
    }
    const std::int64_t gold = services->userData ? services->userData->Account.gold : 0;
    if (gold < currentPrice_) {
        Sysmsg::SysmsgManager::Execute(kNotEnoughGoldMessage);
        return;
    }
    services->mainUIService->SendPlayerStaminaBuy(ChosenCount());
}

BuyStaminaPanelMediator::BuyStaminaPanelMediator(BuyStaminaPanelView& view, HudServices& services)
    : view_(&view), update_(services.buyStaminaUpdateSignal) {
    // Without a signal the window still redraws when it is shown and after its own buttons.
    if (update_)
        updateId_ = update_->AddListener([this] {
            if (BuyStaminaPanelView* v = view_.Get(); v && v->IsHadStarted()) v->UpdateView();
        });
}

BuyStaminaPanelMediator::~BuyStaminaPanelMediator() {
    // The listener captures this mediator, so it must not stay on the signal after the mediator is
    // gone.
    if (update_) update_->RemoveListener(updateId_);
}

} // namespace Vek::Module::MainUI
