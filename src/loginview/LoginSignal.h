#pragma once
// The signals the login screens share: which sub-view to show, server-list refreshes,
// a group chosen in the server list and the agreement check box set from outside.

#include "engine/inject/Signal.h"

namespace Vek::Core {

struct LoginSignal {
    static Engine::Signal<> showLoginViewSignal;
    static Engine::Signal<> showServerListViewSignal;
    static Engine::Signal<> showMyServerListViewSignal;
    static Engine::Signal<> showChoosePlatformViewSignal;
    static Engine::Signal<> showSwitchAccountViewSignal;
    static Engine::Signal<> showSwitchGameViewSignal;
    static Engine::Signal<> refreshServerListSgianl;
    static Engine::Signal<int> onServerGroupClick; // the group's first sub id
    static Engine::Signal<> refreshLoginCheckBox;
    static Engine::Signal<> cancelLoginCheckBox;
    // The server list arrived, and a server whose open time has passed (its uid).
    static Engine::Signal<> serverListInitSignal;
    static Engine::Signal<int> serverOpenSignal;
    static Engine::Signal<> platformLoginSignal;
    static Engine::Signal<> realNameSignal;
};

} // namespace Vek::Core
