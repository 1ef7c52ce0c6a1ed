#pragma once
// Text encodings shared by the analytics bridge and the SDK result texts.

#include "engine/sdk/PubCallback.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {

class Component;

class GameUtil {
public:
    static constexpr const char* GAME_PLATFORM = "PluginProtocol";
    static constexpr int MAX_CAPACITY_NUM = 1024;
    // The Java class that sends plug-in action results to a named scene object.
    static constexpr const char* ACTION_RESULT_CLASS = "com.game.plugin.ActionResultDispatcher";

    // Asks the Java side to send the results of plug-in `type` to `functionName` of
    // the component's object. A failing Java call reaches the caller.
    static void registerActionCallback(int type, const Component& component, const std::string& functionName);
    // key=value pairs joined by "&", in order. '%', '&' and '=' inside keys and values
    // are written as %25, %26 and %3D so that any text survives the round trip.
    static std::string dictionaryToString(const std::optional<TextMap>& map);
    // The reverse; a piece without "=" is skipped.
    static TextMap PubstringToDictionary(const std::optional<std::string>& text);
    // An SDK result text "code=<n>&msg=<text>[&info=<text>]": the code is what precedes
    // the first "&msg=", the message everything after it (up to the last "&info=",
    // when present) kept verbatim, newlines and further "&msg=" included. Empty
    // without "code=" at the start or without "&msg=".
    static std::map<std::string, std::string> stringToDictionary(const std::optional<std::string>& text);
    static std::string ListToString(const std::optional<std::vector<std::string>>& list);
    static std::vector<std::string> StringToList(const std::optional<std::string>& text);
};

} // namespace Vek::Engine
