/*
 * Passes live-streaming requests to Java and routes the answers back by message. InvokeFunc stores
 * the caller's function in the PubLiveListener under a fresh call id, then sends that id with the
 * parameters; InvokeFuncCallback uses the id in the answer to find, remove and run the function.
 * Open and close events go to the callback held by PubLive instead. PubLiveListener::Init has to
 * run before InvokeFunc for the answer to be delivered.
 */
#include "engine/sdk/PubLive.h"

#include "engine/device/JavaBridge.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/Guid.h"
#include "engine/sdk/ListenerObject.h"

#include <nlohmann/json.hpp>

namespace Vek::Engine {
namespace {

// Integers are tested before numbers in general because is_number holds for them too: 3 becomes
// std::int64_t and 3.0 becomes double, and a reader must any_cast to that exact type. An array,
// object or null comes out as its JSON text.
std::any ToAny(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    return value.dump();
}

// any_cast matches only the exact stored type, hence one test per type. A string literal is held
// as const char*, and a null pointer of that type gives an empty text.
nlohmann::json FromAny(const std::string& name, const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value))
        return *text ? std::string(*text) : std::string();
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
    if (const auto* number = std::any_cast<int>(&value)) return *number;
    if (const auto* number = std::any_cast<std::int64_t>(&value)) return *number;
    if (const auto* number = std::any_cast<double>(&value)) return *number;
    if (const auto* number = std::any_cast<float>(&value)) return *number;
    EngineLog::Write(LogType::Warning,
                     "PubLive InvokeFunc: parameter " + name + " is not a text, number or boolean");
    return nullptr;
}

} // namespace

PubLive& PubLive::Instance() {
    static PubLive instance; // thread-safe first creation
    return instance;
}

void PubLive::OpenPubLive(const std::string& appid) {
    JavaBridge::CallStatic(SDK_CLASS, "OpenPubLive", {appid});
}
void PubLive::OpenPubLive(const std::string& appid, const std::string& uri) {
    JavaBridge::CallStatic(SDK_CLASS, "OpenPubLive", {appid, uri});
}
void PubLive::OpenPubLive(const std::string& appid, const std::string& uri, int orientation) {
    JavaBridge::CallStatic(SDK_CLASS, "OpenPubLive", {appid, uri, orientation});
}
void PubLive::ClosePubLive() { JavaBridge::CallStatic(SDK_CLASS, "ClosePubLive"); }

std::string PubLive::InvokeFunc(const PubLiveParameters& parameters, PubLiveFunc func) {
    std::string callId = NewGuid();
    // Starting from an object makes empty parameters serialize as {} and not as null.
    nlohmann::json members = nlohmann::json::object();
    for (const auto& [name, value] : parameters) members[name] = FromAny(name, value);
    const std::string parametersJson = members.dump();
    GameObject* object = GameObject::Find(PubLiveListener::ObjectName);
    PubLiveListener* listener = object ? object->GetComponent<PubLiveListener>() : nullptr;
    // Registered before the Java call, so that an answer arriving during that call already finds
    // its entry.
    if (listener)
        listener->AddCallback(callId, std::move(func));
    else
        EngineLog::Write(LogType::Warning, "PubLive InvokeFunc: no listener; the answer will be lost");
    JavaBridge::CallStatic(SDK_CLASS, "InvokeFunc", {callId, parametersJson});
    return callId;
}

void PubLiveListener::Init() { EnsureListenerObject<PubLiveListener>(ObjectName); }

void PubLiveListener::Awake() {
    RegisterMessage("OnPubLiveOpen", [](const std::any&) {
        if (PubLiveCallback* callback = PubLive::Instance().GetCallback()) callback->OnPubLiveOpen();
    });
    RegisterMessage("OnPubLiveClosed", [](const std::any&) {
        if (PubLiveCallback* callback = PubLive::Instance().GetCallback()) callback->OnPubLiveClosed();
    });
    RegisterMessage("InvokeFuncCallback", [this](const std::any& argument) {
        if (const std::string* text = std::any_cast<std::string>(&argument)) InvokeFuncCallback(*text);
    });
}

void PubLiveListener::InvokeFuncCallback(const std::string& result) {
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // rejects.
    nlohmann::json parsed = nlohmann::json::parse(result, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains(PubLive::CallIdKey) ||
        !parsed[PubLive::CallIdKey].is_string()) {
        EngineLog::Write(LogType::Warning, "PubLiveListener: answer without a call id dropped");
        return;
    }
    auto found = callbackDict.find(parsed[PubLive::CallIdKey].get<std::string>());
    // An unknown id is ignored silently, for instance a second answer to the same call or one that
    // follows RemoveAllCallback.
    if (found == callbackDict.end()) return;
    // Taken out first: one answer per call, even if the action starts another call.
    PubLiveFunc func = std::move(found->second);
    callbackDict.erase(found);
    PubLiveResult members;
    // The call id member is passed on along with the others.
    for (const auto& [key, value] : parsed.items()) members[key] = ToAny(value);
    if (func) func(members);
}

} // namespace Vek::Engine
