/*
 * Checks that the login services work when the injection binder builds them instead of a fixture.
 * The type registry is asked for the classes by full name, the binder for instances that must
 * share one user record and one start signal, and the flow port and the logout steps for calls
 * that must end up in the same LoginService. The last test goes the whole way from a dispatched
 * socket status through a bound command to the frame that is sent.
 */
#include "engine/inject/Context.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "flow/FlowCommands.h"
#include "flow/FlowServices.h"
#include "login/CreateRoleService.h"
#include "login/LoginFlowPort.h"
#include "login/LoginInjectables.h"
#include "login/LoginService.h"
#include "login/NameRandomize.h"
#include "net/NetInjectables.h"
#include "net/SocketStatusChangeSignal.h"
#include "platform/PlatformCommands.h"
#include "player/account/AccountModel.h"
#include "player/account/PlayerInjectables.h"
#include "player/account/UserData.h"
#include "proto/C_User_Login_0x01.h"
#include "proto/R_User_Login_0x8000.h"
#include "proto/S_User_Login_0x01.h"
#include "startup/ModelCatalog.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

using namespace Vek::Core;
using Vek::Module::Account::AccountModel;

namespace {

class LoginInjectionTest : public Testing::PacketsFixture, public ::testing::Test {
protected:
    LoginInjectionTest() {
        // The packet manager is bound as an existing value, so injected services send into the
        // fixture's recording sender and hear what Deliver hands in. The others are single
        // bindings, so repeated GetInstance calls give the same object.
        binder.BindValue<PacketManager>(pm);
        binder.BindSingle<UserData>();
        binder.BindSingle<LoginService>();
        binder.BindSingle<CreateRoleService>();
        binder.BindSingle<AccountModel>();
    }
    Vek::Engine::InjectionBinder binder;
};

} // namespace

TEST_F(LoginInjectionTest, TheServicesAreRegisteredByFullNameAsStartableSingleInstances) {
    Vek::Engine::TypeRegistry registry;
    RegisterLoginInjectables(registry);
    Vek::Module::Account::RegisterPlayerInjectables(registry);
    for (const char* name : {"Vek.Core.LoginService", "Vek.Core.CreateRoleService", "Vek.Core.NameRandomize",
                             "Vek.Module.Account.AccountModel"}) {
        const Vek::Engine::RegisteredClass* entry = registry.Find(name);
        // The name is added to each message because the loop covers four classes, and the
        // assertion stops before a null entry is read.
        ASSERT_NE(entry, nullptr) << name;
        ASSERT_TRUE(entry->injectable) << name;
        EXPECT_TRUE(entry->injectable->single && entry->injectable->autogen) << name;
        EXPECT_TRUE(ModelCatalog::Shared().Has(name)) << name;
    }
    ASSERT_NE(registry.Find("Vek.Core.UserData"), nullptr);
}

TEST_F(LoginInjectionTest, InjectedServicesShareTheUserDataAndTheContextsGameLoginSignal) {
    auto login = binder.GetInstance<LoginService>();
    auto role = binder.GetInstance<CreateRoleService>();
    auto account = binder.GetInstance<AccountModel>();
    auto user = binder.GetInstance<UserData>();
    EXPECT_EQ(login->userData, user);
    EXPECT_EQ(role->userData, user);
    EXPECT_EQ(account->userData, user);

    int started = 0;
    // The listener sits on the binder's own signal instance. It can count a start only if the
    // service that dispatches was injected with that same instance.
    binder.GetInstance<GameLoginOKSignal>()->AddListener([&] { ++started; });
    login->Initialize();
    role->Initialize();
    account->Initialize();
    PB::S_User_Login_0x01 reply;
    reply.result = 0;
    reply.playerId(42);
    Deliver(std::move(reply));
    // All three objects are initialized and could follow the reply, yet the game must start
    // exactly once.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(login->LoginStatus(), LoginService::LS_Logedin);
    EXPECT_EQ(user->Account.playerId, 42u);
}

TEST_F(LoginInjectionTest, ThePluggedFlowPortDrivesTheServiceAndBothServicesOpenWindows) {
    FlowServices services;
    auto login = binder.GetInstance<LoginService>();
    auto role = binder.GetInstance<CreateRoleService>();
    std::vector<int> menus;
    // The port's calls are forwarded to the service: Login through the port leaves it in progress,
    // and the revision set on the port is read back from the service itself.
    PlugLoginServices(services, login, role, [&](int id) { menus.push_back(id); });
    services.login->Login();
    EXPECT_EQ(services.login->Status(), IFlowLogin::LS_Ing);
    services.login->SetRevision("3.0");
    EXPECT_EQ(login->Revision(), "3.0");
    login->CallOpenView();
    // This test initializes only the role service, which opens menu 3 on result 2. The 187 before
    // it comes from the login service's agreement window, so the list shows that both received the
    // callback.
    role->Initialize();
    PB::S_User_Login_0x01 noRole;
    noRole.result = 2;
    Deliver(std::move(noRole));
    EXPECT_EQ(menus, (std::vector<int>{187, 3}));

    FlowServices untouched;
    // With null services and an empty callback the port that FlowServices starts with stays usable
    // and answers LS_None.
    PlugLoginServices(untouched, nullptr, nullptr, {});
    EXPECT_EQ(untouched.login->Status(), IFlowLogin::LS_None);
}

TEST_F(LoginInjectionTest, TheLogoutsClearWhatTheLoginServiceKeeps) {
    FlowServices services;
    auto login = binder.GetInstance<LoginService>();
    PlugLoginServices(services, login, nullptr, {});
    // Set by hand so that the step has something to clear. The step is reached through the shared
    // GameLogoutSteps, and the change has to appear in this very instance.
    login->Model().serverSpecify = true;
    GameLogoutSteps::Current().clearServerSpecify();
    EXPECT_FALSE(login->Model().serverSpecify);

    // The state is static and may hold anything from earlier tests; starting from Start makes the
    // change to None visible.
    GameState::state = GameState::Start;
    PlatformLogoutCommand().Execute();
    EXPECT_EQ(GameState::state, GameState::None);
}

TEST_F(LoginInjectionTest, AConnectionThatBecameOkLogsInThroughTheStatusChangeCommand) {
    Vek::Engine::TypeRegistry registry;
    RegisterNetInjectables(registry);
    RegisterLoginInjectables(registry);
    const Vek::Engine::RegisteredClass* signal = registry.Find("Vek.Core.SocketStatusChangeSignal");
    const Vek::Engine::RegisteredClass* command = registry.Find("Vek.Core.SocketStatusChangeCommand");
    ASSERT_TRUE(signal && command);
    Vek::Engine::Context context;
    // The context has its own binder. Binding the instance from the fixture's binder makes the
    // command act on the service whose frames this test reads.
    context.injectionBinder().BindValue<LoginService>(binder.GetInstance<LoginService>());
    // Signal and command are bound through their registry entries, so this also shows that the two
    // registered classes fit together.
    context.commandBinder().Bind(signal->cls)->To(command->cls);
    auto changed = context.injectionBinder().GetInstance<SocketStatusChangeSignal>();

    // Three statuses on two sockets make six dispatches, and none of them may send a frame.
    for (SocketStatus other : {SocketStatus::None, SocketStatus::Connecting, SocketStatus::Errored}) {
        changed->Dispatch(SocketId::Main, other);
        changed->Dispatch(SocketId::Chat, other);
    }
    EXPECT_TRUE(sender.frames.empty());

    changed->Dispatch(SocketId::Main, SocketStatus::Ok);
    EXPECT_EQ(Sent<PB::C_User_Login_0x01>().size(), 1u);
    EXPECT_EQ(binder.GetInstance<LoginService>()->LoginStatus(), LoginService::LS_Ing);
    changed->Dispatch(SocketId::Chat, SocketStatus::Ok);
    // The first frame is the game login from the main socket, the second the chat login, so each
    // socket's Ok triggers its own login only.
    ASSERT_EQ(sender.frames.size(), 2u);
    EXPECT_EQ(sender.frames[1].id, SocketId::Chat);
    EXPECT_EQ(sender.frames[1].opcode, PB::R_User_Login_0x8000::kDescriptor.opcode);
}
