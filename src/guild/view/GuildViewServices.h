#pragma once
// What the guild windows are injected with. The wiring fills the shared set; windows
// made from templates take it when they wake. The ports to other features (the
// other-player panel, the guild war's home screen, the guild mail) are plugged by those
// features' wiring.

#include "core/Hook.h"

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
    Core::Hook<GuildModel*> model{"GuildViewServices.model"};
    // The guild war's service, which also keeps the outposts.
    Core::Hook<GuildWar::GuildWarService*> warService{"GuildViewServices.warService"};
    Core::Hook<Core::UserData*> userData{"GuildViewServices.userData"};
    // The model's packet and configuration managers, which it is given once injected.
    Core::PacketManager* pm() const;
    Core::ConfigManager* cm() const;
    Core::Hook<UI::MenuManager*> mm{"GuildViewServices.mm"};
    // The word filter: whether a text holds a sensitive word, and the text with them masked.
    Core::Hook<bool(const std::string&)> harmonyCheck{"GuildViewServices.harmonyCheck"};
    Core::Hook<std::string(const std::string&)> harmonyReplace{"GuildViewServices.harmonyReplace"};
    // Whether the real-name panel must open instead of the action (and opens it).
    Core::Hook<bool(int action)> realNameGate{"GuildViewServices.realNameGate"};
    // System messages: plain, with arguments, and a confirmation running `ok`.
    Core::Hook<void(int id)> showSysmsg{"GuildViewServices.showSysmsg"};
    Core::Hook<void(int id, std::function<void()> ok)> confirm{"GuildViewServices.confirm"};
    // Another player's profile (the other-player service).
    Core::Hook<void(std::uint32_t playerId)> viewPlayer{"GuildViews.viewPlayer"};
    // A private chat with a member (the chat window on its private channel).
    Core::Hook<void(std::shared_ptr<CommonUI::CommonPlayer>)> chatWith{"GuildViewServices.chatWith"};
    // The guild mail window.
    Core::Hook<void()> broadcastMail{"GuildViews.broadcastMail"};

    // Keeps the announcement seen in the player's "GuildAnnounce" file.
    Core::Hook<void(const std::string&)> saveAnnounce{"GuildViewServices.saveAnnounce"};
    // The rename window in guild-name mode.
    Core::Hook<void()> renameGuild{"GuildViewServices.renameGuild"};

    // A player-versus-player battle from the server's request; `onExit` runs with whether
    // the player won. False when none could be built.
    Core::Hook<bool(const Core::PB::S_Battle_Request_0x210& request, std::function<void(bool won)> onExit)>
        startPvpBattle{"GuildViewServices.startPvpBattle"};

    // The player's own trial mode: the best level reached and the level now standing
    // (the guild trial's next level waits for them).
    Core::Hook<int()> trialRecordLevel{"GuildViews.trialRecordLevel"};
    Core::Hook<int()> trialCurrentLevel{"GuildViews.trialCurrentLevel"};

    // A window opened from a camp of the guild's camp map keeps the camp (as the map gave
    // it) and, when it closes, lets the camp refresh its effect: the wiring turns the camp
    // into that refresh, which does nothing once the camp is gone.
    Core::Hook<std::function<void()>(const std::any& camp)> campRefresh{"GuildViewServices.campRefresh"};

    static Core::Hook<GuildViewServices*> current;
    static GuildViewServices& Shared();
};

} // namespace Vek::Module::Guild
