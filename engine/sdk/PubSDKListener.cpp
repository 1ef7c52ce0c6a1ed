/*
 * Translates named engine messages into calls on the registered PubCallback. A constant table
 * pairs each message name with a small delivery function, and Awake registers one handler per row.
 * When a message arrives, its handler fetches the current callback from PubSDKImp, extracts the
 * text payload and runs the row's function. Two rows parse their payload as JSON first and call
 * the callback only if its shape fits.
 */
#include "engine/sdk/PubSDKListener.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/PubSDK.h"
#include "engine/sdk/SdkJson.h"

#include <any>

namespace Vek::Engine {
namespace {

using Delivery = void (*)(PubCallback&, const std::string& payload);

// One table row. The delivery is a plain function pointer, so the lambdas in the table must not
// capture anything. A new event needs a row here as well as an operation in PubCallback.
struct Route {
    const char* message;
    Delivery deliver;
};

// The raw payload is logged before parsing, so the log shows it even when it is rejected. One
// unfit element rejects the whole list: [{"id":"1"},{"id":2}] delivers nothing, because 2 is not a
// text.
void DeliverRestored(PubCallback& callback, const std::string& payload) {
    EngineLog::Write(LogType::Info, "RestoredPayment ： " + payload);
    if (auto list = ReadTextObjectArray(payload))
        callback.RestoredPayment(*list);
    else
        EngineLog::Write(LogType::Warning,
                         "PubSDKListener: RestoredPayment payload is not a list of text objects");
}

// An empty payload is not valid JSON, so a message without text ends in the warning and not in a
// call with an empty map.
void DeliverBind(PubCallback& callback, const std::string& payload) {
    if (auto map = ReadTextObject(payload))
        callback.OnBindZelzelSucceed(*map);
    else
        EngineLog::Write(LogType::Warning,
                         "PubSDKListener: OnBindZelzelSucceed payload is not a text object");
}

// Message name -> callback; a missing payload reaches the callback as an empty text.
constexpr Route routes[] = {
    {"OnInitSucceed", [](PubCallback& c, const std::string&) { c.OnInitSucceed(); }},
    {"OnInitFailed", [](PubCallback& c, const std::string& p) { c.OnInitFailed(p); }},
    {"OnLoginSucceed", [](PubCallback& c, const std::string& p) { c.OnLoginSucceed(p); }},
    {"OnLoginFailed", [](PubCallback& c, const std::string& p) { c.OnLoginFailed(p); }},
    {"OnLoginCanceled", [](PubCallback& c, const std::string&) { c.OnLoginCanceled(); }},
    {"OnGuestBindSucceed", [](PubCallback& c, const std::string& p) { c.OnGuestBindSucceed(p); }},
    {"OnGuestBindFailed", [](PubCallback& c, const std::string& p) { c.OnGuestBindFailed(p); }},
    {"OnRealNameSucceed", [](PubCallback& c, const std::string&) { c.OnRealNameSucceed(); }},
    {"OnRealNameFailed", [](PubCallback& c, const std::string& p) { c.OnRealNameFailed(p); }},
    {"OnLogoutSucceed", [](PubCallback& c, const std::string&) { c.OnLogoutSucceed(); }},
    {"OnPayCompleted", [](PubCallback& c, const std::string&) { c.OnPayCompleted(); }},
    {"OnPayFailed", [](PubCallback& c, const std::string& p) { c.OnPayFailed(p); }},
    {"OnPayCanceled", [](PubCallback& c, const std::string&) { c.OnPayCanceled(); }},
    {"RestoredPayment", &DeliverRestored},
    {"OnExitConfirm", [](PubCallback& c, const std::string&) { c.OnExitConfirm(); }},
    {"OnExitCancel", [](PubCallback& c, const std::string&) { c.OnExitCancel(); }},
    {"OnWXShareSucceed", [](PubCallback& c, const std::string&) { c.OnWXShareSucceed(); }},
    {"OnWXShareFailed", [](PubCallback& c, const std::string& p) { c.OnWXShareFailed(p); }},
    {"OnProtocolAgreed", [](PubCallback& c, const std::string&) { c.OnProtocolAgreed(); }},
    {"OnProtocolOpenSucceed", [](PubCallback& c, const std::string&) { c.OnProtocolOpenSucceed(); }},
    {"OnProtocolOpenFailed", [](PubCallback& c, const std::string& p) { c.OnProtocolOpenFailed(p); }},
    {"OnBindZelzelSucceed", &DeliverBind},
};

} // namespace

void PubSDKListener::Awake() {
    // Messages are addressed to an object by name, so the object takes the expected name whatever
    // it was called before.
    GetGameObject()->SetName(ObjectName);
    for (const Route& route : routes) {
        // The row is captured by value; it holds just two pointers, to a literal and to a
        // function, that stay valid for the whole run.
        RegisterMessage(route.message, [route](const std::any& argument) {
            // Looked up for every message and not once in Awake, so a callback set or replaced
            // later still receives the events that follow.
            PubCallback* callback = PubSDKImp::GetInstance().GetPubCallback();
            if (!callback) {
                EngineLog::Write(LogType::Warning,
                                 std::string("PubSDKListener: no callback for ") + route.message);
                return;
            }
            // The pointer form of any_cast gives null for an empty or non-text argument instead of
            // throwing.
            const std::string* payload = std::any_cast<std::string>(&argument);
            route.deliver(*callback, payload ? *payload : std::string());
        });
    }
}

} // namespace Vek::Engine
