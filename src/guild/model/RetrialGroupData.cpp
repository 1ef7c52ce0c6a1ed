/*
 * Caches a trial team's sort key and passes the team's actions on to the model; without a model
 * the actions do nothing and the questions answer false.
 */
#include "guild/model/RetrialGroupData.h"

#include "guild/model/GuildModel.h"

namespace Vek::Module::Guild {

int RetrialGroupData::SelfPosition() const {
    for (std::size_t i = 0; i < playeres.size(); ++i)
        if (playeres[i] && playeres[i]->playerId == selfid) return static_cast<int>(i);
    return -1;
}

// Writing the public members does not mark the cached key stale; NotifyChange has to be called for
// that.
std::uint32_t RetrialGroupData::Prio() {
    if (dirty) {
        // While ids stay below 4096 the offset keeps own teams ahead: team 7 gives 7 for a member
        // and 4103 otherwise.
        prio = SelfPosition() < 0 ? id + kNotMember : id;
        dirty = false;
    }
    return prio;
}

void RetrialGroupData::NotifyChange() {
    if (OnChange) OnChange();
    dirty = true;
}

void RetrialGroupData::Fight() {
    // shared_from_this needs the team to be owned by a shared_ptr already.
    if (model) model->RetrialFormation(shared_from_this());
}

void RetrialGroupData::Raid(std::function<void()> cb) {
    if (model) model->Raid(std::move(cb));
}

void RetrialGroupData::Join() {
    if (!model) return;
    if (playeres.size() < kMembers)
        model->SelectJoin(id);
    else if (model->ports.showSysmsg)
        model->ports.showSysmsg(kFullMessage);
}

bool RetrialGroupData::IsFirstTimeRetrial() const { return model && model->isFirstTimeRetrial; }

bool RetrialGroupData::Fightable() const { return model && model->RetrialFightable(); }

bool RetrialGroupData::Joinable() const { return model && model->RetrialJoinable(); }

} // namespace Vek::Module::Guild
