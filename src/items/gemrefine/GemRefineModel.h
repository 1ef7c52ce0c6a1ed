#pragma once
// The merchant's state of the day: the essence still to be made and the allowance,
// the craft rows of the (at most three) offered jewel families, and the daily trade's
// step mask and quest.

#include <vector>

namespace Vek::Core::PB {
class ItemCraftConfig;
}

namespace Vek::Module::GemRefine {

struct GemRefineModel {
    int gemRefineNum = 0;
    int gemRefineTotalNum = 0;
    std::vector<const Core::PB::ItemCraftConfig*> makeEssenceList;
    int silkRoadStep = 0;
    int silkRoadQuestId = 0;

    void Init() { *this = GemRefineModel{}; }
};

} // namespace Vek::Module::GemRefine
