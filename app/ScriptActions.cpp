/*
 * Keeps a process-wide table of named actions and runs one only when its name and its number count
 * both match.
 */
#include "ScriptActions.h"

namespace Vek::App {

ScriptActions& ScriptActions::Shared() {
    static ScriptActions actions;
    return actions;
}

void ScriptActions::Add(std::string name, std::size_t numbers, Action action) {
    // Adding a name again replaces its entry, so one name holds one count at a time.
    actions_[std::move(name)] = Entry{numbers, std::move(action)};
}

bool ScriptActions::Has(const std::string& name, std::size_t numbers) const {
    const auto found = actions_.find(name);
    return found != actions_.end() && found->second.numbers == numbers;
}

std::optional<bool> ScriptActions::Run(const std::string& name, Core::ModuleContext& context,
                                       const Numbers& numbers) const {
    if (!Has(name, numbers.size())) return std::nullopt;
    return actions_.find(name)->second.action(context, numbers);
}

} // namespace Vek::App
