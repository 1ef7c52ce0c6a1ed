#pragma once
// Keeps the own player's record in step with what the game server says: the login
// and registration replies, the server time stamp, the player information and its
// changes, and the currency counts mirrored from the item store's currency items. Raises the user
// signals that the rest of the client follows.

#include "core/Hook.h"
#include "core/IModel.h"
#include "player/CurrencyType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class ConfigManager;
class IRolePlatform;
class PacketManager;
class PlatformManager;
class TimeManager;
class UserData;
class AccountInfoInitSignal;
class UserInfoInitSignal;
class UserInfoChangeSignal;
class UserLevelChangeSignal;
class UserVoucherChangeSignal;
class UserCurrencyChangeSignal;
class UserExpChangeSignal;
class UserVipChangeSignal;
class UserFirstTopupChangeSignal;
class UserTotalTopupChangeSignal;
class UserVipMonthCardChangeSignal;
class TopUpStatus2ChangeSignal;
class PassDaySignal;
namespace PB {
class HeroAvatarConfig;
class S_User_Login_0x01;
class S_User_Register_0x02;
class S_Core_TimeStamp_0x11;
class S_Player_Info_0x20;
class S_Player_InfoChange_0x21;
class S_Player_SyncInfo_0x2D;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Account {

class ICurrencyStore;

class AccountModel : public Core::IModel {
public:
    AccountModel();
    ~AccountModel() override;

    // Collaborators; Inject fills them from the application context, tests set them.
    Core::PacketManager* packets = nullptr;
    Core::TimeManager* timeManager = nullptr;
    Core::PlatformManager* platform = nullptr;
    Core::ConfigManager* configManager = nullptr;
    // The platform's role reports (analytics, role submission, ad attribution).
    std::shared_ptr<Core::IRolePlatform> reports;
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::AccountInfoInitSignal> accountInfoInitSignal;
    std::shared_ptr<Core::UserInfoInitSignal> userInfoInitSignal;
    std::shared_ptr<Core::UserInfoChangeSignal> userInfoChangeSignal;
    std::shared_ptr<Core::UserLevelChangeSignal> userLevelChangeSignal;
    std::shared_ptr<Core::UserVoucherChangeSignal> userVoucherChangeSignal;
    std::shared_ptr<Core::UserCurrencyChangeSignal> userCurrencyChangeSignal;
    std::shared_ptr<Core::UserExpChangeSignal> userExpChangeSignal;
    std::shared_ptr<Core::UserVipChangeSignal> userVipChangeSignal;
    std::shared_ptr<Core::UserFirstTopupChangeSignal> userFirstTopupChangeSignal;
    std::shared_ptr<Core::UserTotalTopupChangeSignal> userTotalTopupChangeSignal;
    std::shared_ptr<Core::UserVipMonthCardChangeSignal> userVipMonthCardChangeSignal;
    std::shared_ptr<Core::TopUpStatus2ChangeSignal> topUpStatus2ChangeSignal;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    // Opens the avatar window (menu 820) and shows `avatar`, a newly owned avatar's row,
    // in it once the window is ready.
    Core::Hook<void(const Core::PB::HeroAvatarConfig& avatar)> showAvatar{"AccountModel.showAvatar"};
    // Gives the lord's level to the hero roster, whose fighting heroes follow it.
    Core::Hook<void(int level)> refreshHeroLevel{"AccountModel.refreshHeroLevel"};

    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override;
    // Forgets the rename flag and the guide progress, and the server names.
    void Logout() override;
    Core::InitState Status() const override { return status; }

    // Binds the currency counts to the item store's currency items and copies them;
    // once per login, from the game start.
    void initCurrencyItems(ICurrencyStore& store);

    void OnLogin(const Core::PB::S_User_Login_0x01& message);
    void OnRegister(const Core::PB::S_User_Register_0x02& message);
    void syncTimeStamp(const Core::PB::S_Core_TimeStamp_0x11& message);
    void OnPlayerInfo(const Core::PB::S_Player_Info_0x20& message);
    void OnPlayerInfoChange(const Core::PB::S_Player_InfoChange_0x21& message);
    void OnSyncInfo(const Core::PB::S_Player_SyncInfo_0x2D& message);
    // The day changed: today's nobility and guild mails are not sent yet.
    void OnPassDay();
    // A currency item's count is now `count`.
    void OnCurrencyChange(Core::CurrencyType currency, std::int64_t count);

private:
    void ReadStatusFlags(std::uint32_t status);
    void ReadServerTimeZone();
    // The reports of a role that entered the game server, and of a level it reached.
    void ReportRoleLogin();
    void ReportLevel();
    void ChangeLevel(int level);
    void ChangeAvatarPool(std::uint64_t pool);

    Core::InitState status = Core::InitState::None;
    std::shared_ptr<int> watchAlive_;
    int passDayListener_ = 0;
};

} // namespace Vek::Module::Account
