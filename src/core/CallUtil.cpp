#include "core/CallUtil.h"

#include "core/CallMB.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <atomic>
#include <string>

namespace Vek::Core {
namespace {

// Call ids are unique for the whole run.
std::atomic<int> nextCallId{10000};

} // namespace

std::mutex CallUtil::padlock;

CallUtil& CallUtil::Instance() {
    static CallUtil instance; // made once, thread-safely, on first use
    return instance;
}

CallMB& CallUtil::callMB() {
    std::lock_guard lock(padlock);
    if (CallMB* existing = callMB_.Get(); existing != nullptr && !existing->IsDestroying()) return *existing;
    Engine::GameObject* host = Engine::GameObject::Find("MainRoot");
    if (host == nullptr) host = Engine::GameObject::Create("CallUtil");
    CallMB* made = host->GetComponent<CallMB>();
    if (made == nullptr || made->IsDestroying()) made = host->AddComponent<CallMB>();
    callMB_ = made;
    return *made;
}

int CallUtil::SetTimeOut(Action action, float delaySeconds, std::vector<std::any> args) {
    TimeParam param;
    param.uid = nextCallId++;
    param.time = delaySeconds;
    param.action = std::move(action);
    param.args = std::move(args);
    const int id = param.uid;
    callMB().Schedule(std::move(param));
    return id;
}

int CallUtil::SetTimeOut(std::function<void()> action, float delaySeconds) {
    TimeParam param;
    param.uid = nextCallId++;
    param.time = delaySeconds;
    param.action2 = std::move(action);
    const int id = param.uid;
    callMB().Schedule(std::move(param));
    return id;
}

void CallUtil::ClearTimeOut(int id) {
    CallMB& mb = callMB();
    if (auto found = mb.timeDict.find(id); found != mb.timeDict.end()) found->second.isBreak = true;
}

Engine::RoutineHandle CallUtil::StartCoroutine(Engine::Routine routine) {
    return callMB().StartRoutine(std::move(routine));
}

void CallMB::Schedule(TimeParam param) {
    const int uid = param.uid;
    const double delay = param.time;
    timeDict[uid] = std::move(param);
    StartRoutine(FireAfterDelay(uid, delay));
}

Engine::Routine CallMB::FireAfterDelay(int uid, double delaySeconds) {
    co_await Engine::WaitSeconds{delaySeconds};
    auto found = timeDict.find(uid);
    if (found == timeDict.end()) co_return;
    // Taken out before the call, so the action may schedule or cancel calls freely.
    TimeParam param = std::move(found->second);
    timeDict.erase(found);
    if (param.isBreak) co_return;
    try {
        if (param.action)
            param.action(param.args);
        else if (param.action2)
            param.action2();
    } catch (...) {
        Debugger::LogException("delayed call " + std::to_string(uid) + " failed: ", std::current_exception());
    }
}

} // namespace Vek::Core
