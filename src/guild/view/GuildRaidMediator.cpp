/*
 * Ties two signals of the model to the window: new teams redraw the rows, an account change only
 * what depends on the day's use.
 */
#include "guild/view/GuildRaidMediator.h"

#include "guild/model/GuildModel.h"
#include "guild/view/GuildRaidView.h"
#include "player/account/UserSignals.h"

namespace Vek::Module::Guild {

GuildRaidMediator::GuildRaidMediator(GuildRaidView& view, GuildModel& model)
    : view(&view), model(model), raidSiganl(model.raidSignal), infoChange(model.userChange) {
    if (raidSiganl) raid_ = {raidSiganl.get(), raidSiganl->AddListener([this] { OnRaidSignal(); })};
    if (infoChange) account_ = {infoChange.get(), infoChange->AddListener([this] { OnAccountChange(); })};
}

// Both listeners capture this object, so they are removed before it goes; a signal sent later must
// not reach it.
GuildRaidMediator::~GuildRaidMediator() {
    raid_.Remove();
    account_.Remove();
}

void GuildRaidMediator::OnRaidSignal() {
    if (GuildRaidView* shown = view.Get()) shown->UpdateView(model.raidGroups);
}

void GuildRaidMediator::OnAccountChange() {
    if (GuildRaidView* shown = view.Get()) shown->UpdateTimes();
}

} // namespace Vek::Module::Guild
