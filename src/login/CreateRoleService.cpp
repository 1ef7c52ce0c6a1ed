/*
 * Takes a player without a role from the login answer to an accepted registration. The packet
 * callbacks registered in Initialize drive it: onLogin either opens the creation window or raises
 * the login-OK signal, SendRegister checks the name and sends the request, and onRegister handles
 * the answer. Collaborators are optional and tested before use, except the login-OK signal, which
 * the constructor creates. Inject should come before Initialize, because the callbacks are added
 * to whatever packet manager is set at that moment.
 */
#include "login/CreateRoleService.h"

#include "core/Debugger.h"
#include "core/ModuleRoot.h"
#include "core/TimeManager.h"
#include "data/persist/PersistService.h"
#include "engine/inject/Injector.h"
#include "flow/FlowCommands.h"
#include "login/CreateRoleSignal.h"
#include "login/HarmonyCheck.h"
#include "net/PacketManager.h"
#include "platform/PlatformManager.h"
#include "platform/RolePlatform.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "proto/C_User_Register_0x02.h"
#include "proto/S_User_Login_0x01.h"
#include "proto/S_User_Register_0x02.h"
#include "ui/framework/MenuType.h"

namespace Vek::Core {

namespace {

constexpr std::uint32_t kRoleExists = 0, kNoRoleYet = 2;

} // namespace

// The signal gets a default here because onLogin and onRegister dispatch it without a null check;
// Inject later swaps in the context's own.
CreateRoleService::CreateRoleService()
    : gameLoginOKSignal(std::make_shared<GameLoginOKSignal>()),
      reports(std::make_shared<PlatformServiceRoleReports>()),
      model(std::make_unique<CreateRoleModel>()) {}

// The callbacks capture this, so they have to be gone before the object is. The status test skips
// a second Cleanup when one has already run.
CreateRoleService::~CreateRoleService() {
    if (packets && status != InitState::None) Cleanup();
}

// Packets, platform, persist and the time source are kept as raw pointers, so their owners must
// outlive this service. A service the injector does not return leaves the earlier value in place.
void CreateRoleService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<PacketManager>()) packets = found.get();
    if (auto found = injector.Get<PlatformManager>()) platform = found.get();
    if (auto found = injector.Get<PersistService>()) persist = found.get();
    if (auto found = injector.Get<UserData>()) userData = found;
    if (auto found = injector.Get<TimeManager>()) {
        serverTime = [time = found.get()] { return time->RealTimeStamp(); };
    }
    // The binding is checked first because the word filter is optional.
    if (injector.Binder().HasBinding(Engine::TypeIdOf<IHarmonyCheck>())) {
        if (auto found = injector.Get<IHarmonyCheck>()) harmony = found;
    }
    gameLoginOKSignal = ContextSignal<GameLoginOKSignal>(injector);
}

// Starts with a fresh model, so anything submitted earlier is dropped.
void CreateRoleService::Initialize() {
    model = std::make_unique<CreateRoleModel>();
    if (packets) {
        packets->AddCallback<PB::S_User_Login_0x01>(this, [this](const auto& m) { onLogin(m); });
        packets->AddCallback<PB::S_User_Register_0x02>(this, [this](const auto& m) { onRegister(m); });
    } else {
        Debugger::LogError("CreateRoleService: no packet manager, roles cannot be created");
    }
    status = InitState::Inited;
}

void CreateRoleService::Cleanup() {
    if (packets) {
        packets->RemoveCallback<PB::S_User_Login_0x01>(this);
        packets->RemoveCallback<PB::S_User_Register_0x02>(this);
    }
    status = InitState::None;
}

// Other results are ignored here; the login service turns them into an error code.
void CreateRoleService::onLogin(const PB::S_User_Login_0x01& message) {
    if (message.result == kNoRoleYet) {
        if (openMenu) openMenu(Module::UI::MenuId(Module::UI::MenuType::CreateRole));
    } else if (message.result == kRoleExists) {
        Debugger::Log("CreateRoleService OnLogin time : " + ModuleRoot::SinceStartup());
        gameLoginOKSignal->Dispatch();
    }
}

// The missing-filter warning is logged once per service object, however many names are submitted.
// A refused name returns before the request is built, so the account name also stays unchanged.
void CreateRoleService::SendRegister(const std::string& name, int sexId) {
    if (!harmony && !harmonyMissingLogged_) {
        harmonyMissingLogged_ = true;
        Debugger::LogWarning("CreateRoleService: no word filter is bound; role names are not checked");
    }
    if (harmony && harmony->HarmonyCheck(name)) {
        CreateRoleSignal::warningSignal.Dispatch(CreateRoleSignal::kRefusedName);
        return;
    }
    PB::C_User_Register_0x02 request;
    const LoginData* login = platform && platform->mLoginData ? &*platform->mLoginData : nullptr;
    const Acc* account = login ? login->platfAcc.get() : nullptr;
    // The offset matches LoginService::ChannelId, so login and registration name the same channel:
    // native 5 becomes 0x10005.
    request.channelId = (login ? login->channelId_Native : 0) + 0x10000;
    request.serverId = std::uint32_t(login ? login->serverId : 0);
    request.userId = account ? account->uid : std::string();
    request.passhash = account ? account->key : std::string();
    request.playerName = name;
    request.sex = std::uint32_t(sexId);
    if (packets) {
        packets->Session().Proto(request).Exec();
    } else {
        Debugger::LogError("CreateRoleService: no packet manager, the registration is not sent");
    }
    Debugger::Log("Register name=" + name);
    // The name is stored before the server answers, because ReportNewRole later reads it from the
    // account.
    if (userData) userData->Account.name = name;
    Debugger::Log("CreateRoleService SendRegister time : " + ModuleRoot::SinceStartup());
}

// On success the user path is cleared before the login-OK signal, so that what the signal starts
// runs after it, and the reports go out last.
void CreateRoleService::onRegister(const PB::S_User_Register_0x02& message) {
    if (message.result == 0) {
        if (persist) persist->ClearUserPath();
        Debugger::Log("CreateRoleService OnRegister time : " + ModuleRoot::SinceStartup());
        gameLoginOKSignal->Dispatch();
        ReportNewRole();
    }
    // Listeners receive 0 for an accepted role as well as the error results, so they must tell
    // them apart.
    CreateRoleSignal::warningSignal.Dispatch(int(message.result));
}

// Sends nothing unless server, login data, user id and report sink are all present. A non-null
// server implies a non-null platform, which is why mLoginData is read without another test.
void CreateRoleService::ReportNewRole() {
    const ServerVO* server = platform ? platform->CurrentServerVO() : nullptr;
    if (!server || !platform->mLoginData || !userData || userData->Account.userId.empty() || !reports) return;
    const Module::Account::AccountVO& account = userData->Account;
    const std::string accountId = reports->MapChannelId() + "_" + account.userId;
    const std::string level = std::to_string(account.level);
    reports->SetAccountAnalytic(accountId, account.name, "1", level, level, "2", "2", server->name);
    reports->PlatformSubmitLoginGameRole({"2", std::to_string(account.playerId), account.name, level,
                                          std::to_string(server->uid), server->name,
                                          std::to_string(account.gold), "zivo", std::to_string(account.vip),
                                          std::to_string(serverTime ? serverTime() : 0u), "-1"});
    reports->GDTReportCreateRole(account.name);
    reports->GDTReportUpdateLevel(account.level);
    reports->SetEventAnalytic(accountId, "Create_role");
}

} // namespace Vek::Core
