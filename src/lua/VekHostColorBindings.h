#pragma once
// The client's fixed colours as the scripts see them: class "ColorUtil" with the quality
// constants, the colour tables indexed from 0 by quality or colour id as the client
// indexes them, the colour operations, and the replacement of the potential thresholds.
// A colour travels as a table {r, g, b, a} of numbers in 0..1.

namespace Vek::Engine {
class LuaState;
}

namespace Vek::Module {

void BindColorUtil(Engine::LuaState& state);

} // namespace Vek::Module
