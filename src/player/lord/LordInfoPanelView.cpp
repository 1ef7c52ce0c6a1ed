/*
 * Fills the lord panel from the account data and the ports, and keeps it current while it is open.
 * Awake finds the widgets; each show then runs InitList, which picks the figure and lets initData
 * write the texts, buttons and layout. An account change reaches two listeners: the view's own one
 * updates name, rename button and layout, while the mediator redraws the figures through
 * updateLabel. Between redraws a hook on the second counts fullTime down. The services and the
 * widgets may be absent, so each use tests for null first.
 */
#include "player/lord/LordInfoPanelView.h"

#include "core/TimeManager.h"
#include "data/AudioClipManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/DataConfigRows.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/lord/LordPorts.h"
#include "player/lord/LordServices.h"
#include "player/lord/RenameView.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>

namespace Vek::Module::LordInfo {
namespace {

using Utils::Text;

// Wraps text in the label's inline colour marks: "5" with "d7bd70" becomes "[d7bd70]5[-]".
std::string Colored(const std::string& text, const char* color) {
    return "[" + std::string(color) + "]" + text + "[-]";
}

// Answers null when the child or its label is missing; SetText accepts that, so a template may
// leave labels out.
Engine::UILabel* Label(Engine::GameObject* self, const char* path) {
    Engine::GameObject* child = self->FindChild(path);
    return child ? child->GetComponent<Engine::UILabel>() : nullptr;
}

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label) label->text(text);
}

// Null also when the platform holds a service of another type, because of the dynamic_cast.
Core::PlatformService* Service(Core::PlatformManager* platform) {
    return platform ? dynamic_cast<Core::PlatformService*>(platform->service.get()) : nullptr;
}

// True implies that Service(platform) is not null; exitButton relies on this when it calls through
// the result without a test of its own.
bool CenterReady(Core::PlatformManager* platform) {
    Core::PlatformService* service = Service(platform);
    return service && service->IsSupportPlatformCenter() && platform->isPlatformAccountLogined;
}

} // namespace

LordInfoPanelView::LordInfoPanelView() = default;
// Copies the base only. Widgets, mediator and listener ids start empty, so the copy looks up its
// own children and does not hold ids that belong to the other panel.
LordInfoPanelView::LordInfoPanelView(const LordInfoPanelView& other) : CloneableComponent(other) {}
LordInfoPanelView::~LordInfoPanelView() { StopTick(); }

void LordInfoPanelView::Awake() {
    // A set assigned before waking is kept; otherwise the process-wide one is taken.
    if (!services) services = LordServices::current;
    Engine::GameObject* self = GetGameObject();
    nameLabel_ = Label(self, "Name");
    staminaLabel_ = Label(self, "Stamina");
    levelLabel_ = Label(self, "Level");
    guildLabel_ = Label(self, "Guild");
    cityLimitLabel_ = Label(self, "CityLimit");
    powerLabel_ = Label(self, "Power/Label");
    vipLabel_ = Label(self, "Vip/Label");
    expLabel_ = Label(self, "Exp");
    accountLabel_ = Label(self, "Account/Label");
    if (Engine::GameObject* bar = self->FindChild("ExpBar")) {
        // Templates give the bar's parts; the bar itself drives the fill.
        expBar_ = bar->GetComponent<Engine::UIProgressBar>();
        if (!expBar_) expBar_ = bar->AddComponent<Engine::UIProgressBar>();
        // A foreground the template has already set is kept.
        if (Engine::GameObject* fill = bar->FindChild("Fill"))
            if (!expBar_->foregroundWidget)
                expBar_->foregroundWidget = fill->GetComponent<Engine::UIWidget>();
    }
    if (Engine::GameObject* flag = self->FindChild("Flag")) flag_ = flag->GetComponent<Engine::UISprite>();
    male_ = self->FindChild("Male");
    female_ = self->FindChild("Female");
    vipGroup_ = self->FindChild("Vip");
    renameButton_ = self->FindChild("Rename");
    powerGroup_ = self->FindChild("Power");
    struct Click {
        const char* path;
        void (LordInfoPanelView::*method)();
        const char* name;
    };
    // Each entry ties a child's path to the method its click runs; a button the template lacks is
    // skipped.
    for (Click click : {Click{"Account", &LordInfoPanelView::exitButton, "exitButton"},
                        Click{"Set", &LordInfoPanelView::setButton, "setButton"},
                        Click{"Rename", &LordInfoPanelView::OnClickRenameButton, "OnClickRenameButton"},
                        Click{"Close", &LordInfoPanelView::Hide, "Hide"}})
        if (Engine::GameObject* button = self->FindChild(click.path))
            Engine::UIEventListener::Get(button)->onClick = {
                // The method pointer is copied into the handler because click ends with its loop
                // step, long before the button is pressed.
                [this, m = click.method](Engine::GameObject*) { (this->*m)(); }, this, click.name};
    OnDeferShow.Add([this] { InitList(); });
    FollowInfo();
    // The mediator holds a reference to the services, so it can exist only when there are some.
    if (services) mediator_ = std::make_unique<LordInfoPanelMediator>(*this, *services);
    Window::Awake();
}

void LordInfoPanelView::OnDestroy() {
    // Dropped first, so that no account or currency change can redraw the panel while the rest is
    // torn down.
    mediator_.reset();
    UnfollowInfo();
    StopTick();
    Window::OnDestroy();
}

void LordInfoPanelView::FollowInfo() {
    // Awake and every InitList call this. The id test keeps it to one listener; a second would run
    // the handler twice per change and overwrite the id needed to remove the first.
    if (infoListener_ || !services || !services->userInfoChangeSignal) return;
    infoListener_ = services->userInfoChangeSignal->AddListener([this] { OnAccountInfoChange(); });
}

void LordInfoPanelView::UnfollowInfo() {
    if (infoListener_ && services && services->userInfoChangeSignal)
        services->userInfoChangeSignal->RemoveListener(infoListener_);
    // Cleared even when the signal is gone, so a later FollowInfo can subscribe again.
    infoListener_ = 0;
}

// Ends the countdown and the view's own account listener. The mediator stays connected; InitList
// restores the other two on the next show.
void LordInfoPanelView::RemoveListener() {
    StopTick();
    UnfollowInfo();
}

// May be called repeatedly: an id of 0 means no hook is set, which makes the destructor's call
// after OnDestroy harmless.
void LordInfoPanelView::StopTick() {
    if (secondHook_ == 0) return;
    if (Core::TimeManager* time = services ? services->timeManager.get() : nullptr)
        time->OnSecond.RemoveListener(secondHook_);
    secondHook_ = 0;
}

void LordInfoPanelView::InitList() {
    if (!IsHadInited()) Init();
    // Every show follows the account again (a hide stopped it) and refreshes all.
    FollowInfo();
    ShowModel();
    // The voice clip follows the lord's sex: a value of 1 asks for "audio_zhugong1".
    if (services && services->audio && services->userData)
        services->audio->LoadAndPlayAudio(kVoicePrefix + std::to_string(services->userData->Account.sex));
    initData();
}

// Shows one of the two figures and starts its idle state. updateLabel calls this as well, so a
// changed sex or rank shows on the next redraw.
void LordInfoPanelView::ShowModel() {
    // Any value but 0 counts as female; without account data the male figure is shown.
    const bool female = services && services->userData && services->userData->Account.sex != 0;
    if (male_) male_->SetActive(!female);
    if (female_) female_->SetActive(female);
    Engine::GameObject* shown = female ? female_ : male_;
    if (!shown) return;
    if (auto* animation = shown->GetComponent<Engine::Animation>()) animation->Play(kIdleState);
    // The lord's rank picks the weapon the figure holds.
    if (auto* avatar = shown->GetComponent<CommonUI::Player3DAvatar>();
        avatar && services && services->userData)
        avatar->lord(services->userData->Account.lord());
}

void LordInfoPanelView::initData() {
    Core::PlatformManager* platform = services ? services->platform.get() : nullptr;
    int account = kAccountText;
    // The account button's text is chosen in order: the guest text wins over the platform
    // centre's, and the plain account text stays when neither applies or IserotSAveRC() is true.
    if (platform && !platform->IserotSAveRC()) {
        if (platform->IsSupportGuest() && platform->mLoginData && platform->mLoginData->loginMode == 1)
            account = kGuestText;
        else if (CenterReady(platform))
            account = kCenterText;
    }
    SetText(accountLabel_, Text(account));
    if (services && services->userData) {
        const auto& lord = services->userData->Account;
        // The sprite name ends in the faction number: faction 2 gives "T_CommonUI_CountryFlag2".
        if (flag_) flag_->spriteName = kFlagPrefix + std::to_string(lord.faction);
        SetText(nameLabel_, lord.name);
    }
    // The order matters: updateLabel shows or hides the VIP group and refreshBtn the rename
    // button, and refreshTransforms then gives room only to those that are active. The name must
    // be set before too, as its printed width is measured.
    updateLabel();
    refreshBtn();
    refreshTransforms();
    // The panel can be shown many times; the test for 0 keeps a single hook, as two would count
    // two seconds down in each one.
    if (secondHook_ == 0 && services && services->timeManager)
        secondHook_ = services->timeManager->OnSecond.AddListener([this] { onTimeCountDown(); });
}

// Redraws all values that depend on account, ports and level table, and restarts the countdown
// from the port's answer. It does not write the name; initData and OnAccountInfoChange do that.
void LordInfoPanelView::updateLabel() {
    if (!services || !services->userData) return;
    const auto& lord = services->userData->Account;
    LordPorts& ports = LordPorts::Current();
    ShowModel();
    const bool review = services->platform && services->platform->IserotSAveRC();
    // The VIP group needs a level of at least 1 and stays hidden while review is true, whatever
    // the level.
    const bool showVip = !review && lord.vip >= 1;
    if (vipGroup_) vipGroup_->SetActive(showVip);
    SetText(vipLabel_, showVip ? std::to_string(lord.vip) : std::string());
    SetText(powerLabel_, Utils::StringUtils::NumToString(ports.totalPower()));
    SetText(levelLabel_, Text(kLevelText) + std::to_string(lord.level));
    SetText(cityLimitLabel_, Text(kCityLimitText) + std::to_string(ports.mainPalaceConfigLevel(lord.level)) +
                                 Text(kLevelSuffix));
    // Testing the port itself asks whether it is wired; if not, the label is left as it is. A
    // wired port that answers an empty name shows the no-guild text instead.
    if (ports.guildName) {
        const std::string guild = ports.guildName();
        SetText(guildLabel_, Text(kGuildText) + (guild.empty() ? Text(kNoGuildText)
                                                               : Utils::StringUtils::GetOriginalName(guild)));
    }
    // Experience against the cumulative value of the next level; at the top level the
    // level's own value twice. A value of 0 (or none at all) shows a full bar.
    auto table =
        services->configManager ? services->configManager->GetConfig<std::int32_t, Core::PB::Exp>() : nullptr;
    // A missing row answers null, which is how the top level is recognised. With 300 experience
    // and 1200 in the next row the label reads "300/1200" and the bar stands at 0.25; with no next
    // row and 5000 in the own row it reads "5000/5000" and fill keeps its 1.
    const Core::PB::Exp* next = table ? (*table)[lord.level + 1] : nullptr;
    const Core::PB::Exp* own = table ? (*table)[lord.level] : nullptr;
    float fill = 1.f;
    if (next) {
        SetText(expLabel_, std::to_string(lord.exp) + "/" + std::to_string(next->upExp()));
        // The test also prevents a division by zero.
        if (next->upExp() > 0) fill = static_cast<float>(lord.exp) / static_cast<float>(next->upExp());
    } else if (own) {
        SetText(expLabel_, std::to_string(own->upExp()) + "/" + std::to_string(own->upExp()));
    }
    if (expBar_) expBar_->value(fill);
    // Stamina may exceed the cap: 120 of 100 gives -20, which counts as full and sets fullTime to
    // 0.
    const std::int64_t missing = ports.maxStamina() - lord.stamina;
    // A negative answer is raised to 0 before the cast, or it would wrap to a huge unsigned
    // countdown.
    fullTime = missing < 1 ? 0u : static_cast<std::uint32_t>(std::max(0, ports.staminaFillTime()));
    TiliLabel();
}

// Writes the stamina against its cap, and adds the countdown in its own colour only while fullTime
// is above 0. It reads fullTime, so updateLabel sets that first.
void LordInfoPanelView::TiliLabel() {
    if (!services || !services->userData) return;
    const auto& lord = services->userData->Account;
    std::string text = Colored(Text(kStaminaText) + std::to_string(lord.stamina) + "/" +
                                   std::to_string(LordPorts::Current().maxStamina()),
                               kStaminaColor);
    if (fullTime > 0)
        text += " " + Colored(Utils::TimeToString::ToHHMMSS(fullTime), kCountdownColor) +
                Colored(Text(kUntilFullText), kStaminaColor);
    SetText(staminaLabel_, text);
}

void LordInfoPanelView::onTimeCountDown() {
    // The test keeps the unsigned counter from wrapping below 0. Only the clock moves here; the
    // stamina number changes when the account data does.
    if (fullTime > 0) --fullTime;
    TiliLabel();
}

// Covers what updateLabel leaves out: the name, the rename button and the positions that depend on
// the name's width.
void LordInfoPanelView::OnAccountInfoChange() {
    if (services && services->userData) SetText(nameLabel_, services->userData->Account.name);
    refreshBtn();
    refreshTransforms();
}

void LordInfoPanelView::refreshBtn() {
    if (renameButton_)
        renameButton_->SetActive(services && services->userData && services->userData->Account.renameFlg);
}

// Lines up the VIP group, rename button and power group behind the name, each active one pushing
// the next along. With the name at 10 and 100 wide, x starts at 130; VIP goes to 140, rename to
// 182 and power to 207.
void LordInfoPanelView::refreshTransforms() {
    if (!nameLabel_) return;
    float x = nameLabel_->GetGameObject()->LocalPosition().x +
              static_cast<float>(nameLabel_->printedSize().x) + 20.f;
    // Moves an object along x only, keeping its y and setting z to 0.
    auto place = [](Engine::GameObject* object, float at) {
        Engine::Vector3 position = object->LocalPosition();
        position.x = at;
        position.z = 0.f;
        object->SetLocalPosition(position);
    };
    if (vipGroup_ && vipGroup_->ActiveSelf()) {
        place(vipGroup_, x + 10.f);
        x += 50.f;
    }
    if (renameButton_ && renameButton_->ActiveSelf()) {
        place(renameButton_, x + 2.f);
        x += 27.f;
    }
    // Power never sits left of 140, so a short name with no VIP or rename button beside it does
    // not pull it in: an x of 130 still gives 140.
    if (powerGroup_) place(powerGroup_, std::max(140.f, x));
}

// Tries three ways in order: the platform's own centre, the account switch menu for a guest, and a
// logout when neither applies.
void LordInfoPanelView::exitButton() {
    Core::PlatformManager* platform = services ? services->platform.get() : nullptr;
    if (platform && CenterReady(platform) && !platform->IserotSAveRC()) {
        const std::string revision = platform->mServerData ? platform->mServerData->revision : std::string();
        Service(platform)->OpenPlatformCenter(std::to_string(platform->ServerId()),
                                              services->userData ? services->userData->Account.name : "",
                                              revision);
        return;
    }
    if (platform && platform->mLoginData && platform->mLoginData->loginMode == 1 &&
        platform->mLoginData->guestAcc && platform->mLoginData->guestAcc->status == 1) {
        // This case ends here even without a menu manager; it does not fall through to the logout.
        if (services->menuManager) services->menuManager->OpenMenu(kSwitchAccountMenu);
        return;
    }
    LordPorts::Current().logout();
}

void LordInfoPanelView::setButton() {
    if (services && services->menuManager) services->menuManager->OpenMenu(kSystemSetMenu);
}

void LordInfoPanelView::OnClickRenameButton() {
    if (!services || !services->menuManager) return;
    services->menuManager->OpenMenu(kRenameMenu, [](UI::Window& window) {
        // Type 0 selects the lord's name rather than the guild's, which sets the rename window's
        // length limit, tip and default text.
        if (auto* rename = dynamic_cast<RenameView*>(&window)) rename->SetData(0);
    });
}

LordInfoPanelMediator::LordInfoPanelMediator(LordInfoPanelView& view, LordServices& services)
    : view_(&view), services_(services) {
    // Shared by both signals. It captures the mediator's this, which is why the destructor has to
    // remove both listeners.
    auto redraw = [this] {
        // Changes are ignored when the view is gone or has not started yet; the next show reads
        // the current values anyway.
        if (LordInfoPanelView* panel = view_.Get(); panel && panel->IsHadStarted()) panel->updateLabel();
    };
    if (services_.userInfoChangeSignal) infoId_ = services_.userInfoChangeSignal->AddListener(redraw);
    if (services_.userCurrencyChangeSignal)
        currencyId_ = services_.userCurrencyChangeSignal->AddListener(
            [redraw](Core::CurrencyType, std::int64_t) { redraw(); });
}

LordInfoPanelMediator::~LordInfoPanelMediator() {
    // services_ is a reference used until here, so the set of services must outlive the mediator.
    if (services_.userInfoChangeSignal) services_.userInfoChangeSignal->RemoveListener(infoId_);
    if (services_.userCurrencyChangeSignal) services_.userCurrencyChangeSignal->RemoveListener(currencyId_);
}

} // namespace Vek::Module::LordInfo
