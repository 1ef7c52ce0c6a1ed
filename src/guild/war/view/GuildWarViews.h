#pragma once
// What the guild-war windows and the camp map are injected with. The wiring fills the
// shared set; views made from templates take it when they wake. Ports to features not
// built here (the guild clash's red point, a menu's unlock) answer their neutral
// defaults until bound.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "ui/text/FormatArg.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Core {
class UserData;
}
namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::Guild {
class GuildModel;
}

namespace Vek::Module::GuildWar {

class GuildWarService;

struct GuildWarViews {
    GuildWarService* service = nullptr;
    Guild::GuildModel* guildModel = nullptr;
    Core::UserData* userData = nullptr;
    // The window openings: by menu, and through a window's public method with arguments.
    Core::Hook<void(int menu)> openMenu{"GuildWarViews.openMenu"};
    Core::Hook<void(int menu)> closeMenu{"GuildWarViews.closeMenu"};
    Core::Hook<void(int menu, const std::string& method, std::vector<std::any> args)> openWith{
        "GuildWarViews.openWith"};
    Core::Hook<void(int id)> showSysmsg{"GuildWarViews.showSysmsg"};
    Core::Hook<void(int id, std::vector<Utils::FormatArg> args)> showSysmsgArgs{
        "GuildWarViews.showSysmsgArgs"};
    Core::Hook<void(int id, std::function<void()> ok)> confirm{"GuildWarViews.confirm"};
    // Whether the player reaches a menu's unlock level.
    Core::Hook<bool(int menu)> menuUnlocked{"GuildWarViews.menuUnlocked"};
    // The guild clash's red point and its guild level (the clash camp's hint).
    Core::Hook<bool()> clashRedPoint{"GuildWarViews.clashRedPoint"};
    // Raised when that red point changes (the clash wiring forwards its signal).
    static inline Engine::Signal<> clashRedPointChange;
    // The own account's picture sprite (the map's own-position icons).
    Core::Hook<std::string()> ownIcon{"GuildWarViews.ownIcon"};
    // Loads and plays a stored battle (a camp report's replay).
    Core::Hook<void(std::uint32_t replayId)> requestReplay{"GuildWarViews.requestReplay"};
    // Opens the real-name verification when the action needs it first; true when it did.
    Core::Hook<bool(int action)> realNameGate{"GuildWarViews.realNameGate"};
    // A rule page of the rule window.
    Core::Hook<void(int page)> openRule{"GuildWarViews.openRule"};
    // Whether the screen has a notch that the side buttons and reports must clear.
    Core::Hook<bool()> notchedScreen{"GuildWarViews.notchedScreen"};
    // The item-get window (menu 80) with (item id, count) pairs.
    Core::Hook<void(std::vector<std::pair<int, int>> items)> showItemPairs{"GuildWarViews.showItemPairs"};

    // Opens a window through its public method with arguments.
    void OpenWith(int menu, const std::string& method, std::vector<std::any> args) const;
    void OpenMenu(int menu) const;
    void CloseMenu(int menu) const;
    void Sysmsg(int id) const {
        if (showSysmsg) showSysmsg(id);
    }
    bool Notched() const { return notchedScreen && notchedScreen(); }
    // Moves a widget below `root` sideways by `units`: its left and right anchors when
    // it is anchored, else its position.
    static void ShiftSideways(Engine::GameObject* root, const char* path, float units);

    static Core::Hook<GuildWarViews*> current;
    static GuildWarViews& Shared();
};

} // namespace Vek::Module::GuildWar
