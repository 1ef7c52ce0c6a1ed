#pragma once
// The one entry through which any view that shows another player (a chat line's head,
// the private-chat panel, a leaderboard row, a guild member) opens that player's panel:
// it asks the server for the player's summary and opens the panel (menu 148) with it.
// The same request, with a data kind, fetches what a detail view needs.

#include "core/Hook.h"
#include "social/otherplayer/OtherPlayerInfo.h"
#include "ui/framework/MenuChangeVO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Core {
class PacketManager;
namespace PB {
class S_Player_OtherInfo_0x28;
}
} // namespace Vek::Core
namespace Vek::Module::Chat {
class ChatService;
}
namespace Vek::Module::Props {
class Prop;
}
namespace Vek::Module::UI {
class Window;
class MenuManager;
} // namespace Vek::Module::UI

namespace Vek::Module::OtherPlayer {

// What the service and the panel are injected with; the wiring fills the shared set.
struct OtherPlayerServices {
    Core::Hook<Core::PacketManager*> packetManager{"OtherPlayerServices.packetManager"};
    Core::Hook<Inventory::ItemFactory*> factory{"OtherPlayerServices.factory"};
    Core::Hook<Chat::ChatService*> chatService{"OtherPlayerServices.chatService"};
    // Opens a window: by menu id with its parameters, ignoring the level gate, and
    // `onShown` once it is shown.
    Core::Hook<void(int menuId, UI::Parameters, std::function<void(UI::Window&)> onShown)> openWindow{
        "OtherPlayerServices.openWindow"};
    // A constant's integer list (the panel's views and their request types).
    Core::Hook<std::vector<int>(int constId)> constList{"OtherPlayerServices.constList"};
    // The window manager, whose menu rows give the detail buttons their names and pictures.
    Core::Hook<UI::MenuManager*()> menuManager{"OtherPlayerServices.menuManager"};
    // A menu row's open level; none for a menu without a row.
    Core::Hook<std::optional<int>(int menuId)> openLevel{"OtherPlayerServices.openLevel"};
    // The treasure window of another player's heroes (heroes, theirs, player level).
    Core::Hook<void(const std::vector<HeroPtr>&, bool otherPlayer, int level)> openPrecious{
        "OtherPlayer.openPrecious"};

    // The quality colour of an accessory's refine attribute.
    Core::Hook<int(const Props::Prop& prop)> temperColour{"OtherPlayerServices.temperColour"};

    static Core::Hook<OtherPlayerServices*> current;
    static OtherPlayerServices& Shared();
};

class OtherPlayerService {
public:
    static constexpr int kPanelMenu = 148;
    static constexpr std::uint32_t kSummaryType = 1;
    // Source 1: asked from chat (the panel offers the blacklist button).
    static constexpr int kFromChat = 1;

    static void Request(std::uint32_t playerId, int source);
    // The record of a summary reply: the player and his guild, no heroes yet.
    static OtherPlayerInfoPtr RecordOf(const Core::PB::S_Player_OtherInfo_0x28& reply);
};

} // namespace Vek::Module::OtherPlayer
