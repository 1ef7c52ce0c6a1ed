// The city's call list: calls sorted by the time they have left, an expired cell hidden
// with the grid closing up, the go button of an SOS only for another country's, the
// thousand-people war's single button publishing a champions' call; and the side cell
// that shows a country's head count.

#include "NationWarTestKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "nationwar/map/NationwarCallInCityView.h"
#include "nationwar/map/NationwarSideCell.h"
#include "proto/C_NationWar_AccCall_0x811.h"
#include "proto/C_NationWar_Call_0x810.h"
#include "proto/Codec.h"
#include "ui/text/StringUtils.h"

#include <algorithm>

namespace Vek::Module::NationWar::Testing {
namespace {

class NationwarCallInCityViewTest : public NationWarFixture {
protected:
    // The world is entered before the window is built, since SetCityData at the end needs city 1.
    // The list component is added before the view that stands above it.
    void SetUp() override {
        NationWarFixture::SetUp();
        scene.RunFrames(*clock, 1, 0.1);
        Enter({{1, 1, 0, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}});
        root = Engine::GameObject::Create("NationWarCallInCity", worldObject);
        Engine::GameObject::Create("NotExistCall", root);
        // The inner Create makes the button, and the label becomes its child.
        for (const char* button : {"callBtn", "groupBtn"})
            Engine::GameObject::Create("Label", Engine::GameObject::Create(button, root))
                ->AddComponent<Engine::UILabel>();
        Engine::GameObject* list = Engine::GameObject::Create("callList", root);
        Engine::GameObject* gridObject = Engine::GameObject::Create("grid", list);
        grid = gridObject->AddComponent<Engine::UIGrid>();
        // Cells run downwards 90 units apart, so a smaller y means a later place in the list.
        grid->arrangement = Engine::UIGrid::Arrangement::Vertical;
        grid->cellHeight = 90;
        // Only one cell is laid out by hand; when a test lists three calls, the other cells have
        // to come from the list itself.
        Engine::GameObject* cell = Engine::GameObject::Create("cell", gridObject);
        for (const char* part : {"GotoBtn", "sosSprite", "callSprite"})
            Engine::GameObject::Create(part, cell);
        Engine::GameObject::Create("labelCityName", cell)->AddComponent<Engine::UILabel>();
        cell->AddComponent<NationwarCallCell>();
        list->AddComponent<NationWarCallList>();
        view = root->AddComponent<NationwarCallInCityView>();
        view->SetCityData(world->FindCity(1), 0);
    }
    // The call points at city 2, away from the own unit in city 1, and country 0 is the own
    // faction. The name is built from the seconds, so it tells calls apart and does not name a
    // city on the map.
    CallPtr Call(int type, int seconds, int country = 0) {
        auto call = std::make_shared<NationWarCallVO>();
        call->type = type;
        call->countryId = country;
        call->cityId = 2;
        call->cityName = "city" + std::to_string(seconds);
        call->leftTime.Set(seconds);
        return call;
    }
    // The shown cells' calls, in grid order.
    std::vector<NationwarCallCell*> ShownCells() const {
        std::vector<NationwarCallCell*> cells;
        // Inactive children are skipped, so a cell hidden after its call expired does not count as
        // shown.
        for (Engine::GameObject* child : grid->GetGameObject()->Children())
            if (auto* cell = child->GetComponent<NationwarCallCell>(); cell && child->ActiveSelf())
                cells.push_back(cell);
        // Sorted from the top down by position, because the order of the children need not be the
        // order in which the grid places them.
        std::sort(cells.begin(), cells.end(), [](const auto* a, const auto* b) {
            return a->GetGameObject()->LocalPosition().y > b->GetGameObject()->LocalPosition().y;
        });
        return cells;
    }
    // The remaining time is read at the moment of the call, so the same cells give smaller numbers
    // after more frames.
    std::vector<int> ShownSeconds() const {
        std::vector<int> seconds;
        for (const NationwarCallCell* cell : ShownCells())
            seconds.push_back(cell->source()->leftTime.Seconds());
        return seconds;
    }

    Engine::Scene scene;
    Engine::GameObject* root = nullptr;
    Engine::UIGrid* grid = nullptr;
    NationwarCallInCityView* view = nullptr;
};

TEST_F(NationwarCallInCityViewTest, CallsAreListedByTimeLeftAndAnExpiredCellLeavesNoGap) {
    view->DeferShow();
    EXPECT_TRUE(root->FindChild("NotExistCall")->ActiveSelf()) << "no call yet";
    // Given out of order on purpose of the sort: 30, 5, 120 must come out as 5, 30, 120.
    model->Calls = {Call(0, 30), Call(1, 5), Call(0, 120)};
    view->DeferShow();
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_FALSE(root->FindChild("NotExistCall")->ActiveSelf());
    // A frame of 0.1 s has passed, so the shortest call has about 4.9 s left and still reads 5; a
    // part of a second is not cut off.
    EXPECT_EQ(ShownSeconds(), (std::vector<int>{5, 30, 120}));
    // Remembered before the first call expires, because the next call has to move up to exactly
    // this height.
    const float top = ShownCells().front()->GetGameObject()->LocalPosition().y;

    // Fifty frames of 0.1 s make 5 s more, 5.1 s in all. The first call is over, and the others
    // have about 24.9 and 114.9 s left, read as 25 and 115.
    scene.RunFrames(*clock, 50, 0.1); // the five seconds run out
    EXPECT_EQ(ShownSeconds(), (std::vector<int>{25, 115}));
    EXPECT_FLOAT_EQ(ShownCells().front()->GetGameObject()->LocalPosition().y, top) << "the grid closed up";
}

TEST_F(NationwarCallInCityViewTest, OnlyAnotherCountrysSosOffersTheWayThere) {
    struct Case {
        int type, country;
        bool goButton, sosSprite;
    } const cases[] = {
        {2, 0, false, true}, // the own country's SOS
        {2, 1, true, true},  // an ally's SOS
        {0, 0, true, false},
        {1, 0, true, false},
    };
    // One cell takes all four calls in turn, so each new source must also undo what the previous
    // one showed or hid.
    NationwarCallCell* cell = root->GetComponentAt<NationwarCallCell>("callList/grid/cell");
    for (const Case& c : cases) {
        // No frame runs between setting the call and the checks, so the setter itself has to
        // refresh the buttons and sprites.
        cell->source(Call(c.type, 60, c.country));
        EXPECT_EQ(cell->GetGameObject()->FindChild("GotoBtn")->ActiveSelf(), c.goButton)
            << c.type << c.country;
        EXPECT_EQ(cell->GetGameObject()->FindChild("sosSprite")->ActiveSelf(), c.sosSprite)
            << c.type << c.country;
        // The call sprite is shown for types 1 and 2 and hidden for type 0, whatever the country.
        EXPECT_EQ(cell->GetGameObject()->FindChild("callSprite")->ActiveSelf(), c.type > 0);
    }
}

TEST_F(NationwarCallInCityViewTest, TheOpenThousandPeopleWarShowsOneButtonThatPublishesAChampionsCall) {
    // The stage and the champion mark are set before DeferShow, which decides on the buttons.
    unionService.thpStage = ThousPeopleStage::Open;
    model->selfPlayerVO->isChampions = true;
    view->DeferShow();
    EXPECT_FALSE(root->FindChild("groupBtn")->ActiveSelf());
    // The remaining button moves to the middle, x = 0.
    EXPECT_FLOAT_EQ(root->FindChild("callBtn")->LocalPosition().x, 0.f);
    packets.Update();
    // Earlier requests are sent, reported as done and then cleared from the record, so a 0x810
    // found later can only come from the click.
    for (const auto& frame : sender.frames) packets.OnSendOK(frame.id, frame.opcode, frame.generation);
    sender.frames.clear();
    view->OnPublishCallClick();
    // Publishing may first ask for confirmation through showSysmsg. Without such a message lastOk
    // is empty, and calling an empty std::function throws.
    if (lastOk) lastOk();
    packets.Update();
    // Searched by opcode, because other requests may be recorded beside this one. If none is
    // found, the assertion prints the ids of the messages shown.
    const auto sent = std::find_if(sender.frames.begin(), sender.frames.end(),
                                   [](const auto& frame) { return frame.opcode == 0x810; });
    ASSERT_NE(sent, sender.frames.end()) << testing::PrintToString(messages);
    EXPECT_EQ(PB::DecodeAs<PB::C_NationWar_Call_0x810>(sent->body)->type, 3u);
}

TEST_F(NationwarCallInCityViewTest, GoingToACallAnswersItElsewhereAndOpensTheCityBattleOnlyWhenItIsNotUp) {
    struct Case {
        int cityId;
        bool battleUp, answers, opensBattle;
    } const cases[] = {
        {2, false, true, false}, // another city: the server is asked to jump there
        {1, false, false, true}, // the own city: the call windows close, the battle opens
        {1, true, false, false}, // the own city with its battle up: it stays as it is
    };
    NationwarCallCell* cell = root->GetComponentAt<NationwarCallCell>("callList/grid/cell");
    for (const Case& c : cases) {
        // Both call windows, 158 and 159, are up in every case; the battle window, 151, only where
        // the case says so.
        std::vector<int> visible{158, 159};
        if (c.battleUp) visible.push_back(151);
        // The list is copied into the lambda because ports outlives this turn of the loop, and a
        // reference to visible would dangle.
        ports.isMenuVisible = [visible](int menu) {
            return std::find(visible.begin(), visible.end(), menu) != visible.end();
        };
        // The recorders keep growing through a test, so they are emptied for each case; otherwise
        // an opening from the case before would be counted again.
        opened.clear();
        closed.clear();
        packets.Update();
        for (const auto& frame : sender.frames) packets.OnSendOK(frame.id, frame.opcode, frame.generation);
        sender.frames.clear();
        CallPtr call = Call(1, 60);
        // Set before the call is handed to the cell, which replaces the helper's city 2 with the
        // city of the case.
        call->cityId = c.cityId;
        cell->source(call);
        cell->OnGoToClick();
        packets.Update();
        const auto sent = std::find_if(sender.frames.begin(), sender.frames.end(),
                                       [](const auto& frame) { return frame.opcode == 0x811; });
        // Asserted because the branch below reads the body of the found frame.
        ASSERT_EQ(sent != sender.frames.end(), c.answers) << c.cityId << c.battleUp;
        if (c.answers) {
            EXPECT_EQ(PB::DecodeAs<PB::C_NationWar_AccCall_0x811>(sent->body)->cityId, 2u);
            EXPECT_TRUE(closed.empty());
        } else {
            // The size is asserted first, since taking the first two entries of a shorter list
            // would run past its end.
            ASSERT_GE(closed.size(), 2u) << c.battleUp;
            EXPECT_EQ(std::vector<int>(closed.begin(), closed.begin() + 2), (std::vector<int>{158, 159}))
                << "the call windows close first";
        }
        EXPECT_EQ(std::count(opened.begin(), opened.end(), 151), c.opensBattle ? 1 : 0)
            << c.cityId << c.battleUp;
    }
}

TEST_F(NationwarCallInCityViewTest, ASideCellHidesAtZeroAndShowsItsCountInBrackets) {
    Engine::GameObject* object = Engine::GameObject::Create("side", root);
    auto* label = Engine::GameObject::Create("num", object)->AddComponent<Engine::UILabel>();
    auto* side = object->AddComponent<NationwarSideCell>();
    // With a colour given, a count of 0 hides the whole object; the next update to 3 has to bring
    // it back with the same colour 2.
    side->Initialize("T_CommonUI_CountryFlag1", "side", 0, 2);
    EXPECT_FALSE(object->ActiveSelf());
    side->UpdateNum(3);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(label->text(), Utils::StringUtils::AddColor("(3)", 2));
    // The short form without a colour switches to the plain count, so the same 0 that hid the
    // object before is now shown.
    side->Initialize("T_CommonUI_CountryFlag2", 0);
    EXPECT_EQ(label->text(), "0") << "the plain count neither brackets nor hides";
    EXPECT_TRUE(object->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
