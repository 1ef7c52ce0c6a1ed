#include "guild/war/view/GuildWarViews.h"

namespace Vek::Module::GuildWar {

GuildWarViews* GuildWarViews::current = nullptr;

GuildWarViews& GuildWarViews::Shared() {
    static GuildWarViews views;
    return views;
}

void GuildWarViews::OpenWith(int menu, const std::string& method, std::vector<std::any> args) const {
    if (openWith) openWith(menu, method, std::move(args));
}

void GuildWarViews::OpenMenu(int menu) const {
    if (openMenu) openMenu(menu);
}

void GuildWarViews::CloseMenu(int menu) const {
    if (closeMenu) closeMenu(menu);
}

} // namespace Vek::Module::GuildWar
