#pragma once
// What the guild model asks of the program and of the guild war and guild clash, which
// are built elsewhere. The program's parts (system messages, windows, clocks) are
// filled by the wiring; the guild-war and clash ports answer their neutral defaults
// (no red point, no state to keep) until those services bind them.

#include "core/PortDefault.h"
#include "ui/text/FormatArg.h"

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class S_Battle_Request_0x210;
}

namespace Vek::Module::Guild {

struct GuildPorts {
    // A system message without arguments; a confirmation that runs `ok` when accepted.
    std::function<void(int id)> showSysmsg;
    // A system message whose text takes format arguments.
    std::function<void(int id, std::vector<Utils::FormatArg> args)> showSysmsgArgs;
    std::function<void(int id, std::function<void()> ok)> confirm;
    std::function<void(int menu)> openMenu;
    std::function<void(int menu)> closeMenu;
    // A window opened with one parameter (the trial's join window with its team id).
    std::function<void(int menu, std::any parameter)> openMenuWith;
    // The engine's seconds since start (search spacing) and the local clock in seconds
    // since the epoch (members' last-seen times).
    std::function<double()> timeSinceStart = [] {
        static const auto start = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::function<std::int64_t()> localNow = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // The announcement last seen, kept in the player's "GuildAnnounce" file.
    std::function<std::optional<std::string>()> storedAnnounce;

    // The guild war: the state of the status word's low bits, a building's experience
    // (answering its level), the largest level raised on, the mole flag, and the entry
    // that opens the guild's home screen.
    std::function<void(int state)> gwState = Core::DefaultPort<void(int)>("Guild.gwState");
    std::function<int(int building, int experience)> gwSetExp =
        Core::DefaultPort<int(int, int)>("Guild.gwSetExp");
    std::function<void(int level)> gwOtherBuild = Core::DefaultPort<void(int)>("Guild.gwOtherBuild");
    std::function<bool()> gwIsMole = Core::DefaultPort<bool()>("Guild.gwIsMole");
    // The item-get window (menu 80) with the gained item words.
    std::function<void(std::vector<std::uint64_t> items)> showItems;
    // Builds and starts a battle against the legions from the server's battle request;
    // `onExit` runs with whether the player won. False when no battle could be built.
    std::function<bool(std::vector<int> legions, const Core::PB::S_Battle_Request_0x210& request,
                       std::function<void(bool won)> onExit)>
        startPveBattle;
    // The guild war's construction booked a build (id, type).
    std::function<void(int id, int type)> gwBuild = Core::DefaultPort<void(int, int)>("Guild.gwBuild");
    // The trial's reward list (menu 64) with the won item words; `closed` runs once it
    // closes.
    std::function<void(std::vector<std::uint64_t> items, std::function<void()> closed)> showTrialRewards =
        Core::DefaultPort<void(std::vector<std::uint64_t>, std::function<void()>)>("Guild.showTrialRewards");
    // The guild clash's red point.
    std::function<bool()> clashRedPoint = Core::DefaultPort<bool()>("Guild.clashRedPoint");
};

} // namespace Vek::Module::Guild
