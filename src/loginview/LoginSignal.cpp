/*
 * Gives each shared signal its single program-wide instance, so the login screens can dispatch and
 * listen without holding references to one another. PlugLoginViews keeps references to two of them
 * inside relay listeners, which works because statics live until the program ends.
 */
#include "loginview/LoginSignal.h"

namespace Vek::Core {

Engine::Signal<> LoginSignal::showLoginViewSignal;
Engine::Signal<> LoginSignal::showServerListViewSignal;
Engine::Signal<> LoginSignal::showMyServerListViewSignal;
Engine::Signal<> LoginSignal::showChoosePlatformViewSignal;
Engine::Signal<> LoginSignal::showSwitchAccountViewSignal;
Engine::Signal<> LoginSignal::showSwitchGameViewSignal;
Engine::Signal<> LoginSignal::refreshServerListSgianl;
Engine::Signal<int> LoginSignal::onServerGroupClick;
Engine::Signal<> LoginSignal::refreshLoginCheckBox;
Engine::Signal<> LoginSignal::cancelLoginCheckBox;
Engine::Signal<> LoginSignal::serverListInitSignal;
Engine::Signal<int> LoginSignal::serverOpenSignal;
Engine::Signal<> LoginSignal::platformLoginSignal;
Engine::Signal<> LoginSignal::realNameSignal;

} // namespace Vek::Core
