/*
 * Registers the player data and the account model as single instances, so everything injected from
 * the context shares one record; AddModel takes the model's registration instead of registry.Add.
 */
#include "player/PlayerInjectables.h"

#include "core/InjectItemAttribute.h"
#include "startup/ModelCatalog.h"
#include "player/AccountModel.h"
#include "player/UserData.h"

namespace Vek::Module::Account {

void RegisterPlayerInjectables(Engine::TypeRegistry& registry) {
    constexpr Core::InjectItemAttribute kSingle{.single = true, .autogen = true};
    registry.Add<Core::UserData>("Vek.Core.UserData", kSingle);
    Core::AddModel<AccountModel>(registry, "Vek.Module.Account.AccountModel", kSingle);
}

} // namespace Vek::Module::Account
