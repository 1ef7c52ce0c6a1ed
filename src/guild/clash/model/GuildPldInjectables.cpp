#include "guild/clash/model/GuildPldInjectables.h"

#include "core/InjectItemAttribute.h"
#include "guild/clash/model/GuildPldService.h"
#include "startup/ModelCatalog.h"

namespace Vek::Module::GuildPlunder {

void RegisterGuildPldInjectables(Engine::TypeRegistry& registry) {
    // Listed under the guild's name, as the start-up lists know it.
    Core::AddModel<GuildPldService>(registry, "Vek.Module.Guild.GuildPldService",
                                    Core::InjectItemAttribute{.single = true, .autogen = true});
}

} // namespace Vek::Module::GuildPlunder
