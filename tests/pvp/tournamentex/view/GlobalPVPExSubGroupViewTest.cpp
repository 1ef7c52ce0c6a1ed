// The second tournament's sub-group window on its shipped template: the attack button's
// cool-down (02:05, then normal again), the attack rules against the first other player,
// when the register button shows, the final's sub-group label outside its round, and the
// slots' mirroring of their figures.

#include "activities/schedule/ActControlService.h"
#include "core/TimeManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "player/account/UserData.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExSubGroupView.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/CommonPlayer.h"

#include "TournamentExViewKit.h"

namespace Vek::Module::NationWar {
namespace {

// The sub-group window's tests run as this player, number 7, who shares sub-group 2 with the
// attackable player 40. The fixture points the ports at its own service, builds the window and
// keeps the view; Show then writes stage, round and phase into the model and has InitView redraw
// everything. The cool-down moves only when a test dispatches the time manager's OnSecond. Results
// are read from the window's parts by path and from the list of message ids.
constexpr std::uint32_t kOwnSubGroupPlayer = 7;

class GlobalPVPExSubGroupViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeActive();
        // Registered before the window is instantiated, since the template can only create
        // components whose names are known by then; the cool-down test reads this one from the
        // attack button.
        UI::RegisterTemplateComponent<Widgets::ColorEffect>("Vek.Module.Widgets.ColorEffect");
        user->Account.playerId = kOwnSubGroupPlayer;
        service.userData = user;
        service.timeManager = &time;
        GlobalPVPExViewPorts& ports = GlobalPVPExViewPorts::Current();
        ports.service = [this] { return &service; };
        ports.sysmsg = [this](int id) { shown.push_back(id); };
        GlobalPVPExModel& model = service.model;
        model.myMainGroupId = model.currentMainGroupId = 1;
        model.mySubGroupId = model.currentSubGroupId = 2;
        // The user is in the list too, with params3 of 0, so the attack rules have to pass over
        // index 0 and judge player 40 at index 1.
        model.currentPlayers = {Player(kOwnSubGroupPlayer, 0), Player(40, 1)};
        window = InstantiateTournamentExWindow("GlobalPVPExSubGroup");
        ASSERT_NE(window, nullptr);
        window->SetActive(true);
        scene.RunFrame();
        view = window->GetComponent<GlobalPVPExSubGroupView>();
        ASSERT_NE(view, nullptr);
    }
    // The window may be null after a failed SetUp, and the ports must not keep functions that
    // capture a finished fixture.
    void TearDown() override {
        if (window) Engine::Object::DestroyImmediate(window);
        GlobalPVPExViewPorts::Current() = {};
    }
    static GlobalPVPExModel::PlayerPtr Player(std::uint32_t id, std::uint64_t attackable) {
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->playerId = id;
        player->name = "p" + std::to_string(id);
        player->params3 = attackable;
        return player;
    }
    // Leaves the cool-down, the players and the sub-group ids as the test set them, so those are
    // written before the call.
    void Show(int stage, int round, bool battle) {
        service.model.stage = stage;
        service.model.round = round;
        service.model.isBattleStatus = battle;
        view->InitView();
    }
    bool Shown(const char* path) const {
        Engine::GameObject* part = window->FindChild(path);
        return part && part->ActiveSelf();
    }
    std::string LabelText(const char* path) const {
        Engine::GameObject* object = window->FindChild(path);
        auto* label = object ? object->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }

    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    Core::TimeManager time;
    GlobalPVPExService service;
    Engine::Scene scene;
    Engine::GameObject* window = nullptr;
    GlobalPVPExSubGroupView* view = nullptr;
    std::vector<int> shown;
};

// 125 seconds is 2 * 60 + 5, shown as 02:05. The button stays visible but gray while the time
// runs, and a click then does nothing, not even raise a message.
TEST_F(GlobalPVPExSubGroupViewTest, TheCoolDownGraysTheAttackButtonUntilItRunsOut) {
    service.model.currentBattleCD = 125;
    Show(2, 1, true);
    EXPECT_TRUE(Shown("attackBtn"));
    EXPECT_TRUE(Shown("battleCDSprite"));
    EXPECT_EQ(LabelText("battleCDSprite/battleCDLabel"),
              Coloured("d7bd70", TournamentText(193)) + Coloured("11d311", "02:05"));
    EXPECT_TRUE(view->CoolDownHooked());
    EXPECT_EQ(window->FindChild("attackBtn")->GetComponent<Widgets::ColorEffect>()->etype,
              Widgets::ColorEffectType::Gray);
    view->OnAttackBtnClick();
    EXPECT_TRUE(shown.empty()) << "no attack during the cool-down";
    // The new value takes effect with the tick, which hides the cool-down, unhooks it and gives
    // the button its normal colour back.
    service.model.currentBattleCD = 0;
    time.OnSecond.Dispatch();
    EXPECT_FALSE(Shown("battleCDSprite"));
    EXPECT_FALSE(view->CoolDownHooked());
    EXPECT_EQ(window->FindChild("attackBtn")->GetComponent<Widgets::ColorEffect>()->etype,
              Widgets::ColorEffectType::Normal);
}

// Three states differ in one point at a time: the final in battle with an attackable player shows
// the button, stage 1 hides it, and so does the final once that player's params3 is 0.
TEST_F(GlobalPVPExSubGroupViewTest, OnlyAnAttackablePlayerOfTheOwnFinalSubGroupMayBeAttacked) {
    Show(2, 1, true);
    EXPECT_TRUE(Shown("attackBtn"));
    Show(1, 1, true);
    EXPECT_FALSE(Shown("attackBtn")) << "stage-1 attacks go through the player information";
    service.model.currentPlayers[1]->params3 = 0;
    Show(2, 1, true);
    EXPECT_FALSE(Shown("attackBtn"));
    // The click handler checks the rule itself and does not count on the hidden button: called
    // directly, it answers with message 331.
    view->OnAttackBtnClick();
    EXPECT_EQ(shown, std::vector<int>{331});
}

// Within the own sub-group only the pair of stage 1 and battle hides the button; battle in the
// final does not.
TEST_F(GlobalPVPExSubGroupViewTest, TheRegisterButtonShowsInTheOwnSubGroupOutsideStageOnesBattles) {
    Show(1, 1, false);
    EXPECT_TRUE(Shown("registerBtn"));
    Show(1, 1, true);
    EXPECT_FALSE(Shown("registerBtn"));
    Show(2, 1, true);
    EXPECT_TRUE(Shown("registerBtn"));
    // The user's sub-group becomes 3 while the window still shows 2, so it is no longer the own
    // one.
    service.model.mySubGroupId = 3;
    Show(1, 1, false);
    EXPECT_FALSE(Shown("registerBtn"));
}

// Row 31 supplies the hours for round 1 of the final: opening at 20:00 and lasting 60 minutes
// gives 20:00-21:00.
TEST_F(GlobalPVPExSubGroupViewTest, TheFinalsSubGroupLabelIsEmptyOutsideTheSubGroupsRound) {
    Activity::ActControlConfig row;
    row.actId(31);
    row.openTimeStr("20:00");
    row.durationMinutes(60);
    row.validWeekDay("4");
    Activity::ActControlService schedule;
    schedule.actControlConfigSet = std::make_shared<Activity::ActControlConfigSet>();
    schedule.actControlConfigSet->Add(31, std::move(row));
    GlobalPVPExViewPorts::Current().actControlService = [&schedule] { return &schedule; };
    // Sub-group 3 belongs to the final's first round, so the same sub-group is seen first in its
    // round and then after it.
    service.model.currentSubGroupId = 3;
    Show(2, 1, false);
    EXPECT_EQ(LabelText("subGroupLabel"), TournamentText(710) + "20:00-21:00");
    Show(2, 2, false);
    EXPECT_EQ(LabelText("subGroupLabel"), "") << "a round-1 sub-group seen in round 2";
    EXPECT_EQ(LabelText("stageLabel"), TournamentText(711));
}

// The two finalists of a pair face each other: the template mirrors the right-hand slot,
// and only its figure's sprite is turned.
TEST_F(GlobalPVPExSubGroupViewTest, TheSlotsFlipMirrorsOnlyItsOwnFiguresSprite) {
    // Stage 2 uses the two-slot layout, with the user in slot 0 and player 40 in slot 1.
    Show(2, 1, false);
    // Figure i stands in slot i of the two-slot layout.
    const auto bodyScaleX = [this](int i) {
        const std::string n = std::to_string(i);
        Engine::GameObject* body = window->FindChild("round2Players/slot" + n + "/avatar" + n + "/body");
        // A missing figure gives 0, which fails both the greater-than and the less-than checks
        // below.
        return body ? body->LocalScale().x : 0.f;
    };
    EXPECT_GT(bodyScaleX(0), 0.f);
    EXPECT_LT(bodyScaleX(1), 0.f) << "the right-hand finalist turns to the left";
    // Redrawn with nothing changed: flipping the sign of the current scale each time would turn
    // the figure back to the right here.
    view->InitView();
    EXPECT_LT(bodyScaleX(1), 0.f) << "a redraw keeps the mirror, it does not toggle it";
}

} // namespace
} // namespace Vek::Module::NationWar
