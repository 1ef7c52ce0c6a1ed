/*
 * Gives scripts delayed calls, raw requests on the main connection and system messages with
 * callbacks. Most callbacks sit in a shared slot captured by a closure, and CallOnce empties that
 * slot before calling, so a second firing finds null. Timers are also listed by id in _timeOutFs,
 * which the running timer and both ClearTimeOut overloads keep in step with CallUtil.
 */
#include "lua/VekHostAPI.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/lua/LuaRef.h"
#include "net/PacketManager.h"
#include "ui/sysmsg/SysmsgManager.h"

#include <span>

namespace Vek::Module {

std::map<int, LuaFunctionPtr> VekHostAPI::_timeOutFs;

void VekHostAPI::CallOnce(LuaFunctionPtr& func, std::initializer_list<Engine::LuaValue> arguments) {
    LuaFunctionPtr held = std::move(func);
    // Emptied before the call, so a callback that sets off the same event again finds null and
    // returns instead of running twice.
    func = nullptr;
    if (!held) return;
    try {
        held->Call(arguments);
    } catch (const std::exception& error) {
        Core::Debugger::LogError(std::string("script callback: ") + error.what());
    }
    // Also reached after a caught script error, so the handle is released either way.
    held->Dispose();
}

void VekHostAPI::SendMessageOnMainSession(int protoId, std::string_view data,
                                          const std::vector<int>& waitList) {
    Core::PacketManager* packets = Core::PacketManager::Instance();
    if (!packets) {
        Core::Debugger::LogWarning("SendMessageOnMainSession: no connection layer; request " +
                                   std::to_string(protoId) + " dropped");
        return;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    packets->Session()
        .Proto(protoId, std::span<const std::uint8_t>(bytes, data.size()), Core::SocketId::Main)
        .Wait(waitList)
        .Exec();
}

int VekHostAPI::SetTimeOut(LuaFunctionPtr func, float time) {
    // The closure learns its id after CallUtil has answered; a timer never runs inside
    // this call, so the id is in place before it can run.
    auto id = std::make_shared<int>(0);
    // Slot and map entry share one function object: the slot serves the run, the map entry the
    // cancelling.
    auto held = std::make_shared<LuaFunctionPtr>(func);
    const int made = Core::CallUtil::Instance().SetTimeOut(
        [id, held] {
            // The entry goes before the call, so a callback that passes its own id to
            // ClearTimeOut(id) finds nothing left to dispose while it is still running.
            _timeOutFs.erase(*id);
            CallOnce(*held);
        },
        time);
    *id = made;
    _timeOutFs[made] = std::move(func);
    return made;
}

void VekHostAPI::ClearTimeOut(int id) {
    // An id without an entry, such as a timer that has already run, skips this block and is still
    // passed on to CallUtil.
    if (auto it = _timeOutFs.find(id); it != _timeOutFs.end()) {
        if (it->second) it->second->Dispose();
        _timeOutFs.erase(it);
    }
    Core::CallUtil::Instance().ClearTimeOut(id);
}

void VekHostAPI::ClearTimeOut(int id, const LuaFunctionPtr& func) {
    Core::CallUtil::Instance().ClearTimeOut(id);
    if (func) func->Dispose();
    if (auto it = _timeOutFs.find(id); it != _timeOutFs.end()) {
        if (it->second) it->second->Dispose();
        _timeOutFs.erase(it);
    }
}

void VekHostAPI::Execute(int id, Args args) { Sysmsg::SysmsgManager::Execute(id, std::move(args)); }

void VekHostAPI::Execute(int id, LuaFunctionPtr action, Args args) {
    auto held = std::make_shared<LuaFunctionPtr>(std::move(action));
    Sysmsg::SysmsgManager::Execute(
        id, [held](int) { CallOnce(*held); }, std::move(args));
}

void VekHostAPI::Execute(int id, LuaFunctionPtr action, LuaFunctionPtr action2) {
    auto first = std::make_shared<LuaFunctionPtr>(std::move(action));
    auto second = std::make_shared<LuaFunctionPtr>(std::move(action2));
    // The alert closes after its button too: the close path acts only while the button's
    // function is still held, so exactly one of the two runs.
    Sysmsg::SysmsgManager::Execute(
        id, [first](int) { CallOnce(*first); },
        [first, second] {
            if (*first) CallOnce(*second);
        },
        {});
}

} // namespace Vek::Module
