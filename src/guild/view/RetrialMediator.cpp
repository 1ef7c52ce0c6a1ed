/*
 * Forwards two model signals to the hall for as long as the mediator lives: a team update calls
 * InitView with the team to focus, an account change calls UpdateStatus.
 */
#include "guild/view/RetrialMediator.h"

#include "guild/model/GuildModel.h"
#include "guild/view/RetrialView.h"
#include "player/account/UserSignals.h"

namespace Vek::Module::Guild {

RetrialMediator::RetrialMediator(RetrialView& view, GuildModel& model)
    : view(&view), retrialSignal(model.retrialSignal), userChange(model.userChange) {
    if (retrialSignal)
        retrial_ = {retrialSignal.get(), retrialSignal->AddListener([this](int focus) {
                        if (RetrialView* shown = this->view.Get()) shown->InitView(focus);
                    })};
    if (userChange)
        user_ = {userChange.get(), userChange->AddListener([this] {
                     if (RetrialView* shown = this->view.Get()) shown->UpdateStatus();
                 })};
}

RetrialMediator::~RetrialMediator() {
    // The listeners capture this, so both are removed before the members they use are destroyed.
    retrial_.Remove();
    user_.Remove();
}

} // namespace Vek::Module::Guild
