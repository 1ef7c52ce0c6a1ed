/*
 * Returns a field to its default, locked state while keeping its id.
 */
#include "player/farm/FarmBlockInfo.h"

namespace Vek::Module::Farmland {

void FarmBlockInfo::Reset() {
    const std::int32_t keep = id;
    *this = FarmBlockInfo{};
    id = keep;
}

} // namespace Vek::Module::Farmland
