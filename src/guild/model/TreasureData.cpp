/*
 * Unpacks a treasure word and reports later status changes.
 */
#include "guild/model/TreasureData.h"

namespace Vek::Module::Guild {

void TreasureData::Parse(std::uint64_t word, std::string name) {
    type = static_cast<int>(word & 0xF);
    // Written directly, so parsing does not fire statusChange. Word 0x75 gives type 5, opened, uid
    // 3.
    status_ = static_cast<int>((word >> 4) & 1);
    uid = word >> 5;
    userName = std::move(name);
}

void TreasureData::status(int value) {
    status_ = value;
    if (statusChange) statusChange();
}

} // namespace Vek::Module::Guild
