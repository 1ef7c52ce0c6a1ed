#pragma once
// The tournament's entry window (menu 230): asks for the tournament's status when shown,
// shows the rules and lights the three stages up to the running one, and leads into the
// running stage's window once its information arrives.

#include "engine/inject/Signal.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/framework/Window.h"

#include <optional>
#include <vector>

namespace Vek::Module::NationWar {

// The three-stage strip: pictures, marks, connecting lines, captions and the highlight.
class GlobalPVPprogress : public Engine::CloneableComponent<GlobalPVPprogress> {
public:
    GlobalPVPprogress() = default;
    GlobalPVPprogress(const GlobalPVPprogress& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPprogress"; }

    static constexpr std::uint32_t kStages = 3;

    void UpdateConfig(const GlobalPVPRuleRow* row);
    void DarkAll();
    void UpdateProgress(std::uint32_t step);

private:
    void Light(std::uint32_t stage);
    void Colour(std::uint32_t stage, bool lit);
};

class GlobalPVPView : public Engine::CloneableComponent<GlobalPVPView, UI::Window> {
public:
    GlobalPVPView() = default;
    GlobalPVPView(const GlobalPVPView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPView"; }

    static constexpr int kMenuId = 230, kStage1Menu = 231, kStage2Menu = 232, kRewardMenu = 240;
    static constexpr double kEnterGuardSeconds = 0.5;

    std::vector<GlobalPVPRuleRow> ruleConfigs;
    std::optional<double> lastBtnClickTime;

    void Initialization();
    void UpdateGlobalPVP();
    void EnterMatch();
    void OpenReward();
    void OpenMainHall();
    void CloseView();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void ShowRules();
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::NationWar
