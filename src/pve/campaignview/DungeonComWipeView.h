#pragma once
// The common sweep window (menu 9): one button asks the server to sweep the campaign;
// the answer's rounds show as a column. At most four round cells live: each round
// adds an invisible placeholder that keeps the column's layout, and when the column
// scrolls the live cells are bound to the rounds whose placeholders are visible.

#include "pve/campaign/DungeonModel.h"
#include "ui/framework/Window.h"

#include <cstddef>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Dungeon {

class DungeonComWipeView : public Engine::CloneableComponent<DungeonComWipeView, UI::Window> {
public:
    static constexpr int kMenuId = 9;
    static constexpr std::size_t maxCellCount = 4;
    static constexpr int gapY = 15;

    DungeonComWipeView() = default;
    DungeonComWipeView(const DungeonComWipeView& other) : CloneableComponent(other) {}

    void ResetCellContainer();
    void OnWipeButtonClick();
    void OnWipeResult(const Rounds& ids, const Rounds& nums);
    // The placeholders the panel shows now, by round: the live cells take those rounds
    // in order, cells left over hide.
    void OnScrollPanelMove(const std::vector<int>& visibleRounds);

    const std::vector<Engine::GameObject*>& cellList() const { return cellList_; }
    const std::vector<Engine::GameObject*>& widgetList() const { return widgetList_; }
    std::string_view TypeName() const override { return "DungeonComWipeView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void addWipeCell(std::size_t round);
    void Bind(Engine::GameObject& cell, std::size_t round);

    Rounds ids_, nums_;
    std::vector<Engine::GameObject*> cellList_, widgetList_;
    int totalHeight_ = 0;
    int resultListener_ = 0;
};

} // namespace Vek::Module::Dungeon
