/*
 * Wires both services by hand, without an injection binder, to one packet manager, one platform
 * and one user record, so a delivered reply reaches each service that follows it. The callbacks
 * write into plain members that the tests read. Pointers and callbacks are set before Initialize.
 */
#pragma once
// A platform manager with a logged-in account on one server, the user data, and the
// login and role-creation services on the real packet manager.

#include "flow/FlowCommands.h"
#include "login/CreateRoleService.h"
#include "login/LoginService.h"
#include "platform/PlatformManager.h"
#include "player/account/UserData.h"
#include "tests/login/LoginTestKit.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Core::Testing {

class LoginFixture : public PacketsFixture {
public:
    static constexpr std::uint32_t kNativeChannel = 7;
    static constexpr int kServer = 9;

    LoginFixture() {
        platform.revision = "1.2.3";
        LoginData& data = platform.mLoginData.emplace();
        data.channelId_Native = kNativeChannel;
        data.serverId = kServer;
        Acc& account = data.Platform();
        account.uid = "u1";
        account.status = Acc::LoggedIn;
        account.mapping = "m1";
        account.key = "k1";
        ServerVO server;
        server.uid = kServer;
        server.name = "S12 Dragon";
        // The only server has the uid that the login data has chosen, so renaming serVos[0]
        // changes the name the next login records.
        platform.mServerData.emplace().serVos = {server};

        login.packets = &pm;
        login.platform = &platform;
        login.userData = user;
        login.openMenu = [this](int id) { menus.push_back(id); };
        login.flowEvent = [this](int id) { flowEvents.push_back(id); };
        login.Initialize();

        role.packets = &pm;
        role.platform = &platform;
        role.userData = user;
        // Both services append to the same list, so an entry does not tell which of them opened
        // the window.
        role.openMenu = [this](int id) { menus.push_back(id); };
        role.gameLoginOKSignal->AddListener([this] { ++loginOk; });
        role.Initialize();
    }

    Acc& Account() { return platform.mLoginData->Platform(); }

    // Declared before the services that hold its address, so it is destroyed after them.
    PlatformManager platform;
    std::shared_ptr<UserData> user = std::make_shared<UserData>();
    LoginService login;
    CreateRoleService role;
    std::vector<int> menus;
    std::vector<int> flowEvents;
    int loginOk = 0;
};

} // namespace Vek::Core::Testing
