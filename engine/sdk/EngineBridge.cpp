/*
 * Turns engine requests into JSON commands for the Java side and routes the answers back.
 * QRNCommon builds a Command, EngineBridge hands it to BridgeAndroid, and that sends its JSON text
 * through JavaBridge. An answer enters at BridgeCallback::Invoke(), is parsed into a Result and
 * reaches its action on the main thread. The service must be registered before its first command,
 * so both QRNCommon methods touch QRNCommonImpl first.
 */
#include "engine/sdk/EngineBridge.h"

#include "engine/device/MainThread.h"
#include "engine/log/EngineLog.h"
#include "engine/sdk/Guid.h"

#include <nlohmann/json.hpp>

namespace Vek::Engine {
namespace {

using Json = nlohmann::ordered_json;

// The false turns parse exceptions off: malformed text gives a discarded value, which is not an
// object and so becomes {}, as an array or a number would.
Json ParseObject(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

template <class T>
void ReadField(const Json& object, const char* key, T& out) {
    // An absent or null field keeps the value that out already had. So does one of the wrong type,
    // since get() throws before the assignment.
    auto it = object.find(key);
    if (it != object.end() && !it->is_null()) {
        try {
            out = it->get<T>();
        } catch (const Json::exception&) {
            EngineLog::Write(LogType::Warning,
                             std::string("EngineBridge: field ") + key + " has the wrong type");
        }
    }
}

// Registers the service in its constructor, so the static in Instance() does it once, on first
// use. If registration throws, the static stays unbuilt and the next call tries again.
struct QRNCommonImpl {
    QRNCommonImpl() {
        EngineBridge::GetInstance().Register(QRNCommon::ServiceInterface, QRNCommon::ServiceImpl);
    }
    static QRNCommonImpl& Instance() {
        static QRNCommonImpl instance;
        return instance;
    }
};

} // namespace

Command::Command(const std::string& json) {
    Json object = ParseObject(json);
    ReadField(object, "service", service);
    ReadField(object, "method", method);
    std::string text;
    ReadField(object, "args", text);
    // An absent or null field must leave args unset, so that toJSON() omits it; ReadField() alone
    // cannot report that difference.
    if (object.contains("args") && !object["args"].is_null()) args = text;
    ReadField(object, "callback", callback);
    if (object.contains("callbackId") && object["callbackId"].is_string())
        callbackId = object["callbackId"].get<std::string>();
}

Command::Command(std::string serviceName, std::string methodName, bool wantsAnswer,
                 std::optional<std::string> id, const std::optional<std::map<std::string, std::string>>& dic)
    : service(std::move(serviceName)),
      method(std::move(methodName)),
      callback(wantsAnswer),
      callbackId(std::move(id)) {
    // args is JSON text inside the command's JSON, so toJSON() escapes its quotes: language "en"
    // becomes "args":"{\"language\":\"en\"}". An empty map still gives {}, while no map leaves
    // args unset.
    if (dic) {
        Json object = Json::object();
        for (const auto& [key, value] : *dic) object[key] = value;
        args = object.dump();
    }
    EngineLog::Write(LogType::Info, "Command constructor:" + toJSON());
}

std::string Command::toJSON() const {
    Json object = Json::object();
    object["service"] = service;
    object["method"] = method;
    if (args) object["args"] = *args;
    object["callback"] = callback;
    if (callbackId) object["callbackId"] = *callbackId;
    return object.dump();
}

// Text that is not an object leaves the defaults, so code reads RESULT_SUCCESS with empty content.
// Callers need to check content as well as code, as GetRegionCode() does.
Result::Result(const std::string& json) {
    Json object = ParseObject(json);
    ReadField(object, "code", code);
    ReadField(object, "message", message);
    ReadField(object, "content", content);
    ReadField(object, "callbackId", callbackId);
}

std::string Result::toJSON() const {
    Json object = Json::object();
    object["code"] = code;
    object["message"] = message;
    object["content"] = content;
    object["callbackId"] = callbackId;
    return object.dump();
}

std::optional<JavaValue> BridgeCallback::Invoke(const std::string& method,
                                                const std::vector<JavaValue>& args) {
    if (method != "onResult" || args.empty() || !callback) return std::nullopt;
    const std::string* json = std::get_if<std::string>(&args[0]);
    if (!json) return std::nullopt;
    // The lambda owns copies of the action and the parsed result, because it may run after this
    // call has returned and args is gone.
    MainThread::Post([action = callback, result = Result(*json)] { action(result); });
    return std::nullopt;
}

BridgeAndroid& BridgeAndroid::Instance() {
    static BridgeAndroid instance;
    return instance;
}

// hasBridge turns true only after both getInstance and init return. A JavaException from either
// leaves it false for good, as Instance() builds this object once; later commands are then dropped
// and their actions do not run.
BridgeAndroid::BridgeAndroid() {
    try {
        JavaBridge::CallStatic(bridgeJavaClz, instanceMethod);
        JavaBridge::CallStatic(bridgeJavaClz, initMethod, {std::string(JavaBridge::ActivityTarget)});
        hasBridge = true;
    } catch (const JavaException& error) {
        EngineLog::Write(LogType::Exception, std::string("BridgeAndroid: no Java bridge: ") + error.what());
    }
}

void BridgeAndroid::Register(const std::string& serviceClzName, const std::string& serviceImplName) {
    if (hasBridge) JavaBridge::CallStatic(bridgeJavaClz, registerMethod, {serviceClzName, serviceImplName});
}

void BridgeAndroid::Register(ResultAction action) {
    if (!hasBridge) return;
    // Stored before the Java call, so the new proxy is already last in Proxies() while that call
    // runs.
    proxies.push_back(std::make_shared<BridgeCallback>(std::move(action)));
    JavaBridge::CallStatic(bridgeJavaClz, registerCallback, {std::string("BridgeCallback")});
}

void BridgeAndroid::Call(const Command& command, ResultAction action) {
    if (!hasBridge) return;
    proxies.push_back(std::make_shared<BridgeCallback>(std::move(action)));
    JavaBridge::CallStatic(bridgeJavaClz, registerHandlerMethod,
                           {command.toJSON(), std::string("BridgeCallback")});
}

void BridgeAndroid::Call(const Command& command) {
    if (hasBridge) JavaBridge::CallStatic(bridgeJavaClz, callHandlerMethod, {command.toJSON()});
}

BridgeIOS& BridgeIOS::Instance() {
    static BridgeIOS instance;
    return instance;
}

void BridgeIOS::engineBridgeDelegate(const std::string& resultJson) {
    EngineLog::Write(LogType::Info, "resultJson:" + resultJson);
    Result result(resultJson);
    BridgeIOS& bridge = Instance();
    auto waiting = bridge.dic.find(result.callbackId);
    const ResultAction& action = waiting != bridge.dic.end() ? waiting->second : bridge.callback;
    // Runs at once on the calling thread, without MainThread. The test is needed because calling
    // an empty std::function throws.
    if (action) action(result);
}

EngineBridge& EngineBridge::GetInstance() {
    // The device behind this client is the Android side.
    static EngineBridge instance(&BridgeAndroid::Instance());
    return instance;
}

void EngineBridge::Register(const std::string& serviceClzName, const std::string& serviceImplName) {
    if (bridge) bridge->Register(serviceClzName, serviceImplName);
}

void EngineBridge::RegisterCallback(ResultAction action) {
    if (bridge) bridge->Register(std::move(action));
}

void EngineBridge::CallHandler(const Command& command) {
    if (bridge) bridge->Call(command);
}

void EngineBridge::CallHandler(const Command& command, ResultAction action) {
    if (bridge) bridge->Call(command, std::move(action));
}

std::optional<CommonRegionWrapper> CommonRegionWrapper::FromJson(const std::string& json) {
    Json parsed = Json::parse(json, nullptr, false);
    // The type is tested before get<bool>(), which throws on anything but a boolean:
    // {"isMainland":1} gives nothing.
    if (!parsed.is_object() || !parsed.contains("isMainland") || !parsed["isMainland"].is_boolean())
        return std::nullopt;
    return CommonRegionWrapper{parsed["isMainland"].get<bool>()};
}

void QRNCommon::SetLanguage(const std::string& language) {
    QRNCommonImpl::Instance();
    EngineBridge::GetInstance().CallHandler(
        Command("QRNCommonService", "setLanguage", false, std::nullopt,
                std::map<std::string, std::string>{{"language", language}}));
}

void QRNCommon::GetRegionCode(std::function<void(bool isMainland)> callback) {
    QRNCommonImpl::Instance();
    EngineBridge::GetInstance().CallHandler(
        Command("QRNCommonService", "getRegionCode", true, NewGuid(), std::nullopt),
        [callback = std::move(callback)](const Result& result) {
            // content is itself JSON text: {"isMainland":true} reaches the caller as true. The
            // callback must not be empty, since calling it would throw.
            if (result.code != Result::RESULT_SUCCESS || result.content.empty()) return;
            if (auto region = CommonRegionWrapper::FromJson(result.content)) callback(region->isMainland);
        });
}

} // namespace Vek::Engine
