#pragma once
// The services the flow states drive, gathered in one place. The program fills it
// once at start (see ServicePorts.h for the ports onto the built services); every
// slot answers with the neutral port until then, and is named as unplugged.

#include "core/Hook.h"
#include "flow/FlowPorts.h"

#include <functional>
#include <memory>

namespace Vek::Core {

class ErrorCode;

struct FlowServices {
    FlowServices();
    ~FlowServices();

    Core::Hook<std::shared_ptr<IFlowPlatform>> platform;
    Core::Hook<std::shared_ptr<IFlowAssets>> assets;
    Core::Hook<std::shared_ptr<IFlowNet>> net;
    Core::Hook<std::shared_ptr<IFlowLogin>> login;
    Core::Hook<std::shared_ptr<IFlowDataInit>> dataInit;
    Core::Hook<std::shared_ptr<IFlowRecover>> recover;
    Core::Hook<std::shared_ptr<IFlowView>> view;
    Core::Hook<std::shared_ptr<IFlowPrefs>> prefs;
    // The error texts; none means the context's single ErrorCode.
    Core::Hook<std::shared_ptr<ErrorCode>> errors{"FlowServices.errors"};
    // Game time in seconds, and the device clock in Unix seconds.
    Core::Hook<double()> now{"FlowServices.now"};
    Core::Hook<std::int64_t()> unixNow{"FlowServices.unixNow"};
    // Raises GameLogoutSignal (every service logs out); through the application
    // context unless the program sets another route.
    Core::Hook<void()> gameLogout{"FlowServices.gameLogout"};
    // Starts the pre-load of the first scenes after an accepted game login.
    Core::Hook<void()> startPreload{"FlowServices.startPreload"};
    // Asks the application context for the login service, which makes it on its first
    // request; through the context's class registry unless the program sets another route.
    Core::Hook<void()> fetchLogin{"FlowServices.fetchLogin"};

    // The process-wide set the states use; the states read it when they are made.
    static FlowServices& Current();
};

} // namespace Vek::Core
