/*
 * Registers the seal module's two models and its six change signals under their full names, so the
 * type registry can find them by string. The models go through Core::AddModel with the single and
 * autogen marks, while the signals are plain registry entries.
 */
#include "items/seals/SealInjectables.h"

#include "core/InjectItemAttribute.h"
#include "items/seals/SealManager.h"
#include "items/seals/SealSignals.h"
#include "items/seals/SubSysSeal.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Seal {

void RegisterSealInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<SubSysSeal>(registry, "Vek.Module.Seal.SubSysSeal",
                               Core::InjectItemAttribute{.single = true, .autogen = true});
    // A new signal class needs a line like these, with its namespace spelled out in the string.
    registry.Add<SealPosChange>("Vek.Module.Seal.SealPosChange");
    registry.Add<SealStarChange>("Vek.Module.Seal.SealStarChange");
    registry.Add<SealStripeChange>("Vek.Module.Seal.SealStripeChange");
    registry.Add<SealPropChange>("Vek.Module.Seal.SealPropChange");
    registry.Add<TotalPointChange>("Vek.Module.Seal.TotalPointChange");
    registry.Add<HoroscopeChange>("Vek.Module.Seal.HoroscopeChange");
    Core::AddModel<SealManager>(registry, "Vek.Module.Seal.SealManager",
                                Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Seal
