/*
 * Vets a fetched binding description before it is used. FindRemoteBindProblem looks each named
 * class up in the registry and stops at the first problem, so its text describes one fault even if
 * there are more.
 */
#include "core/RemoteBindCheck.h"

#include "engine/inject/TypeRegistry.h"

#include <algorithm>
#include <cctype>

namespace Vek::Core {

bool IsHttpsUrl(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    return url.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char s, char u) { return s == std::tolower(static_cast<unsigned char>(u)); });
}

std::string FindRemoteBindProblem(const BindInfo& info, const Engine::TypeRegistry& registry) {
    // Returns the problem with one named class, or empty.
    auto check = [&](const std::string& name, std::string_view role, bool needMarker) -> std::string {
        const Engine::RegisteredClass* entry = registry.Find(name);
        if (!entry) return std::string(role) + " \"" + name + "\" is not a registered class";
        // Only injections need the injectable mark. Views and mediators need just to be
        // registered, while signals and commands must also offer the matching class operation
        // below.
        if (needMarker && !entry->injectable)
            return std::string(role) + " \"" + name + "\" is not injectable";
        if (role == "signal" && !entry->cls.asSignal) return "\"" + name + "\" is not a signal";
        if (role == "command" && !entry->cls.execute) return "\"" + name + "\" is not a command";
        return {};
    };
    for (const InjectInfo& entry : info.injections) {
        if (std::string problem = check(entry.type, "injection", true); !problem.empty()) return problem;
    }
    for (const MediatorInfo& entry : info.mediators) {
        if (std::string problem = check(entry.view, "view", false); !problem.empty()) return problem;
        if (std::string problem = check(entry.mediator, "mediator", false); !problem.empty()) return problem;
    }
    for (const CommandInfo& entry : info.commands) {
        if (std::string problem = check(entry.signal, "signal", false); !problem.empty()) return problem;
        if (std::string problem = check(entry.command, "command", false); !problem.empty()) return problem;
    }
    return {};
}

} // namespace Vek::Core
