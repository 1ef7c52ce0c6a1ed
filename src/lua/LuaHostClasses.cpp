#include "lua/LuaHostClasses.h"

#include "core/Debugger.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaState.h"
#include "lua/LuaBridgeManager.h"
#include "lua/LuaPropLists.h"
#include "lua/LuaPropsBridge.h"
#include "lua/LuaProtoBridge.h"
#include "lua/VekHostBindings.h"
#include "startup/AppSignals.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using K = Engine::LuaArgKind;

struct LogFront {
    const char* member;
    void (*write)(std::string_view);
};

constexpr LogFront kLogFronts[] = {
    {"Log", &Core::Debugger::Log},
    {"LogWarning", &Core::Debugger::LogWarning},
    {"LogError", &Core::Debugger::LogError},
};

// A script number as the signal's int: fractions cut, out of range held at the ends, so
// no script value reaches an undefined conversion.
int ScriptInt(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

} // namespace

std::vector<HostClassBinder>& FeatureHostClasses() {
    static std::vector<HostClassBinder> binders;
    return binders;
}

void BindBridgeHostClasses(Engine::LuaState& state, LuaBridgeManager& manager) {
    Engine::LuaClass& debugger = state.Class("Debugger");
    for (const LogFront& front : kLogFronts)
        debugger.Static(front.member, {K::Any}, [write = front.write](LuaCall& c) {
            write(c.Kind(1) == K::String ? c.String(1) : std::string(c.Kind(1) == K::Nil ? "nil" : "?"));
        });

    LuaBridgeManager* owner = &manager;
    state.Class("LuaProtoBridge")
        .Static("AddLuaProto", {K::String},
                [owner](LuaCall& c) {
                    if (owner->protoBridge) owner->protoBridge->AddLuaProto(c.String(1));
                })
        .Static("RemoveLuaProto", {K::String}, [owner](LuaCall& c) {
            if (owner->protoBridge) owner->protoBridge->RemoveLuaProto(c.String(1));
        });
    // A script's news for the client's services (a name and a value); followers read the
    // name's first part before "_" as its kind.
    state.Class("VekHostAPI").Static("SignalDispatch", {K::String, K::Number}, [owner](LuaCall& c) {
        if (owner->luaSignal) owner->luaSignal->Dispatch(c.String(1), ScriptInt(c.Number(2)));
    });
    // The player's common attribute lists, refilled from the bridge itself or from the host API.
    for (const char* className : {"LuaPropsBridge", "VekHostAPI"})
        state.Class(className).Static("ChangeUserDataProps", {K::String, K::String}, [](LuaCall& c) {
            LuaPropsBridge::ChangeUserDataProps(ILuaPropLists::Current(), c.String(1), c.String(2));
        });
    BindVekHostAPI(state, manager);
    for (const HostClassBinder& bind : FeatureHostClasses())
        if (bind) bind(state);
}

} // namespace Vek::Module
