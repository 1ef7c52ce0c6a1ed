/*
 * Builds the process-wide set of services with defaults that can be called before the program
 * plugs in its own. The port slots get do-nothing objects, while the clock, logout and
 * login-service functions get working routes.
 */
#include "flow/FlowServices.h"

#include "core/ModuleContext.h"
#include "engine/inject/Context.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/time/Time.h"
#include "flow/FlowCommands.h"

#include <chrono>

namespace Vek::Core {
namespace {

constexpr const char* kLoginServiceClass = "Vek.Core.LoginService";

} // namespace

FlowServices::FlowServices()
    : platform{"FlowServices.platform", std::make_shared<IFlowPlatform>()},
      assets{"FlowServices.assets", std::make_shared<IFlowAssets>()},
      net{"FlowServices.net", std::make_shared<IFlowNet>()},
      login{"FlowServices.login", std::make_shared<IFlowLogin>()},
      dataInit{"FlowServices.dataInit", std::make_shared<IFlowDataInit>()},
      recover{"FlowServices.recover", std::make_shared<IFlowRecover>()},
      view{"FlowServices.view", std::make_shared<IFlowView>()},
      prefs{"FlowServices.prefs", std::make_shared<IFlowPrefs>()} {
    now = [] { return Engine::Time::GameTime(); };
    unixNow = [] {
        return std::int64_t(std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count());
    };
    gameLogout = [] {
        // The context is looked up at the time of the call, so this default may be made before a
        // context exists; if the first context is missing or is no ModuleContext, nothing is
        // raised.
        if (auto* context = dynamic_cast<ModuleContext*>(Engine::Context::First())) {
            context->DispatchSignal<GameLogoutSignal>();
        }
    };
    startPreload = [] {};
    fetchLogin = [] {
        auto* context = dynamic_cast<ModuleContext*>(Engine::Context::First());
        const Engine::RegisteredClass* login =
            context ? context->Registry().Find(kLoginServiceClass) : nullptr;
        // The returned instance is not kept, as the request is made for its effect of creating the
        // service; an unregistered class is skipped.
        if (login) context->injectionBinder().GetInstance(login->cls.id);
    };
}

FlowServices::~FlowServices() = default;

FlowServices& FlowServices::Current() {
    static FlowServices services;
    return services;
}

} // namespace Vek::Core
