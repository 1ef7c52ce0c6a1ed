#pragma once
// The legend boss sweep result window (menu 203): one cell per swept battle, shown one
// after the other as each cell reports its display finished; the first pops in with its
// icons, the list scrolls as it grows, and the close button waits for the last battle.

#include "engine/inject/Signal.h"
#include "items/core/IItemSubSys.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::LegendEquip {

class BossWipeResultCell : public Engine::CloneableComponent<BossWipeResultCell, UI::MView> {
public:
    static constexpr int kTitleText = 116, kTitleTextEnd = 138;
    static constexpr int kRow = 5;
    static constexpr float kGapX = 10.f, kGapY = 10.f, kIconX = 17.f, kIconY = 30.f;

    BossWipeResultCell() = default;
    BossWipeResultCell(const BossWipeResultCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "BossWipeResultCell"; }

    int idx = 0;
    bool isPlayTween = true;

    void UpdateView(std::vector<Inventory::ItemPtr> items);
    void PlayTweens();
    void OnPlayTweenFinish();
    // The icon's column and line for row widths of 5 (and the special widths 0 and -1).
    static std::pair<int, int> Place(int k, int row);
    int Height() const { return height_; }

private:
    void LayoutIcons();

    std::vector<Inventory::ItemPtr> itemList_;
    std::vector<Engine::GameObject*> itemIconList_;
    int height_ = 0;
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

private:
    void OnCellFinished();
    // A resumed game shows every battle at once: the animation was lost while paused.
    void OnGamePause(bool paused);

    std::vector<BossWipeResultCell*> cellList_;
    float totalHeight_ = 0.f;
    int playindex_ = 0;
    bool isplaytween_ = true;
    Engine::Subscription finishListener_, pauseListener_;
};

} // namespace Vek::Module::LegendEquip
