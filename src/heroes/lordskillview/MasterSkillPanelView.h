#pragma once
// The lord-skill window (menu 16): every lord skill as a cell on sheets of six that page
// sideways, the four slots below, the lord's figure and the main palace's level. A click
// equips or unequips; when the server confirms, the skill's icon flies between the cell
// and the slot, and only then do the cells show the new state. Hiding the window clears
// the new marks and the main palace's red point.
// Parts: "mScrollPanel" (its clip region sizes a page) holding "cellContainer", the
// templates "templates/skillCell" and "templates/gridCell", "gridContainer", "flyImage"
// (a sprite with a position tween), "flyPos", "mPagePoints", "manModel", "womanModel" (the
// lord's figures: an animation with "daiji", the window figure and the lord's weapons),
// "mainPalaceLevelLabel", "leftArrowButton", "rightArrowButton", "skillTips", "bg" (the
// area a tip stays inside), "closeButton".

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "heroes/lordskills/MasterSkillTables.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class Animation;
class TweenPosition;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class Player3DAvatar;
}
namespace Vek::Module::Widgets {
class UIDragScrollPage;
}

namespace Vek::Module::MasterSkill {

class MasterSkillCell;
class MasterSkillGridCell;
class MasterSkillPanelMediator;
class MasterSkillService;

class MasterSkillPanelView : public Engine::CloneableComponent<MasterSkillPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 16;
    static constexpr int kPalaceLevelText = 319;
    static constexpr float kEquipFlight = 0.4f, kUnequipFlight = 0.2f, kSlotGap = 32.f, kTipGap = 30.f;

    MasterSkillPanelView();
    MasterSkillPanelView(const MasterSkillPanelView& other);
    ~MasterSkillPanelView() override;
    std::string_view TypeName() const override { return "MasterSkillPanelView"; }

    void Init() override;

    void BuildSheets();
    void BuildSlots();
    // Every cell reads its record again, and the palace label its level.
    void RedrawCells();
    void PlayFlight();
    void OnFlyTweenFinish();
    void OnLeftButtonClick();
    void OnRightButtonClick();
    void ShowTip(const MasterSkillConfig* row, Engine::GameObject& cell);
    void HideTip();
    bool IsDragging() const;
    void OnHidden();
    // The guide's views point at the skill cell whose skill id is their variable id.
    void setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) override;

    int TotalPageCount() const { return totalPageCount_; }
    int CurrentPage() const { return currentPage_; }
    const std::vector<Engine::Ref<MasterSkillCell>>& SkillCells() const { return skillCells_; }
    const std::vector<Engine::Ref<MasterSkillGridCell>>& GridCells() const { return gridCells_; }
    Widgets::UIDragScrollPage* ScrollPage() const { return scrollPage_.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    MasterSkillService* Service() const;
    void SetArrows();
    void ShowFigure();
    void DrawPalaceLevel();

    int totalPageCount_ = 0;
    int currentPage_ = -1;
    std::vector<Engine::Ref<MasterSkillCell>> skillCells_;
    std::vector<Engine::Ref<MasterSkillGridCell>> gridCells_;
    Engine::Ref<Widgets::UIDragScrollPage> scrollPage_;
    Engine::Ref<Engine::TweenPosition> flyTweenPosition;
    Engine::Ref<Engine::Animation> manAnimator, womanAnimator;
    Engine::Ref<CommonUI::Player3DAvatar> manAvatar, womanAvatar;
    std::unique_ptr<MasterSkillPanelMediator> mediator_;
};

} // namespace Vek::Module::MasterSkill
