#include "guild/war/view/GuildWarViews.h"

#include "ui/framework/MenuManager.h"

namespace Vek::Module::GuildWar {

GuildWarViews* GuildWarViews::current = nullptr;

GuildWarViews& GuildWarViews::Shared() {
    static GuildWarViews views;
    return views;
}

void GuildWarViews::OpenWith(int menu, const std::string& method, std::vector<std::any> args) const {
    if (mm) mm->OpenMenu(menu, method, std::make_shared<std::vector<std::any>>(std::move(args)));
}

void GuildWarViews::OpenMenu(int menu) const {
    if (mm) mm->OpenMenu(menu);
}

void GuildWarViews::CloseMenu(int menu) const {
    if (mm) mm->CloseMenu(menu);
}

} // namespace Vek::Module::GuildWar
