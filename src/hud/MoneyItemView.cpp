/*
 * Shows one currency figure and tells a short touch from a long press. Awake takes the currency
 * from the object's name and finds the child widgets; Start writes the first figure and subscribes
 * to the change signal, which then feeds UpdateMoneyBoard. OnPress starts and stops a timer that
 * Update advances, and OnClick reads that timer to decide whether the touch may open a window.
 */
#include "hud/MoneyItemView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "hud/HudServices.h"
#include "player/CurrencyType.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::MainUI {

using Core::CurrencyType;

void MoneyItemView::Awake() {
    MView::Awake();
    // Services set before Awake win; otherwise the shared HudServices::current is taken, which may
    // still be null, so the later methods test it again.
    if (services == nullptr) services = HudServices::current;
    Engine::GameObject* self = GetGameObject();
    const std::string& name = self->Name();
    // A name other than the two tested here falls back to gold, so renaming the object changes its
    // currency without any error.
    cType_ = name == "SoulGem"   ? CurrencyType::SoulGem
             : name == "Stamina" ? CurrencyType::Stamina
                                 : CurrencyType::Gold;
    if (Engine::GameObject* count = self->FindChild(kCountPath))
        count_ = count->GetComponent<Engine::UILabel>();
    if (Engine::GameObject* tips = self->FindChild(kTipsPath)) tips_ = tips->GetComponent<Engine::UIWidget>();
    mPlayTween_ = self->GetComponent<Engine::UIPlayTween>();
    if (mPlayTween_) {
        mPlayTween_->resetOnPlay = true;
        mPlayTween_->SetEnabled(false);
    }
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
    RegisterMessage("OnPress",
                    [this](const std::any& down) { OnPress(Engine::MessageArgument(down, false)); });
}

void MoneyItemView::Start() {
    MView::Start();
    // The null test on the stored signal keeps a second Start from adding another listener, whose
    // id would overwrite the one OnDestroy needs. The listener captures this, so it has to be
    // removed before the cell goes.
    if (services && services->userCurrencyChangeSignal && accountCurrencyChangeSignal_ == nullptr) {
        accountCurrencyChangeSignal_ = services->userCurrencyChangeSignal;
        currencyListener_ = accountCurrencyChangeSignal_->AddListener(
            [this](CurrencyType type, std::int64_t amount) { UpdateMoneyBoard(type, amount); });
    }
    if (services && services->userData && count_) {
        const auto& account = services->userData->Account;
        count_->text(Utils::StringUtils::NumToString(cType_ == CurrencyType::SoulGem ? account.soulGem
                                                                                     : account.gold));
    }
}

void MoneyItemView::UpdateMoneyBoard(CurrencyType type, std::int64_t amount) {
    // The signal passes the currency along; a change of another one must leave this figure and its
    // tween alone.
    if (type != cType_) return;
    if (count_) count_->text(Utils::StringUtils::NumToString(amount));
    if (mPlayTween_) {
        mPlayTween_->SetEnabled(true);
        mPlayTween_->Play(true);
    }
}

void MoneyItemView::Update() {
    if (!isLongPressed_) return;
    meTime_ += Engine::Time::DeltaTime();
    if (meTime_ >= gapTime && tips_) tips_->GetGameObject()->SetActive(true);
}

void MoneyItemView::OnClick() {
    // Release does not clear the timer, so it still holds the length of the press when the click
    // arrives. With the default gap of 0.2 seconds, a press of 0.1 goes on to the switch and one
    // of 0.3 stops here; the next press sets the timer back to zero.
    if (meTime_ >= gapTime) {
        Core::Debugger::Log("Long Press");
        return;
    }
    Core::Debugger::Log("OnClick");
    if (services == nullptr) return;
    UI::MenuManager* menus = services->menuManager;
    switch (cType_) {
        case CurrencyType::Gold:
            if (services->openVipPanel) services->openVipPanel();
            break;
        case CurrencyType::SoulGem:
            if (menus) menus->OpenMenu(UI::MenuType::HeoGrogBuyGem);
            break;
        case CurrencyType::Stamina:
            if (menus) menus->OpenMenu(UI::MenuType::BuyStamina);
            break;
        default:
            break;
    }
}

void MoneyItemView::OnPress(bool isDown) {
    if (isDown) {
        Core::Debugger::Log("OnPress isDown");
        meTime_ = 0.f;
        isLongPressed_ = true;
        return;
    }
    Core::Debugger::Log("OnPress isUp");
    isLongPressed_ = false;
    if (tips_) tips_->GetGameObject()->SetActive(false);
}

void MoneyItemView::OnDestroy() {
    if (accountCurrencyChangeSignal_) accountCurrencyChangeSignal_->RemoveListener(currencyListener_);
    accountCurrencyChangeSignal_ = nullptr;
    MView::OnDestroy();
}

} // namespace Vek::Module::MainUI
