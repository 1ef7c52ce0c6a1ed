/*
 * Picks the goods a lord may see and lays them out as scrolling cells. The grid keeps nothing
 * itself: the caller passes in the cells and the count they were last built for, and must store
 * both again for the next call.
 */
#include "activities/shop/store/WTShopGrid.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace Vek::Module::Shop {
namespace {

constexpr int kFillers = 2;

// A filler stays active at zero alpha and half width, so it is unseen but still an object in the
// grid.
void Look(Engine::GameObject& cell, bool filler) {
    if (auto* widget = cell.GetComponent<Engine::UIWidget>()) widget->alpha(filler ? 0.f : 1.f);
    cell.SetLocalScale(filler ? Engine::Vector3{0.5f, 1.f, 1.f} : Engine::Vector3::One());
}

} // namespace

std::vector<ShopVOPtr> WTShopGoods(const ShopDic& goods, int lordLevel) {
    std::vector<ShopVOPtr> listed;
    for (const auto& entry : goods) {
        const ShopVOPtr& vo = entry.second;
        // With `minLevel` 10 and `disappearLv` 30 a good is listed at levels 10 to 29; 0 means it
        // never disappears.
        if (vo && vo->minLevel <= lordLevel && (vo->disappearLv == 0 || vo->disappearLv > lordLevel))
            listed.push_back(vo);
    }
    return listed;
}

Engine::Vector3 WTShopGrid::CellPosition(int position) {
    // Cells fill column by column: position 5 is column 2, bottom row, so x is 2 * 155 - 140 = 170
    // and y is -94.
    const int column = position / 2;
    return {float(column * 155 - 140), position % 2 == 0 ? 110.f : -94.f, 0.f};
}

std::vector<Engine::GameObject*> WTShopGrid::Layout(std::vector<Engine::GameObject*> cells,
                                                    const std::vector<ShopVOPtr>& goods, int builtFor,
                                                    const MakeCell& make, const ShowGoods& show) {
    const int count = int(goods.size());
    const bool sameCount = builtFor == count;
    for (int a = 0; a < count + kFillers; ++a) {
        const bool filler = a >= count;
        if (a < int(cells.size())) {
            Engine::GameObject* cell = cells[std::size_t(a)];
            if (!cell) continue;
            cell->SetActive(true);
            // With an unchanged count no cell changes role, so its look can stay. Growing from 3
            // goods to 5 turns cells 3 and 4 from fillers into goods and makes 5 and 6 as the new
            // fillers.
            if (!sameCount) Look(*cell, filler);
            if (!filler) show(*cell, a, goods[std::size_t(a)]);
            continue;
        }
        Engine::GameObject* cell = make ? make(a) : nullptr;
        // Without a maker, or when it answers null, the grid ends short and no null is stored.
        if (!cell) break;
        cell->SetActive(true);
        Look(*cell, filler);
        if (!filler) show(*cell, a, goods[std::size_t(a)]);
        cell->SetLocalPosition(CellPosition(a));
        cells.push_back(cell);
    }
    return cells;
}

} // namespace Vek::Module::Shop
