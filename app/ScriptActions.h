#pragma once
// The named actions of the scripted player ("act <name> <number>..."): each feature's
// wiring offers here what its windows would ask of its services, so a new action needs
// no new script command.
//
//   ScriptActions::Shared().Add("precious-upgrade", 3, [](ModuleContext& c, const Numbers& n) { ... });

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class ModuleContext;
}

namespace Vek::App {

class ScriptActions {
public:
    using Numbers = std::vector<std::uint32_t>;
    // False while the action cannot run yet (its service is not up, its hero unknown).
    using Action = std::function<bool(Core::ModuleContext&, const Numbers&)>;

    static ScriptActions& Shared();

    void Add(std::string name, std::size_t numbers, Action action);
    // Whether an action of the name takes that many numbers.
    bool Has(const std::string& name, std::size_t numbers) const;
    // Empty when no action of the name takes that many numbers.
    std::optional<bool> Run(const std::string& name, Core::ModuleContext& context,
                            const Numbers& numbers) const;

private:
    struct Entry {
        std::size_t numbers = 0;
        Action action;
    };
    std::map<std::string, Entry, std::less<>> actions_;
};

} // namespace Vek::App
