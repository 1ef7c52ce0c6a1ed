#include "guild/model/RetrialGroupData.h"

namespace Vek::Module::Guild {

int RetrialGroupData::SelfPosition() const {
    for (std::size_t i = 0; i < playeres.size(); ++i)
        if (playeres[i] && playeres[i]->playerId == selfid) return static_cast<int>(i);
    return -1;
}

std::uint32_t RetrialGroupData::Prio() {
    if (dirty) {
        prio = SelfPosition() < 0 ? id + kNotMember : id;
        dirty = false;
    }
    return prio;
}

void RetrialGroupData::NotifyChange() {
    if (OnChange) OnChange();
    dirty = true;
}

} // namespace Vek::Module::Guild
