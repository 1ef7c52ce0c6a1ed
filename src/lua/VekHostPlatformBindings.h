#pragma once
// The host API's platform and device calls: the account's user id and the server list's
// flag, permissions and the agreement step, quitting, links and URL escaping, the
// clipboard, the game login, the real-name web request, the renderer's quality, and
// date-times in the device's zone.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindVekHostPlatformAPI(Engine::LuaState& state);

} // namespace Vek::Module
