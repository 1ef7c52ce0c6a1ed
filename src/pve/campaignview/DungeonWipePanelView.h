#pragma once
// The sweep window of the selected level (menu 7): sweep once or as many rounds as
// the tries and the grade's daily cap allow, then the result as a column of round
// cells. From a press until the result is shown the buttons are ignored and the close
// button hidden; a sweep that ends without its result gives them back.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vek::Module::Dungeon {

class DungeonWipePanelView;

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
    static constexpr int kMenuId = 7;
    static constexpr int kTitleTexts[3] = {133, 134, 135};
    static constexpr int kWipeAllTexts[2] = {136, 137};
    static constexpr int kRoundTexts[2] = {116, 138};
    static constexpr int kGapY = 15;

    DungeonWipePanelView() = default;
    DungeonWipePanelView(const DungeonWipePanelView& other) : CloneableComponent(other) {}

    void InitView();
    void UpdateTimes();
    void OnWipeOneButtonClick();
    void OnWipeAllButtonClick();
    void OnWipeResult();
    void OnWipeEndedWithoutResult();
    int CellCount() const { return cellCount_; }
    std::string_view TypeName() const override { return "DungeonWipePanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Sweep(std::uint32_t kind);
    void Ready(bool ready);
    void AddWipeCell(std::size_t round);

    std::vector<Engine::Subscription> listeners_;
    int totalHeight_ = 0;
    int cellCount_ = 0;
};

} // namespace Vek::Module::Dungeon
