#include "guild/view/GuildViewServices.h"

namespace Vek::Module::Guild {

GuildViewServices* GuildViewServices::current = nullptr;

GuildViewServices& GuildViewServices::Shared() {
    static GuildViewServices shared;
    return shared;
}

} // namespace Vek::Module::Guild
