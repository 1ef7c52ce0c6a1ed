#pragma once
// What the nation-war world asks of the rest of the client: windows, system messages,
// the battle, the chat's global group, the guild job and the hero roster. The wiring
// fills the shared set; ports to parts that are not built answer their neutral default.

#include "core/PortDefault.h"
#include "engine/inject/Signal.h"
#include "nationwar/cards/NationWarRuleRow.h"
#include "nationwar/map/NationWarHeroList.h"
#include "nationwar/map/NationWarModel.h"
#include "ui/text/FormatArg.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class PacketManager;
class UserData;
} // namespace Vek::Core
namespace Vek::Module::Sysmsg {
class SysmsgTable;
}
namespace Vek::Module::UI {
class Window;
}
namespace Vek::Module::Battle {
class BattleManager;
class BattleVO;
} // namespace Vek::Module::Battle

namespace Vek::Module::NationWar {

class NWUnionService;

struct NationWarPorts {
    // The collaborators the world's components are injected with.
    Core::PacketManager* packetManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    NWUnionService* unionService = nullptr;
    std::function<const Sysmsg::SysmsgTable*()> sysmsgTable;
    NationWarModelTables tables;

    std::function<void(int menu)> openMenu;
    std::function<void(int menu, bool destroy)> closeMenu;
    // Opens the menu and hands its window over once it is open.
    std::function<void(int menu, std::function<void(UI::Window&)> opened)> openMenuThen;
    std::function<bool(int menu)> isMenuVisible;
    std::function<void(int id, std::vector<Utils::FormatArg> args, std::function<void()> ok)> showSysmsg;
    std::function<void()> joinGlobalGroup;
    std::function<void()> leaveGlobalGroup;
    std::function<void()> hideAlert;
    // The own guild job (0 member .. 3 leader; 0 outside a guild).
    std::function<int()> guildJob;
    // The ids of the roster's heroes that are in the team.
    std::function<std::vector<int>()> rosterHeroIds;
    // The battlefield's turn is on (the war cannot be entered then).
    std::function<bool()> battlefieldTurn;
    // A battle is on screen.
    std::function<bool()> battleRunning;
    // Ends a running battle at once.
    std::function<void()> exitBattle;
    // Builds and runs the war's battles.
    Battle::BattleManager* battleManager = nullptr;
    // Opens the battle preview (menu 190) on a settled battle.
    std::function<void(Battle::BattleVO&)> openPreview;
    // The device is of the low-memory class; unloading frees the finished asset bundles.
    std::function<bool()> limitMemory = [] { return false; };
    std::function<void()> unloadAssets;
    // The heroes of the team that fight, in the roster's order.
    std::function<std::vector<NationWarHeroHead>()> fightingHeroes;
    // Follows changes of the hero roster until the subscription is removed.
    std::function<Engine::Subscription(std::function<void()>)> followHeroList;
    // The buff text of a city's row (empty without one).
    std::function<std::string(int cityId)> cityBuffText;
    // The VIP panel, where gold is bought.
    std::function<void()> openVipPanel;
    std::function<void()> askTasks = Core::DefaultPort<void()>("NationWarPorts.askTasks");
    // The rule rows of the war's entry windows, in table order.
    std::function<std::vector<NationWarRuleRow>()> ruleRows;
    // Follows the task model's red point (a reward can be claimed) until the subscription
    // is removed; the listener hears the current state first.
    std::function<Engine::Subscription(std::function<void(bool)>)> followTaskRedPoint;
    // Opens the ranking window (175) for the normal war (true) or the union war (false).
    std::function<void(bool isOpenNW)> openRank;

    void Open(int menu) const {
        if (openMenu) openMenu(menu);
    }
    void Close(int menu, bool destroy = true) const {
        if (closeMenu) closeMenu(menu, destroy);
    }
    void OpenRank(bool isOpenNW) const {
        if (openRank) openRank(isOpenNW);
    }
    bool Visible(int menu) const { return isMenuVisible && isMenuVisible(menu); }
    void Sysmsg(int id, std::vector<Utils::FormatArg> args = {}, std::function<void()> ok = {}) const {
        if (showSysmsg) showSysmsg(id, std::move(args), std::move(ok));
    }

    static NationWarPorts& Shared();
};

} // namespace Vek::Module::NationWar
