// The match report: report cells exist only in the containers of the visible rows plus
// one below; a cell shows its match with the enemy's flag (any country above 2 as 2); the
// box timer counts down as hours, minutes and seconds and hides at 0.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NWSiegeBox.h"
#include "nationwar/report/NWReportCell.h"
#include "nationwar/report/NWReportList.h"
#include "tests/net/NetTestKit.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIColorLabel.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// Tests the list, the single report cell and the siege box on objects built by hand. MakeList and
// MakeCellTemplate supply the two templates, CreatWidget makes one container per match, and the
// panel's clip offset decides which containers hold a report cell. Frame runs one frame of 0.1 s
// on the virtual clock, which lets new components start, so whether a test calls it before or
// after filling the list is part of what it checks.
class NWReportTest : public ::testing::Test {
protected:
    void Frame() { scene.RunFrames(*frames.clock, 1, 0.1); }
    NWReportCell* MakeCellTemplate() {
        Engine::GameObject* object = Engine::GameObject::Create("cell");
        for (const char* sprite : {"flageBig", "flageSmall"})
            Engine::GameObject::Create(sprite, object)->AddComponent<Engine::UISprite>();
        for (const char* label : {"reportMsg", "hartNum"})
            Engine::GameObject::Create(label, object)->AddComponent<Engine::UILabel>();
        auto* cell = object->AddComponent<NWReportCell>();
        // The template is only a source for other cells, so it stays inactive; a test that uses it
        // directly must activate it first.
        object->SetActive(false);
        return cell;
    }
    // A list on a clipped panel 300 high, its rows 91 apart, with its container template.
    NWReportList* MakeList() {
        Engine::GameObject* object = Engine::GameObject::Create("panel");
        auto* panel = object->AddComponent<Engine::UIPanel>();
        panel->clipping = Engine::UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0, 0, 400, 300};
        auto* grid = Engine::GameObject::Create("grid", object)->AddComponent<Engine::UIGrid>();
        grid->arrangement = Engine::UIGrid::Arrangement::Vertical;
        grid->cellHeight = 91;
        Engine::GameObject::Create("template", object)->AddComponent<NWContainerCell>();
        return object->AddComponent<NWReportList>();
    }
    // A vector filled from one Match holds copies that share the same enemy object, so changing
    // the enemy in one row would change it in all of them.
    static NationWarMatchBattle Match(int faction, bool won) {
        NationWarMatchBattle match;
        match.enemy = std::make_shared<CommonUI::CommonPlayer>();
        match.enemy->faction = static_cast<std::uint32_t>(faction);
        match.msg = "Zhao attacked you";
        match.damage = 1234;
        match.isWin = won;
        return match;
    }

    Engine::Scene scene;
    Core::Testing::VirtualFrames frames;
};

TEST_F(NWReportTest, OnlyTheVisibleRowsAndOneBelowCarryReportCells) {
    NWReportList* list = MakeList();
    auto* panel = list->GetGameObject()->GetComponent<Engine::UIPanel>();
    // The list starts here, before it is filled; the next test covers the opposite order.
    Frame();
    list->CreatWidget(std::vector<NationWarMatchBattle>(10, Match(1, true)), 88, MakeCellTemplate());
    // An assert, because the loops below index ten rows and must not run on a shorter list.
    ASSERT_EQ(list->cells.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(list->cells[i]->GetGameObject()->LocalPosition().y, -91.f * float(i)) << i;
    // No frame runs between the scroll and the checks, so the cells have to follow the offset
    // change itself. Counted from the first row, the view spans 200 to 500: 200 / 91 = 2.2 and 500
    // / 91 = 5.5 give rows 2 to 5, and row 6 is the extra one below.
    panel->clipOffset({0, -200});
    std::vector<int> carrying;
    for (std::size_t i = 0; i < 10; ++i)
        if (list->cells[i]->objCell) carrying.push_back(int(i));
    EXPECT_EQ(carrying, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(list->cachedFrom, 2);
    // The cached range covers the visible rows only; row 6 carries a cell but lies outside it.
    EXPECT_EQ(list->cachedTo, 5);
}

// The window fills the list as it first shows, before the list itself has started.
TEST_F(NWReportTest, AListFilledBeforeItsStartStillCarriesItsRows) {
    NWReportList* list = MakeList();
    Engine::GameObject* object = list->GetGameObject();
    list->CreatWidget(std::vector<NationWarMatchBattle>(2, Match(2, false)), 88, MakeCellTemplate());
    ASSERT_EQ(list->cells.size(), 2u);
    // No frame has run yet, so these cells can only come from CreatWidget itself.
    for (NWContainerCell* row : list->cells) EXPECT_NE(row->objCell, nullptr);
    EXPECT_FALSE(object->FindChild("template")->ActiveSelf()) << "the container template stays hidden";
    // The list's own start runs now, and it must neither drop the rows nor make them a second
    // time.
    Frame();
    EXPECT_EQ(list->cells.size(), 2u) << "the start keeps the rows";
}

TEST_F(NWReportTest, ACellShowsTheMatchWithTheEnemysFlag) {
    struct Case {
        int faction;
        bool won;
        const char* small;
        const char* big;
    } const cases[] = {{1, true, "T_CommonUI_SmallCountryFlag1", "T_CommonUI_Win"},
                       {4, false, "T_CommonUI_SmallCountryFlag2", "T_CommonUI_Lost"}};
    NWReportCell* cell = MakeCellTemplate();
    cell->GetGameObject()->SetActive(true);
    for (const Case& c : cases) {
        cell->UpdateMsg(Match(c.faction, c.won));
        EXPECT_EQ(cell->flageSmall->spriteName, c.small) << c.faction;
        EXPECT_EQ(cell->flageBig->spriteName, c.big) << c.faction;
    }
    EXPECT_EQ(cell->reportMsg->text(), "Zhao attacked you");
    // The last case left flag 2 on the cell, so a 2 after this update shows that a match without
    // an enemy does not touch the flag. The order of the cases matters for this.
    NationWarMatchBattle unknown = Match(1, true);
    unknown.enemy = nullptr;
    cell->UpdateMsg(unknown);
    EXPECT_EQ(cell->flageSmall->spriteName, "T_CommonUI_SmallCountryFlag2") << "kept without an enemy";
}

TEST_F(NWReportTest, TheBoxTimerCountsDownAndHidesAtZero) {
    Engine::GameObject* object = Engine::GameObject::Create("SiegeBox");
    auto* label = Engine::GameObject::Create("BoxTimeLabel", object)->AddComponent<CommonUI::UIColorLabel>();
    auto* box = object->AddComponent<NWSiegeBox>();
    Frame();
    NationWarBoxVO vo;
    // 75 seconds are 1 minute and 15 seconds, hence 00:01:15.
    vo.boxTime.Set(75);
    box->vo(&vo);
    box->Refresh();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(label->text(), "00:01:15");
    vo.boxTime.Set(0);
    // The same pointer is handed over again and Refresh is not called: the setter has to re-read
    // the time even when the object is unchanged.
    box->vo(&vo);
    EXPECT_FALSE(object->ActiveSelf());
    // The box is already hidden, so this checks that a null record is accepted and does not show
    // it again.
    box->vo(nullptr);
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::NationWar
