#pragma once
// The legend boss sweep result window (menu 203): one cell per swept battle, shown one
// after the other as each cell reports its display finished; the first pops in with its
// icons, the list scrolls as it grows, and the close button waits for the last battle.

#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "ui/framework/Window.h"
#include "widgets/icons/WipeRoundCell.h"

#include <vector>

namespace Vek::Module::LegendEquip {

// A swept battle's cell: the shared result round, reporting its end to the legend boss model.
class BossWipeResultCell : public Engine::CloneableComponent<BossWipeResultCell, CommonUI::WipeRoundCell> {
public:
    BossWipeResultCell() = default;
    BossWipeResultCell(const BossWipeResultCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "BossWipeResultCell"; }

protected:
    void After(std::function<void()> call, float seconds) override;
    void ReportFinish() override;
};

class BossWipeView : public Engine::CloneableComponent<BossWipeView, UI::Window> {
public:
    static constexpr int kMenuId = 203, kTitleText = 133, kTitleMiddleText = 134, kTitleEndText = 135;
    static constexpr float kGapY = 15.f;
    static constexpr const char* kBackName = "T_DungeonLevel_Map2";

    BossWipeView() = default;
    BossWipeView(const BossWipeView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "BossWipeView"; }

    void InitView();
    void OnWipeResult();
    void ShowWipeResult();
    int playindex() const { return playindex_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCellFinished();
    // A resumed game shows every battle at once: the animation was lost while paused.
    void OnGamePause(bool paused);

    std::vector<BossWipeResultCell*> cellList_;
    // Where the scroll view's panel starts: each sweep's list opens there, however far the
    // previous one was dragged or glided.
    Engine::Vector3 scrollPanelPos_{};
    Engine::Vector2 scrollClipOffset_{};
    float totalHeight_ = 0.f;
    int playindex_ = 0;
    bool isplaytween_ = true;
    Engine::Subscription finishListener_, pauseListener_;
};

} // namespace Vek::Module::LegendEquip
