#pragma once
// The effect components that window templates carry by full class name:
// "Vek.Module.Effects.ParticleAndAnimation" (an effect a window restarts once or looping)
// and "Vek.Module.Effects.AutoInactive" (an effect that switches itself off when its clip's
// event "Inactive" passes).

namespace Vek::Module::Effects {

void RegisterEffectTemplateComponents();

} // namespace Vek::Module::Effects
