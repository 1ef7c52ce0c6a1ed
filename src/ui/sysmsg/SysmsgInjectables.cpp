/*
 * Enters two managers that live elsewhere, reached through their static instance hooks, and four
 * signal classes, each under its full dotted name.
 */
#include "ui/sysmsg/SysmsgInjectables.h"

#include "core/InjectItemAttribute.h"
#include "engine/inject/TypeRegistry.h"
#include "ui/sysmsg/IndicumService.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/sysmsg/SysmsgSignal.h"

namespace Vek::Module::Sysmsg {

void RegisterInjectables(Engine::TypeRegistry& registry) {
    // The getter is a lambda, so the instance hook is read whenever the registry calls it; the
    // pointer is not captured at the time of registration.
    registry.AddExisting<SysmsgManager>(
        "Vek.Module.Sysmsg.SysmsgManager", [] { return SysmsgManager::instance.get(); },
        Core::InjectItemAttribute{.single = true});
    registry.Add<Core::SysmsgSignal>("Vek.Core.SysmsgSignal");
    registry.AddExisting<Indicum::IndicumService>(
        "Vek.Module.Indicum.IndicumService", [] { return Indicum::IndicumService::instance.get(); },
        Core::InjectItemAttribute{.single = true});
    registry.Add<Indicum::IndicumChangeSignal>("Vek.Module.Indicum.IndicumChangeSignal");
    registry.Add<Indicum::IndicumOpenedSignal>("Vek.Module.Indicum.IndicumOpenedSignal");
    registry.Add<Indicum::IndicumReconnSignal>("Vek.Module.Indicum.IndicumReconnSignal");
}

} // namespace Vek::Module::Sysmsg
