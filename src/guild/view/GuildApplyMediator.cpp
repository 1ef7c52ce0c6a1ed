/*
 * Redraws the applications window from the model's current list whenever the signal fires.
 */
#include "guild/view/GuildApplyMediator.h"

#include "guild/model/GuildModel.h"
#include "guild/view/GuildApplyView.h"

namespace Vek::Module::Guild {

GuildApplyMediator::GuildApplyMediator(GuildApplyView& view, GuildModel& model)
    : view(&view), model(model), applySignal(model.applySignal) {
    // The subscription holds a plain pointer to the signal, which the shared_ptr member keeps
    // alive until the destructor has run.
    if (applySignal)
        apply_ = {applySignal.get(), applySignal->AddListener([this] {
                      if (GuildApplyView* shown = this->view.Get())
                          shown->UpdateApplies(this->model.applyList.get());
                  })};
}

// The listener captures `this`, so it must be removed before the mediator goes.
GuildApplyMediator::~GuildApplyMediator() { apply_.Remove(); }

} // namespace Vek::Module::Guild
