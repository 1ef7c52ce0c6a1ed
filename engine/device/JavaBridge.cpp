/*
 * Answers calls to Java from scripts registered per target and method, and records each call.
 * CallStatic and CallActivity both go through Call, which gives a default JavaValue when no script
 * matches. The record and the scripts live in one process-wide state until Reset clears both.
 */
#include "engine/device/JavaBridge.h"

#include <mutex>

namespace Vek::Engine {
namespace {

// Respond fills only the responder and Fail only the failure; with neither, the call yields a
// default JavaValue.
struct Script {
    std::optional<JavaBridge::Responder> responder;
    std::optional<std::string> failure;
};

struct BridgeState {
    std::mutex lock;
    std::vector<JavaCall> calls;
    std::map<std::pair<std::string, std::string>, Script> scripts;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

JavaValue Call(const std::string& target, const std::string& method, std::vector<JavaValue> args) {
    // Copied out under the lock so that the responder runs after it is released: a responder may
    // then call the bridge or register scripts without deadlocking on the non-recursive mutex.
    Script script;
    {
        BridgeState& state = State();
        std::lock_guard guard(state.lock);
        // Recorded before the script is consulted, so a call that ends in an exception is listed
        // too.
        state.calls.push_back({target, method, args});
        auto found = state.scripts.find({target, method});
        if (found != state.scripts.end()) script = found->second;
    }
    if (script.failure) throw JavaException(target + "." + method + ": " + *script.failure);
    return script.responder ? (*script.responder)(args) : JavaValue{};
}

} // namespace

JavaValue JavaBridge::CallStatic(const std::string& javaClass, const std::string& method,
                                 std::vector<JavaValue> args) {
    return Call(javaClass, method, std::move(args));
}

JavaValue JavaBridge::CallActivity(const std::string& method, std::vector<JavaValue> args) {
    return Call(ActivityTarget, method, std::move(args));
}

void JavaBridge::Answer(const std::string& target, const std::string& method, JavaValue value) {
    // The value is captured once, so every matching call gets the same answer, whatever its
    // arguments.
    Respond(target, method, [value](const std::vector<JavaValue>&) { return value; });
}

void JavaBridge::Respond(const std::string& target, const std::string& method, Responder responder) {
    BridgeState& state = State();
    std::lock_guard guard(state.lock);
    state.scripts[{target, method}] = Script{std::move(responder), std::nullopt};
}

void JavaBridge::Fail(const std::string& target, const std::string& method, std::string error) {
    BridgeState& state = State();
    std::lock_guard guard(state.lock);
    // Replaces the whole script, so an earlier responder for this pair is gone; a later Respond
    // lifts the failure the same way.
    state.scripts[{target, method}] = Script{std::nullopt, std::move(error)};
}

const std::vector<JavaCall>& JavaBridge::Calls() { return State().calls; }

std::vector<JavaCall> JavaBridge::CallsTo(const std::string& target, const std::string& method) {
    std::vector<JavaCall> found;
    for (const JavaCall& call : State().calls)
        if (call.target == target && call.method == method) found.push_back(call);
    return found;
}

std::vector<std::string> JavaBridge::Trace() {
    std::vector<std::string> trace;
    for (const JavaCall& call : State().calls) trace.push_back(call.target + "." + call.method);
    return trace;
}

void JavaBridge::Reset() {
    BridgeState& state = State();
    std::lock_guard guard(state.lock);
    state.calls.clear();
    state.scripts.clear();
}

} // namespace Vek::Engine
