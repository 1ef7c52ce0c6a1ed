/*
 * Checks a list that reveals gained items over time: it sorts them, lays out one block of columns
 * by rows icon by icon, then shows the remainder and reports completion. Time comes from a virtual
 * clock that the fixture moves forward by a fixed step per frame, so the animation runs without
 * real waiting. Tests call Income once or more and then run frames until the completion counter
 * changes.
 */
#include "widgets/icons/ItemIncomeList.h"

#include "FakeItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/CountedContents.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIColorLabel.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

class ItemIncomeListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is switched before the scene exists, so everything in the scene sees virtual
        // time from its first frame.
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Vek::Engine::UIAssetLoad::Hook() = [](const std::string&, bool, Core::LoadCallback) {};
        auto* templates = GameObject::Create("templates");
        templates->SetActive(false);
        auto* iconRoot = GameObject::Create("icon", templates);
        auto* floor = iconRoot->AddComponent<Engine::UISprite>();
        auto* icon = iconRoot->AddComponent<ItemIcon>();
        icon->floor = floor;
        auto* contentRoot = GameObject::Create("content", templates);
        icon->contents = {contentRoot->AddComponent<StackableContent>()};

        list = GameObject::Create("income")->AddComponent<ItemIncomeList>();
        list->iconTemplate = icon;
        list->columns = 3;
        // Three columns by two rows make a block of six, so a seventh item falls outside it.
        list->rows = 2;
        list->paddingX = list->paddingY = 10;
        list->timespan = 0.1f;
        list->appeartime = 0.2f;
        list->backswing = 0.15f;
        list->OnComplete.Add([this] { ++completed; });
    }
    void TearDown() override {
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
        // The scene is destroyed here, while the fixture still holds the clock and the counter
        // that the completion callback writes to.
        scene.reset();
    }
    // The clock must move before the frame runs, or that frame would see no time pass. Each call
    // adds 0.05 s, so the 0.1 s timespan covers two frames.
    void Frame() {
        clock->Advance(0.05);
        scene->RunFrame();
    }
    int Shown() const {
        int n = 0;
        for (auto* icon : list->Icons()) n += icon->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    static std::shared_ptr<Item> ItemOfColour(int colour) {
        auto item = std::make_shared<Testing::FakeItem>();
        item->color = colour;
        return item;
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    ItemIncomeList* list = nullptr;
    int completed = 0;
};

TEST_F(ItemIncomeListTest, BlockAppearsOneByOneThenTheRestAtOnce) {
    std::vector<std::shared_ptr<Item>> gained;
    // Given out of order on purpose, so the sort has work to do.
    for (int c : {6, 1, 5, 2, 4, 3, 0}) gained.push_back(ItemOfColour(c));
    list->Income(gained);
    ASSERT_EQ(list->Icons().size(), 7u);
    EXPECT_EQ(list->Items().front()->Color(), 0) << "sorted by quality, lowest first";
    EXPECT_EQ(list->Items().back()->Color(), 6);
    // All seven icons exist by now, but they stay hidden until frames run.
    EXPECT_EQ(Shown(), 0);
    // Index 3 is the first icon of the second row, since a row holds three.
    EXPECT_EQ(list->Icons()[3]->GetGameObject()->LocalPosition(), (Engine::Vector3{-100.f, -45.f, 0.f}));

    std::vector<int> shownPerFrame;
    // The limit of 30 frames, or 1.5 s, ends the loop if completion is never reported.
    for (int i = 0; i < 30 && completed == 0; ++i) {
        Frame();
        shownPerFrame.push_back(Shown());
    }
    EXPECT_EQ(completed, 1);
    // At most one more icon per frame while the block of six appears.
    for (std::size_t i = 1; i < shownPerFrame.size(); ++i)
        if (shownPerFrame[i] <= 6) {
            EXPECT_LE(shownPerFrame[i] - shownPerFrame[i - 1], 1) << i;
        }
    auto firstSeven = std::find(shownPerFrame.begin(), shownPerFrame.end(), 7);
    ASSERT_NE(firstSeven, shownPerFrame.end());
    EXPECT_EQ(*(firstSeven - 1), 6) << "the seventh comes after the six";
    EXPECT_TRUE(list->Names()[6]->GetGameObject()->ActiveSelf());
}

TEST_F(ItemIncomeListTest, PoolsOnlyGrow) {
    list->Income(std::vector<std::shared_ptr<Item>>{ItemOfColour(1), ItemOfColour(2), ItemOfColour(3)});
    // This call comes before any frame has run, so it replaces a list whose reveal has not
    // started. Two of the three pooled icons are now spare.
    list->Income(std::vector<std::shared_ptr<Item>>{ItemOfColour(1)});
    EXPECT_EQ(list->Icons().size(), 3u);
    EXPECT_EQ(list->Names().size(), 3u);
    for (int i = 0; i < 20 && completed == 0; ++i) Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(), 1) << "spare icons stay hidden";
}

} // namespace
} // namespace Vek::Module::CommonUI
