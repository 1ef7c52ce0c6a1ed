/*
 * Connects the login services to the game flow. LoginFlowPort forwards the flow's calls to the
 * login service, and PlugLoginServices hands out the menu opener, fills the logout hooks and
 * finally puts the port into the flow's login slot. The port shares ownership of the service,
 * while the hooks watch it weakly.
 */
#include "login/LoginFlowPort.h"

#include "flow/FlowCommands.h"
#include "flow/FlowServices.h"
#include "login/CreateRoleService.h"
#include "login/LoginModel.h"
#include "login/LoginService.h"
#include "platform/PlatformCommands.h"

namespace Vek::Core {

void LoginFlowPort::Login() { service_->Login(); }
void LoginFlowPort::ReLogin() { service_->ReLogin(); }
int LoginFlowPort::Status() const { return service_->LoginStatus(); }
int LoginFlowPort::ErrorCode() const { return service_->ErrorCode(); }
std::string LoginFlowPort::Revision() const { return service_->Revision(); }
void LoginFlowPort::SetRevision(const std::string& revision) { service_->SetRevision(revision); }

void PlugLoginServices(FlowServices& services, std::shared_ptr<LoginService> login,
                       std::shared_ptr<CreateRoleService> createRole,
                       std::function<void(int menuId)> openMenu) {
    // This copy has to come first, as the opener is moved into the login service below.
    if (createRole && openMenu) createRole->openMenu = openMenu;
    if (!login) return;
    if (openMenu) login->openMenu = std::move(openMenu);
    // The logouts' steps on the login side: the game logout forgets the chosen server, the
    // platform logout the chat salt and the game state.
    GameLogoutSteps::Current().clearServerSpecify = [weak = std::weak_ptr(login)] {
        if (const auto alive = weak.lock()) alive->Model().serverSpecify = false;
    };
    // A weak pointer keeps this static hook from extending the service's life; once the service is
    // gone the call does nothing.
    PlatformLogoutCommand::loginServiceLogout = [weak = std::weak_ptr(login)] {
        if (const auto alive = weak.lock()) alive->Logout();
    };
    PlatformLogoutCommand::resetGameState = [] { GameState::state = GameState::None; };
    // Moving login comes last because the hooks above build their weak pointers from it.
    services.login = std::make_shared<LoginFlowPort>(std::move(login));
}

} // namespace Vek::Core
