#pragma once
// The window openings the clash's service and models ask of the program: by menu, and
// through a window's public method with arguments; unset ones do nothing.

#include <any>
#include <functional>
#include <string>
#include <vector>
#include "core/Hook.h"

namespace Vek::Module::GuildPlunder {

struct GuildPldWindows {
    static constexpr int kMainUI = 370, kBoss = 371, kReady = 372, kCart = 373, kRank = 374, kReward = 375,
                         kDeploy = 376, kPlayer = 377, kReplay = 378, kEntry = 379, kQuest = 380;
    static constexpr int kItemGet = 80;

    Core::Hook<void(int menu)> openMenu{"GuildPldWindows.openMenu"};
    Core::Hook<void(int menu, const std::string& method, std::vector<std::any> args)> openWith{
        "GuildPldWindows.openWith"};
    Core::Hook<void(int menu, bool destroy)> closeMenu{"GuildPldWindows.closeMenu"};

    void Open(int menu) const {
        if (openMenu) openMenu(menu);
    }
    void OpenWith(int menu, const std::string& method, std::vector<std::any> args) const {
        if (openWith) openWith(menu, method, std::move(args));
    }
    void Close(int menu, bool destroy = false) const {
        if (closeMenu) closeMenu(menu, destroy);
    }
};

} // namespace Vek::Module::GuildPlunder
