/*
 * Fills the type registry with the hero services and signals, using the shared prefix plus the
 * class name as key. The three models go through Core::AddModel with one common attribute, while
 * the signals are added straight to the registry without it.
 */
#include "heroes/core/HeroInjectables.h"

#include "core/InjectItemAttribute.h"
#include "heroes/core/HeroConfigManager.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroModel.h"
#include "heroes/core/UserHeroData.h"
#include "startup/ModelCatalog.h"

#include <string>

namespace Vek::Module::Hero {

namespace {
constexpr const char* kNamespace = "Vek.Module.Hero.";
}

void RegisterHeroInjectables(Engine::TypeRegistry& registry) {
    constexpr Core::InjectItemAttribute kService{.single = true, .autogen = true};
    // One operand of + has to be a std::string, because two char pointers cannot be added; the key
    // here becomes "Vek.Module.Hero.HeroConfigManager".
    Core::AddModel<HeroConfigManager>(registry, kNamespace + std::string("HeroConfigManager"), kService);
    Core::AddModel<HeroManager>(registry, kNamespace + std::string("HeroManager"), kService);
    Core::AddModel<HeroModel>(registry, kNamespace + std::string("HeroModel"), kService);
    registry.Add<HeroListChangeSignal>(kNamespace + std::string("HeroListChangeSignal"));
    registry.Add<TotalBattlePointsChangeSignal>(kNamespace + std::string("TotalBattlePointsChangeSignal"));
    registry.Add<TotalPointChange>(kNamespace + std::string("TotalPointChange"));
}

} // namespace Vek::Module::Hero
