/*
 * Connects the login queue's Java class with a callback kept in the PubTrafficControl singleton.
 * Check sends the request, and the outcome arrives later as one of three messages to
 * PubTrafficControlListener, which passes it to the callback set at that moment. An outcome that
 * arrives with no callback set is dropped without a log entry.
 */
#include "engine/sdk/PubTrafficControl.h"

#include "engine/device/JavaBridge.h"
#include "engine/sdk/ListenerObject.h"

#include <any>

namespace Vek::Engine {

PubTrafficControl& PubTrafficControl::Instance() {
    static PubTrafficControl instance;
    return instance;
}

void PubTrafficControl::Check(const std::string& appid) {
    JavaBridge::CallStatic(SDK_CLASS, "check", {appid});
}

void PubTrafficControl::SetCallback(std::shared_ptr<PubTrafficControlCallback> value) {
    // Runs on each SetCallback, even with a null callback. If this call throws, the previous
    // callback stays in place.
    JavaBridge::CallStatic(SDK_CLASS, "init");
    callback = std::move(value);
}

void PubTrafficControlListener::Init() { EnsureListenerObject<PubTrafficControlListener>(ObjectName); }

void PubTrafficControlListener::Awake() {
    RegisterMessage("PubTrafficControlFinished", [](const std::any&) {
        if (PubTrafficControlCallback* callback = PubTrafficControl::Instance().GetCallback())
            callback->OnQueueingFinished();
    });
    RegisterMessage("PubTrafficControlFailed", [](const std::any& argument) {
        const std::string* text = std::any_cast<std::string>(&argument);
        // A failure without a text is still reported, with an empty message.
        if (PubTrafficControlCallback* callback = PubTrafficControl::Instance().GetCallback())
            callback->OnQueueingFailed(text ? *text : std::string());
    });
    RegisterMessage("PubTrafficControlCanceled", [](const std::any&) {
        if (PubTrafficControlCallback* callback = PubTrafficControl::Instance().GetCallback())
            callback->OnQueueingCanceled();
    });
}

} // namespace Vek::Engine
