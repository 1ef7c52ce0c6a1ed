#pragma once
// The bracket window of the second tournament (menu 361): one stage-1 main group's
// bracket or the final's, with the round and its times (in the final a countdown to the
// round's attacks), the fifteen sub-group cells and their lines, a head marker on the
// own sub-group and, in the final, a tips panel.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <string>
#include <vector>

namespace Vek::Module::NationWar {

class GlobalPVPExGroupCell;

class GlobalPVPExGroupView : public Engine::CloneableComponent<GlobalPVPExGroupView, UI::Window> {
public:
    GlobalPVPExGroupView() = default;
    GlobalPVPExGroupView(const GlobalPVPExGroupView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPExGroupView"; }

    static constexpr int kMenuId = 361;
    static constexpr long long kRoundText = 116, kRoundSuffixText = 697, kStage1StartPrefix = 698,
                               kStage1EndPrefix = 699, kFinalTitleText = 700, kStartsOnText = 701,
                               kRunningText = 702, kFinishedText = 703, kCountdownText = 704,
                               kBracketTitleText = 696;
    // Schedule rows: stage 1 from 20 + 2 × round; the final's rounds 31-35.
    static constexpr int kFinalRound1Row = 31, kFinalRound1AttackRow = 32, kFinalRound2Row = 33,
                         kFinalRound2AttackRow = 34, kFinalRound3Row = 35;
    static constexpr int kStage1InfoHeight = 75, kStage2InfoHeight = 50;

    void UpdateView();
    void OnTipsPanelClick();
    void OnTimeLabel1Counter();
    bool CountdownHooked() const { return countdownHooked_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowStage2Times();
    void ShowStage1Times();
    void PlaceHeadMarker();
    void StartCountdown(const std::string& prefix);
    void StopCountdown();
    std::vector<Engine::Ref<GlobalPVPExGroupCell>> groupCells_;
    std::string timeLabel1Prefix_;
    Engine::Subscription listener_, countdown_;
    bool countdownHooked_ = false;
};

} // namespace Vek::Module::NationWar
