/*
 * Builds and runs the lord-skill window on top of the service's model. Init wires the parts, the
 * show and hide handlers and the mediator; showing the window draws the figure and rebuilds sheets
 * and slots, whose cells point straight into the model's skillVOs and gridVOs. After that, redraws
 * only hand the existing cells their records again. Paging is owned by the scroll component: the
 * arrows turn its page, and Update notices a new pageId and refreshes dots and arrows. An equip
 * confirmation starts PlayFlight, whose tween end leads to the redraw.
 */
#include "heroes/lordskillview/MasterSkillPanelView.h"

#include "battle/view/UIAvatar.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "heroes/lordskills/MasterSkillService.h"
#include "heroes/lordskillview/LordSkillRules.h"
#include "heroes/lordskillview/LordSkillWindowPorts.h"
#include "heroes/lordskillview/MasterSkillCells.h"
#include "heroes/lordskillview/MasterSkillPanelMediator.h"
#include "heroes/window/HeroViewKit.h"
#include "ui/framework/GuideHooks.h"
#include "widgets/controls/PagePoints.h"
#include "widgets/controls/UIDragScrollPage.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::MasterSkill {

Core::Hook<LordSkillWindowPorts*> LordSkillWindowPorts::current{"LordSkillWindowPorts.current"};

namespace {
using Hero::OnClick;
using Hero::SetLabel;
using Hero::ShowChild;

constexpr const char* kCellContainer = "mScrollPanel/cellContainer";
// The lord standing, facing the player: the window figures' clips by sex.
constexpr const char* kManClip = "zhugongnanstandfront";
constexpr const char* kWomanClip = "zhugongnvstandfront";
constexpr int kFigureFrameRate = 8;

// A missing node or one without a widget measures zero, so callers can pass a FindChild result
// unchecked.
Engine::Vector2 SizeOf(const Engine::GameObject* node) {
    const auto* widget = node ? node->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? Engine::Vector2{static_cast<float>(widget->width()), static_cast<float>(widget->height())}
                  : Engine::Vector2{};
}

// `node`'s place in the space of `space`'s parent.
Engine::Vector3 PlaceIn(const Engine::GameObject& node, const Engine::GameObject& space) {
    // Local positions count from the parent, so a point meant for `space` is converted through the
    // parent's transform; a root node takes world coordinates as they are.
    const Engine::GameObject* parent = space.Parent();
    return parent ? parent->InverseTransformPoint(node.Position()) : node.Position();
}
} // namespace

MasterSkillService* MasterSkillPanelView::Service() const {
    LordSkillWindowPorts* ports = LordSkillWindowPorts::current;
    return ports ? ports->service.get() : nullptr;
}

void MasterSkillPanelView::Awake() {
    Engine::GameObject* root = GetGameObject();
    OnClick(
        this, root, "closeButton", [this] { Hide(); }, "Close");
    OnClick(
        this, root, "leftArrowButton", [this] { OnLeftButtonClick(); }, "OnLeftButtonClick");
    OnClick(
        this, root, "rightArrowButton", [this] { OnRightButtonClick(); }, "OnRightButtonClick");
    Widgets::PagePoints::On(root->FindChild("mPagePoints"));
    Window::Awake();
}

MasterSkillPanelView::MasterSkillPanelView() = default;
// Only the base is copied. The fields start at their defaults, so a clone has no cells or mediator
// until its own Init.
MasterSkillPanelView::MasterSkillPanelView(const MasterSkillPanelView& other) : CloneableComponent(other) {}
// Defined here because destroying mediator_ needs the mediator's full type, which the header only
// declares.
MasterSkillPanelView::~MasterSkillPanelView() = default;

void MasterSkillPanelView::Init() {
    Window::Init();
    Engine::GameObject* root = GetGameObject();
    ShowChild(root, "flyImage", false);
    ShowChild(root, "skillTips", false);
    if (auto* tween = root->GetComponentAt<Engine::TweenPosition>("flyImage")) {
        flyTweenPosition = tween;
        tween->SetEnabled(false);
        tween->onFinished.push_back({[this] { OnFlyTweenFinish(); }, this, "OnFlyTweenFinish"});
    }
    if (Engine::GameObject* container = root->FindChild(kCellContainer)) {
        auto* page = container->GetComponent<Widgets::UIDragScrollPage>();
        scrollPage_ = page ? page : container->AddComponent<Widgets::UIDragScrollPage>();
    }
    ShowChild(root, "manModel", false);
    ShowChild(root, "womanModel", false);
    manAnimator = root->GetComponentAt<Engine::Animation>("manModel");
    womanAnimator = root->GetComponentAt<Engine::Animation>("womanModel");
    manAvatar = root->GetComponentAt<CommonUI::Player3DAvatar>("manModel");
    womanAvatar = root->GetComponentAt<CommonUI::Player3DAvatar>("womanModel");
    OnShow.Add([this] {
        ShowFigure();
        BuildSheets();
        BuildSlots();
    });
    OnHide.Add([this] { OnHidden(); });
    if (MasterSkillService* service = Service())
        mediator_ = std::make_unique<MasterSkillPanelMediator>(*this, *service);
}

void MasterSkillPanelView::OnDestroy() {
    // Dropped before the base tears down, so no signal reaches a half-destroyed window.
    mediator_.reset();
    Window::OnDestroy();
}

void MasterSkillPanelView::ShowFigure() {
    LordSkillWindowPorts* ports = LordSkillWindowPorts::current;
    const bool woman = ports && ports->sex && ports->sex() != 0;
    Engine::GameObject* root = GetGameObject();
    ShowChild(root, "womanModel", woman);
    ShowChild(root, "manModel", !woman);
    Engine::GameObject* figure = root->FindChild(woman ? "womanModel" : "manModel");
    if (!figure) return;
    if (Engine::Animation* animator = (woman ? womanAnimator : manAnimator).Get()) animator->Play("daiji");
    if (auto* look = figure->GetComponent<CommonUI::UIAvatar>())
        look->UpdateViewlua(woman ? kWomanClip : kManClip, {}, kFigureFrameRate);
    if (CommonUI::Player3DAvatar* avatar = (woman ? womanAvatar : manAvatar).Get())
        avatar->lord(ports && ports->lord ? ports->lord() : 0);
}

void MasterSkillPanelView::BuildSheets() {
    Engine::GameObject* root = GetGameObject();
    Engine::GameObject* container = root->FindChild(kCellContainer);
    Engine::GameObject* templ = root->FindChild("templates/skillCell");
    MasterSkillService* service = Service();
    skillCells_.clear();
    if (!container || !templ || !service) return;
    // The old cells go before new ones are made, or a rebuild would stack two sets in the
    // container.
    for (Engine::GameObject* child : container->Children()) Engine::Object::DestroyImmediate(child);
    // Cells get pointers to these elements, so the vector must not reallocate or shrink under them
    // without a rebuild or a redraw.
    auto& skills = service->Model().skillVOs;
    totalPageCount_ = Hero::PageCount(static_cast<int>(skills.size()), kSkillsPerPage);
    const auto* panel = root->GetComponentAt<Engine::UIPanel>("mScrollPanel");
    const float panelWidth = panel ? panel->baseClipRegion.z : 0.f;
    const float panelHeight = panel ? panel->baseClipRegion.w : 0.f;
    // Back to the origin before the page targets are measured, as they start from this position.
    container->SetLocalPosition({});
    if (auto* widget = container->GetComponent<Engine::UIWidget>())
        widget->SetDimensions(static_cast<int>(panelWidth) * totalPageCount_, static_cast<int>(panelHeight));
    if (Widgets::UIDragScrollPage* page = scrollPage_.Get()) {
        // Holds one container position per page, each a clip width further left: with a 900 wide
        // clip and three pages the targets are x = 0, -900 and -1800.
        page->targetPoints.clear();
        const Engine::Vector3 at = container->LocalPosition();
        for (int i = 0; i < totalPageCount_; ++i)
            page->targetPoints.push_back({at.x - panelWidth * static_cast<float>(i), at.y, at.z});
        page->pageId = 0;
    }
    const Engine::Vector2 cell = SizeOf(templ);
    for (std::size_t i = 0; i < skills.size(); ++i) {
        Engine::GameObject* made = Engine::Object::Instantiate(*templ, container);
        made->SetName("Skill" + std::to_string(skills[i].skillId));
        made->SetActive(true);
        made->SetLocalPosition(SkillCellPosition(static_cast<int>(i), panelWidth, cell.x, cell.y));
        made->AddComponent<Widgets::UIDragScrollPageCell>()->mScrollPage = scrollPage_.Get();
        auto* skillCell = made->GetComponent<MasterSkillCell>();
        if (!skillCell) continue;
        skillCell->panel = this;
        skillCell->Vo(&skills[i]);
        skillCells_.emplace_back(skillCell);
    }
    if (auto* points = root->GetComponentAt<Widgets::PagePoints>("mPagePoints")) {
        points->PageCount(totalPageCount_);
        points->CurrentIdx(0);
    }
    // Matches the pageId set above, so Update sees no change; dots and arrows are therefore set
    // here directly.
    currentPage_ = 0;
    DrawPalaceLevel();
    SetArrows();
}

void MasterSkillPanelView::BuildSlots() {
    Engine::GameObject* root = GetGameObject();
    Engine::GameObject* container = root->FindChild("gridContainer");
    Engine::GameObject* templ = root->FindChild("templates/gridCell");
    MasterSkillService* service = Service();
    gridCells_.clear();
    if (!container || !templ || !service) return;
    for (Engine::GameObject* child : container->Children()) Engine::Object::DestroyImmediate(child);
    const float width = SizeOf(container).x, cell = SizeOf(templ).x;
    auto& grids = service->Model().gridVOs;
    for (std::size_t p = 0; p < grids.size(); ++p) {
        Engine::GameObject* made = Engine::Object::Instantiate(*templ, container);
        made->SetName("Grid" + std::to_string(p));
        made->SetActive(true);
        // The first slot's centre lies half a cell in from the left edge. With a 500 wide
        // container, 100 wide cells and the 32 gap the centres are -200, -68, 64 and 196.
        made->SetLocalPosition(
            {-(width / 2.f) + cell / 2.f + (cell + kSlotGap) * static_cast<float>(p), 0.f, 0.f});
        auto* gridCell = made->GetComponent<MasterSkillGridCell>();
        if (!gridCell) continue;
        gridCell->panel = this;
        gridCell->Vo(&grids[p]);
        gridCells_.emplace_back(gridCell);
    }
}

void MasterSkillPanelView::DrawPalaceLevel() {
    LordSkillWindowPorts* ports = LordSkillWindowPorts::current;
    const auto level = ports && ports->mainPalaceLevel ? ports->mainPalaceLevel() : std::nullopt;
    if (level)
        SetLabel(GetGameObject(), "mainPalaceLevelLabel",
                 Hero::Text(kPalaceLevelText) + std::to_string(*level));
}

void MasterSkillPanelView::RedrawCells() {
    MasterSkillService* service = Service();
    if (!service) return;
    auto& skills = service->Model().skillVOs;
    // Records are matched to cells by index, in build order; a cell beyond the end of the records
    // gets null.
    for (std::size_t i = 0; i < skillCells_.size(); ++i)
        if (MasterSkillCell* cell = skillCells_[i].Get()) cell->Vo(i < skills.size() ? &skills[i] : nullptr);
    auto& grids = service->Model().gridVOs;
    for (std::size_t p = 0; p < gridCells_.size(); ++p)
        if (MasterSkillGridCell* cell = gridCells_[p].Get()) cell->Vo(p < grids.size() ? &grids[p] : nullptr);
    DrawPalaceLevel();
}

void MasterSkillPanelView::SetArrows() {
    const int page = scrollPage_ ? scrollPage_->pageId : 0;
    const Hero::PageArrows arrows = Hero::ArrowsOf(totalPageCount_, page);
    ShowChild(GetGameObject(), "leftArrowButton", arrows.left);
    ShowChild(GetGameObject(), "rightArrowButton", arrows.right);
}

// Polls pageId, since the scroll component owns it and can change it outside this class. While it
// is unchanged a frame ends at the comparison.
void MasterSkillPanelView::Update() {
    Widgets::UIDragScrollPage* page = scrollPage_.Get();
    if (!page || page->pageId == currentPage_) return;
    currentPage_ = page->pageId;
    if (auto* points = GetGameObject()->GetComponentAt<Widgets::PagePoints>("mPagePoints"))
        points->CurrentIdx(currentPage_);
    SetArrows();
}

void MasterSkillPanelView::OnLeftButtonClick() {
    Widgets::UIDragScrollPage* page = scrollPage_.Get();
    if (!page || page->pageId <= 0) return;
    page->TurnPage(-1);
    Core::Debugger::Log("UIDragScrollPage.pageId : " + std::to_string(page->pageId));
}

void MasterSkillPanelView::OnRightButtonClick() {
    Widgets::UIDragScrollPage* page = scrollPage_.Get();
    // The size becomes an int before the subtraction: no targets give -1 and stop the turn, where
    // unsigned arithmetic would wrap to a huge bound. With three targets, page 2 is the last.
    if (!page || page->pageId >= static_cast<int>(page->targetPoints.size()) - 1) return;
    page->TurnPage(1);
    Core::Debugger::Log("UIDragScrollPage.pageId : " + std::to_string(page->pageId));
}

bool MasterSkillPanelView::IsDragging() const { return scrollPage_ && scrollPage_->IsDraged(); }

// Takes skill, slot and direction from the model's currentEquip fields, which must be set before
// the equip signal. Equipping flies from the skill's cell to the slot in 0.4 s, unequipping from
// the slot to flyPos in 0.2 s. A missing cell logs a warning and ends without a flight.
void MasterSkillPanelView::PlayFlight() {
    MasterSkillService* service = Service();
    Engine::GameObject* fly = GetGameObject()->FindChild("flyImage");
    Engine::TweenPosition* tween = flyTweenPosition.Get();
    if (!service || !fly || !tween) {
        Core::Debugger::LogWarning("image is null");
        return;
    }
    const MasterSkillModel& model = service->Model();
    Core::Debugger::Log("start to play tween movie");
    if (auto* image = fly->GetComponent<Engine::UISprite>())
        image->spriteName = SkillIconOf(model.currentEquipSkillId);
    Core::Debugger::Log("load image finish");
    auto findSkill = [this](int id) -> MasterSkillCell* {
        for (const auto& ref : skillCells_)
            if (MasterSkillCell* cell = ref.Get(); cell && cell->Vo() && cell->Vo()->skillId == id)
                return cell;
        return nullptr;
    };
    auto findGrid = [this](int pos) -> MasterSkillGridCell* {
        for (const auto& ref : gridCells_)
            if (MasterSkillGridCell* cell = ref.Get(); cell && cell->Vo() && cell->Vo()->posId == pos)
                return cell;
        return nullptr;
    };
    MasterSkillGridCell* grid = findGrid(model.currentEquipPosId);
    if (model.currentEquipStats) {
        MasterSkillCell* skill = findSkill(model.currentEquipSkillId);
        if (!skill || !grid) {
            Core::Debugger::LogWarning("skillcell or gridcell is null");
            return;
        }
        tween->duration = kEquipFlight;
        // Both ends are put into the space of flyImage's parent, since the cells live under other
        // containers.
        tween->from = PlaceIn(*skill->GetGameObject(), *fly);
        tween->to = PlaceIn(*grid->GetGameObject(), *fly);
    } else {
        if (!grid) {
            Core::Debugger::LogWarning("gridcell is null");
            return;
        }
        // flyPos gives its local position unconverted, so it has to sit under the same parent as
        // flyImage; without it the flight ends at the parent's origin.
        Engine::GameObject* target = GetGameObject()->FindChild("flyPos");
        tween->duration = kUnequipFlight;
        tween->from = PlaceIn(*grid->GetGameObject(), *fly);
        tween->to = target ? target->LocalPosition() : Engine::Vector3{};
    }
    fly->SetActive(true);
    tween->SetEnabled(true);
    // Rewinds the tween so that a second flight starts at the new `from` and not at the end of the
    // last.
    tween->ResetToBeginning();
    tween->PlayForward();
    Core::Debugger::Log("play fly tween");
}

void MasterSkillPanelView::OnFlyTweenFinish() {
    ShowChild(GetGameObject(), "flyImage", false);
    // Runs from the tween's onFinished. Redrawing here and not in PlayFlight lets the slot change
    // as the icon lands.
    RedrawCells();
    Core::Debugger::Log("fly tween finish");
}

void MasterSkillPanelView::ShowTip(const MasterSkillConfig* row, Engine::GameObject& cell) {
    // No tip opens during a drag, as the cell is moving with its sheet.
    if (IsDragging()) return;
    Engine::GameObject* tipObject = GetGameObject()->FindChild("skillTips");
    auto* tips = tipObject ? tipObject->GetComponent<MasterSkillTips>() : nullptr;
    if (!tips) return;
    // Filled before Height is read below, so that the measure belongs to this row.
    tips->Config(row);
    Engine::Vector3 at = PlaceIn(cell, *tipObject);
    const Engine::Vector2 tipSize = SizeOf(tipObject->FindChild("bgSprite"));
    // Puts the tip to the left: a cell at x 300 with a 200 wide tip and the 30 gap gives 70.
    // ClampTip then gets the size of "bg" as the area to fit.
    at.x -= tipSize.x + kTipGap;
    const Engine::Vector2 area = SizeOf(GetGameObject()->FindChild("bg"));
    tipObject->SetLocalPosition(ClampTip(at, tips->Height(), area.x, area.y));
    tipObject->SetActive(true);
}

void MasterSkillPanelView::HideTip() { ShowChild(GetGameObject(), "skillTips", false); }

void MasterSkillPanelView::OnHidden() {
    MasterSkillService* service = Service();
    if (!service) return;
    if (service->ports.setBubble) {
        service->ports.setBubble(MasterSkillService::kMainPalace, kMenuId, "", 0);
        if (service->ports.redPoint) service->ports.redPoint(kMenuId, false);
    }
    // Taken by reference so the model itself loses the marks; the next showing rebuilds the cells
    // from it.
    for (MasterSkillVO& vo : service->Model().skillVOs) vo.isNew = false;
}

void MasterSkillPanelView::setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) {
    for (UI::IQuideView* view : views) {
        // Searches the cells built so far, so the sheets must exist for a view to find its object.
        // A view without a match is still bound to its step.
        for (const auto& held : skillCells_) {
            MasterSkillCell* cell = held.Get();
            if (cell && cell->Vo() && cell->Vo()->skillId == view->varId())
                view->sObject(UI::ScenarioObject::Of(cell->GetGameObject()));
        }
        vo.BindView(view->Step(), *view);
    }
}

} // namespace Vek::Module::MasterSkill
