// The second tournament's bracket window on its shipped template: the final's countdown
// against the attack rows' lengths, the head marker (and its absence late in the final),
// the lines of a played stage-1 round and of players who advanced in the final, the
// looks of the final's cells, and the refusal of sub-groups of rounds not yet reached.

#include "activities/schedule/ActControlService.h"
#include "core/TimeManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/model/GlobalPVPExSignal.h"
#include "pvp/tournamentex/view/GlobalPVPExGroupCell.h"
#include "pvp/tournamentex/view/GlobalPVPExGroupView.h"
#include "pvp/tournamentex/view/GlobalPVPExLineCell.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"

#include "TournamentExViewKit.h"

#include <map>

namespace Vek::Module::NationWar {
namespace {

// Drives the bracket window without a running game: the fixture points the view ports at its own
// service, schedule and message list, builds the window from its template and lets one frame run
// before taking the view. Tests then write the service's model, call Show to push it into the
// cells, lines, labels and marker, and read the result back by object path. Seconds pass only when
// a test dispatches the time manager's OnSecond. Message ids the window raises collect in a list,
// so a refused click can be told from an accepted one.
class GlobalPVPExGroupViewTest : public ::testing::Test {
protected:
    // Everything the window may read is in place before it is instantiated. A failed ASSERT here
    // ends SetUp and skips the test body, but TearDown still runs.
    void SetUp() override {
        scene.MakeActive();
        service.timeManager = &time;
        service.ports.constantText = [](int id) {
            return id == GlobalPVPExService::kMainGroupNamesConst ? std::string("East,West,South,North")
                                                                  : std::string();
        };
        GlobalPVPExViewPorts& ports = GlobalPVPExViewPorts::Current();
        ports.service = [this] { return &service; };
        ports.sysmsg = [this](int id) { shown.push_back(id); };
        // Each reading of the clock is 2.0 later than the one before, so clicks made back to back
        // in a test never carry the same time.
        ports.now = [this] { return now += 2.0; };
        schedule.actControlConfigSet = std::make_shared<Activity::ActControlConfigSet>();
        ports.actControlService = [this] { return &schedule; };
        // Five rows of equal length; a test that needs another length calls Row again for that id.
        for (int id = 31; id <= 35; ++id) Row(id, 60);
        window = InstantiateTournamentExWindow("GlobalPVPExGroup");
        ASSERT_NE(window, nullptr);
        // Shown as the window manager shows it: awake, then started on the next frame.
        window->SetActive(true);
        scene.RunFrame();
        view = window->GetComponent<GlobalPVPExGroupView>();
        ASSERT_NE(view, nullptr);
    }
    // The window may be null if SetUp stopped early. It is destroyed while the service and time
    // manager it uses still exist, and the ports are reset because their functions capture this
    // fixture, which ends with the test.
    void TearDown() override {
        if (window) Engine::Object::DestroyImmediate(window);
        GlobalPVPExViewPorts::Current() = {};
    }
    // Also called for an id that is already present; the countdown test relies on the later row
    // taking the earlier one's place.
    void Row(int id, int minutes) {
        Activity::ActControlConfig row;
        row.actId(id);
        row.name("row" + std::to_string(id));
        row.openTimeStr("20:00");
        row.durationMinutes(minutes);
        row.validWeekDay("4");
        schedule.actControlConfigSet->Add(id, std::move(row));
    }
    // The model is written first, because both the signal's listeners and UpdateView work from it.
    // Tests that change only the player lists afterwards dispatch the signal alone, which is
    // enough for cells and lines.
    void Show(int stage, int round, int selected) {
        service.model.stage = stage;
        service.model.round = round;
        service.model.selectMainGroupId = selected;
        GlobalPVPExSignal::mainGroupChangeSignal.Dispatch();
        view->UpdateView();
    }
    std::string LabelText(const char* path) const {
        Engine::GameObject* object = window->FindChild(path);
        auto* label = object ? object->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    Engine::GameObject* Part(const std::string& path) const { return window->FindChild(path); }
    GlobalPVPExGroupCell* Cell(int group) const {
        return Part("groupCellContainer/cell" + std::to_string(group))->GetComponent<GlobalPVPExGroupCell>();
    }
    // Line objects are named by the two cells they join, lower one first, as in line3_10. The path
    // must exist, since the result is used without a null check.
    bool LineLit(int from, int to) const {
        return Part("lineCellContainer/line" + std::to_string(from) + "_" + std::to_string(to))
            ->GetComponent<GlobalPVPExLineCell>()
            ->Lit();
    }

    Core::TimeManager time;
    GlobalPVPExService service;
    Engine::Scene scene;
    Activity::ActControlService schedule;
    Engine::GameObject* window = nullptr;
    GlobalPVPExGroupView* view = nullptr;
    double now = 0;
    // Message ids in the order they were raised; they pile up until a test clears them.
    std::vector<int> shown;
};

// Round 2 of the final is measured against row 34. At 90 minutes the row lasts 5400 seconds, so
// 3725 seconds left lies within it and the countdown runs; at 60 minutes it lasts 3600, so the
// same 3725 lies before it and a plain text stands instead.
TEST_F(GlobalPVPExGroupViewTest, TheFinalCountsDownToTheRoundsAttacksOnlyWithinTheAttackRow) {
    service.model.stage2AttackBeginTime = 3725;
    Row(34, 90);
    Show(2, 2, 5);
    // Minutes are not folded into hours: 3725 = 62 * 60 + 5 gives 62:05. The name comes from row
    // 35 although the length comes from row 34.
    EXPECT_EQ(LabelText("timeLabel1"), "row35" + TournamentText(704) + "62:05");
    EXPECT_TRUE(view->CountdownHooked());
    service.model.stage2AttackBeginTime = 3724;
    time.OnSecond.Dispatch();
    EXPECT_EQ(LabelText("timeLabel1"), "row35" + TournamentText(704) + "62:04");
    // The tick that finds nothing left unhooks the countdown and does not write the label again.
    service.model.stage2AttackBeginTime = 0;
    time.OnSecond.Dispatch();
    EXPECT_FALSE(view->CountdownHooked());
    EXPECT_EQ(LabelText("timeLabel1"), "row35" + TournamentText(704) + "62:04") << "the last text stays";

    service.model.stage2AttackBeginTime = 3725;
    Row(34, 60);
    Show(2, 2, 5);
    EXPECT_EQ(LabelText("timeLabel1"), "row33" + TournamentText(702));
    EXPECT_FALSE(view->CountdownHooked());
    // A round past the final's last one shows a fixed text with no row name.
    Show(2, 7, 5);
    EXPECT_EQ(LabelText("timeLabel1"), TournamentText(703));
}

// The marker needs two matches, the shown main group with the player's own and a round in which it
// is still drawn. Main group 5 is the one these tests select for the final.
TEST_F(GlobalPVPExGroupViewTest, TheHeadMarkerStandsBesideTheOwnSubGroupUntilTheFinalsThirdRound) {
    service.model.myMainGroupId = 2;
    service.model.mySubGroupId = 3;
    Engine::GameObject* marker = Part("headIconContainer");
    Show(1, 1, 2);
    ASSERT_TRUE(marker->ActiveSelf());
    // The cell sits under its own container, so its origin is taken to world space and from there
    // into the space of the marker's parent; only then can the two positions be compared.
    const Engine::Vector3 cell =
        marker->Parent()->InverseTransformPoint(Cell(3)->GetGameObject()->TransformPoint({}));
    EXPECT_FLOAT_EQ(marker->LocalPosition().x, cell.x + 40.f) << "sub-group 3 stands on the left";
    EXPECT_FLOAT_EQ(marker->LocalPosition().y, cell.y + 10.f);
    Show(1, 1, 1);
    EXPECT_FALSE(marker->ActiveSelf()) << "another main group is shown";
    service.model.myMainGroupId = 5;
    service.model.mySubGroupId = 13;
    Show(2, 2, 5);
    EXPECT_TRUE(marker->ActiveSelf());
    // Nothing but the round changes from the check before, so the round alone hides the marker.
    Show(2, 3, 5);
    EXPECT_FALSE(marker->ActiveSelf()) << "hidden in the final's third round, even for a finalist";
}

// Stage 1 lights lines by round number, while the final lights them by comparing player ids at the
// two ends of a line.
TEST_F(GlobalPVPExGroupViewTest, LinesShowThePlayedRoundsAndThePlayersWhoAdvanced) {
    Show(1, 3, 1);
    for (int to = 9; to <= 14; ++to) {
        // Checks the first line of each pair: cells 9 to 12 are fed from 1, 3, 5 and 7 (for 10,
        // (10 - 9) * 2 + 1 = 3), cell 13 from 9 and cell 14 from 11. With round 3 current, rounds
        // 1 and 2 are played, and the lines into 15 belong to round 3 itself.
        const int from = to <= 12 ? (to - 9) * 2 + 1 : (to == 13 ? 9 : 11);
        EXPECT_TRUE(LineLit(from, to)) << from << "-" << to;
    }
    EXPECT_FALSE(LineLit(13, 15));
    EXPECT_FALSE(LineLit(14, 15));
    Show(1, 1, 1);
    EXPECT_FALSE(LineLit(1, 9));

    // Positions count from 1, so id 7 stands at position 3. The list has nine entries, and
    // position 10, the winner's place for 3 and 4, is still absent.
    service.model.stage2PlayerIds = {1, 2, 7, 4, 5, 6, 8, 9, 10};
    Show(2, 2, 5);
    EXPECT_FALSE(LineLit(3, 10)) << "the list does not reach position 10";
    service.model.stage2PlayerIds.push_back(7);
    GlobalPVPExSignal::mainGroupChangeSignal.Dispatch();
    EXPECT_TRUE(LineLit(3, 10));
    EXPECT_FALSE(LineLit(4, 10));
}

// A final cell's look depends on its position, the round and whether the name list reaches it. In
// round 3, cell 12 shows a name, cell 13 a head, cell 14 the empty icon because the list ends at
// 13, and cell 15 has a look of its own.
TEST_F(GlobalPVPExGroupViewTest, FinalCellsShowNamesHeadsOrNoChampionYet) {
    service.model.stage2PlayerNames = {"a1", "a2", "a3",  "a4",  "a5",  "a6", "a7",
                                       "a8", "a9", "a10", "a11", "a12", "s13"};
    // Genders run parallel to the names, one for each of the thirteen positions.
    service.model.stage2PlayerGenders = std::vector<std::uint32_t>(13, 1);
    Show(2, 3, 5);
    EXPECT_EQ(Cell(12)->Look(), 1);
    EXPECT_EQ(LabelText("groupCellContainer/cell12/cellType1/cellType1_nameLabel"), "a12");
    EXPECT_EQ(Cell(13)->Look(), 2);
    EXPECT_TRUE(Part("groupCellContainer/cell13/cellType2/cellType2_headIcon")->ActiveSelf());
    EXPECT_FALSE(Part("groupCellContainer/cell13/cellType2/cellType2_captionBG")->ActiveSelf());
    EXPECT_EQ(Cell(14)->Look(), 2);
    EXPECT_TRUE(Part("groupCellContainer/cell14/cellType2/cellType2_emptyIcon")->ActiveSelf());
    EXPECT_EQ(Cell(15)->Look(), 4);
    Show(2, 4, 5);
    EXPECT_EQ(Cell(13)->Look(), 1) << "the final's round names the finalists";
    // Five names are left, so position 7 has none and its cell falls back to a fixed text.
    service.model.stage2PlayerNames.resize(5);
    GlobalPVPExSignal::mainGroupChangeSignal.Dispatch();
    EXPECT_EQ(LabelText("groupCellContainer/cell7/cellType1/cellType1_nameLabel"), TournamentText(694));
}

TEST_F(GlobalPVPExGroupViewTest, SubGroupsOfRoundsNotYetReachedAreRefused) {
    struct Case {
        int round, group;
        bool refused;
    };
    // Cells 1 to 8 open from round 1, 13 from round 3 and 15 from round 4; the refused cases ask
    // for a cell one round too early.
    const Case cases[] = {{1, 8, false},  {1, 9, true},  {2, 13, true},
                          {3, 13, false}, {3, 15, true}, {4, 15, false}};
    for (const Case& c : cases) {
        // Both are reset for each case: the selection 8 left by the first case would otherwise
        // make the refusal of 9 look like an accepted click.
        shown.clear();
        service.model.selectSubGroupId = 0;
        Show(1, c.round, 2);
        Cell(c.group)->OnClick();
        EXPECT_EQ(shown, c.refused ? std::vector<int>{813} : std::vector<int>{}) << c.round << "/" << c.group;
        EXPECT_EQ(service.model.selectSubGroupId, c.refused ? 0 : c.group) << c.round << "/" << c.group;
    }
    service.model.selectSubGroupId = 0;
    // In round 0 even a first-round cell selects nothing.
    Show(1, 0, 2);
    Cell(1)->OnClick();
    EXPECT_EQ(service.model.selectSubGroupId, 0) << "no round, no request";
}

} // namespace
} // namespace Vek::Module::NationWar
