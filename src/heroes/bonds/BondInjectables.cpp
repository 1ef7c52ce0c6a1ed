/*
 * Registers the bond manager in the type registry under its full name, with the single and autogen
 * flags set.
 */
#include "heroes/bonds/BondInjectables.h"

#include "core/InjectItemAttribute.h"
#include "heroes/bonds/HeroYokeManager.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Hero {

void RegisterBondInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<HeroYokeManager>(registry, "Vek.Module.Hero.HeroYokeManager",
                                    Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Hero
