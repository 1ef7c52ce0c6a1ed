#pragma once
// Registers a new role when the game server answers the login with "no role on this
// server yet" (result 2, which opens the role-creation window), and raises the
// game-login-OK signal, which starts the pre-load, both for an accepted registration
// and for an ordinary accepted login (result 0).

#include "core/Hook.h"
#include "core/IModel.h"
#include "login/CreateRoleModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {

class GameLoginOKSignal;
class IHarmonyCheck;
class IRolePlatform;
class PacketManager;
class PersistService;
class PlatformManager;
class UserData;
namespace PB {
class S_User_Login_0x01;
class S_User_Register_0x02;
} // namespace PB

class CreateRoleService : public IModel {
public:
    CreateRoleService();
    ~CreateRoleService() override;

    // Collaborators; Inject fills them from the application context, tests set them.
    PacketManager* packets = nullptr;
    PlatformManager* platform = nullptr;
    PersistService* persist = nullptr;
    std::shared_ptr<UserData> userData;
    std::shared_ptr<GameLoginOKSignal> gameLoginOKSignal;
    // The word filter the context binds (the sensitive-word service); without one,
    // names pass and the first registration logs a warning.
    std::shared_ptr<IHarmonyCheck> harmony;
    std::shared_ptr<IRolePlatform> reports;
    // Opens a window by menu id (the window manager's OpenMenu).
    Core::Hook<void(int menuId)> openMenu{"CreateRoleService.openMenu"};
    // The server-synchronised time stamp in seconds.
    Core::Hook<std::uint32_t()> serverTime{"CreateRoleService.serverTime"};

    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    InitState Status() const override { return status; }

    CreateRoleModel& Model() { return *model; }

    // Registers a role; a name with a forbidden word raises the refused-name warning
    // and never reaches the server.
    void SendRegister(const std::string& name, int sexId);

    void onLogin(const PB::S_User_Login_0x01& message);
    void onRegister(const PB::S_User_Register_0x02& message);

private:
    void ReportNewRole();

    InitState status = InitState::None;
    bool harmonyMissingLogged_ = false;
    std::unique_ptr<CreateRoleModel> model;
};

} // namespace Vek::Core
