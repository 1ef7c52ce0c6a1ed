/*
 * Registers the login library's services, its socket command and its name table under the names by
 * which other code asks for them.
 */
#include "login/LoginInjectables.h"

#include "core/InjectItemAttribute.h"
#include "data/config/ConfigManager.h"
#include "login/CreateRoleService.h"
#include "login/LoginService.h"
#include "login/NameRandomize.h"
#include "login/RandomNameConfig.h"
#include "login/SocketStatusChangeCommand.h"
#include "startup/ModelCatalog.h"

namespace Vek::Core {

void RegisterLoginInjectables(Engine::TypeRegistry& registry) {
    // All three services share these settings, with single asking for one instance each, so state
    // such as the login sign lives in one place.
    constexpr InjectItemAttribute kService{.single = true, .autogen = true};
    AddModel<LoginService>(registry, "Vek.Core.LoginService", kService);
    AddModel<CreateRoleService>(registry, "Vek.Core.CreateRoleService", kService);
    AddModel<NameRandomize>(registry, "Vek.Core.NameRandomize", kService);
    // The command is a plain registry entry, added without the model settings.
    registry.Add<SocketStatusChangeCommand>("Vek.Core.SocketStatusChangeCommand");
}

void RegisterLoginConfigs(ConfigManager& manager) { manager.RegisterCustom<RandomNameConfig>(); }

} // namespace Vek::Core
