/*
 * Turns what the publisher SDK reports, through engine messages or a callback object, into login,
 * real-name and payment state. PubSDKCallBack passes login and logout to the manager, and
 * real-name and payment results to PlatformSdkEvents. Payment outcomes from both routes are
 * written into the one mTopupData, which DispatchResult then hands to the listeners. The real-name
 * steps share the account's authorize value: 0 not known, 1 underage, 2 adult. Awake has to run
 * first, because it fills in the manager and service the other methods use.
 */
#include "platform/PlatformSdkEvents.h"

#include "core/Debugger.h"
#include "data/config/ConstVarsConfigID.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/AntiAddiction.h"
#include "engine/sdk/PubSDK.h"
#include "engine/time/Time.h"
#include "platform/AsdkAdapter.h"
#include "platform/CallbackTime.h"
#include "platform/JsonRead.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <exception>

namespace Vek::Core {

// Three underage types fall together into 1. Any value not listed gives 0, which
// IsOpenRealNamePanel treats as still to be asked.
int AuthorizeFromUserType(int userType) {
    switch (userType) {
        case Engine::USER_TYPE_CHILD:
        case Engine::USER_TYPE_TEEN:
        case Engine::USER_TYPE_YOUNG:
            return 1;
        case Engine::USER_TYPE_ADULT:
            return 2;
        default:
            return 0;
    }
}

// Not a full inverse of AuthorizeFromUserType: a child becomes 1 there and comes back from here as
// USER_TYPE_YOUNG.
int UserTypeFromAuthorize(int authorize) {
    switch (authorize) {
        case 1:
            return Engine::USER_TYPE_YOUNG;
        case 2:
            return Engine::USER_TYPE_ADULT;
        default:
            return Engine::USER_TYPE_UNKNOWN;
    }
}

namespace {

std::string Lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string Now() { return CallbackTime(Engine::Time::UnixSeconds()); }

} // namespace

void PlatformSdkEvents::Awake() {
    // Only fills what is not set yet, so a manager or service assigned earlier is kept.
    if (!manager) manager = GetComponent<PlatformManager>();
    if (!service) service = &PlatformService::instance();
    const std::pair<const char*, void (PlatformSdkEvents::*)(const std::string&)> messages[] = {
        {"YAPExternalCall", &PlatformSdkEvents::YAPExternalCall},
        {"PushExternalCall", &PlatformSdkEvents::PushExternalCall},
        {"onWindowFocusChanged", &PlatformSdkEvents::onWindowFocusChanged},
        {"OnGoogleCallback", &PlatformSdkEvents::OnGoogleCallback},
    };
    for (const auto& message : messages) {
        // A plain variable: clang 14 cannot capture structured bindings in a lambda.
        const auto handler = message.second;
        RegisterMessage(message.first, [this, handler](const std::any& argument) {
            // The pointer form of any_cast gives null where the reference form would throw, so a
            // message with no string argument reaches its handler as empty text.
            const std::string* text = std::any_cast<std::string>(&argument);
            (this->*handler)(text ? *text : std::string());
        });
    }
}

// The SDK's callback object refers to this component, so it has to be removed before the component
// goes. The comparison leaves a callback that belongs to another instance in place.
void PlatformSdkEvents::OnDestroy() {
    if (auto* callback = dynamic_cast<PubSDKCallBack*>(Engine::PubSDKImp::GetInstance().GetPubCallback());
        callback && &callback->events == this)
        Engine::PubSDK::SetCallback(nullptr);
    if (!service) return;
    service->makeSdkCallback = nullptr;
    // The links are cleared only if they still lead to this manager; a successor may already have
    // put in its own.
    if (service->manager == manager) {
        service->manager = nullptr;
        service->eventHost = nullptr;
    }
}

// The callback object needs a manager to refer to, so none is made without one. It does not keep
// the manager or this component alive, which is why OnDestroy removes it.
std::shared_ptr<Engine::PubCallback> PlatformSdkEvents::MakeSdkCallback() {
    if (!manager) return nullptr;
    return std::make_shared<PubSDKCallBack>(*manager, *this);
}

// ---- state helpers ----

bool PlatformSdkEvents::RealNameRequired() const { return manager && manager->IsOpenRealName(); }

// True when real names are required and the SDK lacks at least one of the two features. An SDK
// with real-name checks but no anti-addiction is still gated. A true result also proves that
// manager is set, and callers rely on that.
bool PlatformSdkEvents::RealNameGated() const {
    return RealNameRequired() && !(manager->IsSDKHasRealName() && manager->IsSDKHasAntiAddiction());
}

// Reads without making an account and gives 0 when there is none; SetAuthorize creates the
// platform account if needed.
int PlatformSdkEvents::Authorize() const {
    return manager && manager->mLoginData && manager->mLoginData->platfAcc
               ? manager->mLoginData->platfAcc->authorize
               : 0;
}

void PlatformSdkEvents::SetAuthorize(int value) {
    if (manager && manager->mLoginData) manager->mLoginData->Platform().authorize = value;
}

int PlatformSdkEvents::ChannelNumber() const {
    const std::string channel = service ? service->PlatformChannelId() : std::string();
    try {
        // std::stoi throws on text without leading digits, the empty string included, and on
        // numbers too large for int; both give -1. Trailing text is ignored, so "12a" gives 12.
        return std::stoi(channel);
    } catch (const std::exception&) {
        Debugger::LogWarning("PlatformSdkEvents : channel id is not a number: " + channel);
        return -1;
    }
}

// ---- gates ----

bool PlatformSdkEvents::IsOpenRealNamePanel(int) const { return RealNameRequired() && Authorize() == 0; }

void PlatformSdkEvents::OpenRealNamePanel() {
    if (!RealNameRequired()) return;
    // An SDK without its own real-name check uses the anti-addiction service's dialog. Otherwise
    // the platform's dialog is tried, and the player gets a message if it does not open.
    if (!manager->IsSDKHasRealName()) {
        service->AntiAddiction_OpenRealName();
    } else if (!service->OpenRealName() && showSystemMessage) {
        showSystemMessage(kRealNameOpenFailedMessage, {});
    }
}

int PlatformSdkEvents::CheckPayLimit(int price) {
    // Outside the gate no limit applies, and the anti-addiction service is not asked.
    if (!RealNameGated()) return Engine::CallbackCode::CALLBACK_CODE_PAY_NO_LIMIT;
    return service->AntiAddiction_CheckPayLimitSync(price);
}

void PlatformSdkEvents::ShowSelfAntiAddiction(int channelId) {
    // Both hooks are optional, and without either of them nothing is shown.
    if (!constantInts || !openMenu) return;
    for (int listed : constantInts(static_cast<int>(ConstVarsConfigID::SelfAntiAddictionChannels)))
        if (listed == channelId) openMenu(kSelfAntiAddictionMenu);
}

// ---- real name ----

void PlatformSdkEvents::RealNameFollowUp(bool fromSdkCallback) {
    if (fromSdkCallback && Authorize() == 1) ShowSelfAntiAddiction(ChannelNumber());
    if (!RealNameGated()) return;
    const std::string userId = manager->UserId().value_or("");
    // Only the first pass logs in to the anti-addiction service. Later passes send it the current
    // user type.
    if (manager->isAntiAddictionSDKLogined) {
        service->AntiAddiction_UpdateUserType(UserTypeFromAuthorize(Authorize()));
        if (Authorize() == 1) ShowSelfAntiAddiction(ChannelNumber());
        return;
    }
    // Set before the login calls, so that a follow-up arriving during them takes the update branch
    // above.
    manager->isAntiAddictionSDKLogined = true;
    if (manager->IsSDKHasRealName()) {
        service->AntiAddiction_Login(userId, UserTypeFromAuthorize(Authorize()));
        return;
    }
    // Here the SDK has no real-name data, so the anti-addiction service is the source and
    // authorize is derived from its answer, the reverse of the branch above.
    const int userType = service->AntiAddiction_GetUserType(userId);
    SetAuthorize(AuthorizeFromUserType(userType));
    // Passes on the original type where it lies in 1 to 4 and 0 otherwise. Going through authorize
    // would lose the difference between the underage types.
    service->AntiAddiction_Login(userId, userType >= 1 && userType <= 4 ? userType : 0);
    Debugger::Log("PlatformManager sdk has no realname authorize : " + std::to_string(Authorize()));
}

void PlatformSdkEvents::StartAntiAddiction() {
    if (!RealNameGated()) return;
    service->AntiAddiction_Init(
        [this](int code, const std::string& msg) { OnAntiAddictionHandler(code, msg); });
    // Switches on just what the SDK lacks. With real-name checks but no anti-addiction, the
    // arguments are false, true, true.
    service->AntiAddiction_FuctionConfig(!manager->IsSDKHasRealName(), !manager->IsSDKHasAntiAddiction(),
                                         !manager->IsSDKHasAntiAddiction());
}

void PlatformSdkEvents::StopAntiAddiction() {
    if (RealNameGated()) service->AntiAddiction_Logout();
}

void PlatformSdkEvents::OnAntiAddictionHandler(int resultCode, const std::string& msg) {
    Debugger::Log("PlatformManager OnAntiAddictionHandler resultCode = " + std::to_string(resultCode) +
                  "   msg = " + msg);
    switch (resultCode) {
        case Engine::CallbackCode::CALLBACK_CODE_REAL_NAME_SUCCESS:
            // The result code does not say which type the user has, so it is asked for again and
            // stored.
            SetAuthorize(
                AuthorizeFromUserType(service->AntiAddiction_GetUserType(manager->UserId().value_or(""))));
            Debugger::Log("PlatformManager CALLBACK_CODE_REAL_NAME_SUCCESS authorize : " +
                          std::to_string(Authorize()));
            break;
        case Engine::CallbackCode::CALLBACK_CODE_PAY_NO_LIMIT:
            antiAddictionCheckPaySignal.Dispatch();
            break;
        case Engine::CallbackCode::CALLBACK_CODE_OPEN_REAL_NAME:
            OpenRealNamePanel();
            break;
        default:
            break;
    }
}

// Returns true when the code was handled here and false for any other code.
bool PlatformSdkEvents::OnUserCode(int code, const std::string& text) {
    switch (code) {
        case 12:
            service->QuitGame();
            return true;
        case 13:
            // The search ignores case, and text that lacks the word is not parsed at all.
            if (!text.empty() && Lower(text).find("success") != std::string::npos) {
                try {
                    PlatformJson::Json reply = PlatformJson::Json::parse(text);
                    if (const PlatformJson::Json* result = PlatformJson::Valid(reply, "result")) {
                        SetAuthorize(result->get<int>());
                        Debugger::Log("PlatformManager kAntiAddictionQuery authorize : " +
                                      std::to_string(Authorize()));
                        if (Authorize() == 1) ShowSelfAntiAddiction(ChannelNumber());
                    }
                } catch (const std::exception& error) {
                    Debugger::LogException("PlatformManager kAntiAddictionQuery", error);
                }
            }
            // Runs whether or not the reply could be used; after a failure it works with the
            // authorize value held before.
            RealNameFollowUp(false);
            return true;
        case 14:
            if (Lower(text).find("success") != std::string::npos) {
                // Stored before the signal goes out, so listeners already see the new value.
                SetAuthorize(2);
                Debugger::Log("PlatformManager kRealNameRegister authorize : 2");
                realNameSignal.Dispatch();
                service->AntiAddictionQuery();
            }
            return true;
        case 1000:
            // The hook runs first and so still finds isGuest as it was.
            if (guestChg) guestChg();
            if (manager && manager->mLoginData) manager->mLoginData->Current().isGuest = false;
            return true;
        default:
            return false;
    }
}

// ---- messages ----

void PlatformSdkEvents::PushExternalCall(const std::string& msg) {
    Debugger::Log("PlatformManager SDK CallBack PushExternalCall(" + msg + ")");
}

void PlatformSdkEvents::OnGoogleCallback(const std::string& msg) {
    Debugger::Log("PlatformManager OnGoogleCallback : msg = " + msg);
}

void PlatformSdkEvents::onWindowFocusChanged(const std::string& hasFocus) {
    Debugger::Log("onWindowFocusChanged " + hasFocus);
    // Coming back to the game asks again only for a user who has an id and whose authorize is
    // still 0. Both spellings of true are accepted.
    if ((hasFocus == "true" || hasFocus == "True") && manager && manager->mLoginData && manager->UserId() &&
        !manager->UserId()->empty() && Authorize() < 1)
        service->AntiAddictionQuery();
}

void PlatformSdkEvents::YAPExternalCall(const std::string& msg) {
    Debugger::Log("PlatformManager SDK CallBack YAPExternalCall(" + msg + ")   time = " + Now());
    int code = 0;
    std::string text;
    // A message the adapter does not accept ends here: the payment record stays untouched and no
    // result is sent.
    if (!manager || !manager->adapter || !manager->adapter->AdaptUser(msg, code, text)) {
        Debugger::Log("PlatformManager SDK CallBack Stash");
        return;
    }
    // The publisher SDK gives no order id back; the one this client sent stands in.
    std::string orderId = service->PlatformGetOrderId();
    mTopupData.orderId = orderId.empty() ? service->PendingOrderId() : orderId;
    Debugger::Log("PlatformManager YAPExternalCall : mTopupData.orderId = " + mTopupData.orderId);
    // Translates the SDK's codes into prc values. Codes 2, 3 and 4 go through unchanged, and any
    // code not listed counts as no result; each case ends in the dispatch below.
    switch (code) {
        case 0:
            mTopupData.prc = TopupData::kPaidCode;
            ReportCharge();
            break;
        case 1:
            mTopupData.prc = TopupData::kFailedCode;
            service->SetTopupFailAnalytic(mTopupData.orderId, text);
            break;
        case 2:
        case 3:
        case 4:
            mTopupData.prc = code;
            break;
        case 7:
            mTopupData.prc = TopupData::kBlockedCode;
            // The state reset is given to the message as its callback, while the blocked result is
            // dispatched without waiting for it.
            if (showSystemMessage)
                showSystemMessage(kPaymentBlockedMessage, [this] { service->PlatformResetYapState(); });
            break;
        default:
            mTopupData.prc = TopupData::kNoResultCode;
            break;
    }
    DispatchResult();
}

// ---- payment outcomes ----

void PlatformSdkEvents::ReportCharge() {
    const std::string channel =
        manager && manager->mLoginData ? manager->mLoginData->channelId_SDK : std::string();
    // Request and success are reported together, in that order, once the payment is known to have
    // gone through.
    service->SetTopupRequestAnalytic(mTopupData.orderId, mTopupData.productName,
                                     std::to_string(mTopupData.Price()), "CNY", channel,
                                     std::to_string(gold ? gold() : 0));
    service->SetTopupSuccessAnalytic(mTopupData.orderId);
    // The anti-addiction service is given the price times 100, so a price of 6 is sent as 600.
    if (RealNameGated()) service->AntiAddiction_PaySuccess(mTopupData.Price() * 100);
}

void PlatformSdkEvents::PayCompleted() {
    // The SDK's completion names no order: it is the one this client sent, and the
    // VIP service applies only a paid result that carries its order id.
    mTopupData.prc = TopupData::kPaidCode;
    if (mTopupData.orderId.empty()) mTopupData.orderId = service->PendingOrderId();
    ReportCharge();
    const std::string channel =
        manager && manager->mLoginData ? manager->mLoginData->channelId_SDK : std::string();
    // Without a config the reports below carry the default values of TopupConfig.
    const TopupConfig config = mTopupData.config.value_or(TopupConfig{});
    // This report takes the price as it is, the next one takes it times 100: a price of 6 goes out
    // as 6 here and as 600 there.
    service->BDConvertReportPurchase(std::to_string(config.mtype), mTopupData.productName,
                                     std::to_string(config.idx), 1, channel, "¥", true, config.price);
    service->GDTReportPurchase(std::to_string(config.mtype), mTopupData.productName,
                               std::to_string(config.idx), 1, channel, "CNY", config.price * 100, true);
    DispatchResult();
}

// The SDK's message is not used; the analytics get the fixed reason "failed".
void PlatformSdkEvents::PayFailed(const std::string&) {
    mTopupData.prc = TopupData::kFailedCode;
    service->SetTopupFailAnalytic(mTopupData.orderId, "failed");
    DispatchResult();
}

// A cancelled payment sends no analytics, only the result.
void PlatformSdkEvents::PayCanceled() {
    mTopupData.prc = TopupData::kCancelledCode;
    DispatchResult();
}

// Listeners receive a pointer to the member itself, which the next payment overwrites. Whoever
// needs the result later must copy it.
void PlatformSdkEvents::DispatchResult() { topupResultSignal.Dispatch(&mTopupData); }

// ---- the publisher SDK's callbacks ----

void PubSDKCallBack::OnInitSucceed() {
    Debugger::Log("PubSDK:OnInitSucceed");
    manager.OnInitSucceeded();
}

void PubSDKCallBack::OnInitFailed(const std::string& msg) {
    Debugger::Log("PubSDK:OnInitFailed " + msg);
    manager.initstatus = PlatformManager::IS_ERROR;
}

void PubSDKCallBack::OnLoginSucceed(const std::string& token) {
    Debugger::Log("PubSDK:OnLoginSucceed");
    if (manager.isOnlyRequestUserAuth) {
        // Cleared before the request, so that the next login takes the normal path again.
        manager.isOnlyRequestUserAuth = false;
        Debugger::Log("PubSDK:OnLoginSucceed-IsRequestUserAuth");
        manager.RequestUserAuthList(manager.myServerDataCallback);
        // Opens right after the request starts. The list comes later through the callback, since
        // the routine waits at least a frame before it answers.
        if (events.showMyServerListView) events.showMyServerListView();
        return;
    }
    manager.ShowPlatformToolBar();
    if (manager.mLoginData) manager.mLoginData->Current().secret = token;
    manager.RequestPubAuth(token);
    events.service->BDConvertReportRegister();
    events.service->GDTReportRegister();
    events.service->GDTReportLogin();
}

void PubSDKCallBack::OnLoginFailed(const std::string& msg) {
    Debugger::Log("PubSDK:OnLoginFailed " + msg);
    manager.SetAccountStatus(Acc::Error);
}

// Cancelling ends like a failed login, with the account in the Error status.
void PubSDKCallBack::OnLoginCanceled() {
    Debugger::Log("PubSDK:OnLoginCanceled");
    manager.SetAccountStatus(Acc::Error);
}

void PubSDKCallBack::OnRealNameSucceed() {
    // Has to be stored first, because RealNameFollowUp works from this value.
    if (manager.mLoginData) manager.mLoginData->Platform().authorize = 2;
    Debugger::Log("PlatformManager PubSDK:OnRealNameSucceed : 2");
    events.RealNameFollowUp(true);
}

void PubSDKCallBack::OnRealNameFailed(const std::string& msg) {
    // Back to unknown, so the real-name panel is due again where it is required. The follow-up
    // still runs, because the anti-addiction service must learn of this state too.
    if (manager.mLoginData) manager.mLoginData->Platform().authorize = 0;
    Debugger::Log("PlatformManager PubSDK:OnRealNameFailed : " + msg);
    events.RealNameFollowUp(true);
}

void PubSDKCallBack::OnLogoutSucceed() {
    Debugger::Log("PubSDK:OnLogoutSucceed");
    manager.HidePlatformToolBar();
    manager.OnCancelCheckBox();
    manager.OnGameLogout();
}

void PubSDKCallBack::OnPayCompleted() {
    Debugger::Log("PubSDK:OnPayCompleted");
    events.PayCompleted();
}

void PubSDKCallBack::OnPayFailed(const std::string& msg) {
    Debugger::Log("PubSDK:OnPayFailed");
    events.PayFailed(msg);
}

void PubSDKCallBack::OnPayCanceled() {
    Debugger::Log("PubSDK:OnPayCanceled");
    events.PayCanceled();
}

void PubSDKCallBack::OnExitConfirm() {
    Debugger::Log("PubSDK:OnExitConfirm");
    // The SDK reports the exit as confirmed, so the game quits without asking again.
    events.service->QuitGame();
}

void PubSDKCallBack::OnProtocolAgreed() { Debugger::Log("PubSDK:OnProtocolAgreed"); }

} // namespace Vek::Core
