/*
 * Keeps two lists of picks, where a jewel enters the second only while it is in the first, and
 * removals go through both.
 */
#include "items/jewelview/DevourPicks.h"

#include "items/jewels/JewelItem.h"

#include <algorithm>

namespace Vek::Module::Inventory {

namespace {
bool Holds(const std::vector<DevourPicks::Jewel>& list, const DevourPicks::Jewel& jewel) {
    // Compares pointers, so two equal jewels count as different picks.
    return std::find(list.begin(), list.end(), jewel) != list.end();
}
} // namespace

bool DevourPicks::Picked(const Jewel& jewel) const { return Holds(selected_, jewel); }

void DevourPicks::Pick(Jewel jewel) {
    if (jewel && !Picked(jewel)) selected_.push_back(std::move(jewel));
}

bool DevourPicks::Land(const Jewel& jewel) {
    // Refuses a jewel that was unpicked during its flight, and a second landing that would count
    // its experience twice.
    if (!Picked(jewel) || Holds(devoured_, jewel)) return false;
    devoured_.push_back(jewel);
    return true;
}

void DevourPicks::PickCounted(Jewel jewel) {
    // Pick has to come first, as Land accepts only picked jewels.
    Pick(jewel);
    Land(jewel);
}

void DevourPicks::Unpick(const Jewel& jewel) {
    std::erase(selected_, jewel);
    std::erase(devoured_, jewel);
}

void DevourPicks::Keep(const std::function<bool(const Jewel&)>& keep) {
    std::erase_if(selected_, [&keep](const Jewel& jewel) { return !keep(jewel); });
    std::erase_if(devoured_, [&keep](const Jewel& jewel) { return !keep(jewel); });
}

void DevourPicks::Clear() {
    selected_.clear();
    devoured_.clear();
}

long long DevourPicks::CountedExp() const {
    // Summed in a wide type, so many large jewels don't overflow an int.
    long long total = 0;
    for (const Jewel& jewel : devoured_) total += jewel->TotalExp();
    return total;
}

} // namespace Vek::Module::Inventory
