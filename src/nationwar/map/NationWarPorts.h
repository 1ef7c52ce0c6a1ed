#pragma once
// What the nation-war world asks of the rest of the client: windows, system messages,
// the battle, the chat's global group, the guild job and the hero roster. The wiring
// fills the shared set.

#include "core/Hook.h"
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
namespace Vek::Module::Hero {
class HeroListChangeSignal;
}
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

class NWTaskModel;
class NWUnionService;

struct NationWarPorts {
    // The collaborators the world's components are injected with.
    Core::Hook<Core::PacketManager*> packetManager{"NationWarPorts.packetManager"};
    Core::Hook<std::shared_ptr<Core::UserData>> userData{"NationWarPorts.userData"};
    Core::Hook<NWUnionService*> unionService{"NationWarPorts.unionService"};
    Core::Hook<const Sysmsg::SysmsgTable*()> sysmsgTable{"NationWarPorts.sysmsgTable"};
    NationWarModelTables tables;

    Core::Hook<void(int menu)> openMenu{"NationWarPorts.openMenu"};
    Core::Hook<void(int menu, bool destroy)> closeMenu{"NationWarPorts.closeMenu"};
    // Opens the menu and hands its window over once it is open.
    Core::Hook<void(int menu, std::function<void(UI::Window&)> opened)> openMenuThen{
        "NationWarPorts.openMenuThen"};
    Core::Hook<bool(int menu)> isMenuVisible{"NationWarPorts.isMenuVisible"};
    Core::Hook<void(int id, std::vector<Utils::FormatArg> args, std::function<void()> ok)> showSysmsg{
        "NationWarPorts.showSysmsg"};
    // The chat service: the war's players talk in its global group while the world is open.
    struct ChatServer {
        Core::Hook<void()> JoinGlobalGroup{"NationWarPorts.chatServer.JoinGlobalGroup"};
        Core::Hook<void()> LeaveGlobalGroup{"NationWarPorts.chatServer.LeaveGlobalGroup"};
    } chatServer;
    Core::Hook<void()> hideAlert{"NationWarPorts.hideAlert"};
    // The own guild job (0 member .. 3 leader; 0 outside a guild).
    Core::Hook<int()> guildJob{"NationWarPorts.guildJob"};
    // The ids of the roster's heroes that are in the team.
    Core::Hook<std::vector<int>()> rosterHeroIds{"NationWarPorts.rosterHeroIds"};
    // The battlefield's turn is on (the war cannot be entered then).
    Core::Hook<bool()> battlefieldTurn{"NationWarPorts.battlefieldTurn"};
    // A battle is on screen.
    Core::Hook<bool()> battleRunning{"NationWarPorts.battleRunning"};
    // Ends a running battle at once.
    Core::Hook<void()> exitBattle{"NationWarPorts.exitBattle"};
    // Builds and runs the war's battles.
    Core::Hook<Battle::BattleManager*> battleManager{"NationWarPorts.battleManager"};
    // Opens the battle preview (menu 190) on a settled battle.
    Core::Hook<void(Battle::BattleVO&)> openPreview{"NationWarPorts.openPreview"};
    // The device is of the low-memory class; unloading frees the finished asset bundles.
    Core::Hook<bool()> limitMemory{"NationWarPorts.limitMemory", [] { return false; }};
    Core::Hook<void()> unloadAssets{"NationWarPorts.unloadAssets"};
    // The heroes of the team that fight, in the roster's order.
    Core::Hook<std::vector<NationWarHeroHead>()> fightingHeroes{"NationWarPorts.fightingHeroes"};
    // The hero roster's change signal; none before the roster is known.
    Core::Hook<Hero::HeroListChangeSignal*()> heroChangeSignal{"NationWarPorts.heroChangeSignal"};
    // The buff text of a city's row (empty without one).
    Core::Hook<std::string(int cityId)> cityBuffText{"NationWarPorts.cityBuffText"};
    // The VIP panel, where gold is bought.
    Core::Hook<void()> openVipPanel{"NationWarPorts.openVipPanel"};
    Core::Hook<void()> askTasks{"NationWarPorts.askTasks"};
    // The rule rows of the war's entry windows, in table order.
    Core::Hook<std::vector<NationWarRuleRow>()> ruleRows{"NationWarPorts.ruleRows"};
    // The nation-war task model, whose red point says a reward can be claimed.
    Core::Hook<NWTaskModel*()> taskModel{"NationWarPorts.taskModel"};
    // Opens the ranking window (175) for the normal war (true) or the union war (false).
    Core::Hook<void(bool isOpenNW)> openRank{"NationWarPorts.openRank"};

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
