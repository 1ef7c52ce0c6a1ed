/*
 * Hands callbacks to the game logout, the text helpers and the flow's error texts, so that they
 * reach the context's services without owning them. Callbacks that need a bound service capture a
 * weak_ptr and do nothing, or answer an empty string, once that service is gone.
 * PlugStartupErrorTexts fills the flow's error slot while it is empty; PlugErrorTexts overwrites
 * it with the binder's single ErrorCode.
 */
#include "LoginWiring.h"

#include "GameTextData.h"
#include "data/persist/PersistService.h"
#include "engine/inject/InjectionBinder.h"
#include "flow/ErrorCode.h"
#include "flow/FlowCommands.h"
#include "flow/FlowServices.h"
#include "lua/LuaBridgeManager.h"
#include "platform/PlatformManager.h"
#include "player/account/UserData.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <memory>

namespace Vek::App {

namespace {
std::string TextTableText(int textId) { return Utils::Localized::Instance().Replace(textId); }
} // namespace

void PlugLogoutSteps(Engine::InjectionBinder& binder) {
    Core::GameLogoutSteps& steps = Core::GameLogoutSteps::Current();
    steps.clearUserData = [user = std::weak_ptr(binder.GetOrBindSingle<Core::UserData>())] {
        if (const auto known = user.lock()) known->Clear();
    };
    // The text helpers' own server is the signed-in account's, read again after each login.
    GameTextData::Installed().ownServerName = [user =
                                                   std::weak_ptr(binder.GetOrBindSingle<Core::UserData>())] {
        const auto known = user.lock();
        return known ? known->ServerName() : std::string();
    };
    steps.forgetServerName = [] { Utils::StringUtils::Cleanup(); };
    steps.forgetStorageFolder = [persist = std::weak_ptr(binder.GetInstance<Core::PersistService>())] {
        if (const auto folder = persist.lock()) folder->ClearUserPath();
    };
    // The bridge is looked up when the step runs, not captured here, so one created after this
    // call is still found and a null instance skips the step.
    steps.collectGarbage = [] {
        if (Module::LuaBridgeManager* scripts = Module::LuaBridgeManager::instance) scripts->CollectGarbage();
    };
}

void PlugErrorTexts(Engine::InjectionBinder& binder, Core::PlatformManager* platform) {
    auto errors = binder.GetOrBindSingle<Core::ErrorCode>();
    errors->textOf = &TextTableText;
    if (platform) {
        platform->ecodePlatform = [weak = std::weak_ptr(errors)](const std::string& channel) {
            if (const auto known = weak.lock()) known->platform = channel;
        };
        // The SDK may have started before the context made its services.
        if (platform->initstatus == Core::PlatformManager::IS_OK && platform->mLoginData)
            errors->platform = platform->mLoginData->channelId_SDK;
    }
    // Sharing ownership with the flow also keeps the weak capture in ecodePlatform able to lock.
    Core::FlowServices::Current().errors = errors;
}

void PlugStartupErrorTexts() {
    Core::FlowServices& flow = Core::FlowServices::Current();
    // An ErrorCode already in place wins, so a call after PlugErrorTexts cannot displace the one
    // that follows the platform's channel.
    if (flow.errors) return;
    flow.errors = std::make_shared<Core::ErrorCode>();
    flow.errors->textOf = &TextTableText;
}

} // namespace Vek::App
