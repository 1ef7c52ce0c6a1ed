#pragma once
// One attribute row of the jewel windows: the first attribute's name and value and, for
// a crafted jewel, its craft bonus placed just right of the value.

#include <memory>
#include <vector>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Inventory {

class JewelItem;

// The craft bonus stands this far right of the value it adds to.
inline constexpr float kCraftBonusGap = 10.f;

// Without attributes the three labels are emptied; a missing label is skipped.
void SetPropLabels(const std::vector<std::shared_ptr<Props::Prop>>* props, const JewelItem& jewel,
                   Engine::UILabel* type, Engine::UILabel* value, Engine::UILabel* bonus);

} // namespace Vek::Module::Inventory
