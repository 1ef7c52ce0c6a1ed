/*
 * Runs a currency cell: its figure's position, its tween, its click and its long press. OnPress
 * starts and ends a hold, Update measures it in meTime_, and OnClick reads that time to tell a tap
 * from a hold. Holding a stamina cell for gapTime shows the shared tip, which a time manager
 * listener keeps current while stamina is below its maximum. Release or destruction ends that
 * subscription.
 */
#include "hud/MoneyCell.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "hud/HudServices.h"
#include "hud/MainUIService.h"
#include "player/CurrencyType.h"
#include "player/account/UserData.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeToString.h"
#include "ui/util/ColorUtil.h"

namespace Vek::Module::MainUI {
// With 2 of 5 purchases the first line is text 317 followed by a green "2/5". At stamina 80 of 100
// the second line holds the time and text 314; at 100 or above it is text 318 alone.
std::string StaminaTipText(std::uint32_t hadBuyCount, std::int32_t maxBuyCount, std::int64_t stamina,
                           std::int64_t staminaMax, std::uint32_t secondsToFull) {
    const Utils::Localized& texts = Utils::Localized::Instance();
    const std::string green(Utils::ColorUtil::COLOR_BY_ID_String[Utils::ColorUtil::GREEN]);
    std::string text = texts.Replace(317) + "[" + green + "]" + std::to_string(hadBuyCount) + "/" +
                       std::to_string(maxBuyCount) + "[-]";
    if (stamina < staminaMax)
        text +=
            "\n[" + green + "]" + Utils::TimeToString::ToHHMMSS(secondsToFull) + "[-]" + texts.Replace(314);
    else
        text += "\n" + texts.Replace(318);
    return text;
}

void MoneyCell::Awake() {
    MView::Awake();
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
    RegisterMessage("OnPress",
                    [this](const std::any& down) { OnPress(Engine::MessageArgument(down, false)); });
}

void MoneyCell::Init() {
    if (IsHadInited()) return;
    MView::Init();
    if (services == nullptr) services = HudServices::current;
    Engine::GameObject* self = GetGameObject();
    bg_ = self->GetComponentAt<Engine::UISprite>(kBgPath);
    icon_ = self->GetComponentAt<Engine::UISprite>(kIconPath);
    count_ = self->GetComponentAt<Engine::UILabel>(kCountPath);
    button_ = self->GetComponentAt<Engine::UISprite>(kButtonPath);
    mPlayTween_ = self->GetComponent<Engine::UIPlayTween>();
    if (mPlayTween_) {
        mPlayTween_->resetOnPlay = true;
        // The tween stays disabled until PlayTween enables it.
        mPlayTween_->SetEnabled(false);
    }
}

void MoneyCell::PlayTween() {
    if (mPlayTween_ == nullptr) return;
    mPlayTween_->SetEnabled(true);
    mPlayTween_->Play(true);
}

void MoneyCell::UpdateView() {
    Init();
    if (count_ == nullptr || icon_ == nullptr) return;
    Engine::Vector3 at = count_->GetGameObject()->LocalPosition();
    // Puts the label next to the icon using half the label's width, so it must run again when the
    // text changes. An icon at x -50 and 30 wide with a label 60 wide gives -50 + 30 + 30 - 2 = 8.
    at.x = icon_->GetGameObject()->LocalPosition().x +
           static_cast<float>(icon_->width() + count_->width() / 2 - 2);
    count_->GetGameObject()->SetLocalPosition(at);
}

void MoneyCell::OnClick() {
    // Release leaves meTime_ as it was, so a click arriving after it can still be recognised as
    // the end of a long press and opens nothing.
    if (meTime_ >= gapTime) {
        Core::Debugger::Log("Long Press");
        return;
    }
    Core::Debugger::Log("OnClick");
    UI::MenuManager* menus = services ? services->menuManager.get() : nullptr;
    if (menus == nullptr) return;
    // Stamina and gold are the currencies that lead somewhere; a click on another cell has no
    // further effect.
    if (cType_ == Core::CurrencyType::Stamina)
        menus->OpenMenu(UI::MenuType::BuyStamina);
    else if (cType_ == Core::CurrencyType::Gold && services->openVipPanel)
        services->openVipPanel();
}

void MoneyCell::OnPress(bool isDown) {
    if (isDown) {
        Core::Debugger::Log("OnPress isDown");
        // Each press measures from zero, so an earlier long hold does not block the next tap.
        meTime_ = 0.f;
        pressed_ = true;
        isLongPressed_ = true;
        return;
    }
    Core::Debugger::Log("OnPress isUp");
    pressed_ = false;
    isLongPressed_ = false;
    HideTip();
    StopCounting();
}

void MoneyCell::Update() {
    if (!pressed_ || !isLongPressed_) return;
    meTime_ += Engine::Time::DeltaTime();
    if (meTime_ < gapTime) return;
    // Past the threshold this runs on every update while the hold lasts, so ShowStaminaTip has to
    // bear repeated calls.
    if (cType_ == Core::CurrencyType::Stamina)
        ShowStaminaTip();
    else
        HideTip();
}

bool MoneyCell::StaminaBelowMax() const {
    // Missing data counts as not below the maximum, so no countdown starts.
    if (services == nullptr || services->userData == nullptr || services->mainUIService == nullptr)
        return false;
    return services->userData->Account.stamina < services->mainUIService->StaminaMax();
}

void MoneyCell::ShowStaminaTip() {
    if (tipsBg) tipsBg->GetGameObject()->SetActive(true);
    Core::TimeManager* time = services ? services->timeManager.get() : nullptr;
    if (StaminaBelowMax()) {
        // The counting_ flag keeps the repeated calls during one hold from adding a listener each
        // time.
        if (time && !counting_) {
            counterHook_ =
                time->OnCounter.AddListener([this](std::uint32_t seconds) { OnTimeCount(seconds); });
            countedOn_ = time;
            counting_ = true;
        }
    } else {
        StopCounting();
    }
    // Fills the text at once instead of waiting for the next counter signal, and before the label
    // is measured below. The argument is not used.
    OnTimeCount(0);
    if (tipsBg == nullptr || tipsLabel == nullptr) return;
    Engine::Vector3 label = tipsLabel->GetGameObject()->LocalPosition();
    // The background fits the label plus a margin of 10: a label at (10, -10) sized 200 by 40
    // gives 220 by 60. In a view 720 high it is then placed at x -110, y 360 - 75 = 285.
    int width = static_cast<int>(label.x) + tipsLabel->width() + 10;
    int height = static_cast<int>(static_cast<float>(tipsLabel->height()) - label.y) + 10;
    tipsBg->SetDimensions(width, height);
    float halfView = UI::MUIRootModel::ActualViewSize().y / 2.f;
    tipsBg->GetGameObject()->SetLocalPosition({static_cast<float>(-width / 2), halfView - 75.f, 0.f});
}

void MoneyCell::OnTimeCount(std::uint32_t) {
    if (cType_ != Core::CurrencyType::Stamina || tipsLabel == nullptr || services == nullptr) return;
    MainUIService* service = services->mainUIService;
    if (service == nullptr || services->userData == nullptr) return;
    // Without the fulfilTime hook the remaining time is taken as 0.
    std::uint32_t toFull = services->fulfilTime ? services->fulfilTime(Core::CurrencyType::Stamina) : 0;
    tipsLabel->text(StaminaTipText(service->Model().buyStamina_hadBuyCount, service->StaminaMaxBuyCount(),
                                   services->userData->Account.stamina, service->StaminaMax(), toFull));
}

void MoneyCell::HideTip() {
    if (tipsBg) tipsBg->GetGameObject()->SetActive(false);
}

void MoneyCell::StopCounting() {
    // The listener is removed from the manager it was added to, if that still exists; the flag is
    // cleared either way, so a later hold can subscribe again.
    if (Core::TimeManager* time = countedOn_.Get(); counting_ && time)
        time->OnCounter.RemoveListener(counterHook_);
    counting_ = false;
}

void MoneyCell::OnDestroy() {
    // The counter listener captures this cell, so it must be gone before the cell is.
    StopCounting();
    MView::OnDestroy();
}

} // namespace Vek::Module::MainUI
