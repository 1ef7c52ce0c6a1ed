/*
 * Tests a cell that shows the amount of one currency and follows its item. The fixture wires a
 * cell to a fake model, and SetCount changes an item and announces it, after which the label text
 * and the values passed to OnChange are compared. A frame is run first so that the cell has
 * started.
 */
#include "widgets/icons/CommonMoneyCell.h"

#include "FakeItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "player/CurrencyType.h"
#include "widgets/icons/UIColorLabel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;
using Testing::FakeItem;

// Items are made on first request and then kept, so the cell and the test hold the same object and
// a change made by one is seen by the other.
struct FakeCurrencies : ICurrencyItemModel {
    std::map<Core::CurrencyType, std::shared_ptr<FakeItem>> items;
    std::shared_ptr<Item> GetCurrencyItem(Core::CurrencyType type) override {
        auto& item = items[type];
        if (!item) item = std::make_shared<FakeItem>();
        return item;
    }
};

class CommonMoneyCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
    }
    CommonMoneyCell* MakeCell(Core::CurrencyType type) {
        GameObject* object = GameObject::Create("money");
        // The object stays inactive while its fields are filled in, so the cell is not enabled
        // before it has a model, a type and a label.
        object->SetActive(false);
        auto* cell = object->AddComponent<CommonMoneyCell>();
        cell->itemModel = &model;
        cell->cType = type;
        cell->label = GameObject::Create("label", object)->AddComponent<UIColorLabel>();
        cell->OnChange = [this](std::int64_t count) { changes.push_back(count); };
        object->SetActive(true);
        return cell;
    }
    void SetCount(Core::CurrencyType type, std::int64_t count) {
        auto item = model.GetCurrencyItem(type);
        item->SetCount(count);
        // The count is set before the announcement, because listeners read it while being called.
        item->OnItemChange();
    }

    std::unique_ptr<Engine::Scene> scene;
    FakeCurrencies model;
    std::vector<std::int64_t> changes;
};

TEST_F(CommonMoneyCellTest, ShowsTheCurrencyAndFollowsItsChangesWhileEnabled) {
    SetCount(Core::CurrencyType::Jade, 250);
    CommonMoneyCell* cell = MakeCell(Core::CurrencyType::Jade);
    scene->RunFrame();
    EXPECT_EQ(cell->item(), model.GetCurrencyItem(Core::CurrencyType::Jade));
    EXPECT_EQ(cell->label->text(), "250");
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), 250);

    SetCount(Core::CurrencyType::Jade, 300);
    // No frame is run in between: the label follows within the announcement itself.
    EXPECT_EQ(cell->label->text(), "300");
    SetCount(Core::CurrencyType::Gold, 999); // another currency: not this cell's business
    EXPECT_EQ(cell->label->text(), "300");

    cell->GetGameObject()->SetActive(false);
    changes.clear();
    SetCount(Core::CurrencyType::Jade, 400);
    EXPECT_TRUE(changes.empty()) << "no updates while disabled";
    cell->GetGameObject()->SetActive(true); // shows again: refreshed, subscribed once
    // Drops what enabling reported. A leftover second subscription would then show as {500, 500}.
    changes.clear();
    SetCount(Core::CurrencyType::Jade, 500);
    EXPECT_EQ(changes, (std::vector<std::int64_t>{500}));
    EXPECT_EQ(cell->label->text(), "500");
}

TEST_F(CommonMoneyCellTest, AMissingCurrencyStartsAtZeroAndClicksReachTheOwner) {
    CommonMoneyCell* cell = MakeCell(Core::CurrencyType::Iron);
    int clicks = 0;
    cell->OnCellClick = [&clicks] { ++clicks; };
    scene->RunFrame();
    EXPECT_EQ(cell->label->text(), "0");
    cell->GetGameObject()->SendMessage("OnClick");
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Vek::Module::CommonUI
