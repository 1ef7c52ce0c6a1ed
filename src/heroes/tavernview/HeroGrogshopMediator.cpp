/*
 * Turns the tavern model's four signals into calls on the window and stops doing so when it is
 * destroyed. Each listener asks the Ref for the window first and does nothing when it is gone.
 */
#include "heroes/tavernview/HeroGrogshopMediator.h"

#include "heroes/tavern/HeroGrogshopModel.h"
#include "heroes/tavernview/HeroGrogshopView.h"

namespace Vek::Module::Hero {

HeroGrogshopMediator::HeroGrogshopMediator(HeroGrogshopView& view, HeroGrogshopModel& model) : view_(&view) {
    const auto redraw = [this] {
        if (HeroGrogshopView* shown = view_.Get()) shown->SetTavernData();
    };
    followed_.emplace_back(&model.timeChange, model.timeChange.AddListener([this](int seconds) {
        if (HeroGrogshopView* shown = view_.Get()) shown->SetGoldTimeleft(seconds);
    }));
    followed_.emplace_back(&model.infoSignal, model.infoSignal.AddListener(redraw));
    followed_.emplace_back(
        &model.luckSignal,
        model.luckSignal.AddListener([this](int kind, const std::vector<HeroGrogshopView::HeroPtr>& heroes) {
            if (HeroGrogshopView* shown = view_.Get()) shown->play(kind, heroes);
        }));
    followed_.emplace_back(&model.heroGrogPassDay, model.heroGrogPassDay.AddListener(redraw));
}

HeroGrogshopMediator::~HeroGrogshopMediator() {
    // The listeners capture this, so they must leave the model's signals before the object does;
    // the model can outlive it.
    for (Engine::Subscription& each : followed_) each.Remove();
}

} // namespace Vek::Module::Hero
