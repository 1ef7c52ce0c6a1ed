#include "core/Hook.h"

#include "core/Debugger.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace Vek::Core {
namespace {

// Hooks are made and plugged mostly on the main thread, but nothing stops a service from
// being built elsewhere; the list is guarded.
struct HookList {
    std::mutex lock;
    HookBase* first = nullptr;
    std::map<std::string, std::string, std::less<>> open;
    std::set<std::string, std::less<>> missed;
};

// Made on first use, so that a static hook (an owner's instance pointer) can list itself
// during static initialisation; it outlives every hook made after it.
HookList& TheList() {
    static HookList list;
    return list;
}

} // namespace

void Hooks::Link(HookBase* hook) {
    HookList& list = TheList();
    std::lock_guard guard(list.lock);
    hook->prev_ = nullptr;
    hook->next_ = list.first;
    if (list.first) list.first->prev_ = hook;
    list.first = hook;
    hook->listed_ = true;
}

void Hooks::Unlink(HookBase* hook) {
    HookList& list = TheList();
    std::lock_guard guard(list.lock);
    if (hook->prev_)
        hook->prev_->next_ = hook->next_;
    else
        list.first = hook->next_;
    if (hook->next_) hook->next_->prev_ = hook->prev_;
    hook->prev_ = hook->next_ = nullptr;
    hook->listed_ = false;
}

void Hooks::Answered(const char* name) {
    HookList& list = TheList();
    {
        std::lock_guard guard(list.lock);
        if (list.open.contains(name) || !list.missed.insert(name).second) return;
    }
    Debugger::LogWarning(std::string("Hook ") + name + " is not plugged in: it answers its neutral default");
}

std::vector<std::string> Hooks::Unplugged() {
    HookList& list = TheList();
    std::set<std::string, std::less<>> names;
    {
        std::lock_guard guard(list.lock);
        for (const HookBase* hook = list.first; hook; hook = hook->next_)
            if (!list.open.contains(hook->HookName())) names.insert(hook->HookName());
    }
    return {names.begin(), names.end()};
}

void Hooks::LeaveOpen(std::string name, std::string reason) {
    HookList& list = TheList();
    std::lock_guard guard(list.lock);
    list.open.insert_or_assign(std::move(name), std::move(reason));
}

std::vector<Hooks::OpenHook> Hooks::LeftOpen() {
    HookList& list = TheList();
    std::lock_guard guard(list.lock);
    std::vector<OpenHook> open;
    for (const auto& [name, reason] : list.open) open.push_back({name, reason});
    return open;
}

} // namespace Vek::Core
