#include "guild/war/model/GuildWarInjectables.h"

#include "core/InjectItemAttribute.h"
#include "guild/war/model/GuildWarService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::GuildWar {

void RegisterGuildWarInjectables(Engine::TypeRegistry& registry) {
    // Listed under the guild's name, as the start-up lists know it.
    Core::AddModel<GuildWarService>(registry, "Vek.Module.Guild.GuildWarService",
                                    Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::GuildWar
