/*
 * Connects four signals to the camp map; whichever of them is raised, the map refreshes the effect
 * markers of its camps. The listeners live exactly as long as the mediator.
 */
#include "guild/war/view/GuildWarMediator.h"

#include "guild/model/GuildModel.h"
#include "guild/model/GuildSignals.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/view/GuildWarMap.h"
#include "guild/war/view/GuildWarViews.h"

namespace Vek::Module::GuildWar {

// Without a model its two signals stay null and are not listened to, while the two static signals
// are connected in either case.
GuildWarMediator::GuildWarMediator(GuildWarMap& map, Guild::GuildModel* model)
    : WarMap(&map),
      infoChange(model ? model->infoChange : nullptr),
      guildRedPoint(model ? model->guildRedPointSignal : nullptr) {
    if (infoChange) info_ = {infoChange.get(), infoChange->AddListener([this] { onInfoChange(); })};
    // The guild's own red points (donation, trial, outposts) show on the camps too.
    if (guildRedPoint)
        guildRedPoint_ = {guildRedPoint.get(), guildRedPoint->AddListener([this] { onInfoChange(); })};
    warRedPoint_ = {&GWSignal::redPointSignal,
                    GWSignal::redPointSignal.AddListener([this] { onGuildWarRedPoint(); })};
    clashRedPoint_ = {&GuildWarViews::clashRedPointChange,
                      GuildWarViews::clashRedPointChange.AddListener([this] { OnGuildPldRedPoint(); })};
}

// The listeners capture this object, so they have to be removed before it goes away.
GuildWarMediator::~GuildWarMediator() {
    info_.Remove();
    guildRedPoint_.Remove();
    warRedPoint_.Remove();
    clashRedPoint_.Remove();
}

// The map is looked up through its reference on each signal, so a signal raised after the map is
// gone does nothing.
void GuildWarMediator::onInfoChange() {
    if (GuildWarMap* map = WarMap.Get()) map->UpdateCityEffect();
}

void GuildWarMediator::onGuildWarRedPoint() {
    if (GuildWarMap* map = WarMap.Get()) map->UpdateCityEffect();
}

void GuildWarMediator::OnGuildPldRedPoint() {
    if (GuildWarMap* map = WarMap.Get()) map->UpdateCityEffect();
}

} // namespace Vek::Module::GuildWar
