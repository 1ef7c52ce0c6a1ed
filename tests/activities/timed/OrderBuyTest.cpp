// The ordered purchase: the pool band of the server's age, the slots of a product, a pool
// that offers each good once, the choice that fills a pack's slots, and the choice window
// with its pool of eight goods on two lines and its confirm button that waits for a full
// choice.

#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/OrderBuySelectView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"

#include "widgets/controls/PressControls.h"

#include <gtest/gtest.h>

#include <deque>
#include <tuple>
#include <utility>

using namespace Vek;
using namespace Vek::Module::Activity;

namespace {

// Only the fields the pool reads here are set. The good is written as "itemId,count", so "501,20"
// is twenty of good 501, and the band is what OrderPoolRows matches besides the product id.
OrderBuyConfig PoolRow(int id, int topupId, const std::string& good, int band) {
    OrderBuyConfig row;
    row.id(id);
    row.topupId(topupId);
    row.itemsStr(good);
    row.openDaysIndex(band);
    return row;
}

TEST(OrderBuyBandTest, TheLastPairNotAboveTheOpenDayGivesTheBand) {
    // The list is flat: a first open day, then the band that starts on it. Day 9 has passed 3 but
    // not 10, so it stays in band 1, and day 10 itself already counts as band 2. Before the first
    // threshold the band is 0.
    const std::vector<int> pairs{3, 1, 10, 2, 30, 3};
    const struct {
        int day, band;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {400, 3}};
    for (const auto& c : cases) EXPECT_EQ(OrderBuyBand(pairs, c.day), c.band) << "day " << c.day;
    // A lone threshold has no band beside it, so even day 100 gets 0, the same as an empty list.
    EXPECT_EQ(OrderBuyBand({5}, 100), 0);
    EXPECT_EQ(OrderBuyBand({}, 100), 0);
}

TEST(OrderBuyBandTest, SlotPairsAndTheChoiceUid) {
    // The numbers are read two at a time as key and value. The trailing 12 has no partner and is
    // dropped instead of being stored with a made-up value.
    const std::map<int, int> slots = OrderBuyPairs({10, 2, 11, 1, 12});
    EXPECT_EQ(slots, (std::map<int, int>{{10, 2}, {11, 1}}));
    // The second argument counts from zero but is stored plus one above bit 16, with the
    // activity's number in the low bits. For 800 and 1 that is 800 + 2 * 65536 = 131872.
    EXPECT_EQ(OrderChoiceUid(800, 0), 800u | 1u << 16);
    EXPECT_EQ(OrderChoiceUid(800, 1), 800u | 2u << 16);
}

TEST(OrderPoolTest, APoolOffersEachGoodOnceInTableOrder) {
    OrderBuyConfigSet table;
    // A repeated good, a broken entry, another product and another band.
    table.Add(1, PoolRow(1, 10, "501,20", 1));
    table.Add(2, PoolRow(2, 10, "502,5", 1));
    table.Add(3, PoolRow(3, 10, "501,99", 1));
    table.Add(4, PoolRow(4, 10, "broken", 1));
    table.Add(5, PoolRow(5, 11, "503,1", 1));
    table.Add(6, PoolRow(6, 10, "504,2", 2));
    // Rows 1 to 4 match product 10 and band 1. Row 3 repeats good 501 and row 4 does not parse, so
    // two goods are left from four rows.
    const OrderPool pool(OrderPoolRows(&table, 10, 1));
    ASSERT_EQ(pool.Goods().size(), 2u);
    EXPECT_EQ(pool.Goods()[0].rowId, 1);
    EXPECT_EQ(pool.Goods()[0].count, 20);
    EXPECT_EQ(pool.Goods()[1].itemId, 502);
    // The first row of a good wins in both maps: 501 leads to row 1 and count 20, not to row 3 and
    // its 99.
    EXPECT_EQ(pool.itemAndIdDic.at(501), 1);
    EXPECT_EQ(pool.rewardsDic.at(501), 20);
    EXPECT_FALSE(pool.idAndItemDic.contains(3)) << "the choice window skips a repeated good's row";
    // A pack row still shows a chosen repeated row as its good, at the first row's count.
    EXPECT_EQ(pool.orderItem.at(3), 501);
    // Row 6 alone is in band 2. A null table gives an empty list, so a caller need not test for it
    // first.
    EXPECT_EQ(OrderPoolRows(&table, 10, 2).size(), 1u);
    EXPECT_TRUE(OrderPoolRows(nullptr, 10, 1).empty());
}

TEST(OrderChoiceTest, TwoSlotsTakeTwoGoodsAndTheChosenRowFreesThem) {
    // Click returns whether the choice changed. From the pool side it adds a good while a slot is
    // free, and from the chosen side it takes one out.
    OrderChoice choice(2);
    EXPECT_TRUE(choice.Click(501, OrderChoice::kPoolSide));
    EXPECT_FALSE(choice.Click(501, OrderChoice::kPoolSide)) << "a chosen good stays chosen";
    EXPECT_FALSE(choice.Complete());
    EXPECT_TRUE(choice.Click(502, OrderChoice::kPoolSide));
    EXPECT_TRUE(choice.Complete());
    EXPECT_FALSE(choice.Click(503, OrderChoice::kPoolSide)) << "no room for a third";
    // Taking out 501 closes the gap, which moves 502 to the front. The next good goes to the end,
    // so the list keeps the order of the clicks and not that of the pool.
    EXPECT_TRUE(choice.Click(501, OrderChoice::kChosenSide));
    EXPECT_EQ(choice.selectRewardList, std::vector<int>{502});
    EXPECT_TRUE(choice.Click(503, OrderChoice::kPoolSide));
    EXPECT_EQ(choice.selectRewardList, (std::vector<int>{502, 503}));
}

// A good cell with the parts it fills.
Engine::GameObject* GoodTemplate(const char* name, Engine::GameObject* root) {
    // Builds the inactive object the window makes its cells from. It gets no cell or long-press
    // component here, though the tests find both on the finished cells, so those are not something
    // the template has to bring.
    Engine::GameObject* cell = Engine::GameObject::Create(name, root);
    for (const char* part : {"icon", "emptyImage", "chosenMark", "deleteMark"})
        Engine::GameObject::Create(part, cell);
    cell->SetActive(false);
    return cell;
}

TEST(OrderBuySelectViewTest, EveryPoolRowHasACellAndARepeatedGoodsCellKeepsItsTemplateState) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("OrderBuySelect");
    Engine::GameObject::Create("poolParent", root);
    Engine::GameObject::Create("chosenParent", root);
    GoodTemplate("poolTemplate", root);
    GoodTemplate("chosenTemplate", root);
    auto* view = root->AddComponent<OrderBuySelectView>();
    // The params hold pointers to these rows and not copies, so the array has to outlive the view
    // that is given them.
    const OrderBuyConfig rows[] = {PoolRow(1, 10, "501,5", 1), PoolRow(2, 10, "501,9", 1),
                                   PoolRow(3, 10, "502,1", 1)};
    // The second value is the number of goods to choose, which is also the number of chosen cells:
    // 1 here, 2 in the next test.
    view->SetParams({{&rows[0], &rows[1], &rows[2]}, 1, 0, 10});
    // Cells are counted by rows and filled by distinct goods. Three rows with 501 twice give three
    // cells, of which the last one has no good to take.
    ASSERT_EQ(view->PoolCells().size(), 3u);
    EXPECT_EQ(view->PoolCells()[0]->id, 501);
    EXPECT_EQ(view->PoolCells()[1]->id, 502) << "the distinct goods fill the first cells";
    EXPECT_EQ(view->PoolCells()[2]->id, 0) << "the cell left by the repeated good stays as made";
    Engine::Object::DestroyImmediate(root);
}

TEST(OrderBuySelectViewTest, EightGoodsOnTwoLinesAndTheConfirmWaitsForTwo) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("OrderBuySelect");
    Engine::GameObject::Create("poolParent", root);
    Engine::GameObject::Create("chosenParent", root);
    GoodTemplate("poolTemplate", root);
    GoodTemplate("chosenTemplate", root);
    Engine::GameObject* confirm = Engine::GameObject::Create("confirmBtn", root);
    auto* collider = confirm->AddComponent<Engine::UICollider>();
    auto* view = root->AddComponent<OrderBuySelectView>();
    // A deque keeps its elements in place when more are added at the end. The params store the
    // address of each new row, and a growing vector would move the rows and leave those addresses
    // dangling.
    std::deque<OrderBuyConfig> rows;
    OrderBuySelectView::Params params{{}, 2, 0, 10};
    for (int i = 0; i < 8; ++i)
        params.configs.push_back(&rows.emplace_back(PoolRow(i + 1, 10, std::to_string(501 + i) + ",5", 1)));
    view->SetParams(params);

    ASSERT_EQ(view->PoolCells().size(), 8u);
    ASSERT_EQ(view->ChosenCells().size(), 2u);
    // Indexes 5 and 6 stand on either side of the line break: the sixth good ends the upper line
    // at x 250 and the seventh starts the lower one at -250. Five gaps over 500 make 100 per
    // column.
    const Engine::Vector3 sixth = view->PoolCells()[5]->GetGameObject()->LocalPosition();
    const Engine::Vector3 seventh = view->PoolCells()[6]->GetGameObject()->LocalPosition();
    EXPECT_FLOAT_EQ(sixth.x, 250.f);
    EXPECT_FLOAT_EQ(sixth.y, 50.f);
    EXPECT_FLOAT_EQ(seventh.x, -250.f);
    EXPECT_FLOAT_EQ(seventh.y, -50.f);
    EXPECT_FLOAT_EQ(view->ChosenCells()[1]->GetGameObject()->LocalPosition().x, -150.f);
    EXPECT_EQ(view->index, 1);
    EXPECT_FALSE(collider->Enabled());

    // These cells hold 501, 504 and 505. The first two clicks fill both slots, so the third
    // changes nothing and the confirm button stays enabled.
    view->PoolCells()[0]->OnClickItem();
    view->PoolCells()[3]->OnClickItem();
    view->PoolCells()[4]->OnClickItem();
    EXPECT_EQ(view->choice.selectRewardList, (std::vector<int>{501, 504}));
    EXPECT_EQ(view->PoolCells()[3]->status, 1);
    EXPECT_EQ(view->ChosenCells()[1]->id, 504);
    EXPECT_TRUE(collider->Enabled());

    // Freeing the first slot moves 504 into it, so it is the second slot that ends up empty. Both
    // chosen cells must be redrawn, or the old icon would stay in the second.
    view->ChosenCells()[0]->OnClickItem();
    EXPECT_EQ(view->choice.selectRewardList, std::vector<int>{504});
    EXPECT_EQ(view->ChosenCells()[1]->id, 0) << "the freed slot is empty again";
    Engine::GameObject* freed = view->ChosenCells()[1]->GetGameObject();
    EXPECT_FALSE(freed->FindChild("icon")->ActiveSelf()) << "the removed good leaves the slot";
    EXPECT_TRUE(freed->FindChild("emptyImage")->ActiveSelf());
    EXPECT_TRUE(view->ChosenCells()[0]->GetGameObject()->FindChild("icon")->ActiveSelf());
    EXPECT_EQ(view->PoolCells()[0]->status, 0);
    EXPECT_FALSE(collider->Enabled());

    // The goods tell the window through the activity signal, which it stops hearing once gone.
    OpenActSignal::orderUpdateSelectItemView.Dispatch(502, OrderChoice::kPoolSide);
    EXPECT_EQ(view->choice.selectRewardList, (std::vector<int>{504, 502}));
    Engine::Object::DestroyImmediate(root);
    // The view no longer exists at this point. A listener left on the signal would be called on a
    // destroyed component, so this dispatch must simply pass without effect.
    OpenActSignal::orderUpdateSelectItemView.Dispatch(503, OrderChoice::kPoolSide);
}

TEST(OrderBuySelectViewTest, ALongPressShowsTheGoodsTipUntilReleased) {
    Engine::Scene scene;
    scene.MakeActive();
    OpenActModel model;
    // The cells reach the tip ports through the global instance, so the local model takes its
    // place for this test. The earlier pointer has to be put back before the local model goes out
    // of scope.
    OpenActModel* const before = std::exchange(OpenActModel::instance, &model);
    std::vector<std::tuple<int, int, int>> tips;
    int hidden = 0;
    model.ports.showTips = [&](int id, int count, Engine::GameObject*, int flags) {
        tips.emplace_back(id, count, flags);
    };
    model.ports.hideTips = [&] { ++hidden; };
    Engine::GameObject* root = Engine::GameObject::Create("OrderBuySelect");
    Engine::GameObject::Create("poolParent", root);
    Engine::GameObject::Create("chosenParent", root);
    GoodTemplate("poolTemplate", root);
    GoodTemplate("chosenTemplate", root);
    auto* view = root->AddComponent<OrderBuySelectView>();
    std::deque<OrderBuyConfig> rows;
    OrderBuySelectView::Params params{{&rows.emplace_back(PoolRow(1, 10, "501,5", 1))}, 1, 0, 10};
    view->SetParams(params);

    // Plays both halves of a gesture, the long press and the release. A failed assertion inside
    // leaves only this lambda, so the global instance is still restored at the end of the test.
    auto press = [](OrderBuyItemCell* cell) {
        auto* handler = cell->GetGameObject()->GetComponent<Module::Widgets::LongPressedHandler>();
        ASSERT_NE(handler, nullptr);
        handler->OnLongPressHandler();
        handler->OnPressUpHandler();
    };
    view->PoolCells()[0]->tipHideFlag = 4;
    press(view->PoolCells()[0]);
    // The empty chosen slot has no good to show.
    press(view->ChosenCells()[0]);
    // One tip comes from two presses, with the pool cell's tipHideFlag of 4 handed on as the last
    // value. The release hides tips without asking whether one was shown, hence two calls for one
    // tip.
    EXPECT_EQ(tips, (std::vector<std::tuple<int, int, int>>{{501, 5, 4}}));
    EXPECT_EQ(hidden, 2);
    OpenActModel::instance = before;
}

} // namespace
