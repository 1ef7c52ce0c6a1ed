#pragma once
// The host API's view helpers: animations, particles and tweens on the scripts' objects,
// the placing of a pop-up beside a widget, a panel's clip moves, the hero table's names
// and assets, and LuaTool's component look-ups.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindVekHostViewAPI(Engine::LuaState& state);

} // namespace Vek::Module
