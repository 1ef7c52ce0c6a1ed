// A sweep result round over a hand-made cell: five icons a row, the cell growing by the
// rows past the first, the finish label for an empty round, the end reported once the
// pop-in's last step is over (at once for a still cell, whose icons start settled), and
// a recycled cell laid out afresh for another round.

#include "FakeItems.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/WipeRoundCell.h"

#include <gtest/gtest.h>

namespace Vek::Module::CommonUI {
namespace {

using Engine::GameObject;

// Replaces the cell's timer and its end report: After only stores each call with its delay, and
// ReportFinish only counts. Nothing scheduled runs by itself, so a test picks the step to run and
// can look at the cell before and after it.
class RecordingRoundCell : public Engine::CloneableComponent<RecordingRoundCell, WipeRoundCell> {
public:
    std::string_view TypeName() const override { return "RecordingRoundCell"; }
    std::vector<std::pair<std::function<void()>, float>> delayed;
    int finishes = 0;

protected:
    void After(std::function<void()> call, float seconds) override {
        delayed.push_back({std::move(call), seconds});
    }
    void ReportFinish() override { ++finishes; }
};

class WipeRoundCellTest : public ::testing::Test {
protected:
    // Builds the named children first and adds the cell component last, when all of them exist.
    // The scene is made active before that because the Create calls name no scene. itemIcon is
    // switched off, since it is the 72-unit pattern and not one of the icons on show.
    void SetUp() override {
        scene.MakeActive();
        GameObject* root = GameObject::Create("cell0");
        background = GameObject::Create("background", root);
        background->SetLocalPosition({280.f, -60.f, 0.f});
        auto* back = background->AddComponent<Engine::UISprite>();
        back->width(580);
        back->height(120);
        title = GameObject::Create("titleLabel", root);
        title->SetLocalPosition({280.f, -14.f, 0.f});
        title->AddComponent<Engine::UILabel>();
        GameObject::Create("finishLabel", root)->AddComponent<Engine::UILabel>();
        GameObject* icon = GameObject::Create("itemIcon", root);
        auto* face = icon->AddComponent<Engine::UISprite>();
        face->width(72);
        face->height(72);
        icon->SetActive(false);
        cell = root->AddComponent<RecordingRoundCell>();
    }
    static std::vector<std::shared_ptr<Item>> Items(std::size_t n) {
        std::vector<std::shared_ptr<Item>> items;
        for (std::size_t i = 0; i < n; ++i) items.push_back(std::make_shared<Testing::FakeItem>());
        return items;
    }

    Engine::Scene scene;
    GameObject* background = nullptr;
    GameObject* title = nullptr;
    RecordingRoundCell* cell = nullptr;
};

TEST_F(WipeRoundCellTest, IconsLieFiveARowAndTheCellGrowsByTheRowsPastTheFirst) {
    struct Case {
        std::size_t items;
        int extra;
    };
    // 72-unit icons: a second row adds one icon height, every round adds 10.
    const Case cases[] = {{2, 10}, {5, 10}, {7, 72 + 10}, {11, 2 * 72 + 10}};
    for (const Case& c : cases) {
        // gtest has already run SetUp once; running it again gives each case a new tree and points
        // the fixture's members at it, so no case starts from the size an earlier one left.
        SetUp();
        cell->isPlayTween = false;
        cell->UpdateView(Items(c.items));
        ASSERT_EQ(cell->Icons().size(), c.items);
        EXPECT_EQ(cell->Height(), 120 + c.extra) << c.items;
        // For seven items extra is 82, so the background is expected at -60 - 41 = -101 and the
        // title at -14 + 41 = 27. All four extras are even, so halving them as integers loses
        // nothing.
        EXPECT_FLOAT_EQ(background->LocalPosition().y, -60.f - static_cast<float>(c.extra / 2)) << c.items;
        EXPECT_FLOAT_EQ(title->LocalPosition().y, -14.f + static_cast<float>(c.extra / 2)) << c.items;
    }
    // The cell is still that of the last case, with eleven icons, so indexes up to 5 exist.
    // Neighbours lie 82 apart, a 72-unit icon and a gap of 10, which puts the fifth icon at 53 +
    // 328 = 381.
    const auto& icons = cell->Icons();
    EXPECT_FLOAT_EQ(icons[0]->LocalPosition().x, 53.f);
    EXPECT_FLOAT_EQ(icons[0]->LocalPosition().y, -66.f);
    EXPECT_FLOAT_EQ(icons[4]->LocalPosition().x, 53.f + 4 * 82.f);
    EXPECT_FLOAT_EQ(icons[5]->LocalPosition().x, 53.f) << "the sixth icon opens the second row";
    EXPECT_FLOAT_EQ(icons[5]->LocalPosition().y, -66.f - 82.f);
    EXPECT_EQ(icons[0]->Name(), "item0");
}

TEST_F(WipeRoundCellTest, AnEmptyRoundShowsTheFinishLabelAndKeepsItsHeight) {
    cell->isPlayTween = false;
    cell->UpdateView({});
    EXPECT_TRUE(cell->GetGameObject()->FindChild("finishLabel")->ActiveSelf());
    EXPECT_FALSE(title->ActiveSelf());
    EXPECT_EQ(cell->Height(), 120);
}

TEST_F(WipeRoundCellTest, AStillCellIsSettledAndReportsAtOnce) {
    cell->isPlayTween = false;
    cell->UpdateView(Items(3));
    for (GameObject* icon : cell->Icons()) EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(background->LocalScale().x, 1.f);
    // Nothing may be scheduled on this path: the report has to come from inside PlayTweens.
    cell->PlayTweens();
    EXPECT_EQ(cell->finishes, 1);
    EXPECT_TRUE(cell->delayed.empty());
}

TEST_F(WipeRoundCellTest, AnAnimatingCellReportsOnceItsLastIconSettled) {
    cell->isPlayTween = true;
    cell->UpdateView(Items(3));
    EXPECT_FLOAT_EQ(background->LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(cell->Icons()[2]->LocalScale().x, 2.f) << "icons start at double size";
    cell->PlayTweens();
    EXPECT_EQ(cell->finishes, 0);
    ASSERT_FALSE(cell->delayed.empty());
    EXPECT_FLOAT_EQ(cell->delayed.back().second, 0.15f + 0.2f + 0.05f);
    // Only the last stored step is run and no frame passes, so this one call has to bring all
    // three icons to scale 1 as well as report the end.
    cell->delayed.back().first();
    EXPECT_EQ(cell->finishes, 1);
    for (GameObject* icon : cell->Icons()) EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.f);
}

TEST_F(WipeRoundCellTest, ARecycledCellIsLaidOutAfreshForItsNewRound) {
    cell->isPlayTween = false;
    cell->UpdateView(Items(7));
    cell->idx = 4;
    cell->UpdateView(Items(2));
    EXPECT_EQ(cell->Icons().size(), 2u);
    std::size_t icons = 0;
    // The itemIcon pattern also starts with "item", so it is excluded by its name.
    for (GameObject* child : cell->GetGameObject()->Children())
        icons += child->Name().starts_with("item") && child->Name() != "itemIcon";
    EXPECT_EQ(icons, 2u) << "the first round's icons are gone";
    // Growth built on the last round would give 120 + 82 + 10 = 212 here instead of 130.
    EXPECT_EQ(cell->Height(), 120 + 10) << "grown from the template's height, not the last round's";
    EXPECT_FLOAT_EQ(background->LocalPosition().y, -60.f - 5.f);
    EXPECT_FLOAT_EQ(title->LocalPosition().y, -14.f + 5.f);
}

TEST_F(WipeRoundCellTest, PlacesFollowTheRowWidth) {
    struct Case {
        int k, row;
        std::pair<int, int> place;
    };
    const Case cases[] = {{0, 5, {0, 0}}, {4, 5, {4, 0}}, {6, 5, {1, 1}}, {3, 0, {3, 0}}, {3, -1, {0, -3}}};
    for (const Case& c : cases) EXPECT_EQ(WipeRoundCell::Place(c.k, c.row), c.place) << c.k << "/" << c.row;
}

} // namespace
} // namespace Vek::Module::CommonUI
