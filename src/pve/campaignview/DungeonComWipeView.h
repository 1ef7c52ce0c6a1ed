#pragma once
// The common sweep window (menu 9): one button asks the server to sweep the campaign;
// the answer's rounds show as a column, one after the other as each cell reports its
// end, the first popping in once the column has slid to it. At most four round cells
// live: each round adds an invisible placeholder that keeps the column's layout, and
// when the column scrolls the live cells are bound to the rounds whose placeholders are
// visible. A resumed game lays the result out again at once.

#include "engine/inject/Signal.h"
#include "pve/campaign/DungeonModel.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"
#include "widgets/icons/WipeRoundCell.h"

#include <cstddef>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Dungeon {

// A common sweep round's cell, reporting its end through DungeonSignal::dungeonComWipeCell.
class DungeonComWipeCell : public Engine::CloneableComponent<DungeonComWipeCell, CommonUI::WipeRoundCell> {
public:
    DungeonComWipeCell() = default;
    DungeonComWipeCell(const DungeonComWipeCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "DungeonComWipeCell"; }

protected:
    void After(std::function<void()> call, float seconds) override;
    void ReportFinish() override;
};

class DungeonComWipeView : public Engine::CloneableComponent<DungeonComWipeView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::DungeonComWipe);
    static constexpr std::size_t maxCellCount = 4;
    static constexpr int gapY = 15;
    static constexpr float speed = 0.1f; // seconds of column slide per line of icons

    DungeonComWipeView() = default;
    DungeonComWipeView(const DungeonComWipeView& other) : CloneableComponent(other) {}

    void ResetCellContainer();
    void OnWipeButtonClick();
    void OnWipeResult(const Rounds& ids, const Rounds& nums);
    // The panel was scrolled: the live cells take, in order, the rounds whose placeholders
    // it shows now; cells left over hide.
    void OnScrollPanelMove(Engine::UIPanel* panel);

    const std::vector<Engine::GameObject*>& cellList() const { return cellList_; }
    const std::vector<Engine::GameObject*>& widgetList() const { return widgetList_; }
    int playindex() const { return playindex_; }
    std::string_view TypeName() const override { return "DungeonComWipeView"; }

protected:
    void Awake() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void ShowWipeResult();
    void addWipeCell(std::size_t round);
    void Bind(Engine::GameObject& cell, std::size_t round, bool animate);
    void OnCellTweenFinish();
    void OnGamePause(bool paused);
    float PanelHeight() const;
    // The scroll view takes drags only while no result is being played.
    void EnableScroll(bool enabled);

    std::vector<std::vector<std::shared_ptr<CommonUI::Item>>> itemsList_;
    std::vector<Engine::GameObject*> cellList_, widgetList_;
    // The rounds whose placeholders the panel showed at its last move, in order.
    std::vector<std::size_t> lastShowList;
    int totalHeight_ = 0;
    int playindex_ = 0;
    bool isplaytween_ = true;
    Engine::Vector3 scrollPanelPos_{};
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Dungeon
