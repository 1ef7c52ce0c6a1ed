/*
 * Registers the red-hero manager as a model under its dotted type name, with the single and
 * autogen marks set for injection.
 */
#include "heroes/redhero/RedHeroInjectables.h"

#include "core/InjectItemAttribute.h"
#include "heroes/redhero/RedHeroManager.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Hero {

void RegisterRedHeroInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<RedHeroManager>(registry, "Vek.Module.Hero.RedHeroManager",
                                   Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Hero
