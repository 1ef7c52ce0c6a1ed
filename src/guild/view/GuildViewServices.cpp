/*
 * Reaches the packet and configuration managers through the model, giving null while no model is
 * set, and holds the one shared set of services.
 */
#include "guild/view/GuildViewServices.h"

#include "guild/model/GuildModel.h"

namespace Vek::Module::Guild {

Core::Hook<GuildViewServices*> GuildViewServices::current{"GuildViewServices.current"};

Core::PacketManager* GuildViewServices::pm() const { return model ? model->pm : nullptr; }

Core::ConfigManager* GuildViewServices::cm() const { return model ? model->cm : nullptr; }

GuildViewServices& GuildViewServices::Shared() {
    static GuildViewServices shared;
    return shared;
}

} // namespace Vek::Module::Guild
