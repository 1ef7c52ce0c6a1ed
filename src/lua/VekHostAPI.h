#pragma once
// The host API of the scripts: one static class that the binding layer exports as
// "VekHostAPI". This half holds its frame and the families that need state: the
// pending script timers, the raw server messages and the system messages with script
// callbacks. Every function runs on the main thread inside the script call.
//
// A script function handed over for one later event is called once, then released
// (its handle disposed) and forgotten, so a repeated event does nothing.

#include "engine/lua/LuaValue.h"
#include "ui/text/FormatArg.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class LuaFunction;
}

namespace Vek::Module {

using LuaFunctionPtr = std::shared_ptr<Engine::LuaFunction>;

class VekHostAPI {
public:
    // ---- raw server messages ----
    // Sends `data` as the body of a frame with opcode `protoId` on the main connection,
    // as one normal request that waits for the opcodes of `waitList`.
    static void SendMessageOnMainSession(int protoId, std::string_view data,
                                         const std::vector<int>& waitList);

    // ---- timers (ids from the client's one delayed-call counter) ----
    static int SetTimeOut(LuaFunctionPtr func, float time);
    static void ClearTimeOut(int id);
    static void ClearTimeOut(int id, const LuaFunctionPtr& func);
    // The script timers that have neither run nor been cancelled.
    static const std::map<int, LuaFunctionPtr>& PendingTimers() { return _timeOutFs; }

    // ---- system messages ----
    using Args = std::vector<Utils::FormatArg>;
    static void Execute(int id, Args args = {});
    // `action` runs once when the alert's button is pressed.
    static void Execute(int id, LuaFunctionPtr action, Args args = {});
    // `action` on the button; `action2` once when the alert closes without it.
    static void Execute(int id, LuaFunctionPtr action, LuaFunctionPtr action2);

    // Calls a held script function once with the arguments and releases it; a script
    // error is logged. Nothing for null.
    static void CallOnce(LuaFunctionPtr& func, std::initializer_list<Engine::LuaValue> arguments = {});

private:
    static std::map<int, LuaFunctionPtr> _timeOutFs;
};

} // namespace Vek::Module
