/*
 * Defines the hook that windows read on waking and the single set, built on first use.
 */
#include "guild/clash/view/GuildPldViews.h"

namespace Vek::Module::GuildPlunder {

Core::Hook<GuildPldViews*> GuildPldViews::current{"GuildPldViews.current"};

GuildPldViews& GuildPldViews::Shared() {
    static GuildPldViews views;
    return views;
}

} // namespace Vek::Module::GuildPlunder
