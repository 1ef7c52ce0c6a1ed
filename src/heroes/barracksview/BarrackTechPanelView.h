#pragma once
// The barracks-technology window (menu 19): the unlocked technologies as cells on pages of
// eight that page sideways, and below them the research bar of the shared pool (its fill
// red while the pool overflows) with the gold price of finishing it now. A level-up result
// redraws the cells, plays the burst on the technology's cell and floats its gains up.
// Parts: "mScrollPanel" (its clip region sizes a page) holding "pageContainer", the page
// template "templates/page" (with its cell template), "leftArrow", "rightArrow",
// "upLevelContainer" with "upLevelTimeLabel", "mProgressBar" (fills "progressBarSkin1"
// and "progressBarSkin2"), "costContainer" with "instantCostLabel" and "instantButton",
// "upLevelEffect", the floating texts "mHudTween" (inactive until the window wakes it)
// with their label "mHudTween/HudLabel", "closeButton".

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "heroes/window/ClickGate.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class ParticleSystem;
}
namespace Vek::Module::Widgets {
class UIDragScrollPage;
}

namespace Vek::Module::BarrackTech {

class BarrackTechCell;
class BarrackTechPage;
class BarrackTechPanelMediator;
class BarrackTechService;
struct BarrackTechVO;

class BarrackTechPanelView : public Engine::CloneableComponent<BarrackTechPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 19;
    static constexpr int perPageCount = 8;
    static constexpr float kGainDelay = 0.5f;

    BarrackTechPanelView();
    BarrackTechPanelView(const BarrackTechPanelView& other);
    ~BarrackTechPanelView() override;
    std::string_view TypeName() const override { return "BarrackTechPanelView"; }

    void Init() override;
    void RemoveListener() override;

    void BuildSheets();
    void UpdateUpLevelContainer();
    void OnInstantButtonClick();
    void OnLeftButtonClick();
    void OnRightButtonClick();
    void OnLevelChange(BarrackTechVO* vo);
    // The guide's views point at the cell whose technology id is their variable id.
    void setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) override;

    int TotalPageCount() const { return totalPageCount_; }
    const std::vector<Engine::Ref<BarrackTechPage>>& Pages() const { return pages_; }
    float ShownLeftTime() const { return cacheLeftTime_; }

protected:
    void Update() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void HookBar();
    void SetArrows();

    int totalPageCount_ = 0;
    int currentPage_ = -1;
    float cacheLeftTime_ = 0.f;
    bool isProgressBarLerp_ = false;
    Hero::ClickGate instantClicks_{1.f};
    std::vector<Engine::Ref<BarrackTechPage>> pages_;
    Engine::Ref<Widgets::UIDragScrollPage> scrollPage_;
    // The burst effect's particle systems.
    std::vector<Engine::Ref<Engine::ParticleSystem>> upLevelPS;
    std::unique_ptr<BarrackTechPanelMediator> mediator_;
    Engine::Subscription busy_;
};

} // namespace Vek::Module::BarrackTech
