/*
 * Forwards the game's calls to static methods of two Java classes and brings the SDK's result
 * callback back as a queued call of the game's action. Outgoing calls go through JavaBridge, and
 * the two that return a number insist on an int answer. Results travel the other way through the
 * handler that init stores. A later init replaces that handler and its action.
 */
#include "engine/sdk/AntiAddiction.h"

#include "engine/device/MainThread.h"

namespace Vek::Engine {

bool AntiAddiction::sdkInited = false;
std::shared_ptr<AntiAddictionHandler> AntiAddiction::handler;

namespace {

JavaValue Kit(const char* method, std::vector<JavaValue> args = {}) {
    return JavaBridge::CallStatic(AntiAddiction::SDK_CLASS, method, std::move(args));
}

// The variant must hold exactly an int: an empty answer or one of another type throws, with the
// Java method's name in the message.
int AsInt(const JavaValue& value, const char* method) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    throw JavaException(std::string(AntiAddiction::SDK_CLASS) + "." + method + ": no int answer");
}

} // namespace

std::optional<JavaValue> AntiAddictionHandler::Invoke(const std::string& method,
                                                      const std::vector<JavaValue>& args) {
    // The size test guards both index reads below, and the last test keeps an empty std::function
    // from being posted, since calling one throws.
    if (method != "onAntiAddictionResult" || args.size() < 2 || !onAntiAddictionResult) return std::nullopt;
    const int* code = std::get_if<int>(&args[0]);
    if (!code) return std::nullopt;
    // A message that is not a string still delivers the code: 500 with null reaches the action as
    // (500, "").
    const std::string* msg = std::get_if<std::string>(&args[1]);
    // The SDK calls from its own thread; the game's handler sets state and
    // dispatches signals, which belong to the main thread.
    MainThread::Post([action = onAntiAddictionResult, value = *code, text = msg ? *msg : std::string()] {
        action(value, text);
    });
    return std::nullopt;
}

void AntiAddiction::init(AntiAddictionResult onAntiAddictionResult) {
    sdkInited = true;
    handler = std::make_shared<AntiAddictionHandler>(std::move(onAntiAddictionResult));
    Kit("init", {std::string(JavaBridge::ActivityTarget), std::string("AntiAddictionHandler")});
}

void AntiAddiction::fuctionConfig(const AntiAddictionConfig& config) {
    Kit("getFunctionConfig");
    // Each flag is its own Java call, so an exception from one leaves the later flags unsent.
    JavaBridge::CallStatic(CONFIG_CLASS, "useSdkRealName", {config.useSdkRealName});
    JavaBridge::CallStatic(CONFIG_CLASS, "useSdkPaymentLimit", {config.useSdkPaymentLimit});
    JavaBridge::CallStatic(CONFIG_CLASS, "useSdkOnlineTimeLimit", {config.useSdkOnlineTimeLimit});
    JavaBridge::CallStatic(CONFIG_CLASS, "showSwitchAccountButton", {config.showSwitchAccountButton});
}

void AntiAddiction::login(const std::string& userId, int userType) { Kit("login", {userId, userType}); }
void AntiAddiction::updateUserType(int userType) { Kit("updateUserType", {userType}); }
void AntiAddiction::logout() { Kit("logout"); }
int AntiAddiction::getUserType(const std::string& userId) {
    return AsInt(Kit("getUserType", {userId}), "getUserType");
}
void AntiAddiction::paySuccess(int price) { Kit("paySuccess", {price}); }
void AntiAddiction::openRealName() { Kit("openRealName"); }
int AntiAddiction::checkPayLimitSync(int price) {
    return AsInt(Kit("checkCurrentPayLimit", {price}), "checkCurrentPayLimit");
}

} // namespace Vek::Engine
