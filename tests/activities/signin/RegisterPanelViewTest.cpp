// The sign-in window over a hand-made template: the month's cells, the cumulative rows
// (a reward id without a row left out), the claimed row sliding out, the cells' reward
// tips on a long press, and the drop-in of the window's left part.

#include "activities/quests/ItemIconNum.h"
#include "activities/signin/RegisterAnim.h"
#include "activities/signin/RegisterManager.h"
#include "activities/signin/RegisterPanelView.h"
#include "activities/signin/RegisterPorts.h"
#include "activities/signin/RegisterSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "widgets/controls/PressControls.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;
using Engine::GameObject;

namespace {

class RegisterPanelViewTest : public ::testing::Test {
protected:
    RegisterPanelViewTest() {
        // The ports are shared by the whole program, so the old ones are kept here and put back in
        // the destructor. The fixed year and month make the calendar independent of the day the
        // tests run.
        saved = RegisterPorts::Current();
        RegisterPorts::Current().serverYearMonth = [] { return std::pair<int, int>{2026, 4}; };
        // The reward window's closing callback is stored instead of run, so a test can check the
        // state before and after the closing.
        RegisterPorts::Current().showItems = [this](auto, auto, std::function<void()> closed) {
            ++shown;
            onClosed = std::move(closed);
        };
        manager.registerConfigSet = std::make_shared<RegisterConfigSet>();
        manager.addUpConfigSet = std::make_shared<RegisterAddUpConfigSet>();
        // Gives rewards 1, 2 and 3 at 5, 10 and 15 days, each with one item 501.
        for (int total : {5, 10, 15}) {
            RegisterAddUpConfig row;
            row.id(total / 5);
            row.totalDay(total);
            row.itemStr("501,1");
            manager.addUpConfigSet->Add(total, std::move(row));
        }
        for (int day = 1; day <= 30; ++day) {
            RegisterConfig row;
            row.months(4);
            row.days(day);
            // Day 3 alone gets a reward. The other days keep an empty item1, which the long-press
            // test uses for its case without tips.
            if (day == 3) {
                row.item1 = std::make_unique<Core::PB::ItemNum>();
                row.item1->id(501);
                row.item1->num(2);
            }
            manager.registerConfigSet->Add(RegisterKey(4, day), std::move(row));
        }
        manager.Initialize();
        scene.MakeActive();
        GameObject* root = GameObject::Create("RegisterView");
        GameObject* month = GameObject::Create("MonthView", root);
        month->AddComponent<MonthRegisterPanelView>();
        GameObject::Create("Grid", month)->AddComponent<Engine::UIPanel>();
        GameObject* cell = GameObject::Create("CellTemplate", month);
        for (const char* part : {"AlreadyBuy", "AgainBuy", "Effect", "VipSprite", "VipLabel"})
            GameObject::Create(part, cell);
        cell->SetActive(false);
        GameObject* addUp = GameObject::Create("AddUpView", root);
        addUp->AddComponent<AddUpRegisterPanelView>();
        GameObject::Create("Grid", addUp);
        GameObject* row = GameObject::Create("RowTemplate", addUp);
        for (const char* part : {"AlreadyBuy", "Effect", "TotalLabel"}) GameObject::Create(part, row);
        row->SetActive(false);
        // The window's component comes last, when the containers and the switched-off templates
        // beneath it are complete.
        view = root->AddComponent<RegisterPanelView>();
    }
    ~RegisterPanelViewTest() override {
        manager.Cleanup();
        RegisterPorts::Current() = saved;
    }
    // Counts by each cell's own active flag, so cells that exist but are hidden do not count as
    // days.
    int ShownCells() const {
        int count = 0;
        for (const MonthRegisterItem* cell : view->Cells())
            count += cell->GetGameObject()->ActiveSelf() ? 1 : 0;
        return count;
    }

    RegisterPorts saved;
    RegisterManager manager;
    Engine::Scene scene;
    RegisterPanelView* view = nullptr;
    int shown = 0;
    std::function<void()> onClosed;
};

TEST_F(RegisterPanelViewTest, TheCalendarShowsTheMonthsDaysWithTodaysCellToClick) {
    // Nine sign-ins with today still open make day 10 the cell to click. Cells are indexed from
    // zero, so day 10 is Cells()[9].
    manager.Model().alreadySignDay = 9;
    manager.Model().registerState = 0;
    view->OpenPanel();
    EXPECT_EQ(ShownCells(), 30) << "April has 30 days";
    EXPECT_EQ(view->Cells()[9]->state.clickState, 1);
    EXPECT_TRUE(view->Cells()[8]->state.already);
    EXPECT_FALSE(view->Cells()[10]->state.already);
    EXPECT_FLOAT_EQ(view->GetGameObject()->FindChild("MonthView/Grid")->LocalPosition().y, -36.f);
    // Every redraw gives the calendar its clipping again.
    const auto* panel = view->GetGameObject()->GetComponentAt<Engine::UIPanel>("MonthView/Grid");
    EXPECT_EQ(panel->baseClipRegion, (Engine::Vector4{0.f, 0.f, 580.f, 410.f}));
    EXPECT_EQ(panel->clipSoftness, (Engine::Vector2{1.f, 2.f}));
}

TEST_F(RegisterPanelViewTest, CumulativeRowsFollowTheWordsAndTheClaimedOneSlidesOut) {
    manager.Model().alreadySignDay = 10;
    // Rows follow the order of this list, not the reward ids: row 0 is reward 1 with its taken
    // flag set, row 1 reward 2, row 2 the unknown 9, row 3 reward 3. Ten sign-ins reach reward 2
    // (10 days) but not reward 3 (15 days). The rows after the fourth have no word and stay
    // hidden.
    manager.Model().allAward = {1u | (1u << 16), 2, 9, 3};
    view->OpenPanel();
    const auto& rows = view->Rows();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_TRUE(rows[0]->state.already);
    EXPECT_EQ(rows[1]->state.clickState, 1) << "ten sign-ins reach reward 2";
    EXPECT_FALSE(rows[2]->GetGameObject()->ActiveSelf()) << "reward 9 has no row";
    EXPECT_TRUE(rows[3]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(rows[3]->state.clickState, 0);
    EXPECT_FALSE(rows[4]->GetGameObject()->ActiveSelf());

    // The claimed reward is named by its id, and the window finds the row: id 2 is row 1. That row
    // slides out sideways and row 3 below it rises, both once the reward window has closed.
    manager.Model().totalReceiveId = 2;
    view->getTotalAward({}, {});
    ASSERT_EQ(shown, 1);
    onClosed();
    auto* slid = rows[1]->GetGameObject()->GetComponent<Engine::TweenPosition>();
    auto* risen = rows[3]->GetGameObject()->GetComponent<Engine::TweenPosition>();
    ASSERT_TRUE(slid && risen);
    EXPECT_FLOAT_EQ(slid->to.x, -1200.f);
    // No frame has run since the tween was set up, so the row still stands at its old place and
    // the target lies 150 above it.
    EXPECT_FLOAT_EQ(risen->to.y, rows[3]->GetGameObject()->LocalPosition().y + 150.f);
    EXPECT_EQ(rows[5]->GetGameObject()->GetComponent<Engine::TweenPosition>(), nullptr)
        << "only the rows of the award list move";
}

TEST_F(RegisterPanelViewTest, TheServicesSignalsReachTheWindowOnlyWhileItExists) {
    manager.Model().alreadySignDay = 3;
    manager.Model().registerState = 1;
    view->OpenPanel();
    // Three days signed and today done: day 4 is tomorrow's cell and cannot be clicked yet.
    EXPECT_EQ(view->Cells()[3]->state.clickState, 0);
    // The day turns: today's sign-in is open again.
    manager.Model().registerState = 0;
    // The signal carries no data, so the redraw has to read the changed state from the model.
    RegisterSignal::registerPassDay.Dispatch();
    EXPECT_EQ(view->Cells()[3]->state.clickState, 1);
    RegisterSignal::registerCheck.Dispatch({}, {});
    EXPECT_EQ(shown, 1) << "a sign-in shows its rewards";
    // Destroying at once, without waiting for a frame, means the two dispatches below already meet
    // a window that is gone. A listener left behind would call into a destroyed object.
    Engine::Object::DestroyImmediate(view->GetGameObject());
    view = nullptr;
    RegisterSignal::registerCheck.Dispatch({}, {});
    RegisterSignal::registerPassDay.Dispatch();
    EXPECT_EQ(shown, 1) << "a closed window follows the service no more";
}

TEST_F(RegisterPanelViewTest, ALongPressShowsTheCellsRewardTipsUntilReleased) {
    std::vector<std::tuple<int, int, GameObject*>> tips;
    int hidden = 0;
    RegisterPorts::Current().showTips = [&](int id, int count, GameObject* at) {
        tips.emplace_back(id, count, at);
    };
    RegisterPorts::Current().hideTips = [&] { ++hidden; };
    manager.Model().alreadySignDay = 10;
    // One untaken word for reward 1 gives the first cumulative row an item to show.
    manager.Model().allAward = {1};
    view->OpenPanel();
    struct Pressed {
        GameObject* cell;
        std::vector<std::tuple<int, int, GameObject*>> tips;
    };
    GameObject* day3 = view->Cells()[2]->GetGameObject();
    GameObject* day4 = view->Cells()[3]->GetGameObject();
    GameObject* row0 = view->Rows()[0]->GetGameObject();
    // Day 3 shows its configured 501 with count 2, day 4 has no item, and the row shows the 501
    // with count 1 read from its text "501,1". The tips are placed at the pressed object itself.
    const Pressed cases[] = {{day3, {{501, 2, day3}}}, {day4, {}}, {row0, {{501, 1, row0}}}};
    for (const Pressed& pressed : cases) {
        tips.clear();
        auto* press = pressed.cell->GetComponent<Module::Widgets::LongPressedHandler>();
        ASSERT_NE(press, nullptr);
        // Calling the handler directly skips the waiting time of a real long press.
        press->OnLongPressHandler();
        EXPECT_EQ(tips, pressed.tips) << pressed.cell->Name() << ": a cell without a reward shows no tips";
    }
    // Tips may have been hidden before this point, so the release is measured as a difference of
    // one.
    const int before = hidden;
    view->Cells()[2]->GetComponent<Module::Widgets::LongPressedHandler>()->OnPress(false);
    EXPECT_EQ(hidden, before + 1);
}

// Follows the two tweens in turn: the drop runs from above down to -40, and its end starts a very
// short second one that brings the part to -15.
TEST(RegisterAnimTest, TheLeftPartDropsPastItsPlaceThenSettles) {
    const auto clock = Engine::Time::UseVirtualClock();
    Engine::Scene scene;
    scene.MakeActive();
    GameObject* left = GameObject::Create("MonthView");
    // The object has its first tween, 0.3 seconds long, before RegisterAnim is added. Afterwards
    // the animation must hold two different tweens.
    left->AddComponent<Engine::TweenPosition>()->duration = 0.3f;
    auto* anim = left->AddComponent<RegisterAnim>();
    ASSERT_TRUE(anim->pos && anim->pos2 && anim->pos != anim->pos2);
    EXPECT_FALSE(anim->pos2->Enabled()) << "the settling waits for the drop";
    auto frames = [&](double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so 0.15 seconds gives 9 frames even if the
        // product falls just under 9.
        for (int n = static_cast<int>(seconds * 60 + 0.5); n > 0; --n) {
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
    };
    frames(0.15);
    EXPECT_GT(left->LocalPosition().y, -40.f);
    EXPECT_LT(left->LocalPosition().y, 580.f);
    EXPECT_FLOAT_EQ(left->LocalPosition().x, -25.f);
    // Together with the 0.15 seconds above this makes 0.45, well past the end of the 0.3 second
    // drop.
    frames(0.3);
    EXPECT_FALSE(anim->pos->Enabled());
    EXPECT_TRUE(anim->pos->onFinished.empty());
    EXPECT_FLOAT_EQ(anim->pos2->from.y, -40.f);
    // At 0.01 seconds the settling is shorter than one frame of 1/60 second, so the 6 frames that
    // follow are more than enough.
    EXPECT_FLOAT_EQ(anim->pos2->duration, 0.01f);
    frames(0.1);
    EXPECT_FLOAT_EQ(left->LocalPosition().y, -15.f);
}

} // namespace
