// The trial windows' rules: the reward text, the popup's close that a second tap must
// not repeat, the marches' durations and the avatar slots, the sweep rows' places,
// the rank sprites, the sweep command's rows, the signal-to-command pairs and the
// reinforcement panel's picks.

#include "engine/inject/Context.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Material.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "items/core/ItemFactory.h"
#include "proto/TrialConfig.h"
#include "pve/trial/TrialModel.h"
#include "pve/trial/TrialSignals.h"
#include "pve/trialview/TrialCommands.h"
#include "pve/trialview/TrialEliteBtn.h"
#include "pve/trialview/TrialRewardList.h"
#include "pve/trialview/TrialRules.h"
#include "pve/trialview/TrialView.h"
#include "pve/trialview/TrialViewKit.h"
#include "pve/trialview/TrialWipeScrollItem.h"
#include "pve/trialview/TrialWipeView.h"
#include "ui/text/ColorPalette.h"
#include "widgets/icons/ItemIcon.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::Trial {
namespace {

using Engine::GameObject;

// Runs the trial windows and their rule functions on a virtual clock, so marches, fades and tap
// intervals take exactly the time a test gives them. A test usually builds just the objects it
// needs by name, puts lambdas for field heroes or signals into the shared view ports, adds the
// view and then calls it directly. Seconds moves the clock and runs the frames in which animations
// advance. The ports are copied before each test and restored after it, so tests overwrite them
// freely.
class TrialWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = TrialViewPorts::Current();
        // From here time stands still unless Seconds moves it, which keeps results independent of
        // the machine's speed.
        clock = Engine::Time::UseVirtualClock();
        scene.MakeActive();
    }
    void TearDown() override { TrialViewPorts::Current() = saved; }
    void Seconds(double seconds) {
        // Adding a half before the cut to int rounds to the nearest frame: 0.6 seconds is 36
        // frames even if the product comes out a hair below 36. The time passes in steps of a
        // sixtieth, so tweens go through their middle states instead of jumping to the end.
        for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
    }

    TrialViewPorts saved;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::Scene scene;
};

TEST_F(TrialWindowsTest, ALayerButtonShowsItsLayerUpOrDownAndRaisesItOnATouch) {
    GameObject* object = GameObject::Create("0");
    auto* picture = object->AddComponent<Engine::UISprite>();
    GameObject* effect = GameObject::Create("effect", object);
    auto* button = object->AddComponent<TrialEliteBtn>();
    // Setting the layer also picks the unselected picture, so the sprite is right before any
    // selection is made.
    button->SetDate(2);
    EXPECT_EQ(picture->spriteName, "trial_btnDown_2");
    button->SetSelected(true);
    EXPECT_EQ(picture->spriteName, "trial_btnUp_2");
    button->ShowEffect(false);
    EXPECT_FALSE(effect->ActiveSelf());
    std::vector<int> raised;
    const auto listener =
        TrialEliteSignal::TrialEliteOnClick.AddListener([&raised](int layer) { raised.push_back(layer); });
    button->OnClick();
    // The signal is static and outlives the test, while the listener writes into a local vector;
    // it has to be removed before that vector goes away.
    TrialEliteSignal::TrialEliteOnClick.RemoveListener(listener);
    EXPECT_EQ(raised, (std::vector<int>{2}));
}

TEST_F(TrialWindowsTest, TheSweepGrowsItsFirstRowsAndRecyclesAFewObjectsDownTheList) {
    Inventory::ItemFactory factory;
    GameObject* root = GameObject::Create("TrialWipe");
    root->AddComponent<Engine::UIPanel>();
    GameObject* scroll = GameObject::Create("scroll", root);
    auto* panel = scroll->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    // The view is 360 high. A row with one item takes a slot of 124, so three slots, 372, already
    // cover it.
    panel->baseClipRegion = {0, -160, 600, 360};
    auto* view = scroll->AddComponent<Engine::UIScrollView>();
    view->movement = Engine::UIScrollView::Movement::Vertical;
    GameObject* container = GameObject::Create("levelContain", scroll);
    auto* column = container->AddComponent<Engine::UIWidget>();
    column->width(560);
    column->pivot(Engine::Pivot::TopLeft);
    GameObject* prefab = GameObject::Create("itemPrefab", root);
    auto* frame = GameObject::Create("widget", prefab)->AddComponent<Engine::UIWidget>();
    frame->width(560);
    frame->height(104);
    GameObject::Create("labelLevel", prefab)->AddComponent<Engine::UILabel>();
    GameObject* icon = GameObject::Create("iconPrefab", prefab);
    icon->AddComponent<Engine::UIWidget>();
    icon->AddComponent<CommonUI::ItemIcon>();
    icon->SetActive(false);
    prefab->AddComponent<TrialWipeScrollItem>();
    // The prefab is a hidden template; the rows in the container are copies of it.
    prefab->SetActive(false);
    auto* window = root->AddComponent<TrialWipeView>();
    // The button is made after the window's component, so the window can find it no earlier than
    // ExecWipe.
    GameObject::Create("returnBtn", root);

    WipeViewData data;
    // Level n carries one item with count n, which makes ten rows of equal height.
    for (int level = 1; level <= 10; ++level)
        data.levels.push_back({"level " + std::to_string(level), {factory.MakeItem(501, level)}});
    window->ExecWipe(std::move(data));
    // Three objects play the growing rows and four more are recycled along the list, so the number
    // of objects stays at seven while the list has ten rows.
    ASSERT_EQ(window->AnimItems().size(), 3u);
    ASSERT_EQ(window->StableItems().size(), 4u);
    EXPECT_EQ(container->Children().size(), 7u) << "seven row objects for ten rows";
    EXPECT_FALSE(root->FindChild("returnBtn")->ActiveSelf()) << "hidden while the first rows grow in";
    TrialWipeScrollItem* first = window->AnimItems()[0];
    ASSERT_EQ(first->Icons().size(), 1u);
    EXPECT_FLOAT_EQ(first->GetGameObject()->FindChild("widget")->LocalScale().x, 0.8f)
        << "the frame swells in";
    // Three seconds are enough for the third row to finish growing, after which the return button
    // comes back.
    Seconds(3);
    EXPECT_TRUE(window->AnimItems()[2]->Done());
    EXPECT_FLOAT_EQ(first->Icons()[0]->LocalScale().x, 1.f);
    EXPECT_TRUE(root->FindChild("returnBtn")->ActiveSelf());
    // Scrolled to the end, the recycled objects show the last rows complete.
    std::vector<std::string> shown;
    // Recycled objects without a row are inactive and are skipped; the last active one must carry
    // the last level, which shows that the window scrolled to the end by itself.
    for (TrialWipeScrollItem* row : window->StableItems())
        if (row->GetGameObject()->ActiveSelf())
            shown.push_back(row->GetGameObject()->GetComponentAt<Engine::UILabel>("labelLevel")->text());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "level 10");
    EXPECT_FLOAT_EQ(window->StableItems()[0]->GetGameObject()->FindChild("widget")->LocalScale().x, 1.f);
}

TEST_F(TrialWindowsTest, ARewardTextKeepsTheEntriesWithIdAndCount) {
    struct Case {
        const char* text;
        std::vector<RewardEntryText> entries;
    };
    // In the first text 32 has no count and is dropped. A trailing separator adds no entry, a
    // count that is not a number becomes 0 but keeps its entry, and an empty text gives an empty
    // list.
    const Case cases[] = {
        {"31,5|32", {{31, 5}}}, {"31,5|32,1|", {{31, 5}, {32, 1}}}, {"31,x", {{31, 0}}}, {"", {}}};
    for (const Case& c : cases) EXPECT_EQ(ParseRewardText(c.text), c.entries) << c.text;
}

TEST_F(TrialWindowsTest, ASecondTapInsideTheCloseIntervalClosesNothing) {
    auto closeSignal = std::make_shared<TrialItemListCloseSignal>();
    TrialViewPorts::Current().itemListClose = closeSignal;
    GameObject* root = GameObject::Create("TrialRewardList");
    GameObject::Create("btnConfirm", root);
    auto* popup = root->AddComponent<TrialRewardList>();
    int handlers = 0, signals = 0;
    // A handler added to OnClose stays for later closes, unlike one given to OnCloseOnce, so it
    // has to count both accepted taps.
    popup->OnClose.Add([&] { ++handlers; });
    closeSignal->AddListener([&] { ++signals; });
    // Moves the clock away from its start, so the first tap is not itself taken for one inside the
    // interval.
    Seconds(1.0);
    popup->OnClickClose();
    popup->OnClickClose(); // the second tap of a double tap
    EXPECT_EQ(handlers, 1);
    EXPECT_EQ(signals, 1) << "the march would start twice";
    // Half a second is past the interval, so the next tap counts as a new close.
    Seconds(0.5);
    popup->OnClickClose();
    EXPECT_EQ(handlers, 2) << "the handler stays attached across closes";
    EXPECT_EQ(signals, 2);
}

TEST_F(TrialWindowsTest, AHandlerOfOneOpeningRunsOnItsCloseOnly) {
    GameObject* root = GameObject::Create("TrialRewardList");
    GameObject::Create("btnConfirm", root);
    auto* popup = root->AddComponent<TrialRewardList>();
    int first = 0, second = 0;
    popup->OnCloseOnce([&] { ++first; });
    Seconds(1.0);
    popup->OnClickClose();
    // Attached after the first close, as a reopened popup would do it. The first handler must
    // already be gone, or the second close would run both.
    popup->OnCloseOnce([&] { ++second; });
    Seconds(1.0);
    popup->OnClickClose();
    Seconds(1.0);
    // A third close with no handler attached: both counts must stay at 1.
    popup->OnClickClose();
    EXPECT_EQ(first, 1) << "the first opening's handler is gone after its close";
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(popup->OnClose.Empty());
}

TEST_F(TrialWindowsTest, EveryMarchMovesAllHeroesTogether) {
    struct Case {
        const CellPoints* from;
        const CellPoints* to;
        float seconds;
    };
    // The time follows from the distance between two points. It comes out equal for all nine cells
    // because the formation keeps its shape on each stretch, so the heroes set off and arrive
    // together.
    const Case cases[] = {{&EntryPoints(), &StartPoints(), 0.7955f},
                          {&StartPoints(), &EndPoints(), 0.5529f},
                          {&EndPoints(), &ExitPoints(), 0.9723f}};
    for (const Case& c : cases)
        for (std::size_t cell = 0; cell < 9; ++cell)
            EXPECT_NEAR(MarchSeconds((*c.from)[cell], (*c.to)[cell]), c.seconds, 5e-4f) << "cell " << cell;
    // The addresses are compared, not the values: PointsOf hands out the shared tables by
    // reference. The index -1 means the entry points, and 4 gives the start points.
    EXPECT_EQ(&PointsOf(1), &EndPoints());
    EXPECT_EQ(&PointsOf(3), &ExitPoints());
    EXPECT_EQ(&PointsOf(-1), &EntryPoints());
    EXPECT_EQ(&PointsOf(4), &StartPoints());
}

TEST_F(TrialWindowsTest, HeroesInCellsFourAndEightFillTheFirstTwoSlots) {
    // The index is the cell on the field and the value the hero's id; 0 marks an empty cell.
    std::array<int, 9> field{};
    field[4] = 101;
    field[8] = 102;
    // The lambda keeps its own copy of the array, so later changes to field do not reach the view
    // until a new lambda is put into the port.
    TrialViewPorts::Current().fieldHeroes = [field] { return field; };
    GameObject* root = GameObject::Create("Trial");
    GameObject* heroes = GameObject::Create("heroes", GameObject::Create("content", root));
    for (int i = 0; i < 9; ++i) GameObject::Create(std::to_string(i), heroes);
    auto* view = root->AddComponent<TrialView>();
    view->UpdateHeroes(0);
    // Slots are filled without gaps in cell order: slot 0 shows the hero of cell 4 and slot 1 that
    // of cell 8, and the seven others are hidden.
    EXPECT_EQ(view->SlotCells(), (std::vector<int>{4, 8}));
    EXPECT_TRUE(view->HeroSlot(0)->ActiveSelf());
    EXPECT_TRUE(view->HeroSlot(1)->ActiveSelf());
    for (std::size_t i = 2; i < 9; ++i) EXPECT_FALSE(view->HeroSlot(i)->ActiveSelf()) << i;
    // A slot stands at the point of its hero's cell, here point 8, not at the point of its own
    // index.
    EXPECT_FLOAT_EQ(view->HeroSlot(1)->LocalPosition().x, StartPoints()[8].x);
    // TeamMoveTo returns how long the march takes, so a caller can time what follows. A null
    // callback is accepted.
    EXPECT_NEAR(view->TeamMoveTo(StartPoints(), EndPoints(), nullptr, 0.f), 0.5529f, 5e-4f);
    field.fill(0);
    TrialViewPorts::Current().fieldHeroes = [field] { return field; };
    // With nobody on the field there is no march to wait for, and the result is 0.
    EXPECT_FLOAT_EQ(view->TeamMoveTo(StartPoints(), EndPoints(), nullptr, 0.f), 0.f);
}

TEST_F(TrialWindowsTest, TheHeroesLowerOnTheMapStandInFrontOfTheOnesAboveThem) {
    std::array<int, 9> field{};
    for (int cell : {0, 4, 8}) field[static_cast<std::size_t>(cell)] = 101 + cell;
    TrialViewPorts::Current().fieldHeroes = [field] { return field; };
    GameObject* root = GameObject::Create("Trial");
    GameObject* heroes = GameObject::Create("heroes", GameObject::Create("content", root));
    for (int i = 0; i < 9; ++i) {
        auto* sprite = GameObject::Create(std::to_string(i), heroes)->AddComponent<Engine::UISprite>();
        // All figures start at the same depth 6 with their mark at 7, so any difference afterwards
        // comes from the stacking.
        sprite->depth(6);
        auto* mark = GameObject::Create("mark", sprite->GetGameObject())->AddComponent<Engine::UILabel>();
        mark->depth(7);
    }
    auto* view = root->AddComponent<TrialView>();
    view->UpdateHeroes(0);
    std::vector<std::pair<float, int>> byHeight;
    for (std::size_t i = 0; i < 3; ++i)
        byHeight.emplace_back(view->HeroSlot(i)->LocalPosition().y,
                              view->HeroSlot(i)->GetComponent<Engine::UISprite>()->depth());
    // Sorted from the highest y down. The depths must then rise by one from figure to figure: 6,
    // 7, 8.
    std::sort(byHeight.begin(), byHeight.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    // If all three stood at one height, the order below would prove nothing.
    ASSERT_GT(byHeight.front().first, byHeight.back().first) << "the cells stand at different heights";
    EXPECT_EQ(byHeight[0].second, 6);
    EXPECT_EQ(byHeight[1].second, 7);
    EXPECT_EQ(byHeight[2].second, 8);
    // The whole figure is shifted, children included. Were the sprite alone raised to 8, it would
    // cover its own mark, left at 7.
    EXPECT_EQ(view->HeroSlot(0)->GetComponentAt<Engine::UILabel>("mark")->depth() -
                  view->HeroSlot(0)->GetComponent<Engine::UISprite>()->depth(),
              1)
        << "a figure's mark keeps its place above it";
}

TEST_F(TrialWindowsTest, TheTroopIsStackedByHeightWhenTheWindowIsMade) {
    GameObject* root = GameObject::Create("Trial");
    GameObject* troop = GameObject::Create("enemyTroop", GameObject::Create("content", root));
    // The heights are out of order on purpose of the check: 80 belongs at the back, then 30, then
    // -10, which gives children 1, 2 and 0 the depths 5, 6 and 7.
    const float heights[] = {-10.f, 80.f, 30.f};
    for (int i = 0; i < 3; ++i) {
        GameObject* soldier = GameObject::Create(std::to_string(i), troop);
        soldier->SetLocalPosition({0.f, heights[i], 0.f});
        soldier->AddComponent<Engine::UISprite>()->depth(5);
    }
    // Adding the component is enough; the troop is stacked without a further call or frame.
    root->AddComponent<TrialView>();
    const auto depth = [troop](int i) {
        return troop->Children()[static_cast<std::size_t>(i)]->GetComponent<Engine::UISprite>()->depth();
    };
    EXPECT_EQ(depth(1), 5) << "the highest stands at the back";
    EXPECT_EQ(depth(2), 6);
    EXPECT_EQ(depth(0), 7) << "the lowest in front";
}

TEST_F(TrialWindowsTest, TheGatesOpenBySlidingTheirPicturesInPlace) {
    GameObject* root = GameObject::Create("Trial");
    GameObject* content = GameObject::Create("content", root);
    GameObject* left = GameObject::Create("leftGate", content);
    GameObject* right = GameObject::Create("rightGate", content);
    left->SetLocalPosition({110.f, 60.f, 0.f});
    right->SetLocalPosition({140.f, 60.f, 0.f});
    // The gates need a drawn widget, because the opening works on the widget's material.
    for (GameObject* gate : {left, right}) gate->AddComponent<Engine::UISprite>();
    auto* view = root->AddComponent<TrialView>();
    view->OnRewardClose(); // the march after the reward list opens the gates over half a second
    // A little longer than the half second of the opening, so the offsets have reached their end
    // values.
    Seconds(0.6);
    const struct {
        GameObject* gate;
        Engine::Vector2 open;
        float x;
    } gates[] = {{left, {0.52f, -0.10169491f}, 110.f}, {right, {-0.83870965f, 0.11320755f}, 140.f}};
    for (const auto& expected : gates) {
        const auto& material = expected.gate->GetComponent<Engine::UIWidget>()->material;
        ASSERT_TRUE(material) << expected.gate->Name();
        EXPECT_FLOAT_EQ(material->GetFloat("_texOffX"), expected.open.x) << expected.gate->Name();
        EXPECT_FLOAT_EQ(material->GetFloat("_texOffY"), expected.open.y) << expected.gate->Name();
        // The picture slides by its texture offset while the object itself stays, so the position
        // set above must come back unchanged.
        EXPECT_FLOAT_EQ(expected.gate->LocalPosition().x, expected.x) << "a gate keeps its place";
        EXPECT_FLOAT_EQ(expected.gate->LocalPosition().y, 60.f);
    }
}

TEST_F(TrialWindowsTest, ThePlateCentresItsLabelsAndAPassedLayerHidesThem) {
    TrialModel model;
    model.config = std::make_shared<TrialConfigSet>();
    model.constVars = std::make_shared<Core::ConstVarsTable>();
    TrialConfig row;
    row.level(1);
    row.enemies = {1001};
    model.config->Add(TrialKey(1, 0), std::move(row));
    model.Initialize();
    // The view is not handed the model. The level is set before StandBy, which lays out the plate
    // for the current trial.
    model.currentLevel = 1;
    GameObject* root = GameObject::Create("Trial");
    GameObject* labels =
        GameObject::Create("labels", GameObject::Create("levelContain", GameObject::Create("ui", root)));
    const int widths[] = {40, 20};
    for (int i = 0; i < 2; ++i)
        GameObject::Create(std::to_string(i), labels)->AddComponent<Engine::UISprite>()->width(widths[i]);
    GameObject* pass = GameObject::Create("labelPass", root->FindChild("ui"));
    auto* view = root->AddComponent<TrialView>();
    ASSERT_NE(model.CurrentTrial(), nullptr);
    view->StandBy();
    // 40 + 5 + 20 wide, centred on x = 120.
    EXPECT_FLOAT_EQ(labels->Children()[0]->LocalPosition().x, 108.f);
    EXPECT_FLOAT_EQ(labels->Children()[1]->LocalPosition().x, 143.f);
    EXPECT_FALSE(pass->ActiveSelf());
    // The model is taken down and set up again with an empty config, so there is no trial left to
    // show when the layer counts as passed.
    model.Cleanup();
    model.config = std::make_shared<TrialConfigSet>();
    model.Initialize();
    view->Passed();
    EXPECT_TRUE(pass->ActiveSelf());
    for (GameObject* label : labels->Children()) EXPECT_FALSE(label->ActiveSelf()) << label->Name();
    model.Cleanup();
}

TEST_F(TrialWindowsTest, AnEliteLayerHidesTheNormalTrialsButtonsAndMovesTheGroupUp) {
    TrialModel model;
    GameObject* root = GameObject::Create("Trial");
    GameObject* ui = GameObject::Create("ui", root);
    std::vector<GameObject*> normal;
    for (const char* name : {"btn1", "btn2", "btn3", "title"}) normal.push_back(GameObject::Create(name, ui));
    GameObject* group = GameObject::Create("btn4", ui);
    auto* view = root->AddComponent<TrialView>();
    const struct {
        int layer;
        bool normalShown;
        float groupX;
    } cases[] = {{1, false, -75.f}, {0, true, -175.f}, {2, false, -75.f}};
    for (const auto& c : cases) {
        view->onClickElite(c.layer);
        for (GameObject* part : normal)
            EXPECT_EQ(part->ActiveSelf(), c.normalShown) << c.layer << part->Name();
        EXPECT_FLOAT_EQ(group->LocalPosition().x, c.groupX) << c.layer;
    }
}

TEST_F(TrialWindowsTest, ResettingTheSceneStopsTheHeroesAndTheFadesWhereTheyAre) {
    std::array<int, 9> field{};
    field[0] = 101;
    TrialViewPorts::Current().fieldHeroes = [field] { return field; };
    GameObject* root = GameObject::Create("Trial");
    GameObject* content = GameObject::Create("content", root);
    auto* scene_ = content->AddComponent<Engine::UIWidget>();
    GameObject::Create("0", GameObject::Create("heroes", content));
    auto* view = root->AddComponent<TrialView>();
    view->TeamMoveTo(StartPoints(), EndPoints(), nullptr, 0.f);
    // The march lasts about 0.55 seconds, so after 0.2 the hero is between the two points.
    Seconds(0.2);
    // A copy of the position, taken before the reset, to compare with after more time has passed.
    const Engine::Vector3 midway = view->HeroSlot(0)->LocalPosition();
    ASSERT_GT(midway.x, StartPoints()[0].x) << "the hero is on its way";
    view->ResetView();
    Seconds(0.2);
    // The march had time left, so a tween still running would have carried the hero on during
    // these 0.2 seconds.
    EXPECT_FLOAT_EQ(view->HeroSlot(0)->LocalPosition().x, midway.x) << "the hero stops where it stands";
    ASSERT_LT(scene_->alpha(), 1.f) << "the scene fades out";
    // Standing by must stop the fade as well as restore the alpha. A fade left running would pull
    // it below 1 again in the frames that follow.
    view->StandBy();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(scene_->alpha(), 1.f) << "standing by ends the fade";
}

TEST_F(TrialWindowsTest, AnEntranceWithoutHeroesEndsAtOnceAndReleasesTheScene) {
    // An empty field: all nine cells are 0, although the window has a slot object.
    TrialViewPorts::Current().fieldHeroes = [] { return std::array<int, 9>{}; };
    GameObject* root = GameObject::Create("Trial");
    GameObject* block = GameObject::Create("block_panel", root);
    GameObject::Create("0", GameObject::Create("heroes", GameObject::Create("content", root)));
    auto* view = root->AddComponent<TrialView>();
    // Without a hero no tween ever ends, so the code that releases the block panel has to be
    // reached directly; otherwise the panel would keep swallowing taps.
    view->Entrance();
    EXPECT_FALSE(block->ActiveSelf()) << "no hero marches in, so nothing may keep the taps away";
    int arrived = 0;
    // The callback runs inside the call, with no frame in between, so a caller's next step is not
    // lost when nobody marches.
    EXPECT_FLOAT_EQ(view->TeamMoveTo(
                        EndPoints(), ExitPoints(), [&arrived] { ++arrived; }, 0.f),
                    0.f);
    EXPECT_EQ(arrived, 1) << "the march's end runs once, at once";
}

TEST_F(TrialWindowsTest, SweepRowsTakeTheirSlotsDownTheList) {
    struct Case {
        int items, frame, slot;
    };
    // Five icons fit on a line. Up to five items the frame is 104, and each further line adds 70:
    // 174 for six, 244 for eleven. The slot is the frame plus a gap of 20.
    for (const Case& c : {Case{0, 104, 124}, Case{5, 104, 124}, Case{6, 174, 194}, Case{11, 244, 264}}) {
        EXPECT_EQ(RowFrameHeight(c.items), c.frame) << c.items;
        EXPECT_EQ(RowSlotHeight(c.items), c.slot) << c.items;
    }
    // The list holds item counts. The first row sits at -40 and each next one a slot lower: -40 -
    // 124 = -164, then -288. The last row's own height moves nothing.
    EXPECT_EQ(RowYs({0, 5, 6}), (std::vector<int>{-40, -164, -288}));
    // In a frame 560 x 174, the sixth icon opens the second line.
    EXPECT_EQ(WipeIconPlace(0, 560, 174), (std::pair{-228, 35}));
    // Icons stand 70 apart, so the fifth is at -228 + 4 * 70 = 52. The next starts again at -228,
    // one line of 70 lower, from 35 to -35.
    EXPECT_EQ(WipeIconPlace(4, 560, 174), (std::pair{52, 35}));
    EXPECT_EQ(WipeIconPlace(5, 560, 174), (std::pair{-228, -35}));
}

// Gives the digit 1 a narrower width than the others, so the layout has to use each sprite's own
// width and not an even spacing.
int Width(const std::string& name) { return name.ends_with("1") ? 20 : 30; }

TEST_F(TrialWindowsTest, RanksShowTheirSpriteOrTheirDigits) {
    for (int rank = 1; rank <= 3; ++rank) {
        const auto sprites = RankSprites(rank, &Width);
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(sprites[0].name, "T_TrialRank_Rank" + std::to_string(rank));
        // A single rank sprite sits on the centre itself, whatever its width.
        EXPECT_EQ(sprites[0].x, -200);
        EXPECT_EQ(RankBack(rank), "T_TrialRank_Item" + std::to_string(rank));
    }
    const auto twelve = RankSprites(12, &Width);
    ASSERT_EQ(twelve.size(), 2u);
    // The digits are taken off from the units up, so the 2 comes first in the list though it
    // stands on the right.
    EXPECT_EQ(twelve[0].name, "T_TrialRank_Number2");
    EXPECT_EQ(twelve[1].name, "T_TrialRank_Number1");
    // 50 units wide centred on -200: the 1 (20 wide) at -215, the 2 (30 wide) at -190.
    EXPECT_EQ(twelve[1].x, -215);
    EXPECT_EQ(twelve[0].x, -190);
    EXPECT_EQ(RankBack(12), "T_TrialRank_Item");
}

TEST_F(TrialWindowsTest, TheSweepCommandListsEverySweptLevelAndClosesIntoTheMap) {
    auto receive = std::make_shared<TrialReceiveSignal>();
    int received = 0;
    receive->AddListener([&] { ++received; });
    // The level in from is already behind the player: 3 to 9 sweeps levels 4 to 9, six in all,
    // while only two item groups are given.
    WipeData wipe{.from = 3, .to = 9, .items = {{}, {}}};
    const WipeViewData data = TrialWipeCommand::Content(wipe, receive);
    ASSERT_EQ(data.levels.size(), 6u);
    EXPECT_TRUE(data.levels[5].items.empty()) << "levels past the groups sent come empty";
    EXPECT_NE(data.tips.find("4-9"), std::string::npos) << data.tips;
    // Closing the sweep window sends the receive signal that was handed to Content, and nothing
    // was sent before that.
    data.OnClose();
    EXPECT_EQ(received, 1);
}

// The pairs as the binding description makes them: the command binder runs a fresh
// command on every dispatch, with the signal's arguments injected.
TEST_F(TrialWindowsTest, EachCommandRaisesItsViewSignal) {
    Engine::Context context(false);
    Engine::CommandBinder& commands = context.commandBinder();
    // The signal decides the command, and the command raises the view's signal: pass leads to
    // next, and fail leads to retry.
    commands.Bind<TrialResetSignal>().To<TrialResetCommand>();
    commands.Bind<TrialReceiveSignal>().To<TrialReceiveCommand>();
    commands.Bind<TrialPassSignal>().To<TrialPassCommand>();
    commands.Bind<TrialFailSignal>().To<TrialFailCommand>();
    commands.Bind<TrialRankSignal>().To<TrialRankCommand>();
    Engine::InjectionBinder& binder = context.injectionBinder();
    std::vector<std::string> heard;
    // GetOrBindSingle returns one shared instance per signal type, so a listener added here hears
    // what a command raises through the same binder. The listeners must be on before the first
    // dispatch.
    binder.GetOrBindSingle<TrialResetViewSignal>()->AddListener([&] { heard.push_back("resetView"); });
    binder.GetOrBindSingle<TrialReceiveViewSignal>()->AddListener([&] { heard.push_back("receiveView"); });
    binder.GetOrBindSingle<TrialNextSignal>()->AddListener([&] { heard.push_back("next"); });
    binder.GetOrBindSingle<TrialRetrySignal>()->AddListener([&] { heard.push_back("retry"); });
    binder.GetOrBindSingle<TrialUpdateRankSignal>()->AddListener(
        [&](RankList list) { heard.push_back("rank " + std::to_string(list.size())); });
    binder.GetOrBindSingle<TrialResetSignal>()->Dispatch();
    binder.GetOrBindSingle<TrialReceiveSignal>()->Dispatch();
    binder.GetOrBindSingle<TrialPassSignal>()->Dispatch();
    binder.GetOrBindSingle<TrialFailSignal>()->Dispatch();
    binder.GetOrBindSingle<TrialRankSignal>()->Dispatch(RankList(2));
    // A second list of another size shows that each run gets its own argument; a command that kept
    // the first list would report 2 again.
    binder.GetOrBindSingle<TrialRankSignal>()->Dispatch(RankList(1));
    EXPECT_EQ(heard,
              (std::vector<std::string>{"resetView", "receiveView", "next", "retry", "rank 2", "rank 1"}));
}

TEST_F(TrialWindowsTest, TheReinforcementPanelPicksPerLevel) {
    // Turns a reinforcement id into a hero id, 7 into 107; 0 stays 0 and stands for no hero.
    TrialViewPorts::Current().reliefHero = [](int id) { return id == 0 ? 0 : 100 + id; };
    TrialViewPorts::Current().hero = [](int heroId) {
        return TrialHero{.name = "hero " + std::to_string(heroId), .color = 4};
    };
    GameObject* panel = GameObject::Create("reinforce");
    // The children are found by these names: three slots, each with a back to tint and a name
    // label.
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = GameObject::Create("slot" + std::to_string(i), panel);
        GameObject::Create("back", slot)->AddComponent<Engine::UISprite>();
        GameObject::Create("name", slot)->AddComponent<Engine::UILabel>();
    }
    TrialReinforce reinforce;
    reinforce.Bind(panel, nullptr);
    std::vector<int> chosen;
    reinforce.OnReinforceSelect = [&](int id) { chosen.push_back(id); };
    Core::PB::TrialConfig first, second;
    // Four ids for three slots, so the 10 has no place to be shown.
    first.reinforces = {7, 8, 9, 10};
    second.reinforces = {4};
    reinforce.UpdateView(first);
    EXPECT_EQ(reinforce.ReinforceId(2), 9) << "three slots take the first three";
    EXPECT_TRUE(reinforce.IsSelect(0));
    EXPECT_EQ(panel->GetComponentAt<Engine::UILabel>("slot0/name")->text(),
              "[" + std::string(Utils::ColorPalette::QualityText(4)) + "]hero 107[-]")
        << "the hero's name in its quality colour";
    // The chosen slot is marked by the tint of its back; an unchosen one is plain white.
    EXPECT_EQ(panel->GetComponentAt<Engine::UISprite>("slot0/back")->color, TrialReinforceItem::enableTint);
    EXPECT_EQ(panel->GetComponentAt<Engine::UISprite>("slot1/back")->color, Engine::Color::White());
    // Sends the press by method name, the way a real tap arrives, so the slot's own handler makes
    // the choice.
    panel->FindChild("slot2")->SendMessage("OnClick");
    EXPECT_TRUE(reinforce.IsSelect(2)) << "a pressed slot is the chosen one";
    EXPECT_FALSE(reinforce.IsSelect(0));
    // The same level is shown again, as after a retry, and the pick on slot 2 must survive the
    // redraw.
    reinforce.UpdateView(first);
    EXPECT_TRUE(reinforce.IsSelect(2)) << "the same level keeps the last pick";
    // Confirming reports the id behind the chosen slot, not its index: slot 2 holds 9.
    reinforce.ClickConfirm();
    reinforce.UpdateView(second);
    // Slot 2 has no entry in a list of one, so keeping the old pick here would point at nothing.
    EXPECT_TRUE(reinforce.IsSelect(0)) << "another level starts from the first slot";
    EXPECT_FALSE(panel->FindChild("slot1")->ActiveSelf());
    reinforce.ClickConfirm();
    // One id per confirmation, in order: 9 from the first level and 4 from the second. Picking a
    // slot alone reports nothing.
    EXPECT_EQ(chosen, (std::vector<int>{9, 4}));
    Engine::Object::DestroyImmediate(panel);
}

} // namespace
} // namespace Vek::Module::Trial
