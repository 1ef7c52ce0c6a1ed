/*
 * Switches the red points of two activity entries from callbacks in the model's ports; a callback
 * that is not set counts as nothing to show.
 */
#include "guild/view/GuildEntryItems.h"

#include "guild/model/GuildModel.h"
#include "guild/view/GuildViewKit.h"

namespace Vek::Module::Guild {

void GuildWarActionItem::setData(const GuildModel& model) {
    SetShown(GetGameObject(), "redPoint", model.ports.gwIsMole && model.ports.gwIsMole());
}

void GuildPlunderItem::setData(const GuildModel& model) {
    const bool clash = model.ports.clashRedPoint && model.ports.clashRedPoint();
    SetShown(GetGameObject(), "redPoint", clash && model.guildLevel() >= kFromGuildLevel);
}

} // namespace Vek::Module::Guild
