#pragma once
// The red-hero dungeon's result window (menu 355; parameter 0 the unit whose result
// arrived): a title naming the boss and its step, then one cell per reward round,
// stacked under each other, five icons a row; an empty round shows the finish label.
// The close button shows once the last round is placed.

#include "pve/trialdupview/TrialDupViewKit.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::TrialDup {

struct TrialDupUintVO;

// Where icon i of a round's cell sits (the icons' centres, y downwards from the cell's top).
struct IconPlace {
    float x, y;
};
IconPlace IconPlaceOf(std::size_t i, int iconWidth, int iconHeight);
// How much a cell grows past its one-row height for `items` icons.
int CellExtra(std::size_t items, int iconHeight);

class TrialDupWipView : public Engine::CloneableComponent<TrialDupWipView, UI::Window> {
public:
    static constexpr int kMenuId = 355;
    static constexpr int kGapY = 15;
    static constexpr int kRowIcons = 5, kIconGap = 10;
    static constexpr const char* kBackName = "T_DungeonLevel_Map2";

    TrialDupWipView() = default;
    TrialDupWipView(const TrialDupWipView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialDupWipView"; }

    void OpenPanel();
    int TotalHeight() const { return totalHeight_; }
    const std::vector<Engine::GameObject*>& Cells() const { return cells_; }

protected:
    void Awake() override;

private:
    void AddWipeCell(std::size_t round);

    TrialDupUintVO* unit_ = nullptr;
    std::vector<Engine::GameObject*> cells_;
    int totalHeight_ = 0;
};

} // namespace Vek::Module::TrialDup
