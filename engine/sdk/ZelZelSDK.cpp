/*
 * Opens the forum through Java and reports board status queries to the callback held by the
 * ZelZelSDK singleton. ZelZelListener receives the two result messages, turning the success text
 * into an int before passing it on. Its Init has to run first, which PubSDK::InitSDK takes care
 * of.
 */
#include "engine/sdk/ZelZelSDK.h"

#include "engine/device/JavaBridge.h"
#include "engine/log/EngineLog.h"
#include "engine/sdk/ListenerObject.h"

#include <any>
#include <cstdint>
#include <exception>

namespace Vek::Engine {

ZelZelSDK& ZelZelSDK::Instance() {
    static ZelZelSDK instance;
    return instance;
}

void ZelZelSDK::OpenZelZelForum(const std::string& appid) {
    JavaBridge::CallStatic(SDK_CLASS, "openZelZelForum", {appid});
}

void ZelZelListener::Init() { EnsureListenerObject<ZelZelListener>(ObjectName); }

void ZelZelListener::Awake() {
    RegisterMessage("OnQueryAppBoardStatusSuccess", [](const std::any& argument) {
        ZelCallback* callback = ZelZelSDK::Instance().GetCallback();
        const std::string* text = std::any_cast<std::string>(&argument);
        if (!callback || !text) return;
        try {
            std::size_t used = 0;
            long long count = std::stoll(*text, &used);
            // The whole text must be a number within int range: "12" is delivered, but "12x" stops
            // after 2 of 3 characters and is dropped without a log entry, as is "3000000000". Text
            // with no leading number makes stoll throw and ends in the warning.
            if (used == text->size() && count >= INT32_MIN && count <= INT32_MAX)
                callback->OnQueryAppBoardStatusSuccess(int(count));
        } catch (const std::exception&) {
            EngineLog::Write(LogType::Warning, "ZelZelListener: board count is not a number: " + *text);
        }
    });
    RegisterMessage("OnQueryAppBoardStatusFailed", [](const std::any& argument) {
        ZelCallback* callback = ZelZelSDK::Instance().GetCallback();
        const std::string* text = std::any_cast<std::string>(&argument);
        // Unlike a success, a failure is reported even without a text.
        if (callback) callback->OnQueryAppBoardStatusFailed(text ? *text : std::string());
    });
}

} // namespace Vek::Engine
