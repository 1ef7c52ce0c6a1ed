/*
 * Supplies the service-driven flow states with lazily found error texts, a login send that waits
 * for the main connection's cipher key, and a failure count kept in FlowSession, where
 * PreLoginState reads it back.
 */
#include "flow/ServiceState.h"

#include "core/Debugger.h"
#include "core/FlowSession.h"
#include "engine/inject/Context.h"
#include "engine/inject/InjectionBinder.h"

namespace Vek::Core {

bool ServiceState::IsMain(const std::any& parameter) {
    if (const int* id = std::any_cast<int>(&parameter)) return *id == SocketIndex(SocketId::Main);
    if (const SocketId* id = std::any_cast<SocketId>(&parameter)) return *id == SocketId::Main;
    return false;
}

const ErrorCode& ServiceState::Errors() const {
    if (s.errors) return *s.errors;
    // The context or the empty default is looked up once and then kept by this state, so a binding
    // made later goes unnoticed here.
    if (!errors_) {
        Engine::Context* context = Engine::Context::First();
        if (context && context->injectionBinder().HasBinding(Engine::TypeIdOf<ErrorCode>())) {
            errors_ = context->injectionBinder().GetInstance<ErrorCode>();
        }
        if (!errors_) errors_ = std::make_shared<ErrorCode>();
    }
    return *errors_;
}

ServiceState::KeyedSend ServiceState::SendWhenKeyed(const std::function<void()>& send) {
    if (keyedSent_) return KeyedSend::Sent;
    const bool keyed = s.net->CipherReady(SocketId::Main);
    if (!keyed && s.net->Status(SocketId::Main) != SocketStatus::Ok) {
        Debugger::LogError("the game connection closed before its cipher key came; the login is not sent");
        return KeyedSend::Lost;
    }
    // Armed at 10.0, an unkeyed check at 11.5 still waits, and one at 12.1 sends.
    if (!keyed && Now() - keyWaitSince_ <= kKeyPatience) return KeyedSend::Waiting;
    if (!keyed)
        Debugger::LogWarning(
            "the game server sent no cipher key in " + std::to_string(int(kKeyPatience)) +
            " s; the login goes out plain, and what follows is enciphered once the key comes");
    // Set before the callback runs, so a check reached from inside it answers Sent instead of
    // sending twice.
    keyedSent_ = true;
    send();
    return KeyedSend::Sent;
}

void ServiceState::CountLoginFailure() {
    const int failures = FlowSession::Pop<int>("relogin-times") + 1;
    if (failures <= 4) FlowSession::Set("relogin-times", failures);
}

} // namespace Vek::Core
