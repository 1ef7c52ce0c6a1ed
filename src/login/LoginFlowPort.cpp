#include "login/LoginFlowPort.h"

#include "flow/FlowServices.h"
#include "login/CreateRoleService.h"
#include "login/LoginService.h"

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
    if (createRole && openMenu) createRole->openMenu = openMenu;
    if (!login) return;
    if (openMenu) login->openMenu = std::move(openMenu);
    services.login = std::make_shared<LoginFlowPort>(std::move(login));
}

} // namespace Vek::Core
