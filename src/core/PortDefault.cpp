/*
 * Keeps a process-wide record of neutral port defaults. Register hands out a shared mark and
 * remembers it weakly, so a default leaves the list by itself once its last copy is gone. Answered
 * warns once per port name, and OnDefault lists the names still alive.
 */
#include "core/PortDefault.h"

#include "core/Debugger.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace Vek::Core {
namespace {

struct Registry {
    std::mutex lock;
    std::vector<std::weak_ptr<const PortDefaults::Mark>> marks;
    std::set<std::string> warned;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

std::shared_ptr<const PortDefaults::Mark> PortDefaults::Register(std::string port) {
    auto mark = std::make_shared<const Mark>(Mark{std::move(port)});
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    // Dropping dead marks here keeps the list from growing as defaults are replaced.
    std::erase_if(registry.marks, [](const auto& weak) { return weak.expired(); });
    registry.marks.push_back(mark);
    return mark;
}

void PortDefaults::Answered(const std::string& port) {
    Registry& registry = TheRegistry();
    {
        std::lock_guard guard(registry.lock);
        if (!registry.warned.insert(port).second) return;
    }
    // Logged after the lock is released, so a log listener that reaches another default cannot
    // deadlock on it.
    Debugger::LogWarning("Port " + port + " answers its neutral default: its subsystem is not wired");
}

std::vector<std::string> PortDefaults::OnDefault() {
    Registry& registry = TheRegistry();
    std::set<std::string> names;
    {
        std::lock_guard guard(registry.lock);
        for (const auto& weak : registry.marks)
            if (auto mark = weak.lock()) names.insert(mark->port);
    }
    return {names.begin(), names.end()};
}

} // namespace Vek::Core
