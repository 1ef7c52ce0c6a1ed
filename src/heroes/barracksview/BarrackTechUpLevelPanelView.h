#pragma once
// The barracks level-up window (menu 20, parameters [technology record]): the next level's
// research time (after the VIP discount), its cost and barracks requirement, and what it
// adds: each attribute with its current value and the gain, or the formation's level. The
// technology service closes it when the level-up result arrives.
// Parts: "barrackTechIcon", "upLevelInfoLabel", "upLevelTimeLabel", "timeIcon",
// "costInfoLabel", "costIcon", "upLevelButton", "propCellContainer" with the cell template
// "templates/propCell" ("icon", "currentInfoLabel", "nextInfoLabel"), "warningLabel",
// "closeButton".

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::BarrackTech {

class BarrackTechUpLevelPanelMediator;
struct BarrackTechVO;

class BarrackTechUpLevelPanelView
    : public Engine::CloneableComponent<BarrackTechUpLevelPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 20;
    static constexpr float kPropGap = 10.f;

    BarrackTechUpLevelPanelView();
    BarrackTechUpLevelPanelView(const BarrackTechUpLevelPanelView& other);
    ~BarrackTechUpLevelPanelView() override;
    std::string_view TypeName() const override { return "BarrackTechUpLevelPanelView"; }

    void Init() override;
    void updateView();
    void OnUpLevelButtonClick();
    BarrackTechVO* Vo() const { return vo_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowGains();
    Engine::GameObject* AddPropCell(int index);

    // The attribute cells made for the shown level, dropped on every redraw.
    std::vector<Engine::Ref<Engine::GameObject>> propInfoCellList;
    BarrackTechVO* vo_ = nullptr;
    std::unique_ptr<BarrackTechUpLevelPanelMediator> mediator_;
};

} // namespace Vek::Module::BarrackTech
