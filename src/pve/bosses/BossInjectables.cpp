/*
 * Adds both boss services through Core::AddModel to the registry the caller passes in, each under
 * its full type name as text and with the same attribute, single and autogen both true.
 */
#include "pve/bosses/BossInjectables.h"

#include "core/InjectItemAttribute.h"
#include "pve/bosses/EquipBossService.h"
#include "pve/bosses/GemBossService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module {

void RegisterBossInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<GemBoss::GemBossService>(registry, "Vek.Module.GemBoss.GemBossService",
                                            Core::InjectItemAttribute{.single = true, .autogen = true});
    Core::AddModel<EquipBoss::EquipBossService>(registry, "Vek.Module.EquipBoss.EquipBossService",
                                                Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module
