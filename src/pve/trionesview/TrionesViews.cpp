#include "pve/trionesview/TrionesViews.h"

#include "engine/scene/GameObject.h"
#include "pve/trionesview/TrionesTierView.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Triones {

void RegisterTrionesTemplateComponents() {
    UI::RegisterTemplateComponent<TrionesTierView>("Vek.Module.Triones.TrionesTierView");
}

} // namespace Vek::Module::Triones
