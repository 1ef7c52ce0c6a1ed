#pragma once
// Feeds the city battle's duel texts into its report, at most one a second however many
// arrive together; its open button opens the match report window.

#include "ui/framework/MView.h"

namespace Vek::Module::NationWar {

class NationWarSiegeModel;
class ReportMsg;

class NationWarBattleRoller : public Engine::CloneableComponent<NationWarBattleRoller, UI::MView> {
public:
    static constexpr int kMatchReportMenu = 178;

    NationWarBattleRoller() = default;
    NationWarBattleRoller(const NationWarBattleRoller& other) : CloneableComponent(other) {}

    NationWarSiegeModel* siegeModel = nullptr;
    ReportMsg* report = nullptr;
    float cdMax = 1.f;
    float cd = 0.f;

    // One frame of `seconds`.
    void Step(float seconds);
    void OnClickOpen();
    void Clear();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vek::Module::NationWar
