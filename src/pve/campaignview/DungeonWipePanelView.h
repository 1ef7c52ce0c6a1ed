#pragma once
// The sweep window of the selected level (menu 7): sweep once or as many rounds as
// the tries and the grade's daily cap allow, then the result as a column of round
// cells: the first pops in, each later one follows when the one before reports its end,
// and the column glides to its last round. From a press until the last round is shown
// the buttons are ignored and the close button hidden; a sweep that ends without its
// result gives them back, and a resumed game lays the result out again at once.

#include "engine/inject/Signal.h"
#include "pve/campaign/DungeonSignals.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"
#include "widgets/icons/WipeRoundCell.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vek::Module::Dungeon {

class DungeonService;

class DungeonWipePanelView;

// A sweep round's cell, reporting its end through the service's
// DungeonWipeCellTweenFinishSignal.
class DungeonWipeResultCell
    : public Engine::CloneableComponent<DungeonWipeResultCell, CommonUI::WipeRoundCell> {
public:
    DungeonWipeResultCell() = default;
    DungeonWipeResultCell(const DungeonWipeResultCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DungeonWipeResultCell"; }

protected:
    void After(std::function<void()> call, float seconds) override;
    void ReportFinish() override;
};

// While registered: a stored sweep result and a new day recount the started window's sweeps.
class DungeonWipePanelMediator {
public:
    explicit DungeonWipePanelMediator(DungeonWipePanelView& view);
    ~DungeonWipePanelMediator();
    DungeonWipePanelMediator(const DungeonWipePanelMediator&) = delete;
    DungeonWipePanelMediator& operator=(const DungeonWipePanelMediator&) = delete;

private:
    std::vector<Engine::Subscription> listeners_;
};

class DungeonWipePanelView : public Engine::CloneableComponent<DungeonWipePanelView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::DungeonWipe);
    static constexpr int kTitleTexts[3] = {133, 134, 135};
    static constexpr int kWipeAllTexts[2] = {136, 137};
    static constexpr int kRoundTexts[2] = {116, 138};
    static constexpr int kGapY = 15;
    static constexpr float kGlideSeconds = 1.5f;
    static constexpr const char* kBackName = "T_DungeonLevel_Map2";

    DungeonWipePanelView() = default;
    DungeonWipePanelView(const DungeonWipePanelView& other) : CloneableComponent(other) {}

    void InitView();
    void UpdateTimes();
    void OnWipeOneButtonClick();
    void OnWipeAllButtonClick();
    void OnWipeResult();
    void OnWipeEndedWithoutResult();
    int CellCount() const { return static_cast<int>(cellList_.size()); }
    int playindex() const { return playindex_; }
    const std::vector<DungeonWipeResultCell*>& cellList() const { return cellList_; }
    std::string_view TypeName() const override { return "DungeonWipePanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void Sweep(std::uint32_t kind);
    void Ready(bool ready);
    void ShowWipeResult();
    void AddWipeCell(std::vector<std::shared_ptr<CommonUI::Item>> items);
    void OnCellTweenFinish();
    void OnGamePause(bool paused);
    float PanelHeight() const;

    // The request's end, for the whole life of the window: a sweep that ends without its
    // result while the window is away must not leave it locked.
    std::vector<Engine::Subscription> listeners_;
    // The result, the cells' ends and the game pause, while the window is enabled.
    std::vector<Engine::Subscription> showListeners_;
    // The campaign's service and the two signals the window follows, taken when it wakes.
    DungeonService* dungeonService = nullptr;
    std::shared_ptr<DungeonWipeResultSignal> dungeonWipeResultSignal;
    std::shared_ptr<DungeonWipeCellTweenFinishSignal> dungeonWipeCellTweenFinishSignal;
    std::vector<DungeonWipeResultCell*> cellList_;
    // The scroll panel's place when the window woke; each new sweep returns it there.
    Engine::Vector3 scrollPanelPos_{};
    int totalHeight_ = 0;
    int playindex_ = 0;
    bool isplaytween_ = true;
};

} // namespace Vek::Module::Dungeon
