/*
 * Plays the part of a platform SDK by answering requests with coded text messages sent to
 * registered listener objects. Initialization, logout, account switch and login answer the user
 * listener, and payments answer the payment listener. Only login does real work: a coroutine posts
 * the channel and user id to the account web API and reports the outcome. login_state keeps a
 * second login from starting while one is running.
 */
#include "platform/SimSDK.h"

#include "core/Debugger.h"
#include "data/DataComponents.h"
#include "engine/scene/GameObject.h"
#include "platform/ApiRoute.h"
#include "platform/Channels.h"
#include "platform/NetworkReporter.h"

#include <nlohmann/json.hpp>

#include <random>

namespace Vek::Core {

std::string SimSDKUtils::MakeMessage(int code) { return "code=" + std::to_string(code) + "&msg="; }

std::string SimSDKUtils::MakeMessage(int code, const std::string& data) { return MakeMessage(code) + data; }

std::string SimSDKUtils::MakeMessage(int code, const SimLoginData& data) {
    // nlohmann::json sorts object keys by default, so the text lists privilege, recent and secret
    // in that order.
    nlohmann::json json = {{"secret", data.secret}, {"privilege", data.privilege}, {"recent", data.recent}};
    return MakeMessage(code, json.dump());
}

void SimSDK::init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
                  const std::string& oauthLoginServer) {
    appkey = appKey;
    appsecret = appSecret;
    privatekey = privateKey;
    oauthloginserver = oauthLoginServer;
    isInit = true;
    // Initialization and listener registration may come in either order: whichever is second sends
    // the code 0 message. The listener's own setter covers the other case.
    if (userListener) SendUser(SimSDKUtils::MakeMessage(0));
}

void SimSDK::setUserListener(Engine::GameObject* platformManager, const std::string& userExternalCall) {
    userListener = platformManager;
    userCall = userExternalCall;
    if (isInit) SendUser(SimSDKUtils::MakeMessage(0));
}

void SimSDK::setIAPListener(Engine::GameObject* platformManager, const std::string& iAPExternalCall) {
    iapListener = platformManager;
    iapCall = iAPExternalCall;
}

void SimSDK::payForProduct(const std::map<std::string, std::string>& product) {
    const auto id = product.find("Product_Id");
    // The product id serves only the log line; a product without one is still answered as paid.
    Debugger::Log("SimSDK pays for " + (id == product.end() ? std::string("?") : id->second));
    if (Engine::GameObject* target = iapListener.Get())
        target->SendMessage(iapCall, std::any(SimSDKUtils::MakeMessage(0)));
}

void SimSDK::setPushListener(Engine::GameObject* platformManager, const std::string& pushExternalCall) {
    pushListener = platformManager;
    pushCall = pushExternalCall;
}

void SimSDK::SendUser(const std::string& message) {
    // Without a listener object the message is dropped, not queued.
    if (Engine::GameObject* target = userListener.Get()) target->SendMessage(userCall, std::any(message));
}

std::string SimSDK::getUserID() {
    // Drawn on first use and then kept, so later logins of this component send the same id. A user
    // id set beforehand is used as it is.
    if (userId.empty()) {
        std::random_device seed;
        std::uniform_int_distribution<std::int32_t> draw(0, INT32_MAX);
        userId = std::to_string(draw(seed));
    }
    return userId;
}

// Increments before use, so with the default counter the first order is "1". The counter lives in
// this component and starts over with a new one.
std::string SimSDK::getOrderId() { return std::to_string(++orderId); }

// Unknown names and functions switched off by their flag are ignored without an answer; parameters
// are not used.
void SimSDK::callFuncWithParam(const std::string& func, const std::vector<GameParam>&) {
    if (func == "logout" && logoutSupported)
        logout();
    else if (func == "accountSwitch" && switchSupported)
        accountSwitch();
}

bool SimSDK::isFunctionSupported(const std::string& func) {
    if (func == "logout") return logoutSupported;
    if (func == "accountSwitch") return switchSupported;
    if (func == "destroy") return destroySupported;
    return false;
}

void SimSDK::logout() { SendUser(SimSDKUtils::MakeMessage(7)); }

void SimSDK::accountSwitch() { SendUser(SimSDKUtils::MakeMessage(15, SimLoginData{switchSecret, 0, {}})); }

void SimSDK::login() {
    if (login_state != 0) return;
    login_state = 1;
    // When the routine can't start, nothing else would reset the state, and every later login
    // would be ignored.
    if (!StartRoutine(LoginRoutine()).Valid()) login_state = 0;
}

Engine::Routine SimSDK::LoginRoutine() {
    Engine::HttpForm form;
    form.AddField("channel", platformChannelId ? platformChannelId() : channelId);
    form.AddField("uid", getUserID());
    // This text survives only when no API roots are configured; otherwise it is cleared before the
    // route lookup, which may write its own.
    std::string error = "no account web API roots for the channel";
    std::optional<ApiRoute> route;
    if (ProxyConf::pathes) route = RouteFor(*ProxyConf::pathes, true, error = {});
    bool ok = false;
    std::string reply;
    if (route) {
        // A route can be found and still leave a text in error; that is logged as a warning and
        // the login goes on.
        if (!error.empty()) Debugger::LogWarning(error);
        auto request = BuildRequest(*route, "user/su", {}, std::move(form), NetworkReporter::instance());
        Engine::WaitUntil finished = Utils::BehaviourEx::Wait(request);
        co_await finished;
        ok = request->error().empty();
        if (ok)
            reply = request->Data();
        else
            error = request->error();
    }
    if (!ok) Debugger::LogError("PlatformManager RequestSu : " + error);
    // Reset before the message goes out, so a listener that reacts by calling login again is not
    // turned away.
    login_state = 0;
    SendUser(ok ? SimSDKUtils::MakeMessage(2, reply) : SimSDKUtils::MakeMessage(5));
}

} // namespace Vek::Core
