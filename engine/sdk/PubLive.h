#pragma once
// The live-streaming SDK: opens and closes its screen and runs generic function
// calls whose JSON answers come back by call id to the "PubLiveListener" object.

#include "engine/scene/Component.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vek::Engine {

// A JSON object's members; texts, numbers, booleans or nested JSON texts.
using PubLiveResult = std::map<std::string, std::any>;
using PubLiveFunc = std::function<void(const PubLiveResult&)>;
// The parameters of a function call, by name: texts, integers, floating numbers or booleans.
using PubLiveParameters = std::map<std::string, std::any>;

class PubLiveCallback {
public:
    virtual ~PubLiveCallback() = default;
    virtual void OnPubLiveClosed() = 0;
    virtual void OnPubLiveOpen() = 0;
};

class PubLive {
public:
    static constexpr const char* SDK_CLASS = "com.pubsdk.publive.PubLiveEntry";
    // The member of an answer that names its call.
    static constexpr const char* CallIdKey = "callId";

    static PubLive& Instance();
    void OpenPubLive(const std::string& appid);
    void OpenPubLive(const std::string& appid, const std::string& uri);
    void OpenPubLive(const std::string& appid, const std::string& uri, int orientation);
    void ClosePubLive();
    // Sends the parameters as one JSON object text; returns the call id. A value of any
    // other kind is logged and sent as null.
    std::string InvokeFunc(const PubLiveParameters& parameters, PubLiveFunc callback);
    void SetCallback(std::shared_ptr<PubLiveCallback> value) { callback = std::move(value); }
    PubLiveCallback* GetCallback() const { return callback.get(); }

private:
    std::shared_ptr<PubLiveCallback> callback;
};

class PubLiveListener : public Component {
public:
    static constexpr const char* ObjectName = "PubLiveListener";
    std::string_view TypeName() const override { return "PubLiveListener"; }

    static void Init();
    void AddCallback(const std::string& callId, PubLiveFunc callback) {
        callbackDict[callId] = std::move(callback);
    }
    void RemoveAllCallback(const std::string&, const PubLiveFunc&) { callbackDict.clear(); }
    std::size_t PendingCalls() const { return callbackDict.size(); }

protected:
    void Awake() override;

private:
    void InvokeFuncCallback(const std::string& result);
    std::map<std::string, PubLiveFunc> callbackDict;
};

} // namespace Vek::Engine
