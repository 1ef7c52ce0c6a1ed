#pragma once
// The developer-services channel: a command names a native service, a method and JSON
// arguments, and the native side answers with a result record. On Android the
// commands go to the SDK's Java bridge object, and each answer arrives on the callback
// proxy sent with its command.

#include "engine/device/JavaBridge.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Vek::Engine {

class Command {
public:
    std::string service;
    std::string method;
    std::optional<std::string> args; // a JSON object text
    bool callback = false;
    std::optional<std::string> callbackId;

    Command() = default;
    // Fields present in the text overwrite the defaults; a text that is not a JSON
    // object leaves them all.
    explicit Command(const std::string& json);
    Command(std::string service, std::string method, bool callback, std::optional<std::string> callbackId,
            const std::optional<std::map<std::string, std::string>>& dic);
    std::string toJSON() const;
};

class Result {
public:
    static constexpr int RESULT_SUCCESS = 0, RESULT_ERROR = -1;
    int code = RESULT_SUCCESS;
    std::string message;
    std::string content; // a JSON text
    std::string callbackId;

    Result() = default;
    explicit Result(const std::string& json);
    std::string toJSON() const;
};

using ResultAction = std::function<void(const Result&)>;

// Answers arrive on the Java side's thread; the action runs on the main thread.
class BridgeCallback final : public IJavaProxy {
public:
    explicit BridgeCallback(ResultAction action) : callback(std::move(action)) {}
    std::optional<JavaValue> Invoke(const std::string& method, const std::vector<JavaValue>& args) override;

private:
    ResultAction callback;
};

class IBridge {
public:
    virtual ~IBridge() = default;
    virtual void Register(const std::string& serviceClzName, const std::string& serviceImplName) = 0;
    virtual void Call(const Command& command) = 0;
    virtual void Call(const Command& command, ResultAction action) = 0;
    virtual void Register(ResultAction action) = 0;
};

class BridgeAndroid final : public IBridge {
public:
    static constexpr const char* bridgeJavaClz = "com.qrn.common.bridge.EngineBridge";
    static constexpr const char* instanceMethod = "getInstance";
    static constexpr const char* registerHandlerMethod = "registerHandler";
    static constexpr const char* callHandlerMethod = "callHandler";
    static constexpr const char* registerCallback = "registerCallback";
    static constexpr const char* initMethod = "init";
    static constexpr const char* registerMethod = "register";

    static BridgeAndroid& Instance();

    void Register(const std::string& serviceClzName, const std::string& serviceImplName) override;
    void Call(const Command& command) override;
    void Call(const Command& command, ResultAction action) override;
    void Register(ResultAction action) override;

    // The proxies handed to the Java side, which keeps them (newest last).
    const std::vector<std::shared_ptr<BridgeCallback>>& Proxies() const { return proxies; }

private:
    BridgeAndroid();
    bool hasBridge = false;
    std::vector<std::shared_ptr<BridgeCallback>> proxies;
};

// The iPhone side answers every call through one static entry point; the result's
// callback id picks the waiting action, otherwise the general one.
class BridgeIOS final : public IBridge {
public:
    static BridgeIOS& Instance();
    void Register(const std::string&, const std::string&) override {}
    void Call(const Command&) override {}
    void Call(const Command&, ResultAction) override {}
    void Register(ResultAction) override {}
    std::map<std::string, ResultAction>& GetDictionary() { return dic; }
    ResultAction& GetCallback() { return callback; }
    static void engineBridgeDelegate(const std::string& resultJson);

private:
    std::map<std::string, ResultAction> dic;
    ResultAction callback;
};

class EngineBridge {
public:
    static EngineBridge& GetInstance();
    void Register(const std::string& serviceClzName, const std::string& serviceImplName);
    void RegisterCallback(ResultAction action);
    void CallHandler(const Command& command);
    void CallHandler(const Command& command, ResultAction action);

private:
    explicit EngineBridge(IBridge* chosen) : bridge(chosen) {}
    IBridge* bridge = nullptr;
};

struct CommonRegionWrapper {
    bool isMainland = false;
    // Nothing when the text is not an object with a boolean "isMainland".
    static std::optional<CommonRegionWrapper> FromJson(const std::string& json);
};

class QRNCommon {
public:
    static constexpr const char* ServiceInterface = "com.qrn.common.service.IQRNCommonService";
    static constexpr const char* ServiceImpl = "com.qrn.common.service.QRNCommonServiceImpl";
    static void SetLanguage(const std::string& language);
    // Called with the region only for a successful answer with content.
    static void GetRegionCode(std::function<void(bool isMainland)> callback);
};

} // namespace Vek::Engine
