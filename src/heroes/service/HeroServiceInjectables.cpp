/*
 * Adds HeroService to the given type registry under its full dotted name, flagged single and
 * autogen, for the registry to supply.
 */
#include "heroes/service/HeroServiceInjectables.h"

#include "core/InjectItemAttribute.h"
#include "heroes/service/HeroService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Hero {

void RegisterHeroServiceInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<HeroService>(registry, "Vek.Module.Hero.HeroService",
                                Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Hero
