/*
 * Registers the component types of these windows under their full names, followed by the effect
 * templates, all in one call.
 */
#include "nationwar/unionview/UnionViews.h"

#include "engine/scene/GameObject.h"
#include "nationwar/unionview/NWThpEntry.h"
#include "nationwar/unionview/NWThpGeneral.h"
#include "nationwar/unionview/ThpAnmPlayEnd.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/effects/EffectTemplates.h"

namespace Vek::Module::NationWar {

void RegisterUnionViewTemplateComponents() {
    UI::RegisterTemplateComponent<NWThpEntry>("Vek.Module.NationWar.NWThpEntry");
    UI::RegisterTemplateComponent<ThpAnmPlayEnd>("Vek.Module.NationWar.ThpAnmPlayEnd");
    UI::RegisterTemplateComponent<NWThpGeneral>("Vek.Module.NationWar.NWThpGeneral");
    // The ranking window fetches this cell from each copied row and does not add it, so the row
    // template has to bring it.
    UI::RegisterTemplateComponent<NWThpGeneralCell>("Vek.Module.NationWar.NWThpGeneralCell");
    Effects::RegisterEffectTemplateComponents();
}

} // namespace Vek::Module::NationWar
