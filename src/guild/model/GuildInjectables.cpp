/*
 * Enters the guild's model, signal and command in the type registry under full dotted names, which
 * have to match those the binding description uses.
 */
#include "guild/model/GuildInjectables.h"

#include "core/InjectItemAttribute.h"
#include "guild/model/GuildFoundCommand.h"
#include "guild/model/GuildModel.h"
#include "guild/model/GuildSignals.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Guild {

void RegisterGuildInjectables(Engine::TypeRegistry& registry) {
    // AddModel also receives an attribute, which the plain signal and command do without.
    Core::AddModel<GuildModel>(registry, "Vek.Module.Guild.GuildModel",
                               Core::InjectItemAttribute{.single = true, .autogen = true});
    registry.Add<GuildFoundSignal>("Vek.Module.Guild.GuildFoundSignal");
    registry.Add<GuildFoundCommand>("Vek.Module.Guild.GuildFoundCommand");
}

} // namespace Vek::Module::Guild
