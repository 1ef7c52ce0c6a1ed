#pragma once
// The binding description runs this on GuildFoundSignal: a founded guild is a guild the
// player has entered, so whoever follows joining (the windows, the chat, the shop) hears
// it the same way as after an accepted application.

#include "guild/model/GuildSignals.h"

#include <memory>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::Guild {

class GuildFoundCommand {
public:
    void Inject(Engine::Injector& injector);
    void Execute();

    std::shared_ptr<GuildEnterSignal> enterSignal;
};

} // namespace Vek::Module::Guild
