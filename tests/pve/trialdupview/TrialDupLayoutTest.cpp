// The red-hero dungeon windows' layout rules: the unit window's buttons by state, the
// drop row, the chapter map's centring that keeps the map over the view, and the
// buildings' and units' captions with their colours.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "pve/trialdup/TrialDupModel.h"
#include "pve/trialdup/TrialDupSignals.h"
#include "pve/trialdupview/TrialDupSelectView.h"
#include "pve/trialdupview/TrialDupView.h"
#include "pve/trialdupview/TrialDupViewKit.h"
#include "ui/util/ColorUtil.h"

#include <gtest/gtest.h>

namespace Vek::Module::TrialDup {
namespace {

// Checks the rules that place and label things in the dungeon windows, mostly through plain
// functions that turn a unit state, a size or a level into a position, text or colour. The
// building's press and the label's colour need real objects, so those tests first make a scene
// active. The press test also swaps in its own clock and listens on a shared signal, and it puts
// both back at the end because they refer to its locals.
TEST(TrialDupLayoutTest, TheUnitWindowOffersWhatTheStateAllows) {
    struct Case {
        std::uint32_t state;
        bool fight, sweep, countArea;
        float fightX, sweepX;
        int panelHeight;
        float backgroundY;
    };
    const Case cases[] = {
        {0, true, false, false, -6, 0, 488, 32.5f}, {1, true, true, true, -87, 95, 550, 0},
        {2, true, true, true, -87, 95, 550, 0},     {3, false, true, true, 0, -6, 550, 0},
        {4, true, false, false, -6, 0, 488, 32.5f},
    };
    for (const Case& c : cases) {
        // The second argument is the number of bosses. With three, state 0 has nothing to sweep,
        // states 1 and 2 offer both buttons, and state 3 leaves only the sweep. State 4 is past
        // the list and gets the layout of state 0.
        const UnitLayout layout = LayoutOf(c.state, 3);
        EXPECT_EQ(layout.fight, c.fight) << "state " << c.state;
        EXPECT_EQ(layout.sweep, c.sweep) << "state " << c.state;
        EXPECT_EQ(layout.countArea, c.countArea) << "state " << c.state;
        // A button's position is compared only when the button is shown; the 0 in the table for a
        // hidden one is just a filler.
        if (c.fight) {
            EXPECT_EQ(layout.fightX, c.fightX) << "state " << c.state;
        }
        if (c.sweep) {
            EXPECT_EQ(layout.sweepX, c.sweepX) << "state " << c.state;
        }
        EXPECT_EQ(layout.panelHeight, c.panelHeight) << "state " << c.state;
        EXPECT_EQ(layout.backgroundY, c.backgroundY) << "state " << c.state;
    }
    EXPECT_TRUE(LayoutOf(0, 0).fight) << "a unit without bosses can only be fought";
    // Drops stand 85 apart, starting at -132.
    EXPECT_EQ(DropX(0), -132.f);
    EXPECT_EQ(DropX(1), -47.f);
    EXPECT_EQ(DropX(2), 38.f);
}

TEST(TrialDupLayoutTest, TheMapCentresAFigureOnlyAsFarAsItCoversTheView) {
    struct Case {
        float x, y;
        MapPlace expected;
    };
    // A 1400 x 800 map under a 1000 x 600 view moves at most 200 and 100 either way.
    const Case cases[] = {
        {0, 0, {0, 0}}, {150, -60, {-150, 60}}, {650, 380, {-200, -100}}, {-650, -380, {200, 100}}};
    for (const Case& c : cases) {
        // The map moves against the figure, so x 150 gives -150. The limit is half the difference
        // in size, (1400 - 1000) / 2 = 200, and x 650 stops at -200.
        const MapPlace place = CentreOn(c.x, c.y, 1000, 600, 1400, 800);
        EXPECT_EQ(place.x, c.expected.x) << c.x;
        EXPECT_EQ(place.y, c.expected.y) << c.y;
    }
}

TEST(TrialDupLayoutTest, BuildingsNameOpenChaptersAndTheLevelClosedOnesOpenAt) {
    EXPECT_EQ(BuildingCaption(true, 10, "The Red Hills"), "The Red Hills");
    // rfind with position 0 matches only at the start, so the caption must begin with the opening
    // level.
    EXPECT_EQ(BuildingCaption(false, 30, "Ashen Pass").rfind("30", 0), 0u);
    // Level 1001 marks a chapter not offered yet: neither the number nor the name may show,
    // whatever the open flag says.
    EXPECT_EQ(BuildingCaption(false, 1001, "Ashen Pass").find("1001"), std::string::npos);
    EXPECT_EQ(BuildingCaption(true, 1001, "Ashen Pass").find("Ashen"), std::string::npos)
        << "a chapter not offered yet names no chapter";
    EXPECT_EQ(BuildingCaptionColor(true, 10), 11);
    EXPECT_EQ(BuildingCaptionColor(false, 30), 7);
    EXPECT_EQ(BuildingCaptionColor(true, 1001), 7) << "not offered yet";
}

TEST(TrialDupLayoutTest, ABuildingSelectsAnOpenChapterOnceWithinItsPressInterval) {
    Engine::Scene scene;
    scene.MakeActive();
    float now = 10.f;
    // The clock reads the local now, so the test moves time by hand.
    TrialDupViewPorts::Current().now = [&now] { return now; };
    std::vector<TrialDupVO*> selected;
    const auto listener = TrialDupSignal::TRialDupSelectSignal.AddListener(
        [&](TrialDupVO* chapter) { selected.push_back(chapter); });
    Engine::GameObject* building = Engine::GameObject::Create("building");
    auto* item = building->AddComponent<TrialBuildingItem>();
    TrialDupVO open, closed;
    open.isOpen = true;
    item->UpdataView(&open, 10);
    item->OnBuildingClick();
    now += 0.5f;
    item->OnBuildingClick();
    EXPECT_EQ(selected.size(), 1u) << "a second press 0.5 s later is refused";
    // This is 0.8 s after the accepted press but only 0.3 s after the refused one, so a refused
    // press must not restart the interval.
    now += 0.3f;
    item->OnBuildingClick();
    EXPECT_EQ(selected.size(), 2u);
    item->UpdataView(&closed, 30);
    // A full second has passed, so only the closed chapter can be the reason nothing is selected.
    now += 1.f;
    item->OnBuildingClick();
    EXPECT_EQ(selected.size(), 2u) << "a closed chapter's building does nothing";
    TrialDupSignal::TRialDupSelectSignal.RemoveListener(listener);
    TrialDupViewPorts::Current().now = nullptr;
}

TEST(TrialDupLayoutTest, AUnitShowsTheStepOfItsStateTheLastOncePassed) {
    TrialDupConfig row;
    row.bossids = {201, 202, 203};
    TrialDupUintVO unit;
    unit.config = &row;
    // With three bosses the last index is 2: states 3 and 9 both stop there instead of reading
    // past the list.
    const std::pair<std::uint32_t, std::size_t> cases[] = {{0, 0}, {2, 2}, {3, 2}, {9, 2}};
    for (const auto& [state, step] : cases) {
        unit.state = state;
        EXPECT_EQ(StepIndex(unit), step) << "state " << state;
    }
    row.bossids.clear();
    EXPECT_EQ(StepIndex(unit), 0u) << "no boss ids";
}

TEST(TrialDupLayoutTest, AUnitsNameTakesTheColourOfItsStep) {
    TrialDupConfig row;
    // Four bosses let the step reach 3, one more than there are step colours, so steps 2 and 3
    // share colour 9.
    row.bossids = {201, 202, 203, 204};
    TrialDupUintVO unit;
    unit.config = &row;
    const std::pair<std::uint32_t, int> cases[] = {{0, 1}, {1, 6}, {2, 9}, {3, 9}}; // past the list: the last
    for (const auto& [state, color] : cases) {
        unit.state = state;
        EXPECT_EQ(UnitNameColor(unit), color) << "state " << state;
    }
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* figure = Engine::GameObject::Create("figure");
    auto* name = Engine::GameObject::Create("name", figure)->AddComponent<Engine::UILabel>();
    SetLabelColor(figure, "name", 6);
    EXPECT_EQ(name->color, Utils::ColorUtil::COLOR_BY_ID()[6]);
    // The label keeps colour 6 from the call before, which shows that an unknown id is ignored
    // rather than reset to a default.
    SetLabelColor(figure, "name", 99);
    EXPECT_EQ(name->color, Utils::ColorUtil::COLOR_BY_ID()[6]) << "an id outside the colours changes nothing";
}

} // namespace
} // namespace Vek::Module::TrialDup
