/*
 * Looks up technology records by id.
 */
#include "heroes/barracks/BarrackTechModel.h"

#include <algorithm>

namespace Vek::Module::BarrackTech {

// The pointer leads into the vector, so rebuilding the list invalidates it; an unknown id gives
// null.
BarrackTechVO* BarrackTechModel::Find(int id) {
    const auto found = std::find_if(barrackTechVoDict.begin(), barrackTechVoDict.end(),
                                    [id](const BarrackTechVO& vo) { return vo.id == id; });
    return found == barrackTechVoDict.end() ? nullptr : &*found;
}

} // namespace Vek::Module::BarrackTech
