#pragma once
// What the HUD views are injected with. The wiring fills one set for the client
// (tests fill their own); views made from templates take it when they wake.

#include <cstdint>
#include <functional>
#include <vector>
#include "core/Hook.h"

#include "engine/inject/Signal.h"

namespace Vek::Core {
class PacketManager;
class TimeManager;
class UserData;
class UserCurrencyChangeSignal;
class UserInfoChangeSignal;
class UserInfoInitSignal;
class UserVoucherChangeSignal;
enum class CurrencyType : int;
} // namespace Vek::Core
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::MainUI {

class BuyStaminaUpdateSignal;
class MainUIService;
struct SpeedChatMessage;

struct HudServices {
    Core::Hook<UI::MenuManager*> menuManager{"HudServices.menuManager"};
    Core::Hook<MainUIService*> mainUIService{"HudServices.mainUIService"};
    Core::Hook<Core::UserData*> userData{"HudServices.userData"};
    Core::Hook<Core::TimeManager*> timeManager{"HudServices.timeManager"};
    Core::Hook<Core::UserCurrencyChangeSignal*> userCurrencyChangeSignal{
        "HudServices.userCurrencyChangeSignal"};
    Core::Hook<Core::UserInfoInitSignal*> userInfoInitSignal{"HudServices.userInfoInitSignal"};
    Core::Hook<Core::UserInfoChangeSignal*> userInfoChangeSignal{"HudServices.userInfoChangeSignal"};
    Core::Hook<Core::UserVoucherChangeSignal*> userVoucherChangeSignal{"HudServices.userVoucherChangeSignal"};
    Core::Hook<BuyStaminaUpdateSignal*> buyStaminaUpdateSignal{"HudServices.buyStaminaUpdateSignal"};
    // The server list's review mode, which hides the VIP level.
    Core::Hook<bool()> isReviewMode{"HudServices.isReviewMode"};
    // Seconds until the currency is full again (the currency model); 0 when unset.
    Core::Hook<std::uint32_t(Core::CurrencyType)> fulfilTime{"HudServices.fulfilTime"};
    // Opens the VIP window (the VIP service, only while top-up is open).
    Core::Hook<void()> openVipPanel{"HudServices.openVipPanel"};
    // The chat strip's lines of a channel, voice muting, and the new-line notice (chat).
    Core::Hook<std::vector<SpeedChatMessage>(int channel)> chatMessages{"HudServices.chatMessages"};
    Core::Hook<void(bool mute)> chatAudioMute{"HudServices.chatAudioMute"};
    Core::Hook<Engine::Signal<>*> chatInsertNewMsgSignal{"HudServices.chatInsertNewMsgSignal"};
    // Whether the main screen shows the advice button (the advice service).
    Core::Hook<bool()> adviceIsShowMenuButton{"HudServices.adviceIsShowMenuButton"};
    // Whether the main screen shows the anniversary and western-treasure buttons (the
    // scripts' switches).
    Core::Hook<bool()> anniversaryIsShowMenuButton{"HudServices.anniversaryIsShowMenuButton"};
    Core::Hook<bool()> anniversaryIsShowWTMenuButton{"HudServices.anniversaryIsShowWTMenuButton"};
    // The guild button: whether the player has a guild, and what opens when so.
    Core::Hook<bool()> hasGuild{"HudServices.hasGuild"};
    Core::Hook<void()> guildWarCheckOpenMenu{"HudServices.guildWarCheckOpenMenu"};

    // The set views take; null until the wiring (or a test) sets one. The wiring fills
    // the process-wide set (Shared), so a view that outlives the wiring finds empty
    // fields instead of a freed set.
    static Core::Hook<HudServices*> current;
    static HudServices& Shared();
};

} // namespace Vek::Module::MainUI
