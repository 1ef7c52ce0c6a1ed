#include "guild/clash/view/GuildPldViews.h"

namespace Vek::Module::GuildPlunder {

GuildPldViews* GuildPldViews::current = nullptr;

GuildPldViews& GuildPldViews::Shared() {
    static GuildPldViews views;
    return views;
}

} // namespace Vek::Module::GuildPlunder
