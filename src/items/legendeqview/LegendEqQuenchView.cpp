/*
 * Shows the element cells while the bound hero is at refine step 1 or above and hides the whole
 * view below that. Binding and refreshing both end in updateElement, which hands each cell its
 * index, the hero and whether he is another player's. Element results don't refresh data; they
 * only start the effects of the cells they name.
 */
#include "items/legendeqview/LegendEqQuenchView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UITweener.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeq/LegendEqModel.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "items/legendeqview/LegendEqElementCell.h"

namespace Vek::Module::LegendEquip {

void LegendEqQuenchView::Start() {
    Engine::GameObject* self = GetGameObject();
    // The marker's local position is taken over as plain numbers, without converting between the
    // two parents.
    if (Engine::GameObject* target = self->FindChild("targetPos"))
        self->SetLocalPosition(target->LocalPosition());
    LegendBaseView::Start();
}

std::vector<LegendEqElementCell*> LegendEqQuenchView::elements() const {
    std::vector<LegendEqElementCell*> cells;
    // Missing cells are skipped, so the result may be shorter than kElements and a position in it
    // need not be the element index.
    for (int i = 0; i < LegendEqModel::kElements; ++i)
        if (LegendEqElementCell* cell = Cell(i)) cells.push_back(cell);
    return cells;
}

LegendEqElementCell* LegendEqQuenchView::Cell(int index) const {
    return GetGameObject()->GetComponentAt<LegendEqElementCell>("element" + std::to_string(index));
}

void LegendEqQuenchView::setheroData(Hero::HeroVO* next, const std::vector<std::any>& parameters) {
    LegendBaseView::setheroData(next, parameters);
    if (!hero) return;
    isOtherInfo_ = !parameters.empty();
    if (hero->legendRefineStep < 1) return GetGameObject()->SetActive(false);
    // Needed when the hero bound before was below refine step 1 and the view had hidden itself.
    GetGameObject()->SetActive(true);
    updateElement();
}

void LegendEqQuenchView::updateElement() {
    SetShown(GetGameObject(), "tweenEffect", false);
    LegendEqModel* model = hero ? LegendEqModel::Of(*hero) : nullptr;
    // Without a model the cells keep what they last showed.
    if (!model) return;
    for (int i = 0; i < LegendEqModel::kElements; ++i)
        if (LegendEqElementCell* cell = Cell(i)) cell->SetData(i, hero, isOtherInfo_);
}

void LegendEqQuenchView::legendEqChange(int flag) {
    (void)flag;
    // The flag makes no difference here; what counts is that the hero is in refine steps.
    if (hero && hero->legendRefineStep > 0) updateElement();
}

void LegendEqQuenchView::legendEqRefineChange() {
    if (!hero) return;
    if (hero->legendRefineStep < 1) return GetGameObject()->SetActive(false);
    // The view isn't switched on here; that is left to setheroData and playTween.
    updateElement();
}

void LegendEqQuenchView::legendEqElementChange(bool RefineLVup, const std::vector<int>& changed,
                                               const std::vector<int>& states) {
    // All levels went back to 0 with a new refine step: nothing to run.
    if (RefineLVup) return;
    // Both lists hold element indices; an index without a cell is skipped.
    for (const int index : changed)
        if (LegendEqElementCell* cell = Cell(index)) cell->ShowQunechEffect();
    for (const int index : states)
        if (LegendEqElementCell* cell = Cell(index)) cell->ShowRefineEffect();
}

void LegendEqQuenchView::playTween() {
    Engine::GameObject* self = GetGameObject();
    self->SetActive(true);
    if (auto* tween = self->GetComponentAt<Engine::UITweener>("tweenTrans")) {
        // Rewinding first lets the tween run in full each time.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    SetShown(self, "tweenEffect", true);
}

} // namespace Vek::Module::LegendEquip
