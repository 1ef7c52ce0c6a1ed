/*
 * Posts each message to the main thread, where its target is found by name and called.
 */
#include "engine/device/EngineMessages.h"

#include "engine/device/MainThread.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"

#include <any>

namespace Vek::Engine {

void EngineMessages::Send(const std::string& objectName, const std::string& method,
                          std::optional<std::string> payload) {
    MainThread::Post([objectName, method, payload = std::move(payload)] {
        // Looked up at delivery, not when sent, so an object created in between still gets the
        // message.
        GameObject* target = GameObject::Find(objectName);
        if (!target) {
            EngineLog::Write(LogType::Warning,
                             "EngineMessages: no object \"" + objectName + "\" for " + method);
            return;
        }
        target->SendMessage(method, payload ? std::any(*payload) : std::any());
    });
}

} // namespace Vek::Engine
