/*
 * Turns one signal into another: Inject fetches enterSignal, and Execute dispatches it or does
 * nothing while it is empty.
 */
#include "guild/model/GuildFoundCommand.h"

#include "player/ContextSignal.h"

namespace Vek::Module::Guild {

void GuildFoundCommand::Inject(Engine::Injector& injector) {
    enterSignal = Core::ContextSignal<GuildEnterSignal>(injector);
}

void GuildFoundCommand::Execute() {
    if (enterSignal) enterSignal->Dispatch();
}

} // namespace Vek::Module::Guild
