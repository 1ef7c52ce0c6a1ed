#pragma once
// The western-treasure shop's goods and grid: the goods of shop type 6 that the lord's
// level lists, laid out two rows high with two more cells than goods (the last two are
// invisible fillers, so the scrolled grid ends with room). Cells, once made, are reused
// by position on every show and update.

#include "activities/shop/store/ShopModel.h"
#include "engine/scene/Vector.h"

#include <functional>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Shop {

// In the model's order: from `minLevel` on, and below `disappearLv` when that is set.
std::vector<ShopVOPtr> WTShopGoods(const ShopDic& goods, int lordLevel);

class WTShopGrid {
public:
    // A new cell for that position from the template under the scroll panel.
    using MakeCell = std::function<Engine::GameObject*(int position)>;
    using ShowGoods = std::function<void(Engine::GameObject& cell, int position, const ShopVOPtr& goods)>;

    // Column a / 2, row a % 2: x = column * 155 - 140, y 110 (top) or -94.
    static Engine::Vector3 CellPosition(int position);

    // Lays `goods` out over `cells` (the tab's list, grown as needed) and answers it.
    // When the number of goods changed, existing cells are refilled by position: goods
    // below the count, fillers from there; no cell past the last filler is touched.
    static std::vector<Engine::GameObject*> Layout(std::vector<Engine::GameObject*> cells,
                                                   const std::vector<ShopVOPtr>& goods, int builtFor,
                                                   const MakeCell& make, const ShowGoods& show);
};

} // namespace Vek::Module::Shop
