#pragma once
// The login service as the game-flow states see it, and its plugging into the flow's
// services. The program (app/ClientRoot.cpp) calls PlugLoginServices once the context
// has made the services:
//
//   auto& binder = context.injectionBinder();
//   Vek::Core::PlugLoginServices(Vek::Core::FlowServices::Current(),
//                                binder.GetInstance<Vek::Core::LoginService>(),
//                                binder.GetInstance<Vek::Core::CreateRoleService>(),
//                                [menus](int id) { menus->OpenMenu(id); });
//
// The login service is also the chat login (IChatLogin) that PacketManager::Initialize takes.

#include "flow/FlowPorts.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Core {

struct FlowServices;
class CreateRoleService;
class LoginService;

class LoginFlowPort final : public IFlowLogin {
public:
    explicit LoginFlowPort(std::shared_ptr<LoginService> service) : service_(std::move(service)) {}
    void Login() override;
    void ReLogin() override;
    int Status() const override;
    int ErrorCode() const override;
    std::string Revision() const override;
    void SetRevision(const std::string& revision) override;

private:
    std::shared_ptr<LoginService> service_;
};

// Plugs the login service into the flow's login slot and gives both services the
// window manager's menu opener (the user-agreement windows, the role-creation window),
// and fills the login service's steps of the game and the platform logouts.
// A null service is skipped; without a login service the slot stays neutral.
void PlugLoginServices(FlowServices& services, std::shared_ptr<LoginService> login,
                       std::shared_ptr<CreateRoleService> createRole,
                       std::function<void(int menuId)> openMenu);

} // namespace Vek::Core
