#include "guild/model/GuildInjectables.h"

#include "core/InjectItemAttribute.h"
#include "guild/model/GuildModel.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::Guild {

void RegisterGuildInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<GuildModel>(registry, "Vek.Module.Guild.GuildModel",
                               Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::Guild
