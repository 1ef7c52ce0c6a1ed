/*
 * Forwards platform calls to the simulated SDK, but only while the proxy configuration selects the
 * simulated type and holds an SDK object. The selection is evaluated on every call, so no pointer
 * is cached here. When it yields null, texts come back empty, support queries answer false and the
 * other calls do nothing.
 */
#include "platform/Channels.h"
#include "platform/IPlatformService.h"
#include "platform/SimSDK.h"

namespace Vek::Core {
namespace {

// The simulated SDK when the proxy configuration selects it.
ISimSDK* Sim() { return ProxyConf::type == SDKType::Simulate ? ProxyConf::simulate.get() : nullptr; }

} // namespace

std::string SimPlatformService::PlatformOriginalChannelId() {
    return Sim() ? Sim()->getChannelId() : std::string();
}

// Gives the same value as the original channel id; the simulated SDK knows only one channel.
std::string SimPlatformService::PlatformChannelId() { return Sim() ? Sim()->getChannelId() : std::string(); }

void SimPlatformService::PlatformUserSetListener(Engine::GameObject* listener, const std::string& method) {
    if (Sim()) Sim()->setUserListener(listener, method);
}

void SimPlatformService::PlatformYAPSetListener(Engine::GameObject* listener, const std::string& method) {
    if (Sim()) Sim()->setIAPListener(listener, method);
}

void SimPlatformService::PlatformSDKInit() {
    // The settings must be filled in before this call, as they are handed over at this moment.
    if (Sim()) Sim()->init(sim.appKey, sim.appSecret, sim.privateKey, sim.loginUrl);
}

void SimPlatformService::PlatformLogin(const std::string&) {
    if (Sim()) Sim()->login();
}

std::string SimPlatformService::PlatformUserID() { return Sim() ? Sim()->getUserID() : std::string(); }

bool SimPlatformService::IsSupportPlatformLogout() { return Sim() && Sim()->isFunctionSupported("logout"); }

void SimPlatformService::PlatformLogout() {
    // No support check is needed here: SimSDK ignores this function name itself when its logout
    // flag is off.
    if (Sim()) Sim()->callFuncWithParam("logout", {});
}

void SimPlatformService::PlatformSwitch() {
    if (Sim()) Sim()->callFuncWithParam("accountSwitch", {});
}

void SimPlatformService::PlatformStartSession() {
    if (Sim()) Sim()->startSession();
}

void SimPlatformService::PlatformGetAnnouncementInfo() {
    if (Sim()) Sim()->callFuncWithParam("getAnnouncementInfo", {});
}

void SimPlatformService::PlatformStopSession() {
    if (Sim()) Sim()->stopSession();
}

void SimPlatformService::PlatformReportPlayTimeInfo() {
    // SimSDK reports this function as unsupported, so with it the call is skipped.
    if (Sim() && Sim()->isFunctionSupported("reportPlayTimeInfo"))
        Sim()->callFuncWithParam("reportPlayTimeInfo", {});
}

void SimPlatformService::PlatformDestroy() {
    if (Sim() && Sim()->isFunctionSupported("destroy")) Sim()->callFuncWithParam("destroy", {});
}

void SimPlatformService::PlatformSDKRelease() {
    if (Sim()) Sim()->release();
}

} // namespace Vek::Core
