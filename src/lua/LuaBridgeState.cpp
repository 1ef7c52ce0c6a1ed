/*
 * Builds a ready interpreter in the constructor, native modules first and bound classes after
 * them, then resumes its routines each frame until it is dropped.
 */
#include "lua/LuaBridgeState.h"

#include "core/Debugger.h"
#include "engine/lua/LuaModules.h"
#include "engine/lua/LuaState.h"
#include "lua/LuaHelper.h"

namespace Vek::Module {
namespace {

struct NativeModule {
    const char* name;
    Engine::LuaState::OpenFunction open;
};

constexpr NativeModule kNativeModules[] = {
    {"protobuf.c", &luaopen_protobuf_c},
    {"pb", &luaopen_pb},
    {"struct", &luaopen_struct},
    {"lpeg", &luaopen_lpeg},
};

} // namespace

LuaBridgeState::LuaBridgeState(Binder bindHostClasses)
    : luaState(std::make_unique<Engine::LuaState>()), bindHostClasses_(std::move(bindHostClasses)) {
    OpenLibs();
    // Clears whatever opening the modules left on the stack, so binding starts from an empty one.
    luaState->SetTop(0);
    Bind();
}

LuaBridgeState::~LuaBridgeState() { Destroy(); }

void LuaBridgeState::OpenLibs() {
    for (const NativeModule& module : kNativeModules) luaState->OpenLibrary(module.name, module.open);
}

void LuaBridgeState::Bind() {
    BindLuaHelper(*luaState);
    if (bindHostClasses_) bindHostClasses_(*luaState);
}

void LuaBridgeState::Update() {
    if (luaState) luaState->StepRoutines();
}

void LuaBridgeState::Destroy() {
    // The quit event, OnDestroy and the destructor all lead here; after the first, the pointer is
    // null and the others do nothing.
    if (!luaState) return;
    if (const auto quit = luaState->GetFunction("OnApplicationQuit")) {
        // An error in the script's handler is logged and stops here, so the interpreter is still
        // closed.
        try {
            quit->Call();
        } catch (const std::exception& error) {
            Core::Debugger::LogError(std::string("OnApplicationQuit: ") + error.what());
        }
    }
    luaState.reset();
}

} // namespace Vek::Module
