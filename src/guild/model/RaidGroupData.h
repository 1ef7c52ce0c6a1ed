#pragma once
// One team of the daily guild raid: three slots, gold or silver, and the sort key that
// puts the own team first, then teams with a free slot, gold before silver, then the
// higher id.

#include "widgets/icons/CommonPlayer.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Vek::Module::Guild {

class RaidGroupData {
public:
    RaidGroupData(int id, bool isGold, std::uint32_t selfid) : id(id), isGold(isGold), selfid(selfid) {}

    int id = 0;
    std::array<std::shared_ptr<CommonUI::CommonPlayer>, 3> players{};
    bool isGold = false;
    std::uint32_t selfid = 0;

    void Dirty() { dirty = true; }
    // Recomputed while dirty; the flag stays set, as the key is cheap.
    int Prio();

private:
    int prio = 0;
    bool dirty = true;
};

} // namespace Vek::Module::Guild
