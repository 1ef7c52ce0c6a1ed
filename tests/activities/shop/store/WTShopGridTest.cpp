/*
 * Checks which goods the lord's level lists and how the grid arranges cells for them. The fixture
 * passes WTShopGrid::Layout two callbacks: one creates and counts cells, the other records which
 * goods went to which position. The tests feed the returned cells back in along with the goods
 * count they were built for, so the two records show what was reused and what was filled again.
 */
#include "activities/shop/store/WTShopGrid.h"

#include "activities/shop/store/ShopTables.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

namespace Vek::Module::Shop {
namespace {

ShopVOPtr Goods(int id, int minLevel = 1, int disappearLv = 0) {
    auto vo = std::make_shared<ShopVO>(ShopConfig{});
    vo->id = id;
    vo->minLevel = minLevel;
    vo->disappearLv = disappearLv;
    return vo;
}

class WTShopGridTest : public ::testing::Test {
protected:
    // builtFor is the number of goods the given cells were last laid out for; -1 goes with an
    // empty list on the first show.
    std::vector<Engine::GameObject*> Layout(std::vector<Engine::GameObject*> cells,
                                            const std::vector<ShopVOPtr>& goods, int builtFor) {
        return WTShopGrid::Layout(
            std::move(cells), goods, builtFor,
            [this](int) {
                ++made;
                Engine::GameObject* cell = Engine::GameObject::Create("Cell", scroll);
                cell->AddComponent<Engine::UIWidget>();
                return cell;
            },
            [this](Engine::GameObject&, int position, const ShopVOPtr& vo) {
                shown.emplace_back(position, vo->id);
            });
    }
    Engine::Scene scene;
    Engine::GameObject* scroll = Engine::GameObject::Create("srollview");
    int made = 0;
    std::vector<std::pair<int, int>> shown;
};

TEST(WTShopGoodsTest, TheLordsLevelListsGoodsFromTheirMinimumUntilTheirDisappearingLevel) {
    // At level 10, goods 2 still wait for level 20 and goods 3 have just gone. Goods 4 stay until
    // 11, and goods 5 open exactly at 10.
    const ShopDic goods{
        {1, Goods(1)}, {2, Goods(2, 20)}, {3, Goods(3, 1, 10)}, {4, Goods(4, 1, 11)}, {5, Goods(5, 10)}};
    std::vector<int> listed;
    for (const ShopVOPtr& vo : WTShopGoods(goods, 10)) listed.push_back(vo->id);
    EXPECT_EQ(listed, (std::vector<int>{1, 4, 5}))
        << "a disappearing level equal to the lord's hides the goods";
}

TEST_F(WTShopGridTest, FiveGoodsGiveSevenCellsTwoPerColumnWithTwoInvisibleFillers) {
    const std::vector<ShopVOPtr> goods{Goods(1), Goods(2), Goods(3), Goods(4), Goods(5)};
    const auto cells = Layout({}, goods, -1);
    ASSERT_EQ(cells.size(), 7u);
    // Cells fill a column from top to bottom before moving right. Cell a is in column a / 2 and
    // row a % 2, with columns 155 apart: cell 6 is in column 3, at -140 + 3 * 155 = 325.
    const Engine::Vector3 expected[] = {{-140, 110, 0}, {-140, -94, 0}, {15, 110, 0}, {15, -94, 0},
                                        {170, 110, 0},  {170, -94, 0},  {325, 110, 0}};
    for (std::size_t a = 0; a < cells.size(); ++a) {
        EXPECT_EQ(cells[a]->LocalPosition().x, expected[a].x) << a;
        EXPECT_EQ(cells[a]->LocalPosition().y, expected[a].y) << a;
        // The two cells past the goods are made transparent and half size, and are never given to
        // the show callback.
        const bool filler = a >= 5;
        EXPECT_EQ(cells[a]->GetComponent<Engine::UIWidget>()->alpha(), filler ? 0.f : 1.f) << a;
        EXPECT_EQ(cells[a]->LocalScale().x, filler ? 0.5f : 1.f) << a;
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}));
}

TEST_F(WTShopGridTest, ASecondShowReusesTheCellsAndAChangedCountRefillsThemByPosition) {
    const std::vector<ShopVOPtr> five{Goods(1), Goods(2), Goods(3), Goods(4), Goods(5)};
    auto cells = Layout({}, five, -1);
    shown.clear();
    cells = Layout(cells, five, 5);
    EXPECT_EQ(made, 7) << "no new cell on a second show";
    EXPECT_EQ(shown.size(), 5u);
    EXPECT_EQ(cells[5]->GetComponent<Engine::UIWidget>()->alpha(), 0.f) << "the fillers stay fillers";
    // Six goods need 6 + 2 = 8 cells. Seven are reused, and cell 5 has to turn from filler to
    // visible.
    cells = Layout(cells, {Goods(1), Goods(2), Goods(3), Goods(4), Goods(5), Goods(6)}, 5);
    EXPECT_EQ(made, 8) << "one more cell for the second filler";
    EXPECT_EQ(cells[5]->GetComponent<Engine::UIWidget>()->alpha(), 1.f)
        << "the old filler shows the sixth goods";
    EXPECT_EQ(cells[6]->GetComponent<Engine::UIWidget>()->alpha(), 0.f);
    EXPECT_EQ(cells[7]->LocalPosition().x, 325.f);
    EXPECT_EQ(cells[7]->LocalPosition().y, -94.f);
}

} // namespace
} // namespace Vek::Module::Shop
