#pragma once
// Help texts of the feature screens: RuleManager looks a rule up by type in the rule
// table and opens the rule window (menu 125) with its title and content.

#include "core/Hook.h"
#include "ui/framework/Window.h"
#include "ui/util/RuleConfigRow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Core {
class ConfigManager;
}
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::Rule {

class RuleManager {
public:
    // Collaborators; the configuration manager's and window manager's single
    // instances when unset.
    static Core::Hook<Core::ConfigManager*> configManager;
    static Core::Hook<UI::MenuManager*> menuManager;

    // Opens the rule window for every row of the type, once the table has loaded.
    static void OpenRule(std::int32_t type);
    // Opens menu 125 and, once it is shown, gives it the texts.
    static void OpenRule(const std::string& title, const std::string& content);
    // The content of the first row of the type in table order; "" when there is none.
    static std::string getRuleContest(std::int32_t type);
    // The cached table, fetched (without waiting for it to load) when none is cached.
    static std::shared_ptr<RuleConfigSet> rankConfig();
    // Forgets the cached table (the logout's clean-up calls it).
    static void Clean();

private:
    static void OpenRows(const RuleConfigSet& table, std::int32_t type);
    static std::shared_ptr<RuleConfigSet> _rankConfig;
};

class RulePanel : public Engine::CloneableComponent<RulePanel, UI::Window> {
public:
    static constexpr const char* kTitlePath = "Title";
    static constexpr const char* kContentPath = "Scroll/Content";

    void SetData(const std::string& title, const std::string& content);
    using UI::Window::SetData;
    std::string_view TypeName() const override { return "RulePanel"; }
};

} // namespace Vek::Module::Rule
