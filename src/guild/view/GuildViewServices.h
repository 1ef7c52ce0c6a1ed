#pragma once
// What the guild windows are injected with. The wiring fills the shared set; windows
// made from templates take it when they wake. Ports to services not built here (the
// other-player panel, the guild war's home screen, the guild mail) answer their neutral
// defaults until bound.

#include "core/PortDefault.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vek::Core {
class PacketManager;
class UserData;
class ConfigManager;
} // namespace Vek::Core
namespace Vek::Core::PB {
class S_Battle_Request_0x210;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::GuildWar {
class GuildWarService;
}

namespace Vek::Module::Guild {

class GuildModel;

struct GuildViewServices {
    GuildModel* model = nullptr;
    // The guild war's service, which also keeps the outposts.
    GuildWar::GuildWarService* warService = nullptr;
    Core::UserData* userData = nullptr;
    // The model's packet and configuration managers, which it is given once injected.
    Core::PacketManager* pm() const;
    Core::ConfigManager* cm() const;
    UI::MenuManager* mm = nullptr;
    // The word filter: whether a text holds a sensitive word, and the text with them masked.
    std::function<bool(const std::string&)> harmonyCheck;
    std::function<std::string(const std::string&)> harmonyReplace;
    // Whether the real-name panel must open instead of the action (and opens it).
    std::function<bool(int action)> realNameGate;
    // System messages: plain, with arguments, and a confirmation running `ok`.
    std::function<void(int id)> showSysmsg;
    std::function<void(int id, std::function<void()> ok)> confirm;
    // The guild's home screen once a member (the guild war's camp map).
    std::function<void()> checkOpenMenu = Core::DefaultPort<void()>("GuildViews.checkOpenMenu");
    // Another player's profile (the other-player service).
    std::function<void(std::uint32_t playerId)> viewPlayer =
        Core::DefaultPort<void(std::uint32_t)>("GuildViews.viewPlayer");
    // A private chat with a member (the chat window on its private channel).
    std::function<void(std::shared_ptr<CommonUI::CommonPlayer>)> chatWith;
    // The guild mail window.
    std::function<void()> broadcastMail = Core::DefaultPort<void()>("GuildViews.broadcastMail");

    // Keeps the announcement seen in the player's "GuildAnnounce" file.
    std::function<void(const std::string&)> saveAnnounce;
    // The rename window in guild-name mode.
    std::function<void()> renameGuild;

    // A player-versus-player battle from the server's request; `onExit` runs with whether
    // the player won. False when none could be built.
    std::function<bool(const Core::PB::S_Battle_Request_0x210& request, std::function<void(bool won)> onExit)>
        startPvpBattle;

    // The player's own trial mode: the best level reached and the level now standing
    // (the guild trial's next level waits for them).
    std::function<int()> trialRecordLevel = Core::DefaultPort<int()>("GuildViews.trialRecordLevel");
    std::function<int()> trialCurrentLevel = Core::DefaultPort<int()>("GuildViews.trialCurrentLevel");

    // A window opened from a camp of the guild's camp map keeps the camp (as the map gave
    // it) and, when it closes, lets the camp refresh its effect: the wiring turns the camp
    // into that refresh, which does nothing once the camp is gone.
    std::function<std::function<void()>(const std::any& camp)> campRefresh;

    static GuildViewServices* current;
    static GuildViewServices& Shared();
};

} // namespace Vek::Module::Guild
