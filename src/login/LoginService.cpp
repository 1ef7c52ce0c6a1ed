/*
 * Logs the player in to the game server and the chat, and keeps the state the game flow polls.
 * Login and ReLogin set the status to in progress and send a request; the packet callbacks later
 * move it to logged in or failed and record the error code. An accepted login also stores the
 * check number that a later ReLogin presents. For chat, OnPlayerInfo supplies the salt that
 * SendInfo sends on. Inject should precede Initialize, which adds the callbacks to the packet
 * manager set by then.
 */
#include "login/LoginService.h"

#include "core/Debugger.h"
#include "core/FlowIds.h"
#include "core/GameFlow.h"
#include "data/AssetManager.h"
#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"
#include "player/account/UserData.h"
#include "proto/C_User_ChannelInfo_0x05.h"
#include "proto/C_User_Login_0x01.h"
#include "proto/C_User_ReLogin_0x03.h"
#include "proto/R_User_LoginInfo_0x800A.h"
#include "proto/R_User_Login_0x8000.h"
#include "proto/S_Player_Info_0x20.h"
#include "proto/S_User_Kick_0x04.h"
#include "proto/S_User_Login_0x01.h"
#include "proto/S_User_ReLogin_0x03.h"
#include "proto/S_User_Register_0x02.h"
#include "ui/framework/MenuType.h"

#include <algorithm>
#include <exception>

namespace Vek::Core {

namespace {

// The login results the server accepts: 0 a role exists, 2 a role is to be created,
// 5 accepted without the game start.
bool Accepted(std::uint32_t result) { return result == 0 || result == 2 || result == 5; }
// For this result OnUserLogin also keeps the version string from the answer as the revision.
constexpr std::uint32_t kOutdatedClient = 101;

// Gives null when the platform, its login data or the account is absent, so callers need a single
// test.
const Acc* PlatformAccount(const PlatformManager* platform) {
    return platform && platform->mLoginData ? platform->mLoginData->platfAcc.get() : nullptr;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes of the UTF-8 character that starts with `lead` (server names are often CJK).
std::size_t CharacterLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xE4 & 0xF0 is 0xE0, so that character takes
    // 3 bytes. ASCII and stray continuation bytes fall through to 1.
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

} // namespace

LoginService::LoginService() : model(std::make_unique<LoginModel>()) {}

// The callbacks capture this and must be removed before the object dies.
LoginService::~LoginService() {
    if (packets && status != InitState::None) Cleanup();
}

// The hooks capture raw pointers to the asset manager and the game flow, so both must outlive this
// service.
void LoginService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<PacketManager>()) packets = found.get();
    if (auto found = injector.Get<PlatformManager>()) platform = found.get();
    if (auto found = injector.Get<UserData>()) userData = found;
    if (auto assets = injector.Get<AssetManager>()) {
        ignoreUpdate = [assets = assets.get()] { return assets->ignoreUpdate; };
    }
    if (auto flow = injector.Get<GameFlow>()) {
        flowEvent = [flow = flow.get()](int eventId) { flow->HandleEvent(eventId); };
    }
}

// The callbacks are keyed by this. CreateRoleService listens to the login and registration answers
// too, under its own key, so each service can remove its own without touching the other's.
void LoginService::Initialize() {
    model = std::make_unique<LoginModel>();
    if (packets) {
        packets->AddCallback<PB::S_User_Login_0x01>(this, [this](const auto& m) { OnUserLogin(m); });
        packets->AddCallback<PB::S_User_ReLogin_0x03>(this, [this](const auto& m) { OnUserRelogin(m); });
        packets->AddCallback<PB::S_User_Kick_0x04>(this, [this](const auto& m) { OnUserKick(m); });
        packets->AddCallback<PB::S_User_Register_0x02>(this, [this](const auto& m) { OnUserRegister(m); });
        packets->AddCallback<PB::S_Player_Info_0x20>(this, [this](const auto& m) { OnPlayerInfo(m); });
    } else {
        Debugger::LogError("LoginService: no packet manager, logins will not be answered");
    }
    status = InitState::Inited;
}

// Mirrors the list in Initialize: a callback added there needs its removal here, or it would
// outlive the service.
void LoginService::Cleanup() {
    if (packets) {
        packets->RemoveCallback<PB::S_User_Login_0x01>(this);
        packets->RemoveCallback<PB::S_User_ReLogin_0x03>(this);
        packets->RemoveCallback<PB::S_User_Kick_0x04>(this);
        packets->RemoveCallback<PB::S_User_Register_0x02>(this);
        packets->RemoveCallback<PB::S_Player_Info_0x20>(this);
    }
    status = InitState::None;
}

// Without login data the native id counts as 0, which leaves the bare offset.
std::uint32_t LoginService::ChannelId() const {
    const std::uint32_t native =
        platform && platform->mLoginData ? platform->mLoginData->channelId_Native : 0;
    return native + kChannelOffset;
}

int LoginService::ServerId() const { return platform ? platform->ServerId() : 0; }

const ServerVO* LoginService::CurrentServer() const {
    return platform ? platform->CurrentServerVO() : nullptr;
}

// Keeps the first character and the digits right after it: for "S12 North" the end moves from 1 to
// 3 and the result is "S12". The min keeps a cut-off multi-byte character within the string.
std::string LoginService::ShortServerName(const std::string& name) {
    if (name.empty()) return {};
    std::size_t end = std::min(CharacterLength(static_cast<unsigned char>(name[0])), name.size());
    while (end < name.size() && IsDigit(name[end])) ++end;
    return name.substr(0, end);
}

// Sends the login and returns at once; the outcome arrives in OnUserLogin.
void LoginService::Login() {
    lstatus = LS_Ing;
    PB::C_User_Login_0x01 request;
    request.channelId = ChannelId();
    request.serverId = std::uint32_t(ServerId());
    // Credentials are filled in for an account the platform reports as logged in; otherwise both
    // fields keep their defaults. The user id here is the account's mapping, whereas ReLogin sends
    // its uid.
    if (const Acc* account = PlatformAccount(platform); account && account->status == Acc::LoggedIn) {
        request.userId = account->mapping;
        request.passhash = account->key;
    }
    // An unset hook counts as "do not ignore", so the version is sent. When the revision is
    // unknown, the prefix goes out alone.
    if (!(ignoreUpdate && ignoreUpdate())) {
        const std::optional<std::string> full = platform ? platform->Client_Full_Revision() : std::nullopt;
        request.versionStr(kVersionPrefix + full.value_or(std::string()));
    }
    // The account record is filled before the request leaves, so the handlers of the answer
    // already find the user id and server name there.
    if (userData) {
        Module::Account::AccountVO& account = userData->Account;
        account.userId = platform ? platform->UserId().value_or(std::string()) : std::string();
        const ServerVO* server = CurrentServer();
        account.serverName_ = server ? server->name : std::string();
        account.serverShortName = ShortServerName(account.serverName_);
    }
    if (!packets) {
        Debugger::LogError("LoginService: no packet manager, the game login is not sent");
        return;
    }
    packets->Session().Proto(request).Sys().Wait({0x01}).Exec();
}

// Resumes a session using the check number from the last accepted login, or 1 after a
// registration.
void LoginService::ReLogin() {
    lstatus = LS_Ing;
    PB::C_User_ReLogin_0x03 request;
    request.channelId = ChannelId();
    request.serverId = std::uint32_t(ServerId());
    const Acc* account = PlatformAccount(platform);
    request.userId = account ? account->uid : std::string();
    request.passhash = account ? account->key : std::string();
    request.checkNum = loginSign;
    if (!packets) {
        Debugger::LogError("LoginService: no packet manager, the relogin is not sent");
        return;
    }
    packets->Session().Proto(request).Sys().Wait({0x03}).Exec();
}

// Result 2 counts as logged in here although no role exists yet; CreateRoleService opens the
// creation window for the same message. A refusal leaves the earlier check number untouched.
void LoginService::OnUserLogin(const PB::S_User_Login_0x01& message) {
    if (Accepted(message.result)) {
        firstLogin = true;
        loginSign = message.checkNum;
        if (platform) platform->isGameServerLogined = true;
        lstatus = LS_Logedin;
        errorCode = 0;
        return;
    }
    errorCode = int(message.result);
    if (message.result == kOutdatedClient) revision = message.versionStr();
    lstatus = LS_Fail;
}

void LoginService::OnUserRelogin(const PB::S_User_ReLogin_0x03& message) {
    if (message.ret == 0) {
        lstatus = LS_Logedin;
        return;
    }
    errorCode = int(message.ret);
    lstatus = LS_Fail;
}

// Status and error code are set before the event is raised, so a handler that asks for the error
// code gets the kick type.
void LoginService::OnUserKick(const PB::S_User_Kick_0x04& message) {
    lstatus = LS_None;
    errorCode = int(message.type);
    if (flowEvent) flowEvent(EventID::Game_Kick);
}

void LoginService::OnUserRegister(const PB::S_User_Register_0x02& message) {
    if (message.result != 0) return;
    // The registration reply's own check number is not the one a relogin presents.
    loginSign = 1;
    // The check number is already set at this point, so an exception from the channel report is
    // logged and does not disturb the registration.
    try {
        SendChannelInfo();
    } catch (const std::exception& error) {
        Debugger::LogException(error);
    }
}

void LoginService::SendChannelInfo() {
    PB::C_User_ChannelInfo_0x05 request;
    request.channelId = ChannelId();
    request.serverId = std::uint32_t(ServerId());
    request.userId = platform ? platform->UserId().value_or(std::string()) : std::string();
    request.adv = PlatformService::instance().GetAdChannelTag();
    if (packets) packets->Session().Proto(request).Exec();
}

// The salted flag records that the message came, even if it carried no salt; the salt is then
// empty.
void LoginService::OnPlayerInfo(const PB::S_Player_Info_0x20& message) {
    salted_ = true;
    salt = message.chatSalt.value_or(std::string());
}

// The request has no fields of its own; the player's identity follows in SendInfo.
void LoginService::LoginChat() {
    if (packets) packets->Session().Empty<PB::R_User_Login_0x8000>().Sys().Wait({0x8000}).Exec();
}

void LoginService::SendInfo() {
    PB::R_User_LoginInfo_0x800A request;
    if (userData) {
        const Module::Account::AccountVO& account = userData->Account;
        const ServerVO* server = CurrentServer();
        request.playerId = account.playerId;
        request.playerName = account.name;
        // The server name is joined to the user id: user "u7" on "S1" becomes "u7@S1", or "u7@"
        // when no server is known.
        request.userId = account.userId + "@" + (server ? server->name : std::string());
    }
    request.salt(salt);
    if (packets) packets->Session().Proto(request).Exec();
    // Groups are joined after the identity and salt have been handed to the session.
    if (joinChatGroups) joinChatGroups();
}

void LoginService::CallOpenView() {
    if (openMenu) openMenu(Module::UI::MenuId(Module::UI::MenuType::Agreement));
}

void LoginService::CallUpdateAgreementView() {
    if (openMenu) openMenu(Module::UI::MenuId(Module::UI::MenuType::AgreementUpdate));
}

} // namespace Vek::Core
