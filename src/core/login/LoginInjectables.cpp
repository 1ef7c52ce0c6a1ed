/*
 * Registers the login classes under their string names for injection, and the random name table as
 * a custom config.
 */
#include "core/login/LoginInjectables.h"

#include "core/InjectItemAttribute.h"
#include "core/login/CreateRoleService.h"
#include "core/login/LoginService.h"
#include "core/login/NameRandomize.h"
#include "core/login/RandomNameConfig.h"
#include "core/startup/ModelCatalog.h"
#include "data/config/ConfigManager.h"

namespace Vek::Core {

void RegisterLoginInjectables(Engine::TypeRegistry& registry) {
    // All three registrations share this attribute, so a change here alters each of them; the
    // string names are separate literals that do not follow a class rename.
    constexpr InjectItemAttribute kService{.single = true, .autogen = true};
    AddModel<LoginService>(registry, "Vek.Core.LoginService", kService);
    AddModel<CreateRoleService>(registry, "Vek.Core.CreateRoleService", kService);
    AddModel<NameRandomize>(registry, "Vek.Core.NameRandomize", kService);
}

void RegisterLoginConfigs(ConfigManager& manager) { manager.RegisterCustom<RandomNameConfig>(); }

} // namespace Vek::Core
