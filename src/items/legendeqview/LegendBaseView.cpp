/*
 * Ties a legend equipment view to one hero at a time and passes that hero's equipment signals, and
 * the quest signal of its legend model, on to the view's own handlers. Setting a hero moves the
 * subscriptions over to it; closing or destroying the view drops them.
 */
#include "items/legendeqview/LegendBaseView.h"

#include "heroes/core/HeroVO.h"
#include "heroes/legend/HeroLegendModel.h"

namespace Vek::Module::LegendEquip {

void LegendBaseView::setheroData(Hero::HeroVO* next, const std::vector<std::any>& parameters) {
    (void)parameters;
    // A null hero changes nothing: the view stays tied to the previous one.
    if (!next) return;
    // Lets go of the previous hero first, or its changes would still reach a view that now shows
    // another.
    setClose();
    hero = next;
    // The hero and its signals can outlive this view, so each handler checks that the view still
    // exists.
    const Engine::Ref<LegendBaseView> weak(this);
    quench_ = Engine::Subscription(&next->legendEqQuenchChange,
                                   next->legendEqQuenchChange.AddListener(
                                       [weak](bool lvUp, std::vector<int> elements, std::vector<int> states) {
                                           if (LegendBaseView* alive = weak.Get())
                                               alive->legendEqElementChange(lvUp, elements, states);
                                       }));
    refine_ =
        Engine::Subscription(&next->legendEqRefineChange, next->legendEqRefineChange.AddListener([weak] {
            if (LegendBaseView* alive = weak.Get()) alive->legendEqRefineChange();
        }));
    change_ = Engine::Subscription(&next->legendEqChange, next->legendEqChange.AddListener([weak](int flag) {
        if (LegendBaseView* alive = weak.Get()) alive->legendEqChange(flag);
    }));
    model = Hero::HeroLegendModel::Of(*next);
    // A hero without a legend model gets no quest listener; the old one is already gone through
    // setClose.
    if (model)
        quest_ = Engine::Subscription(&model->QuestChange, model->QuestChange.AddListener([weak] {
            if (LegendBaseView* alive = weak.Get()) alive->monitorQuest();
        }));
}

void LegendBaseView::OnDestroy() {
    setClose();
    MView::OnDestroy();
}

// Drops the listeners only; hero and model keep their values.
void LegendBaseView::setClose() {
    change_.Remove();
    quench_.Remove();
    refine_.Remove();
    quest_.Remove();
}

} // namespace Vek::Module::LegendEquip
