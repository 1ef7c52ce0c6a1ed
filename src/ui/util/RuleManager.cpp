/*
 * Finds rule rows by type and shows their texts in the rule window. OpenRule by type reads the
 * cached table, or else fetches it and opens the rows from the table's completion callback, which
 * also fills the cache. Both ways end in OpenRule with title and content, which passes the texts
 * to RulePanel through the menu manager.
 */
#include "ui/util/RuleManager.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"

namespace Vek::Module::Rule {

Core::Hook<Core::ConfigManager*> RuleManager::configManager{"RuleManager.configManager"};
Core::Hook<UI::MenuManager*> RuleManager::menuManager{"RuleManager.menuManager"};
std::shared_ptr<RuleConfigSet> RuleManager::_rankConfig;

namespace {

Core::ConfigManager* Configs() {
    return RuleManager::configManager ? RuleManager::configManager : Core::ConfigManager::instance;
}
UI::MenuManager* Menus() {
    return RuleManager::menuManager ? RuleManager::menuManager : UI::MenuManager::instance;
}

} // namespace

void RuleManager::OpenRows(const RuleConfigSet& table, std::int32_t type) {
    // No early exit: a type with three rows makes three open requests, whereas getRuleContest
    // stops at the first.
    for (const RuleConfig& row : table.Values())
        if (row.type() == type) OpenRule(row.title(), row.content());
}

void RuleManager::OpenRule(std::int32_t type) {
    if (_rankConfig) {
        OpenRows(*_rankConfig, type);
        return;
    }
    Core::ConfigManager* configs = Configs();
    std::shared_ptr<RuleConfigSet> table = configs ? configs->GetConfig<std::int32_t, RuleConfig>() : nullptr;
    if (!table) {
        Core::Debugger::LogWarning("RuleManager: no rule table for rule " + std::to_string(type));
        return;
    }
    // Each request waits on its own (a subscriber holds one callback, so each request
    // subscribes under a key of its own). The table keeps its callbacks for later
    // fills; a request is answered once only.
    auto answered = std::make_shared<bool>(false);
    // The table stores the callback, so capturing a shared pointer to it there would make the
    // table keep itself alive.
    std::weak_ptr<RuleConfigSet> weak = table;
    // The flag's address is the key. The callback holds the flag too, so the address cannot be
    // reused by another request while this one is stored.
    table->AddOnComplete(answered.get(), [type, answered, weak](RuleConfigSet& loaded) {
        if (*answered) return;
        *answered = true;
        if (!_rankConfig) _rankConfig = weak.lock();
        OpenRows(loaded, type);
    });
}

void RuleManager::OpenRule(const std::string& title, const std::string& content) {
    UI::MenuManager* menus = Menus();
    if (menus == nullptr) return;
    // The texts are captured by value because the callback may run after the caller's strings are
    // gone.
    menus->OpenMenu(UI::MenuId(UI::MenuType::RulePanel),
                    std::function<void(UI::Window&)>([title, content](UI::Window& window) {
                        if (auto* panel = dynamic_cast<RulePanel*>(&window)) panel->SetData(title, content);
                    }));
}

std::string RuleManager::getRuleContest(std::int32_t type) {
    std::shared_ptr<RuleConfigSet> table = rankConfig();
    // This does not wait, so a table that has no rows yet gives an empty string.
    if (!table) return {};
    for (const RuleConfig& row : table->Values())
        if (row.type() == type) return row.content();
    return {};
}

std::shared_ptr<RuleConfigSet> RuleManager::rankConfig() {
    if (!_rankConfig)
        if (Core::ConfigManager* configs = Configs())
            _rankConfig = configs->GetConfig<std::int32_t, RuleConfig>();
    return _rankConfig;
}

// Only this reference is dropped; the next lookup asks the configuration manager again.
void RuleManager::Clean() { _rankConfig.reset(); }

void RulePanel::SetData(const std::string& title, const std::string& content) {
    for (auto [path, text] : {std::pair{kTitlePath, &title}, std::pair{kContentPath, &content}}) {
        Engine::GameObject* child = GetGameObject()->FindChild(path);
        // A missing child or label is skipped, so the other text is still set.
        if (auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr) label->text(*text);
    }
}

} // namespace Vek::Module::Rule
