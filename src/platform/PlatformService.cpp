/*
 * Forwards the game's platform requests (start-up, login, payment, anti-addiction, attribution,
 * push) to the SDK that answers them. Road picks the way for a call: the publisher SDK and its
 * Java side, a simulated SDK, or a default that does nothing or returns a neutral value. The
 * current channel comes from the manager's login data, so channel-dependent calls give an empty
 * channel until the manager and that data are set. Answers to login and payment come back later
 * through listeners, which is why the listeners have to be installed before those calls. The
 * object also keeps the one-time flags for SDK, attribution and push start-up, the push request
 * counter and the id of the pending order.
 */
#include "platform/PlatformService.h"

#include "core/Debugger.h"
#include "engine/device/JavaBridge.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/AntiAddiction.h"
#include "engine/sdk/Game.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/sdk/PubSDK.h"
#include "platform/PlatformManager.h"
#include "platform/SimSDK.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace Vek::Core {

using Engine::JavaBridge;
using Engine::JavaValue;

// MapChannelId folds 888002 into 888001 and leaves the other two as they are, so mapped ids are
// still found in this list.
const std::vector<std::string> PlatformService::VORN_CHANNEL_IDS = {"888001", "888002", "888003"};

namespace {

// Java classes are looked up by these names at run time, so renaming one on the Java side breaks
// its calls without any compile error here.
constexpr const char* kBdConvertClass = "com.attribution.bytedance.ConvertReport";
constexpr const char* kGdtActionClass = "com.attribution.gdt.ActionUtils";
constexpr const char* kPushClass = "com.push.PushInterface";
// Id of the constant text that holds the comma-separated login entries read by SetLoginEntries.
constexpr int kLoginEntriesConst = 2008;

// Sub-channels reported under their canonical channel.
const std::map<std::string, std::string> kSubChannels = {
    {"160136", "000550"},
    {"160160", "000054"},
    {"800085", "800084"},
    {"500036", "001134"},
    {"800012", "001134"},
    {"800013", "001134"},
    {"160280", "000078"},
    {"160436", "001205"},
    {"800018", "800019"},
    {"800028", "800019"},
    {"800025", PlatformService::IOS_QUORVEN_erotSA},
    {"600025", PlatformService::IOS_QUORVEN_N_erotSA},
    {"160306", "000116"},
    {"888012", "888011"},
    {"888002", "888001"},
};

// Runs a call and turns a std::exception into a log line plus the fallback, so an SDK failure does
// not unwind into game code. T is deduced from the fallback and the call's result is converted to
// it, so the fallback decides the return type. Anything thrown that is not a std::exception still
// passes through.
template <class T, class F>
T Guarded(const char* operation, T fallback, F&& call) {
    try {
        return call();
    } catch (const std::exception& error) {
        Debugger::LogException(std::string("PlatformService ") + operation, error);
        return fallback;
    }
}

// Form for calls without a result: it wraps the call in a lambda returning 0 so that the
// three-argument form above does the catching. The caller is not told that the call failed; only
// the log shows it.
template <class F>
void Guarded(const char* operation, F&& call) {
    Guarded(operation, 0, [&] {
        call();
        return 0;
    });
}

// A value of another type, such as an empty answer from Java, becomes an empty string instead of
// an exception, so callers cannot tell it from real empty text.
std::string Text(const JavaValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// True only for a bool that holds true; a value of any other type, numbers included, counts as
// false.
bool Flag(const JavaValue& value) {
    const bool* flag = std::get_if<bool>(&value);
    return flag && *flag;
}

} // namespace

// Created on first use and kept until the program ends; every caller shares this one object.
PlatformService& PlatformService::instance() {
    static PlatformService service;
    return service;
}

// Overwrites the contents but not the object, so references obtained from instance() stay valid.
// The flags and collaborators go back to those of a new object, so the manager and the hooks have
// to be set again afterwards.
void PlatformService::Reset() {
    PlatformService fresh;
    *this = std::move(fresh);
}

ISimSDK* PlatformService::Sim() const { return ProxyConf::simulate; }

// Works the road out anew on each call, so a change to ProxyConf takes effect with the next
// request. Only OwnChannelOnly lets the channel type influence the choice; the other check passes
// CHANNEL_BASE in its place. The Simulated branches in this class use Sim() without a null test,
// so RoadFor must return Simulated only when a simulated SDK is set.
SdkRoad PlatformService::Road(ChannelCheck check) {
    return RoadFor(ProxyConf::type, ProxyConf::simulate != nullptr,
                   check == ChannelCheck::OwnChannelOnly ? ChannelType() : CHANNEL_BASE, check);
}

// Asks before calling, because a simulated SDK may implement only some functions. The callers here
// ignore the result, so an unsupported function simply does nothing.
bool PlatformService::CallSimIfSupported(const char* function) {
    if (!Sim() || !Sim()->isFunctionSupported(function)) return false;
    Sim()->callFuncWithParam(function, {});
    return true;
}

// False as well while there is no manager or no login data, so an order placed then would carry
// the classic callback code.
bool PlatformService::Nostalgic() const {
    return manager && manager->mLoginData && manager->mLoginData->isNostalgic;
}

// ---- channel and device ----

std::string PlatformService::PlatformChannelId() {
    // The raw id from the login data, with no mapping of sub-channels; empty before the login data
    // exists.
    return manager && manager->mLoginData ? manager->mLoginData->channelId_Platform : std::string();
}

int PlatformService::ChannelType() {
    // A negative value means not decided yet. The first call settles it and logs it once, and
    // later calls return the stored value.
    if (_channelType < 0) {
        _channelType = CHANNEL_BASE;
        Debugger::Log("PlatformService ChannelType : init channelType = " + std::to_string(_channelType) +
                      "  channelId = " + PlatformChannelId());
    }
    return _channelType;
}

// Looks up one step and leaves unknown ids alone: 160136 becomes 000550, while an id that is not
// in the table comes back unchanged. An empty channel also stays empty.
std::string PlatformService::MapChannelId() {
    std::string channel = PlatformChannelId();
    auto found = kSubChannels.find(channel);
    return found == kSubChannels.end() ? channel : found->second;
}

// Compares the raw channel id, not the result of MapChannelId, so a sub-channel is not recognised
// here through its canonical channel.
bool PlatformService::IserotSAProductId() {
    std::string channel = PlatformChannelId();
    return channel == IOS_QUORVEN_erotSA || channel == IOS_TEST_erotSA || channel == AND_360;
}

// Returns the application's metadata exactly as stored, letters included, whereas
// PlatformOriginalChannelId reduces the same entry to a padded number. It does not look at the
// road, so the Java side is asked on all of them; a failure gives an empty string.
std::string PlatformService::GetCommonChannelId() {
    std::string value = Guarded("GetCommonChannelId", std::string(), [] {
        return Text(JavaBridge::CallActivity("getMetaDataInApplication", {std::string("ASC_ChannelID")}));
    });
    Debugger::Log("PlatformService GetCommonChannelId : " + value);
    return value;
}

// The channel recorded in the application's own metadata, which need not equal the login data's
// channel. The attribution reports send this one.
std::string PlatformService::PlatformOriginalChannelId() {
    switch (Road(ChannelCheck::AnyChannel)) {
        case SdkRoad::Simulated:
            return Sim()->getChannelId();
        case SdkRoad::Default:
            return {};
        case SdkRoad::Publisher:
            break;
    }
    std::string value;
    try {
        value = Text(JavaBridge::CallActivity("getMetaDataInApplication", {std::string("ASC_ChannelID")}));
        // Drops ASCII letters so that an id stored with a prefix becomes a number. The unsigned
        // char parameter matters: passing a negative char to isalpha is undefined, and the 0x80
        // test keeps bytes of multi-byte characters.
        std::erase_if(value, [](unsigned char c) { return std::isalpha(c) && c < 0x80; });
        // Short ids have lost their leading zeros and get them back: "ch550" is stripped to "550",
        // parsed as 550 and padded with three zeros to "000550". A value of six or more
        // characters, such as "160306", is not parsed at all, and an empty one stays empty.
        if (!value.empty() && value.size() <= 5) {
            std::size_t used = 0;
            long number = std::stol(value, &used);
            // stol stops quietly at the first character that is not a digit, so the consumed
            // length is checked. For "12_3" it reads two of four characters, the throw is caught
            // below, and value keeps the stripped text "12_3".
            if (used != value.size()) throw std::invalid_argument("not a decimal number: " + value);
            std::string digits = std::to_string(number);
            // The size test keeps the unsigned subtraction from wrapping round to a huge count.
            value = std::string(digits.size() < 6 ? 6 - digits.size() : 0, '0') + digits;
        }
    } catch (const std::exception& error) {
        Debugger::LogException("PlatformService PlatformOriginalChannelId", error);
    }
    Debugger::Log("PlatformService ChannelId : " + value);
    return value;
}

// "pc" marks the simulated road; an empty tag means the default road, a failed call or an answer
// that was not text.
std::string PlatformService::GetAdChannelTag() {
    std::string tag;
    switch (Road()) {
        case SdkRoad::Publisher:
            tag = Guarded("GetAdChannelTag", std::string(),
                          [] { return Text(JavaBridge::CallActivity("getChannelTag")); });
            break;
        case SdkRoad::Simulated:
            tag = "pc";
            break;
        case SdkRoad::Default:
            break;
    }
    Debugger::Log("PlatformService GetAdChannelTag : " + tag);
    return tag;
}

bool PlatformService::IsPlatformForceUpdate() {
    return Road(ChannelCheck::AnyChannel) == SdkRoad::Publisher &&
           Flag(JavaBridge::CallActivity("isChannelForceUpdate"));
}

// Neither this nor the request below depends on the road, so both go to the Java activity even
// when a simulated SDK is set.
bool PlatformService::CheckTargetPermission(const std::string& permission) {
    return Flag(JavaBridge::CallActivity("CheckTargetPermission", {permission}));
}

void PlatformService::RequestTargetPermission(const std::string& permission) {
    JavaBridge::CallActivity("RequestTargetPermission", {permission});
}

void PlatformService::OpenAndAp(const std::string& bundleName, const std::string& extraInfo) {
    if (Road(ChannelCheck::AnyChannel) == SdkRoad::Publisher)
        JavaBridge::CallActivity("openOtherApp", {bundleName, extraInfo});
}

void PlatformService::RequestPermission() { JavaBridge::CallActivity("RequestPermission"); }

void PlatformService::OpenSOIAp(const std::string& url) {
    if (Road(ChannelCheck::AnyChannel) == SdkRoad::Publisher)
        Debugger::Log("PlatformService OpenSOIAp : " + url);
}

// Passes on the player's answer to the agreement and then starts what waits for it. The two
// attribution starts run once thanks to their own flags, but the app-start report goes out on each
// call. It must follow InitGDT, which starts the library that it reports to.
void PlatformService::AgreeProto(const std::string& agree) {
    Debugger::Log("PlatformService agreeProto");
    Guarded("AgreeProto", [] { Engine::Game::getInstance().initZelDB(); });
    JavaBridge::CallActivity("AgreeProto", {agree});
    InitBDConvert();
    InitGDT();
    GDTReportAppStart();
    // With no manager the listener is null, and the publisher road then registers an empty object
    // name. PushExternalCall is the message handler on the manager's object.
    PlatformPushSetListener(manager ? manager->GetGameObject() : nullptr, "PushExternalCall");
}

// ---- start-up, account and life cycle ----

void PlatformService::PlatformSDKInit() {
    // Can be called repeatedly: isInitOnce separates the first start from a restart. The road
    // ignores the channel type here, so the publisher branch tests it itself before touching the
    // SDK.
    switch (Road(ChannelCheck::AnyChannel)) {
        case SdkRoad::Publisher:
            Debugger::Log("PlatformService PlatformSDKInit : ChannelType " + std::to_string(ChannelType()) +
                          " isInitOnce " + (isInitOnce ? "True" : "False"));
            if (ChannelType() == 0) {
                // The app id depends on the raw channel: 800025 and 600025 take the special one,
                // the rest the default. Comparing mapped ids would miss both, since the
                // sub-channel table replaces them.
                const std::string channel = PlatformChannelId();
                const std::string& appId =
                    channel == "800025" || channel == "600025" ? appIdSpecial : appIdDefault;
                Guarded("PlatformSDKInit", [&] {
                    // A restart hands the SDK the current channel again, then releases the
                    // analytics that belong to the earlier start and lets the Java side start
                    // over. The first start has nothing to release, but sets the IDFV before
                    // InitSDK.
                    if (isInitOnce) {
                        Debugger::Log("PubSDK.getInstance().reinit();");
                        Engine::PubSDK::InitSDK(appId, 0, channel, appVersion, true);
                        Engine::GameAnalytics::getInstance().release();
                        JavaBridge::CallActivity("reinitSDK");
                    } else {
                        Debugger::Log("PubSDK.getInstance().init();");
                        Engine::PubIDFV::SetIDFV();
                        Engine::PubSDK::InitSDK(appId, 0, channel, appVersion, true);
                    }
                });
            }
            break;
        case SdkRoad::Simulated:
            Sim()->init(sim.appKey, sim.appSecret, sim.privateKey, sim.loginUrl);
            break;
        case SdkRoad::Default:
            break;
    }
    // Set on every road, and also when the guarded start failed, so the next call takes the
    // restart branch until Reset clears the flag.
    isInitOnce = true;
}

// Leaves isInitOnce set, so a later PlatformSDKInit on the publisher road is treated as a restart.
void PlatformService::PlatformSDKRelease() {
    switch (Road()) {
        case SdkRoad::Publisher:
            Guarded("PlatformSDKRelease", [] { Engine::GameAnalytics::getInstance().release(); });
            break;
        case SdkRoad::Simulated:
            Sim()->release();
            break;
        case SdkRoad::Default:
            break;
    }
}

// The publisher SDK answers through one callback object, so method is used only by the simulated
// SDK. Without a makeSdkCallback hook the callback is set to null. The Java side gets only the
// object's name, so renaming that object afterwards would cut off its messages.
void PlatformService::PlatformUserSetListener(Engine::GameObject* listener, const std::string& method) {
    switch (Road()) {
        case SdkRoad::Publisher:
            Debugger::Log("PlatformService PlatformUserSetListener");
            Guarded("PlatformUserSetListener", [&] {
                Debugger::Log("PlatformService PubSDK.SetCallback");
                Engine::PubSDK::SetCallback(makeSdkCallback ? makeSdkCallback() : nullptr);
                // A starting set of login entries; SetLoginEntries replaces it with the configured
                // list.
                Engine::PubSDK::SetLoginEntries({"WX_LOGIN", "PUB_LOGIN", "GUEST_LOGIN", "QQ_LOGIN"});
                JavaBridge::CallActivity("setGameObjName", {listener ? listener->Name() : std::string()});
            });
            break;
        case SdkRoad::Simulated:
            Sim()->setUserListener(listener, method);
            break;
        case SdkRoad::Default:
            break;
    }
}

// Only the simulated SDK needs a payment listener. On the publisher road the payment outcomes
// arrive at the callback object installed by PlatformUserSetListener.
void PlatformService::PlatformYAPSetListener(Engine::GameObject* listener, const std::string& method) {
    switch (Road()) {
        case SdkRoad::Publisher:
            Debugger::Log("PlatformService PlatformYAPSetListener");
            break;
        case SdkRoad::Simulated:
            Sim()->setIAPListener(listener, method);
            break;
        case SdkRoad::Default:
            break;
    }
}

void PlatformService::SetLoginEntries() {
    if (Road() != SdkRoad::Publisher) return;
    Guarded("SetLoginEntries", [&] {
        // An unset hook and an absent constant both give an empty list, which is still handed to
        // the SDK and replaces the earlier entries.
        std::string list = constantText ? constantText(kLoginEntriesConst).value_or("") : std::string();
        Debugger::Log("PlatformService PubSDK.SetLoginEntries：" + list);
        std::vector<std::string> entries;
        std::size_t start = 0;
        // Splits at commas and skips empty pieces: "WX_LOGIN,,QQ_LOGIN" yields two entries. The
        // bound is <= because a trailing comma leaves start equal to the size, which substr
        // accepts. Spaces are not trimmed, so " QQ_LOGIN" would be a different entry.
        while (start <= list.size()) {
            std::size_t comma = list.find(',', start);
            std::string piece =
                list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!piece.empty()) entries.push_back(piece);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        Engine::PubSDK::SetLoginEntries(entries);
    });
}

// Only starts the login; the outcome comes later through the listener. The argument is not used on
// any road.
void PlatformService::PlatformLogin(const std::string&) {
    switch (Road()) {
        case SdkRoad::Publisher:
            Guarded("PlatformLogin", [] { Engine::PubSDK::Login(); });
            break;
        case SdkRoad::Simulated:
            Sim()->login();
            break;
        case SdkRoad::Default:
            break;
    }
}

void PlatformService::PlatformPubSDKHideWechat() {
    if (Road() == SdkRoad::Publisher) Debugger::Log("PlatformService PlatformPubSDKHideWechat");
}

void PlatformService::PlatformLogout() {
    switch (Road()) {
        case SdkRoad::Publisher:
            Guarded("PlatformLogout", [] { Engine::PubSDK::Logout(); });
            break;
        case SdkRoad::Simulated:
            CallSimIfSupported("logout");
            break;
        case SdkRoad::Default:
            break;
    }
}

void PlatformService::PlatformSwitch() {
    switch (Road()) {
        // The switch completes through the logout callback.
        case SdkRoad::Publisher:
            Guarded("PlatformSwitch", [] { Engine::PubSDK::Logout(); });
            break;
        case SdkRoad::Simulated:
            CallSimIfSupported("accountSwitch");
            break;
        case SdkRoad::Default:
            break;
    }
}

bool PlatformService::IsSupportPlatformLogout() { return Road() == SdkRoad::Publisher; }

// Other roads have no publisher session to ask and count as logged in. On the publisher road a
// failed query counts as logged out.
bool PlatformService::IsPlatformLogined() {
    if (Road() == SdkRoad::Publisher)
        return Guarded("IsPlatformLogined", false, [] { return Engine::PubSDK::IsLoggedIn(); });
    return true;
}

std::string PlatformService::PlatformUserID() {
    switch (Road()) {
        case SdkRoad::Publisher:
            // Taken from the manager, not from the SDK, so it is empty until the manager knows a
            // user id.
            return manager ? manager->UserId().value_or("") : std::string();
        case SdkRoad::Simulated:
            return Sim()->getUserID();
        case SdkRoad::Default:
            break;
    }
    return {};
}

std::string PlatformService::GetAccessToken() {
    switch (Road()) {
        case SdkRoad::Publisher:
            return Guarded("GetAccessToken", std::string(), [] { return Engine::PubSDK::GetAccessToken(); });
        case SdkRoad::Simulated: {
            // The simulated login's session: the account web API knows the account by its secret.
            const LoginData* login = manager && manager->mLoginData ? &*manager->mLoginData : nullptr;
            const Acc* account = login ? login->platfAcc.get() : nullptr;
            // An account that is not in the LoggedIn state gives an empty token, the same answer
            // as having no account.
            return account && account->status == Acc::LoggedIn ? account->secret : std::string();
        }
        case SdkRoad::Default:
            break;
    }
    return {};
}

void PlatformService::PlatformStartSession() {
    if (Road() == SdkRoad::Publisher) Debugger::Log("PlatformService PlatformStartSession");
}

void PlatformService::PlatformStopSession() {
    if (Road() == SdkRoad::Publisher) Debugger::Log("PlatformService PlatformStopSession");
}

void PlatformService::PlatformResetYapState() {
    if (Road() == SdkRoad::Publisher) Debugger::Log("PlatformService PlatformResetYapState");
}

void PlatformService::AntiAddictionQuery() {
    if (Road() == SdkRoad::Publisher) Debugger::Log("PlatformService AntiAddictionQuery");
}

void PlatformService::PlatformGetAnnouncementInfo() {
    switch (Road()) {
        case SdkRoad::Publisher:
            Debugger::Log("PlatformService PlatformGetAnnouncementInfo");
            break;
        case SdkRoad::Simulated:
            // Called without asking isFunctionSupported first, so a simulated SDK must accept this
            // name even if it does nothing with it. The same holds for submitLoginGameRole.
            Sim()->callFuncWithParam("getAnnouncementInfo", {});
            break;
        case SdkRoad::Default:
            break;
    }
}

void PlatformService::PlatformSubmitLoginGameRole(const std::vector<std::string>&) {
    switch (Road()) {
        case SdkRoad::Publisher:
            Debugger::Log(
                PlatformChannelId() == AND_UC
                    ? "PlatformService PlatformSubmitLoginGameRole : UC not send this data from client"
                    : "PlatformService PlatformSubmitLoginGameRole");
            break;
        case SdkRoad::Simulated:
            Sim()->callFuncWithParam("submitLoginGameRole", {});
            break;
        case SdkRoad::Default:
            break;
    }
}

void PlatformService::PlatformReportPlayTimeInfo() {
    switch (Road()) {
        case SdkRoad::Publisher:
            Debugger::Log("PlatformService PlatformReportPlayTimeInfo");
            break;
        case SdkRoad::Simulated:
            CallSimIfSupported("reportPlayTimeInfo");
            break;
        case SdkRoad::Default:
            break;
    }
}

// Tests the same function name that OpenPlatformCenter calls; keep the two in step, or a button
// would be offered that does nothing.
bool PlatformService::IsSupportPlatformCenter() {
    switch (Road()) {
        case SdkRoad::Publisher:
            return true;
        case SdkRoad::Simulated:
            return Sim()->isFunctionSupported("enterPlatform");
        case SdkRoad::Default:
            break;
    }
    return false;
}

void PlatformService::OpenPlatformCenter(const std::string&, const std::string&, const std::string&) {
    switch (Road()) {
        case SdkRoad::Publisher:
            Guarded("OpenPlatformCenter", [] { Engine::PubSDK::OpenUserCenter(); });
            break;
        case SdkRoad::Simulated:
            CallSimIfSupported("enterPlatform");
            break;
        case SdkRoad::Default:
            break;
    }
}

bool PlatformService::IsSupportPlatformToolBar() {
    return Road() == SdkRoad::Simulated && Sim()->isFunctionSupported("showToolBar");
}

void PlatformService::ShowPlatformToolBar() {
    if (Road() == SdkRoad::Simulated) CallSimIfSupported("showToolBar");
}

void PlatformService::HidePlatformToolBar() {
    if (Road() == SdkRoad::Simulated) CallSimIfSupported("hideToolBar");
}

// On the simulated road the name tested here must match the one PlatformExit calls.
bool PlatformService::IsSupportPlatformExit() {
    switch (Road()) {
        case SdkRoad::Publisher:
            return true;
        case SdkRoad::Simulated:
            return Sim()->isFunctionSupported("exit");
        case SdkRoad::Default:
            break;
    }
    return false;
}

// On the publisher road this only asks the SDK; the decision comes back through the exit callbacks
// of the callback object.
void PlatformService::PlatformExit() {
    switch (Road()) {
        case SdkRoad::Publisher:
            Guarded("PlatformExit", [] { Engine::PubSDK::Exit(); });
            break;
        case SdkRoad::Simulated:
            CallSimIfSupported("exit");
            break;
        case SdkRoad::Default:
            break;
    }
}

void PlatformService::PlatformPause() {
    if (Road() == SdkRoad::Simulated) CallSimIfSupported("pause");
}

void PlatformService::PlatformDestroy() {
    if (Road() == SdkRoad::Simulated) CallSimIfSupported("destroy");
}

// Returns true on all roads and even after a failed call, so the result does not tell whether a
// window opened.
bool PlatformService::OpenRealName() {
    if (Road() == SdkRoad::Publisher)
        return Guarded("OpenRealName", true, [] {
            Engine::PubSDK::OpenRealName();
            return true;
        });
    return true;
}

void PlatformService::QuitGame() {
    if (quit) quit();
}

// ---- payment ----

void PlatformService::PlatformTopup(const std::vector<std::string>& values) {
    // values is positional: 0 product id, 1 product name, 2 price, 6 role id, 12 Sid, 15 order id.
    // Index 15 is the highest one read, hence the minimum of 16; a shorter list is logged and no
    // order is sent.
    if (Road() == SdkRoad::Default) return;
    if (values.size() < 16) {
        Debugger::LogError("PlatformService PlatformTopup : expected 16 values, got " +
                           std::to_string(values.size()));
        return;
    }
    if (Road() == SdkRoad::Simulated) {
        // The simulated SDK answers the order on the payment listener; no store is reached.
        pendingOrderId_ = values[15];
        Sim()->payForProduct({{"Product_Id", values[0]}, {"Product_Price", values[2] + "00"}});
        return;
    }
    Debugger::Log("PubSDK.Pay");
    const int callbackCode = Nostalgic() ? kPayCallbackNostalgic : kPayCallbackClassic;
    // Builds JSON text by hand without escaping, so the channel id must not contain quotes or
    // backslashes. For channel 800084 the second field reads "channelId":"800084".
    const std::string ext = std::string("{") + "\"payCallbackCode\":" + std::to_string(callbackCode) +
                            ", \"channelId\":\"" + PlatformChannelId() + "\"}";
    Engine::TextMap order{
        {"OrderId", values[15]},
        {"Product_Price", values[2] + "00"},
        {"Sid", values[12]},
        {"Role_Id", values[6]},
        {"Product_Id", values[0]},
        {"Product_Name", values[1]},
        {"EXT", ext},
    };
    // Kept so that the completion callback, which carries no order, can name it.
    pendingOrderId_ = values[15];
    Engine::PubSDK::Pay(order);
    std::string line = "PlatformService PlatformTopup : ";
    for (const std::string& value : values) line += value + "   ";
    Debugger::Log(line);
}

std::string PlatformService::PlatformGetOrderId() {
    switch (Road()) {
        case SdkRoad::Publisher:
            Debugger::Log("PlatformService PlatformGetOrderId");
            break;
        case SdkRoad::Simulated:
            return Sim()->getOrderId();
        case SdkRoad::Default:
            break;
    }
    return {};
}

int PlatformService::GetPubSDKTopupState() {
    Debugger::Log("PlatformService GetPubSDKTopupState");
    return 0;
}

void PlatformService::SendPubSDKTopupResult(const std::string& orderId, const std::string& amount) {
    Debugger::Log("PlatformService SendPubSDKTopupResult : orderId = " + orderId + "   amount = " + amount);
}

// ---- anti-addiction ----

void PlatformService::AntiAddiction_Init(std::function<void(int, const std::string&)> onAntiAddictionResult) {
    // Off the publisher road the handler is dropped and never called, so nothing may wait for an
    // answer from it.
    Debugger::Log("PlatformService AntiAddiction_Init");
    if (Road() == SdkRoad::Publisher)
        Guarded("AntiAddiction_Init", [&] { Engine::AntiAddiction::init(std::move(onAntiAddictionResult)); });
}

void PlatformService::AntiAddiction_FuctionConfig(bool useSdkRealName, bool useSdkPaymentLimit,
                                                  bool useSdkOnlineTimeLimit) {
    Debugger::Log(std::string("PlatformService AntiAddiction_FuctionConfig : useSdkRealName = ") +
                  (useSdkRealName ? "True" : "False") +
                  " useSdkPaymentLimit = " + (useSdkPaymentLimit ? "True" : "False") +
                  " useSdkOnlineTimeLimit = " + (useSdkOnlineTimeLimit ? "True" : "False"));
    // The three flags decide which checks the anti-addiction SDK makes itself. The switch-account
    // button stays hidden whatever they are.
    if (Road() != SdkRoad::Publisher) return;
    Guarded("AntiAddiction_FuctionConfig", [&] {
        Engine::AntiAddiction::fuctionConfig(Engine::AntiAddictionConfig::Builder()
                                                 .UseSdkRealName(useSdkRealName)
                                                 .UseSdkPaymentLimit(useSdkPaymentLimit)
                                                 .UseSdkOnlineTimeLimit(useSdkOnlineTimeLimit)
                                                 .ShowSwitchAccountButton(false)
                                                 .Build());
    });
}

void PlatformService::AntiAddiction_Login(const std::string& userId, int userType) {
    Debugger::Log("PlatformService AntiAddiction_Login : userId = " + userId +
                  " userType = " + std::to_string(userType));
    if (Road() == SdkRoad::Publisher)
        Guarded("AntiAddiction_Login", [&] { Engine::AntiAddiction::login(userId, userType); });
}

void PlatformService::AntiAddiction_UpdateUserType(int userType) {
    Debugger::Log("PlatformService AntiAddiction_UpdateUserType : userType = " + std::to_string(userType));
    if (Road() == SdkRoad::Publisher)
        Guarded("AntiAddiction_UpdateUserType", [&] { Engine::AntiAddiction::updateUserType(userType); });
}

void PlatformService::AntiAddiction_Logout() {
    Debugger::Log("PlatformService AntiAddiction_Logout");
    if (Road() == SdkRoad::Publisher)
        Guarded("AntiAddiction_Logout", [] { Engine::AntiAddiction::logout(); });
}

// An unknown user counts as a child, both off the publisher road and after a failed query, so the
// restrictions for minors apply when in doubt.
int PlatformService::AntiAddiction_GetUserType(const std::string& userId) {
    int type = Engine::USER_TYPE_CHILD;
    if (Road() == SdkRoad::Publisher)
        type = Guarded("AntiAddiction_GetUserType", int(Engine::USER_TYPE_CHILD),
                       [&] { return Engine::AntiAddiction::getUserType(userId); });
    Debugger::Log("PlatformService AntiAddiction_GetUserType : userId = " + userId +
                  " userType = " + std::to_string(type));
    return type;
}

int PlatformService::AntiAddiction_CheckPayLimitSync(int price) {
    Debugger::Log("PlatformService AntiAddiction_CheckPayLimitSync : price = " + std::to_string(price));
    // No anti-addiction SDK runs on the other roads, so nothing limits the payment there. This is
    // the opposite of the fallback below, which blocks.
    if (Road() != SdkRoad::Publisher) return Engine::CallbackCode::CALLBACK_CODE_PAY_NO_LIMIT;
    // A check that could not be made must not let a payment through unchecked.
    return Guarded("AntiAddiction_CheckPayLimitSync", Engine::CallbackCode::CALLBACK_CODE_PAY_LIMIT,
                   [&] { return Engine::AntiAddiction::checkPayLimitSync(price); });
}

void PlatformService::AntiAddiction_PaySuccess(int price) {
    Debugger::Log("PlatformService AntiAddiction_PaySuccess : price = " + std::to_string(price));
    if (Road() == SdkRoad::Publisher)
        Guarded("AntiAddiction_PaySuccess", [&] { Engine::AntiAddiction::paySuccess(price); });
}

void PlatformService::AntiAddiction_OpenRealName() {
    Debugger::Log("PlatformService AntiAddiction_OpenRealName");
    if (Road() == SdkRoad::Publisher)
        Guarded("AntiAddiction_OpenRealName", [] { Engine::AntiAddiction::openRealName(); });
}

// ---- attribution ----

void PlatformService::InitBDConvert() {
    // Leaves the flag alone when the road is wrong, so a later call on the publisher road can
    // still start the library. After an attempt the flag is set even if the call failed, and it is
    // not tried again until Reset.
    if (isInitBDConvert || Road(ChannelCheck::AnyChannel) != SdkRoad::Publisher) return;
    Guarded("InitBDConvert", [] { JavaBridge::CallActivity("InitBDConvert"); });
    isInitBDConvert = true;
}

void PlatformService::BDConvertReportRegister() {
    if (Road(ChannelCheck::AnyChannel) == SdkRoad::Publisher)
        Guarded("BDConvertReportRegister", [&] {
            JavaBridge::CallStatic(kBdConvertClass, "onEventRegister", {PlatformOriginalChannelId(), true});
        });
}

void PlatformService::BDConvertReportPurchase(const std::string& productType, const std::string& productName,
                                              const std::string& productId, int quantity,
                                              const std::string& paymentChannel, const std::string& currency,
                                              bool isSuccess, int amount) {
    if (Road(ChannelCheck::AnyChannel) != SdkRoad::Publisher) return;
    Debugger::Log("PlatformService BDConvertReportPurchase - productName: " + productName +
                  ", amount: " + std::to_string(amount) + ", isSuccess: " + (isSuccess ? "True" : "False"));
    Guarded("BDConvertReportPurchase", [&] {
        // Arguments are matched by position with the Java method. Here isSuccess comes before
        // amount, while the onPurchase call of GDTReportPurchase has amount first, so the two
        // lists cannot be swapped.
        JavaBridge::CallStatic(
            kBdConvertClass, "onEventPurchase",
            {productType, productName, productId, quantity, paymentChannel, currency, isSuccess, amount});
    });
}

// Keeps the same once-only rule as InitBDConvert, with a flag of its own.
void PlatformService::InitGDT() {
    if (isInitGDT || Road(ChannelCheck::AnyChannel) != SdkRoad::Publisher) return;
    Guarded("InitGDT", [] { JavaBridge::CallActivity("StartGDT"); });
    isInitGDT = true;
}

void PlatformService::GDTReportAppStart() {
    if (Road(ChannelCheck::AnyChannel) == SdkRoad::Publisher)
        Guarded("GDTReportAppStart", [] { JavaBridge::CallActivity("GDTReportAppStart"); });
}

void PlatformService::GDTReportRegister() {
    if (Road(ChannelCheck::AnyChannel) == SdkRoad::Publisher)
        Guarded("GDTReportRegister", [&] {
            JavaBridge::CallStatic(kGdtActionClass, "onRegister", {PlatformOriginalChannelId(), true});
        });
}

void PlatformService::GDTReportLogin() {
    if (Road(ChannelCheck::AnyChannel) == SdkRoad::Publisher)
        Guarded("GDTReportLogin", [&] {
            JavaBridge::CallStatic(kGdtActionClass, "onLogin", {PlatformOriginalChannelId(), true});
        });
}

void PlatformService::GDTReportCreateRole(const std::string& roleName) {
    if (Road(ChannelCheck::AnyChannel) == SdkRoad::Publisher)
        Guarded("GDTReportCreateRole",
                [&] { JavaBridge::CallStatic(kGdtActionClass, "onCreateRole", {roleName}); });
}

void PlatformService::GDTReportUpdateLevel(int level) {
    if (Road(ChannelCheck::AnyChannel) == SdkRoad::Publisher)
        Guarded("GDTReportUpdateLevel",
                [&] { JavaBridge::CallStatic(kGdtActionClass, "onUpdateLevel", {level}); });
}

void PlatformService::GDTReportPurchase(const std::string& productType, const std::string& productName,
                                        const std::string& productId, int quantity,
                                        const std::string& paymentChannel, const std::string& currency,
                                        int amount, bool isSuccess) {
    if (Road(ChannelCheck::AnyChannel) != SdkRoad::Publisher) return;
    Debugger::Log("PlatformService GDTReportPurchase - name: " + productName +
                  ", amount: " + std::to_string(amount) + ", isSuccess: " + (isSuccess ? "True" : "False"));
    Guarded("GDTReportPurchase", [&] {
        JavaBridge::CallStatic(
            kGdtActionClass, "onPurchase",
            {productType, productName, productId, quantity, paymentChannel, currency, amount, isSuccess});
    });
}

// ---- push ----

void PlatformService::PlatformPushSetListener(Engine::GameObject* platformManager,
                                              const std::string& pushExternalCall) {
    // The flag is set only on the publisher road, so that side is initialised once, while the
    // simulated SDK gets its listener again on each call. The Java side receives just the object's
    // name; pushExternalCall matters only to the simulated SDK.
    if (pushInitialised) return;
    switch (Road()) {
        case SdkRoad::Publisher:
            JavaBridge::CallStatic(kPushClass, "setDebugMode", {false});
            JavaBridge::CallStatic(kPushClass, "init",
                                   {platformManager ? platformManager->Name() : std::string()});
            pushInitialised = true;
            break;
        case SdkRoad::Simulated:
            Sim()->setPushListener(platformManager, pushExternalCall);
            break;
        case SdkRoad::Default:
            break;
    }
}

void PlatformService::ClearAllNotifications() {
    // The push library must be initialised before it is asked to clear anything. On the simulated
    // road the flag is not set by the listener call, so this does nothing there.
    if (!pushInitialised) return;
    JavaBridge::CallStatic(kPushClass, "clearLocalNotifications");
    JavaBridge::CallStatic(kPushClass, "clearAllNotifications");
}

void PlatformService::StartPush() {
    if (Road() != SdkRoad::Publisher) return;
    Guarded("StartPush", [] {
        // Resumes only a stopped service, undoing ClosePush; when push is already running the call
        // changes nothing.
        if (Flag(JavaBridge::CallStatic(kPushClass, "isPushStopped")))
            JavaBridge::CallStatic(kPushClass, "resumePush");
    });
}

void PlatformService::ClosePush() {
    if (Road() == SdkRoad::Publisher)
        Guarded("ClosePush", [] { JavaBridge::CallStatic(kPushClass, "stopPush"); });
}

// The publisher road numbers its requests with callbackId, shared with SetPushTags: if an alias
// goes out as 3, the next tags go out as 4. That way an answer carrying the number belongs to one
// request.
void PlatformService::SetPushAlias(const std::string& alias) {
    if (Road() == SdkRoad::Simulated) {
        Guarded("SetPushAlias", [&] { Sim()->setPushAlias(alias); });
        return;
    }
    if (Road() != SdkRoad::Publisher) return;
    Guarded("SetPushAlias", [&] { JavaBridge::CallStatic(kPushClass, "setAlias", {callbackId, alias}); });
    ++callbackId;
}

void PlatformService::SetPushTags(const std::vector<std::string>& tags) {
    if (Road() == SdkRoad::Simulated) {
        Guarded("SetPushTags", [&] { Sim()->setPushTags(tags); });
        return;
    }
    if (Road() != SdkRoad::Publisher) return;
    Guarded("SetPushTags", [&] { JavaBridge::CallStatic(kPushClass, "setTags", {callbackId, tags}); });
    // Counted up even when the call failed, so a number is not reused for the next request.
    ++callbackId;
}

} // namespace Vek::Core
