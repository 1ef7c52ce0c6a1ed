#pragma once
// The nation-war window (menu 130): when it starts it joins the chat's global group,
// takes the entry's loading counter, publishes its world object and wires the world's
// parts (the controller is added here); hiding it asks for confirmation and leaves the
// war.

#include "nationwar/cards/NationWarRuleRow.h"
#include "ui/framework/Window.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class UserData;
}

namespace Vek::Module::NationWar {

class NationWar;

class NationWarManager : public Engine::CloneableComponent<NationWarManager, UI::Window> {
public:
    static constexpr int kMenuId = 130;
    static constexpr int kLeaveConfirm = 513;
    static constexpr int kCounterTaken = 65;

    NationWarManager() = default;
    NationWarManager(const NationWarManager& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarManager"; }

    NationWar* world = nullptr;
    void Hide() override;
    // The opening sequence (once per window object).
    void StartWorld();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool started_ = false;
    bool leaving_ = false;
};

// The entry window of the ordinary war (menu 174): it shows the servers taking part, the
// enter button while the war is open and the battlefield's turn is off, and the union
// war's alliance; its enter button opens the world with a fresh loading counter.
class NationWarEntry : public Engine::CloneableComponent<NationWarEntry, UI::Window> {
public:
    static constexpr int kMenuId = 174;
    static constexpr int kDailyMenu = 88, kTaskMenu = 173;
    static constexpr int kServersText = 28, kAllyText = 323, kTargetAllyText = 324;
    static constexpr int kOpened = 2;
    static constexpr int kEnterRemain = 91;
    // The rule list, where the template has one.
    static constexpr const char* kRuleList = "ruleList";
    static constexpr const char* kEnterButton = "NormalEnterBtn";
    static constexpr const char* kDisabledButton = "NormalDisableBtn";
    // The loading panel that follows the counter an enter makes.
    static constexpr const char* kLoadingPanel = "loadingPanel";

    NationWarEntry() = default;
    NationWarEntry(const NationWarEntry& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarEntry"; }

    void OnClickEnterButton();
    // The ranking in the ordinary war's mode.
    void OnClickRankButton();
    // The task window, with the tasks' buttons left hidden.
    void OnClickQuestButton();
    void UpdateView();
    void OnSetBtnVisible(bool enter);
    // The rule rows below the union war's cut (constant 925).
    const std::vector<NationWarRuleRow>& configs() const { return configs_; }
    // The ally line's text, or none when the target or both allies lie outside the
    // faction table.
    static std::optional<std::string> AllyText(int target, std::array<int, 2> allies, int ownFaction,
                                               const std::array<std::string, 3>& names,
                                               const std::string& text1, const std::string& text2);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Follow();
    int stateListener_ = 0, allyListener_ = 0;
    std::shared_ptr<Core::UserData> followed_;
    std::vector<NationWarRuleRow> configs_;
};

void RegisterNationWarTemplateComponents();

} // namespace Vek::Module::NationWar
