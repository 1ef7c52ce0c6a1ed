/*
 * Registers UserData and AccountModel as single instances under their full names, so the record
 * that AccountModel receives by injection is the one other services get too.
 */
#include "player/account/PlayerInjectables.h"

#include "core/InjectItemAttribute.h"
#include "player/account/AccountModel.h"
#include "player/account/UserData.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Account {

void RegisterPlayerInjectables(Engine::TypeRegistry& registry) {
    constexpr Core::InjectItemAttribute kSingle{.single = true, .autogen = true};
    registry.Add<Core::UserData>("Vek.Core.UserData", kSingle);
    Core::AddModel<AccountModel>(registry, "Vek.Module.Account.AccountModel", kSingle);
}

} // namespace Vek::Module::Account
