#pragma once
// The red-hero dungeon's result window (menu 355; parameter 0 the unit whose result
// arrived): a title naming the boss and its step, then one cell per reward round,
// stacked under each other. The first round pops in; each later one follows when the
// one before reports its end, the list following the newest; the close button shows
// once the last round is done. A resumed game rebuilds every round at once.

#include "engine/inject/Signal.h"
#include "pve/trialdupview/TrialDupViewKit.h"
#include "ui/framework/Window.h"
#include "widgets/icons/WipeRoundCell.h"

#include <vector>

namespace Vek::Module::TrialDup {

struct TrialDupUintVO;

// A reward round's cell, reporting its end through BossWipeCellTweenFinishSignal.
class TrialDupWipCell : public Engine::CloneableComponent<TrialDupWipCell, CommonUI::WipeRoundCell> {
public:
    TrialDupWipCell() = default;
    TrialDupWipCell(const TrialDupWipCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialDupWipCell"; }

protected:
    void After(std::function<void()> call, float seconds) override;
    void ReportFinish() override;
};

class TrialDupWipView : public Engine::CloneableComponent<TrialDupWipView, UI::Window> {
public:
    static constexpr int kMenuId = 355;
    static constexpr int kGapY = 15;
    static constexpr float kGlidePerRound = 0.15f;
    static constexpr const char* kBackName = "T_DungeonLevel_Map2";

    TrialDupWipView() = default;
    TrialDupWipView(const TrialDupWipView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialDupWipView"; }

    void OpenPanel();
    int TotalHeight() const { return totalHeight_; }
    int playindex() const { return playindex_; }
    const std::vector<TrialDupWipCell*>& Cells() const { return cellList_; }

protected:
    void Awake() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void InitView();
    void OnWipeResult();
    void ShowWipeResult();
    void AddWipeCell();
    void OnCellTweenFinish();
    void OnGamePause(bool paused);
    // The clip height of the scroll view's panel; 0 without one.
    float PanelHeight() const;

    TrialDupUintVO* unit_ = nullptr;
    std::vector<TrialDupWipCell*> cellList_;
    int totalHeight_ = 0;
    // Where the scroll view's panel stood when the window was made.
    Engine::Vector3 panelAt_{};
    int playindex_ = 0;
    bool isplaytween_ = true;
    Engine::Subscription finishListener_, pauseListener_;
};

} // namespace Vek::Module::TrialDup
