#pragma once
// The host API's service getters: read-only "VekHostAPI" properties that answer the
// client's single services and signals. A service is a record of its class name that
// shares the instance, so two reads compare equal and scripts hand it back to host
// calls; the window manager and the message layer are scene components and answer as
// objects (nil once destroyed).

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindVekHostServiceAPI(Engine::LuaState& state);

} // namespace Vek::Module
