#pragma once
// Logs the client in to the game server with the platform's login key, logs in again
// after a reconnect (with the check number of the accepted login), records a kick,
// keeps the chat salt of the player information and performs the two chat-server
// login steps. The game-flow states drive it and poll LoginStatus; the chat
// controller and the packet manager call the chat steps (IChatLogin).
//
// All handlers run on the main thread from the packet manager's dispatch.

#include "core/Hook.h"
#include "core/IModel.h"
#include "login/LoginModel.h"
#include "net/NetHooks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {

class PacketManager;
class PlatformManager;
class UserData;
namespace PB {
class S_User_Login_0x01;
class S_User_ReLogin_0x03;
class S_User_Kick_0x04;
class S_User_Register_0x02;
class S_Player_Info_0x20;
} // namespace PB

class LoginService : public IModel, public IChatLogin {
public:
    static constexpr int LS_None = 0, LS_Ing = 1, LS_Logedin = 2, LS_Fail = 3;
    // The game channel ids the servers know are the native ids offset by this.
    static constexpr std::uint32_t kChannelOffset = 0x10000;
    static constexpr const char* kVersionPrefix = "#@@@";

    LoginService();
    ~LoginService() override;

    // Collaborators; Inject fills them from the application context, tests set them.
    PacketManager* packets = nullptr;
    PlatformManager* platform = nullptr;
    std::shared_ptr<UserData> userData;
    // The asset manager's setting that skips the update check: no version text is sent.
    Core::Hook<bool()> ignoreUpdate{"LoginService.ignoreUpdate"};
    // Opens a window by menu id (the window manager's OpenMenu).
    Core::Hook<void(int menuId)> openMenu{"LoginService.openMenu"};
    // Raises a flow event (the game flow's HandleEvent, without parameter).
    Core::Hook<void(int eventId)> flowEvent{"LoginService.flowEvent"};
    // Joins the chat groups once the chat login information is out (the chat service).
    Core::Hook<void()> joinChatGroups{"LoginService.joinChatGroups"};

    void Inject(Engine::Injector& injector);

    // Registers the five message handlers; a new LoginModel.
    void Initialize() override;
    void Cleanup() override;
    // Only the chat salt is forgotten.
    void Logout() override { salted_ = false; }
    InitState Status() const override { return status; }

    void Login();
    void ReLogin();
    // IChatLogin.
    bool salted() const override { return salted_; }
    void LoginChat() override;
    void SendInfo() override;

    void CallOpenView();
    void CallUpdateAgreementView();

    int LoginStatus() const { return lstatus; }
    int ErrorCode() const { return errorCode; }
    bool FirstLogin() const { return firstLogin; }
    bool isLogin() const { return loginSign != 0; }
    std::uint32_t LoginSign() const { return loginSign; }
    const std::string& Revision() const { return revision; }
    void SetRevision(std::string text) { revision = std::move(text); }
    const std::string& Salt() const { return salt; }
    LoginModel& Model() { return *model; }

    void OnUserLogin(const PB::S_User_Login_0x01& message);
    void OnUserRelogin(const PB::S_User_ReLogin_0x03& message);
    void OnUserKick(const PB::S_User_Kick_0x04& message);
    void OnUserRegister(const PB::S_User_Register_0x02& message);
    void OnPlayerInfo(const PB::S_Player_Info_0x20& message);

    // The server's short name: its first character and the digits right after it.
    static std::string ShortServerName(const std::string& name);

private:
    std::uint32_t ChannelId() const;
    int ServerId() const;
    const ServerVO* CurrentServer() const;
    void SendChannelInfo();

    InitState status = InitState::None;
    std::unique_ptr<LoginModel> model;
    bool firstLogin = false;
    std::uint32_t loginSign = 0;
    int lstatus = LS_None;
    int errorCode = 0;
    std::string revision;
    bool salted_ = false;
    std::string salt;
};

} // namespace Vek::Core
