/*
 * Adds static functions to the Lua class "VekHostAPI" through which scripts reach the platform and
 * device. Account and login calls go through the PlatformManager pointer, which each of them tests
 * for null; permission, agreement and quit calls go to the PlatformService singleton; links,
 * clipboard, quality and dates go to static helpers. The lambdas capture nothing from the binder
 * and look up their target when called, so registering them does not need a manager to exist.
 */
#include "lua/VekHostPlatformBindings.h"

#include "engine/http/UrlEscape.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/Application.h"
#include "lua/HostArgs.h"
#include "lua/VekHostAPI.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"
#include "ui/text/DateTimeUtils.h"
#include "ui/util/ClassUtil.h"

#include <memory>
#include <string>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using HostArgs::Int;
using K = Engine::LuaArgKind;

Core::PlatformService& Service() { return Core::PlatformService::instance(); }

} // namespace

void BindVekHostPlatformAPI(Engine::LuaState& state) {
    Engine::LuaClass& api = state.Class("VekHostAPI");
    api.Static("GetUserId", {},
               [](LuaCall& c) {
                   const Core::PlatformManager* platform = Core::PlatformManager::instance;
                   const auto uid = platform ? platform->UserId() : std::nullopt;
                   // A missing manager and a manager without a user id both reach the script as
                   // nil, which keeps "no id" apart from an id that is an empty text.
                   uid ? c.Push(std::string_view(*uid)) : c.PushNil();
               })
        .Static("IserotSAveRC", {},
                [](LuaCall& c) {
                    const Core::PlatformManager* platform = Core::PlatformManager::instance;
                    // Without a manager the answer is false, not nil: the null test comes first
                    // and ends the expression.
                    c.Push(platform != nullptr && platform->IserotSAveRC());
                })
        .Static("RequestPermission", {}, [](LuaCall&) { Service().RequestPermission(); })
        .Static("RequestTargetPermission", {K::String},
                [](LuaCall& c) { Service().RequestTargetPermission(c.String(1)); })
        .Static("CheckTargetPermission", {K::String},
                [](LuaCall& c) {
                    const std::string permission = c.String(1);
                    // This check has an effect: the agreement step runs for the same permission
                    // first, so the pushed answer is the state after AgreeProto has returned.
                    Service().AgreeProto(permission);
                    c.Push(Service().CheckTargetPermission(permission));
                })
        .Static("AgreeProto", {K::String}, [](LuaCall& c) { Service().AgreeProto(c.String(1)); })
        .Static("QuitGame", {}, [](LuaCall&) { Service().QuitGame(); })
        .Static("OpenUrl", {K::String}, [](LuaCall& c) { Engine::Application::OpenURL(c.String(1)); })
        .Static("EscapeURL", {K::String},
                [](LuaCall& c) { c.Push(std::string_view(Engine::EscapeURL(c.String(1)))); })
        .Static("GameLogin", {},
                [](LuaCall&) {
                    if (Core::PlatformManager* platform = Core::PlatformManager::instance)
                        platform->GameLoginForLua();
                })
        .Static("CopyText", {K::String}, [](LuaCall& c) { Utils::CopyUtil::CopyText(c.String(1)); })
        // The platform's real-name web request sends nothing in this client, so the
        // callback is never answered.
        .Static("RequestHttp", {K::Boolean, K::String, K::String, K::Function},
                [](LuaCall& c) {
                    Core::PlatformManager* platform = Core::PlatformManager::instance;
                    // Without a manager the call ends before the function argument is taken, and
                    // the script sees no error.
                    if (!platform) return;
                    const bool isDummy = c.Boolean(1);
                    // The shared pointer makes all copies of the handler below refer to one held
                    // function, which also has to outlive this call.
                    auto held = std::make_shared<LuaFunctionPtr>(c.Function(4));
                    platform->RequestRealName(isDummy, c.String(2), c.String(3),
                                              [held](const std::string& text) {
                                                  VekHostAPI::CallOnce(*held, {Engine::LuaValue(text)});
                                              });
                })
        .Static("SetQuality", {K::Number},
                [](LuaCall& c) { Engine::Application::SetQualityLevel(Int(c, 1)); })
        .Static("ConvertIntDatetime", {K::Number, K::String}, [](LuaCall& c) {
            // The number becomes a DateTime first; the script's format in argument 2 is applied to
            // that result.
            const Utils::DateTime at = Utils::DateTimeUtils::ConvertIntDatetime(Int(c, 1));
            c.Push(std::string_view(Utils::DateTimeUtils::Format(at, c.String(2))));
        });
}

} // namespace Vek::Module
