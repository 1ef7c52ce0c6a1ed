// The second tournament's entry window: the schedule text of a phase (also one ending
// at midnight, and rows without a weekday), what the flags and the sword do by stage
// behind the one-second click guard, the shipped template's highlight and texts, and its
// left column on a notched screen.

#include "TournamentExViewKit.h"
#include "activities/schedule/ActControlService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExEntryView.h"
#include "pvp/tournamentex/view/GlobalPVPExSchedule.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// The row carries actId 20 whatever key it is later stored under.
Activity::ActControlConfig ScheduleRow(const char* open, int minutes, const char* weekdays) {
    Activity::ActControlConfig row;
    row.actId(20);
    row.openTimeStr(open);
    row.durationMinutes(minutes);
    row.validWeekDay(weekdays);
    return row;
}

// Takes the day name from the service itself, so the expected texts do not depend on its wording.
std::string Day(int weekday) { return Activity::ActControlService::ConvertWeekDayToString(weekday); }

TEST(GlobalPVPExScheduleTest, APhaseRunsFromItsStartToItsEndAcrossDays) {
    // 20:00 plus 240 minutes is exactly 24:00. It is written as 00:00 but still belongs to day 3,
    // not to day 4. Of the weekdays "3,5" the first one is used.
    const auto midnight = ScheduleRow("20:00", 240, "3,5");
    EXPECT_EQ(GlobalPVPExSchedule::Text(&midnight, "S1 ", true),
              "S1 " + Day(3) + "20:00-" + Day(3) + "00:00");
    // 22:00 plus 180 minutes is 01:00 on the next day. The day after 6 wraps round to 0.
    const auto overnight = ScheduleRow("22:00", 180, "6");
    EXPECT_EQ(GlobalPVPExSchedule::Text(&overnight, "", true), Day(6) + "22:00-" + Day(0) + "01:00");
    EXPECT_EQ(GlobalPVPExSchedule::Text(&overnight, "", false), "22:00-01:00");
    // Without a weekday the whole text is empty, the prefix included; a null row gives the same.
    const auto noDay = ScheduleRow("22:00", 180, "");
    EXPECT_EQ(GlobalPVPExSchedule::Text(&noDay, "S1 ", true), "");
    EXPECT_EQ(GlobalPVPExSchedule::Text(nullptr, "S1 ", true), "");
}

// Drives the view through replaced ports: a clock that moves only when a test moves it, and lists
// that record the messages shown and the menus opened.
class GlobalPVPExEntryViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeActive();
        GlobalPVPExViewPorts& ports = GlobalPVPExViewPorts::Current();
        ports.service = [this] { return &service; };
        ports.sysmsg = [this](int id) { shown.push_back(id); };
        ports.openMenu = [this](int menu) { opened.push_back(menu); };
        ports.now = [this] { return now; };
        view = Engine::GameObject::Create("GlobalPVPExEntry")->AddComponent<GlobalPVPExEntryView>();
    }
    // The ports are shared by the whole process and their functions hold this fixture, so they are
    // cleared before it is destroyed.
    void TearDown() override { GlobalPVPExViewPorts::Current() = {}; }
    void Click(int group) {
        // Steps past the one-second guard, so that each call counts as a click of its own. Tests
        // of the guard call the view directly.
        now += 2.0;
        view->OnGroupClick(group);
    }

    GlobalPVPExService service;
    Engine::Scene scene;
    GlobalPVPExEntryView* view = nullptr;
    double now = 0;
    std::vector<int> shown, opened;
};

TEST_F(GlobalPVPExEntryViewTest, FlagsOpenTheirBracketsInStageOneAndTheSwordTheFinalInStageTwo) {
    struct Case {
        int stage, group;
        // 0 stands for no message, no menu, or a selection left as it was.
        int sysmsg, menu, selected;
    };
    // Before stage 1 flags and sword answer with message 814. In stage 1 the flag opens menu 361
    // and the sword is refused with 812. In stage 2 the sword opens it, and a flag does nothing,
    // without a message.
    const Case cases[] = {{0, 1, 814, 0, 0}, {0, 5, 814, 0, 0}, {1, 3, 0, 361, 3},
                          {1, 5, 812, 0, 0}, {2, 2, 0, 0, 0},   {2, 5, 0, 361, 5}};
    for (const Case& c : cases) {
        shown.clear();
        opened.clear();
        // Cleared for each row, or a selection left by an earlier click would hide that this one
        // was ignored.
        service.model.selectMainGroupId = 0;
        service.model.stage = c.stage;
        Click(c.group);
        EXPECT_EQ(shown, c.sysmsg ? std::vector<int>{c.sysmsg} : std::vector<int>{}) << c.stage << c.group;
        EXPECT_EQ(opened, c.menu ? std::vector<int>{c.menu} : std::vector<int>{}) << c.stage << c.group;
        EXPECT_EQ(service.model.selectMainGroupId, c.selected) << c.stage << c.group;
    }
}

TEST_F(GlobalPVPExEntryViewTest, ASecondClickWithinOneSecondIsIgnored) {
    service.model.stage = 1;
    Click(1);
    now += 0.5;
    view->OnGroupClick(2);
    EXPECT_EQ(service.model.selectMainGroupId, 1);
    EXPECT_EQ(opened.size(), 1u);
    // This is 1.1 seconds after the accepted click but only 0.6 after the ignored one. It passes,
    // so an ignored click does not start the guard again.
    now += 0.6;
    view->OnGroupClick(2);
    EXPECT_EQ(service.model.selectMainGroupId, 2);
}

TEST_F(GlobalPVPExEntryViewTest, TheShippedWindowHighlightsTheOwnFlagAndShowsTheStagesSchedule) {
    Engine::GameObject* window = InstantiateTournamentExWindow("GlobalPVPExEntry");
    ASSERT_NE(window, nullptr);
    auto* entry = window->GetComponent<GlobalPVPExEntryView>();
    ASSERT_NE(entry, nullptr);
    // The register phase (row 20) and the final (row 21) at hours of their own.
    Activity::ActControlService schedule;
    schedule.actControlConfigSet = std::make_shared<Activity::ActControlConfigSet>();
    schedule.actControlConfigSet->Add(20, ScheduleRow("19:00", 60, "2"));
    // Starts at another hour and on another day than row 20, so the label shows which of the two
    // rows was used.
    schedule.actControlConfigSet->Add(21, ScheduleRow("21:00", 60, "4"));
    GlobalPVPExViewPorts::Current().actControlService = [&schedule] { return &schedule; };
    const auto timeLabel = [window] {
        return window->FindChild("timeLabel")->GetComponent<Engine::UILabel>()->text();
    };
    Engine::GameObject* effect = window->FindChild("map/effect1");
    ASSERT_NE(effect, nullptr);
    // Kept from the template before the first update, to prove that the highlight is not moved
    // while the player has no group.
    const Engine::Vector3 before = effect->LocalPosition();
    service.model.stage = 1;
    entry->UpdateView();
    EXPECT_EQ(effect->LocalPosition(), before) << "without an own group the highlight stays";
    EXPECT_NE(timeLabel().find("19:00-"), std::string::npos) << timeLabel();
    service.model.myMainGroupId = 1;
    entry->UpdateView();
    EXPECT_FLOAT_EQ(effect->LocalPosition().x, window->FindChild("map/flagEast")->LocalPosition().x);
    // The own group is still 1, yet the highlight leaves its flag for the sword: in stage 2 the
    // stage decides.
    service.model.stage = 2;
    entry->UpdateView();
    EXPECT_FLOAT_EQ(effect->LocalPosition().x, window->FindChild("map/sword")->LocalPosition().x);
    EXPECT_NE(timeLabel().find(Day(4) + "21:00-"), std::string::npos) << timeLabel();
    // Destroyed here, while the schedule that the port points to is still alive.
    Engine::Object::DestroyImmediate(window);
}

TEST_F(GlobalPVPExEntryViewTest, OnANotchedScreenTheLeftColumnStandsSixtyRightOfItsPlaceOnEveryShow) {
    // The port reads this variable by reference, so changing it later acts on the next update of
    // the same window.
    bool notched = false;
    GlobalPVPExViewPorts::Current().notchedScreen = [&notched] { return notched; };
    Engine::GameObject* window = InstantiateTournamentExWindow("GlobalPVPExEntry");
    ASSERT_NE(window, nullptr);
    auto* entry = window->GetComponent<GlobalPVPExEntryView>();
    Engine::GameObject* left = window->FindChild("leftUIObj");
    ASSERT_NE(left, nullptr);
    const float placed = left->LocalPosition().x;
    entry->UpdateView();
    EXPECT_FLOAT_EQ(left->LocalPosition().x, placed) << "a plain screen keeps the template's place";
    notched = true;
    // Updated twice on purpose: the shift is measured from the template's place. Added to the
    // current position instead, it would come to 120 after the second update.
    entry->UpdateView();
    entry->UpdateView();
    EXPECT_FLOAT_EQ(left->LocalPosition().x, placed + 60.f);
    Engine::Object::DestroyImmediate(window);
}

} // namespace
} // namespace Vek::Module::NationWar
