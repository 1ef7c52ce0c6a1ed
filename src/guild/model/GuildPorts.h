#pragma once
// What the guild model asks of the program and of the guild war and guild clash, which
// are built elsewhere. The program's parts (system messages, windows, clocks) are
// filled by the wiring; the guild-war and clash ports answer their neutral defaults
// (no red point, no state to keep) until those services bind them.

#include "core/Hook.h"
#include "engine/time/Time.h"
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
    Core::Hook<void(int id)> showSysmsg{"GuildPorts.showSysmsg"};
    // A system message whose text takes format arguments.
    Core::Hook<void(int id, std::vector<Utils::FormatArg> args)> showSysmsgArgs{"GuildPorts.showSysmsgArgs"};
    Core::Hook<void(int id, std::function<void()> ok)> confirm{"GuildPorts.confirm"};
    Core::Hook<void(int menu)> openMenu{"GuildPorts.openMenu"};
    Core::Hook<void(int menu)> closeMenu{"GuildPorts.closeMenu"};
    // A window opened with one parameter (the trial's join window with its team id).
    Core::Hook<void(int menu, std::any parameter)> openMenuWith{"GuildPorts.openMenuWith"};
    // The engine's seconds since start (search spacing) and the local clock in seconds
    // since the epoch (members' last-seen times).
    Core::Hook<double()> timeSinceStart{[] { return Engine::Time::RealtimeSinceStartup(); }};
    Core::Hook<std::int64_t()> localNow{[] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }};
    // The announcement last seen, kept in the player's "GuildAnnounce" file.
    Core::Hook<std::optional<std::string>()> storedAnnounce{"GuildPorts.storedAnnounce"};
    // Whether the real-name panel must open instead of the action (and opens it); the
    // mail window (menu 500) set to write to the whole guild.
    Core::Hook<bool(int action)> realNameGate{"GuildPorts.realNameGate"};
    Core::Hook<void()> openGuildMail{"GuildPorts.openGuildMail"};

    // The guild war: the state of the status word's low bits, a building's experience
    // (answering its level), the largest level raised on, the mole flag, and the entry
    // that opens the guild's home screen.
    Core::Hook<void(int state)> gwState{"Guild.gwState"};
    Core::Hook<int(int building, int experience)> gwSetExp{"Guild.gwSetExp"};
    Core::Hook<void(int level)> gwOtherBuild{"Guild.gwOtherBuild"};
    Core::Hook<bool()> gwIsMole{"Guild.gwIsMole"};
    // The item-get window (menu 80) with the gained item words.
    Core::Hook<void(std::vector<std::uint64_t> items)> showItems{"GuildPorts.showItems"};
    // Builds and starts a battle against the legions from the server's battle request;
    // `onExit` runs with whether the player won. False when no battle could be built.
    Core::Hook<bool(std::vector<int> legions, const Core::PB::S_Battle_Request_0x210& request,
                    std::function<void(bool won)> onExit)>
        startPveBattle{"GuildPorts.startPveBattle"};
    // The guild war's construction booked a build (id, type).
    Core::Hook<void(int id, int type)> gwBuild{"Guild.gwBuild"};
    // The trial's reward list (menu 64) with the won item words; `closed` runs once it
    // closes.
    Core::Hook<void(std::vector<std::uint64_t> items, std::function<void()> closed)> showTrialRewards{
        "Guild.showTrialRewards"};
    // The trial hall's step to its next level, while the hall (menu 160) is loaded; none
    // otherwise. The trial's rewards run it once their window closes.
    Core::Hook<std::function<void()>()> hallNext{"Guild.hallNext"};
    // The guild clash's red point.
    Core::Hook<bool()> clashRedPoint{"Guild.clashRedPoint"};
};

} // namespace Vek::Module::Guild
