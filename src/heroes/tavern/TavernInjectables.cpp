/*
 * Adds the tavern model to the type registry under its full dotted name, marked single and
 * autogen, so it can be found by that string.
 */
#include "heroes/tavern/TavernInjectables.h"

#include "core/InjectItemAttribute.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Hero {

void RegisterTavernInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<HeroGrogshopModel>(registry, "Vek.Module.Hero.HeroGrogshopModel",
                                      Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Hero
