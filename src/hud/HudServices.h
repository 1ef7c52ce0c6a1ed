#pragma once
// What the HUD views are injected with. The wiring fills one set for the client
// (tests fill their own); views made from templates take it when they wake.

#include <cstdint>
#include <functional>
#include <vector>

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
    UI::MenuManager* menuManager = nullptr;
    MainUIService* mainUIService = nullptr;
    Core::UserData* userData = nullptr;
    Core::TimeManager* timeManager = nullptr;
    Core::UserCurrencyChangeSignal* userCurrencyChangeSignal = nullptr;
    Core::UserInfoInitSignal* userInfoInitSignal = nullptr;
    Core::UserInfoChangeSignal* userInfoChangeSignal = nullptr;
    Core::UserVoucherChangeSignal* userVoucherChangeSignal = nullptr;
    BuyStaminaUpdateSignal* buyStaminaUpdateSignal = nullptr;
    // The server list's review mode, which hides the VIP level.
    std::function<bool()> isReviewMode;
    // Seconds until the currency is full again (the currency model); 0 when unset.
    std::function<std::uint32_t(Core::CurrencyType)> fulfilTime;
    // Opens the VIP window (the VIP service, only while top-up is open).
    std::function<void()> openVipPanel;
    // The chat strip's lines of a channel, voice muting, and the new-line notice (chat).
    std::function<std::vector<SpeedChatMessage>(int channel)> chatMessages;
    std::function<void(bool mute)> chatAudioMute;
    Engine::Signal<>* chatInsertNewMsgSignal = nullptr;
    // Whether the main screen shows the advice button (the advice service).
    std::function<bool()> adviceIsShowMenuButton;
    // Whether the main screen shows the anniversary and western-treasure buttons (the
    // scripts' switches).
    std::function<bool()> anniversaryIsShowMenuButton, anniversaryIsShowWTMenuButton;
    // The guild button: whether the player has a guild, and what opens when so.
    std::function<bool()> hasGuild;
    std::function<void()> guildWarCheckOpenMenu;

    // The set views take; null until the wiring (or a test) sets one. The wiring fills
    // the process-wide set (Shared), so a view that outlives the wiring finds empty
    // fields instead of a freed set.
    static HudServices* current;
    static HudServices& Shared();
};

} // namespace Vek::Module::MainUI
