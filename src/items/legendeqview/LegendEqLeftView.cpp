/*
 * Lays out one cell per configured step and keeps the cells in step with the bound hero. Binding a
 * hero puts the column at the place remembered in Awake and fills the cells from the step records.
 * A change with flag 0 scrolls the list, redraws the cells and sends the fly effect to the hero's
 * step, whose cell flashes on arrival. A refine change refills the cells, plays the transform or
 * hides the column. The cell vector behind all this is built by whichever of Start and FillCells
 * first finds the nodes and the configuration.
 */
#include "items/legendeqview/LegendEqLeftView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "items/legendeqview/LegendEqScreenRules.h"
#include "items/legendeqview/LegendEqSkillCell.h"
#include "platform/ScreenManager.h"
#include "widgets/controls/RenderQueue.h"

namespace Vek::Module::LegendEquip {
namespace {

constexpr const char* kColumn = "left_parent";
constexpr const char* kCellList = "left_parent/cellList";
constexpr const Engine::Vector3 kTweenEffectOffset{260.f, -130.f, 0.f};

} // namespace

void LegendEqLeftView::Awake() {
    // Taken before the window binds a hero, which may come before this view's start.
    if (Engine::GameObject* from = GetGameObject()->FindChild("fromPosition"))
        showPosition_ = from->LocalPosition();
    // The margin goes into the saved copy too, because setheroData places the column from
    // showPosition_ and doesn't look at the node again.
    if (Core::ScreenManager::IsIPhoneX()) showPosition_.x += kNotchMargin;
    ShiftForNotch(GetGameObject(), "fromPosition", kNotchMargin);
    LegendBaseView::Awake();
}

void LegendEqLeftView::Start() {
    BuildCells();
    SetShown(GetGameObject(), "flyEffect", false);
    LegendBaseView::Start();
}

// Returns at once when cells exist, so FillCells can call it before each fill without doubling the
// column. If the list, the template or the configuration is missing, a later call tries again.
void LegendEqLeftView::BuildCells() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* list = self->FindChild(kCellList);
    Engine::GameObject* prefab = self->FindChild("cellTemplate");
    LegendEqConfigManager* config = Config();
    if (!list || !prefab || !config || !cellList_.empty()) return;
    const int count = config->stepNum();
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, list);
        copy->SetName("cell" + std::to_string(i));
        copy->SetActive(true);
        // Rows run downward from 148 in steps of 80: cell 0 stands at y 148, cell 1 at 68, cell 2
        // at -12.
        copy->SetLocalPosition({kCellX, kCellTop - kCellStep * static_cast<float>(i), kCellZ});
        if (auto* cell = copy->GetComponent<LegendEqSkillCell>()) {
            cell->stopparticleSystem();
            // The order of pushing must stay the step order, since FillCells derives the record
            // key from the index in this vector.
            cellList_.push_back(cell);
        }
    }
}

void LegendEqLeftView::ShowColumn(bool shown) { SetShown(GetGameObject(), kColumn, shown); }

void LegendEqLeftView::setheroData(Hero::HeroVO* next, const std::vector<std::any>& parameters) {
    // The base call goes first, because everything after it reads the hero member instead of
    // `next`.
    LegendBaseView::setheroData(next, parameters);
    if (!hero) return;
    if (hero->legendRefineStep > 0) return ShowColumn(false);
    ShowColumn(true);
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* column = self->FindChild(kColumn)) column->SetLocalPosition(showPosition_);
    if (Engine::GameObject* effect = self->FindChild("tweenEffect")) {
        effect->SetLocalPosition(showPosition_ + kTweenEffectOffset);
        effect->SetActive(false);
    }
    FillCells();
}

void LegendEqLeftView::FillCells() {
    LegendEqConfigManager* config = Config();
    BuildCells();
    if (!config || !hero) return;
    for (std::size_t i = 0; i < cellList_.size(); ++i) {
        // Step records are keyed by hero and a step number counted from 1: hero 12 has key 1201
        // for cell 0 and 1210 for cell 9.
        const int key = hero->id() * 100 + static_cast<int>(i) + 1;
        // A step without a record leaves its cell as it was.
        if (const StepVO* record = config->Step(key)) cellList_[i]->setData(key, *record, hero);
    }
}

void LegendEqLeftView::legendEqChange(int flag) {
    if (flag != 0 || !hero) return;
    // Scrolling has to precede Refresh, which reads the list's y to choose the row the effect
    // flies to.
    Reposition();
    Refresh();
}

void LegendEqLeftView::Reposition() {
    Engine::GameObject* list = GetGameObject()->FindChild(kCellList);
    auto* panel = list ? list->GetComponent<Engine::UIPanel>() : nullptr;
    if (!panel) return;
    // An empty result means the list stays as it is scrolled.
    const std::optional<ColumnPlace> place = StepColumnPlace(hero->legendStep, panel->clipOffset().y);
    if (!place) return;
    // The panel sits on the list node itself, so its clip offset and the node's position make up
    // one scroll state and are written together.
    panel->clipOffset({0.f, place->clipY});
    list->SetLocalPosition({place->x, place->y, 0.f});
}

void LegendEqLeftView::Refresh() {
    Engine::GameObject* list = GetGameObject()->FindChild(kCellList);
    const float listY = list ? list->LocalPosition().y : 0.f;
    for (std::size_t i = 0; i < cellList_.size(); ++i) {
        LegendEqSkillCell* cell = cellList_[i];
        // Cells of steps already passed are redrawn, the cell of the current step is redrawn and
        // flown to, and later steps are left alone.
        if (cell->vo().stepLv < hero->legendStep) {
            cell->updateView();
        } else if (cell->vo().stepLv == hero->legendStep) {
            cell->updateView();
            // With the list at y 76 or higher the flight aims one row up: for cell 3 it takes the
            // height of cell 2. Cell 0 has no row above it and remains its own target.
            LegendEqSkillCell* target = listY >= kAboveCellY && i > 0 ? cellList_[i - 1] : cell;
            FlyTo(target->GetGameObject()->LocalPosition().y);
        }
    }
}

void LegendEqLeftView::FlyTo(float y) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* fly = self->FindChild("flyEffect");
    Engine::GameObject* column = self->FindChild(kColumn);
    if (!fly || !column) return;
    // Row heights are local to the list, so the column's place is added: a row at 68 in a column
    // at y 0 gives a target of 78.
    tov_ = column->LocalPosition() + Engine::Vector3{1.f, y + 10.f, 0.f};
    fly->SetActive(true);
    auto* panel = self->GetComponent<Engine::UIPanel>();
    for (Widgets::SetRenderQueue* order : fly->GetComponentsInChildren<Widgets::SetRenderQueue>(true)) {
        order->mPanel = panel;
        order->gapToPanel = kFlyDepthGap;
    }
    auto* move = Engine::TweenPosition::Begin(fly, kFlyTime, tov_);
    if (!move) return;
    move->delay = 0.f;
    move->method = Engine::Ease::QuartIn;
    // Callbacks left on the tween by an earlier flight would otherwise run again with this one.
    move->onFinished.clear();
    // The view may be destroyed during the 0.9 seconds of flight; the weak reference then yields
    // null and the arrival does nothing.
    move->onFinished.push_back({[weak = Engine::Ref<LegendEqLeftView>(this)] {
                                    if (LegendEqLeftView* alive = weak.Get()) alive->OnFlyArrived();
                                },
                                this, "OnFlyArrived"});
}

void LegendEqLeftView::OnFlyArrived() {
    for (LegendEqSkillCell* cell : cellList_)
        if (hero && cell->vo().stepLv == hero->legendStep) {
            // Stopping first lets a flash that is still running start over.
            cell->stopparticleSystem();
            cell->playParticleSystem();
        }
    if (Engine::GameObject* fly = GetGameObject()->FindChild("flyEffect")) {
        fly->SetActive(false);
        fly->SetLocalPosition({0.f, 0.f, 0.f});
    }
}

void LegendEqLeftView::legendEqRefineChange() {
    if (!hero) return;
    ShowColumn(true);
    if (hero->legendRefineStep < 1) return FillCells();
    // Refine step 1 with no quench yet is the moment of the unseal: the column stays visible for
    // the transform. Step 1 with quench 3, or step 2, falls through and hides it.
    if (hero->legendRefineStep == 1 && hero->legendQuench == 0) {
        Engine::GameObject* self = GetGameObject();
        if (Engine::GameObject* transform = self->FindChild("tweenTransform"))
            if (auto* tween = transform->GetComponent<Engine::UITweener>()) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
        SetShown(self, "tweenEffect", true);
        return;
    }
    ShowColumn(false);
}

} // namespace Vek::Module::LegendEquip
