/*
 * Registers the two components under the full names by which window templates refer to them, and
 * holds the port set they share.
 */
#include "nationwar/unionentry/UnionEntryTemplates.h"

#include "engine/scene/GameObject.h"
#include "nationwar/unionentry/NWUnionEntry.h"
#include "nationwar/unionentry/NWUnionRankView.h"
#include "nationwar/unionentry/UnionEntryPorts.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::NationWar {

UnionEntryPorts& UnionEntryPorts::Current() {
    // Built on the first call; later calls return the same object.
    static UnionEntryPorts ports;
    return ports;
}

void RegisterUnionEntryTemplateComponents() {
    UI::RegisterTemplateComponent<NWUnionEntry>("Vek.Module.NationWar.NWUnionEntry");
    UI::RegisterTemplateComponent<NWUnionRankView>("Vek.Module.NationWar.NWUnionRankView");
}

} // namespace Vek::Module::NationWar
