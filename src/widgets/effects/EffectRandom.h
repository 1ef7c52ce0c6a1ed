#pragma once
// The random source of the jitter effects: uniform draws, shared by every effect.

namespace Vek::Module::Effects {

float RandomRange(float low, float high);

} // namespace Vek::Module::Effects
