#include "nationwar/unionview/UnionViews.h"

#include "engine/scene/GameObject.h"
#include "nationwar/unionview/NWThpEntry.h"
#include "nationwar/unionview/NWThpGeneral.h"
#include "nationwar/unionview/ThpAnmPlayEnd.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::NationWar {

void RegisterUnionViewTemplateComponents() {
    UI::RegisterTemplateComponent<NWThpEntry>("Vek.Module.NationWar.NWThpEntry");
    UI::RegisterTemplateComponent<ThpAnmPlayEnd>("Vek.Module.NationWar.ThpAnmPlayEnd");
    UI::RegisterTemplateComponent<NWThpGeneral>("Vek.Module.NationWar.NWThpGeneral");
    UI::RegisterTemplateComponent<NWThpGeneralCell>("Vek.Module.NationWar.NWThpGeneralCell");
}

} // namespace Vek::Module::NationWar
