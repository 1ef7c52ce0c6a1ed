#include "widgets/effects/EffectTemplates.h"

#include "engine/scene/GameObject.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/effects/DelayOrOnDisable.h"
#include "widgets/effects/ParticleEffects.h"

namespace Vek::Module::Effects {

void RegisterEffectTemplateComponents() {
    UI::RegisterTemplateComponent<ParticleAndAnimation>("Vek.Module.Effects.ParticleAndAnimation");
    UI::RegisterTemplateComponent<AutoInactive>("Vek.Module.Effects.AutoInactive");
}

} // namespace Vek::Module::Effects
