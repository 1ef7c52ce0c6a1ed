// The stage-1 window: the status panel's bar, challenges and top-group rank; a fight's
// items come before anything else; the promotion plays only after a rise of the group
// shown before, and a fight without a rise only refreshes the panel; the change of
// opponents asks first below the top group.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/account/UserData.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/GPVPStep1UIControler.h"
#include "pvp/tournament/view/GPVPStep1UpEffectPanel.h"
#include "pvp/tournament/view/GlobalPVPStep1View.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;
using State = GlobalPVPBattleState;

// Checks the stage-1 window and its status panel on hand-built objects, with menus and
// confirmations recorded instead of opened. The tests set the group, score and battle state in the
// model and call the view directly. The panel keeps the group it last showed, and the view
// compares the model with it to decide whether a fight led to a promotion. A test that expects a
// rise or its absence must therefore have the panel drawn at the right moment. The window's battle
// state tells whether a fight is still waiting to be presented.
GameObject* Labelled(const char* name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<Engine::UILabel>();
    return object;
}

class StageOneWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // Entries 150 to 154 name the groups 0 to 4, so group 0 reads "G1" and group 4 reads "G5".
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               std::string("150;G1\n151;G2\n152;G3\n153;G4\n154;G5\n"
                                                           "171;Left:\n174;Rank:\n"));
        TournamentViewPorts& ports = TournamentViewPorts::Current();
        ports.service = [this] { return &service; };
        ports.userData = [this] { return user; };
        // Notes the menu number and drops the callback, so no item window opens. The test plays
        // the closing of that window itself by calling QuestComplete.
        ports.openMenuThen = [this](int menu, std::function<void(UI::Window&)>) { opened.push_back(menu); };
        // The action to confirm is dropped as well, so a question in a test stays unanswered and
        // refreshes nothing.
        ports.confirm = [this](int id, std::vector<std::string>, std::function<void()>) {
            confirmed.push_back(id);
        };
    }
    void TearDown() override {
        TournamentViewPorts::Current() = {};
        scene.reset();
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
    }

    // Builds the status panel's children under the names the controller uses and adds the
    // controller last. It can stand alone under a plain root or as part of the whole window.
    GPVPStep1UIControler* Panel(GameObject* parent) {
        GameObject* left = GameObject::Create("leftUI", parent);
        GameObject::Create("upIcon", left)->AddComponent<Engine::UISprite>();
        Labelled("upIconLabel", left);
        GameObject* bar = GameObject::Create("progressContainer", left);
        GameObject::Create("progressSp", bar)->AddComponent<Engine::UISprite>();
        Labelled("progressLabel", bar);
        for (const char* name : {"challageLabel", "upCdLabel", "rankLabel"}) Labelled(name, left);
        return left->AddComponent<GPVPStep1UIControler>();
    }
    GlobalPVPStep1View* Window() {
        GameObject* root = GameObject::Create("GlobalPVPStage1");
        Panel(root);
        GameObject* effects = GameObject::Create("effectPanel", root);
        for (int i = 0; i <= 4; ++i)
            GameObject::Create("effect" + std::to_string(i), effects)
                ->AddComponent<GPVPStep1EffectControler>();
        effects->AddComponent<GPVPStep1UpEffectPanel>();
        // Hidden at the start, so an active effect panel later means that a promotion was played.
        effects->SetActive(false);
        return root->AddComponent<GlobalPVPStep1View>();
    }
    int BarWidth(GPVPStep1UIControler& panel) { return panel.progressSp->width(); }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    GlobalPVPService service;
    // A reference into the service, so it has to be declared after it: members are initialised in
    // the order of their declaration.
    GlobalPVPModel& model = service.model;
    std::vector<int> opened, confirmed;
};

TEST_F(StageOneWindowTest, ThePanelDrawsTheScoreBarAndTheTopGroupsRank) {
    GPVPStep1UIControler* panel = Panel(GameObject::Create("root"));
    model.stage1_score = 5;
    model.stage1_UpLevelscore = 100;
    model.stage1_leftChallengeCount = 3;
    model.stage1_challengeTotalCount = 5;
    panel->UpdateUI(model);
    // The plain share would be 5 / 100 * 158 = 7.9. The drawn bar is wider, so a small score
    // remains visible.
    EXPECT_EQ(BarWidth(*panel), 18) << "5 of 100 on 158 is drawn 18 wide";
    EXPECT_EQ(panel->progressLabel->text(), "5/100");
    EXPECT_EQ(panel->challageLabel->text(), "Left:3/5");
    EXPECT_EQ(panel->upIconLabel->text(), "G1");
    EXPECT_FALSE(panel->rankLabel->GetGameObject()->ActiveSelf());

    // In group 4 the same score field is read as a rank, so the bar is full at 158 and does not
    // show 7 of 100.
    model.stage1_group = 4;
    model.stage1_score = 7; // the rank in the top group
    panel->UpdateUI(model);
    EXPECT_EQ(BarWidth(*panel), 158);
    EXPECT_FALSE(panel->progressLabel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->rankLabel->text(), "Rank:7");

    // Covers two edges at once: a group beyond the names and badges, and a score limit of 0, by
    // which a share could not be divided. The badge number is the group plus one, so group 4 gives
    // 5.
    model.stage1_group = 6;
    model.stage1_UpLevelscore = 0;
    panel->UpdateUI(model);
    EXPECT_EQ(panel->upIcon->spriteName, "GlobalPVP_GroupIcon5") << "above the top: the top badge";
    EXPECT_EQ(panel->upIconLabel->text(), "G5");
}

TEST_F(StageOneWindowTest, AFightsItemsComeFirstAndOnlyARiseOfTheShownGroupPromotes) {
    GlobalPVPStep1View* view = Window();
    // One frame lets the window's components start before the view is used.
    scene->RunFrames(*clock, 1);
    view->UpdataUI(); // the first showing: the panel remembers group 0
    ASSERT_NE(view->uiControler, nullptr);
    EXPECT_EQ(view->uiControler->group, 0.f);

    // A fight that lifted the player from group 0 to 1 brought items: they show first.
    model.stage1_group = 1;
    model.battleState = State::GlobalPVPStar;
    // A null entry will do here: the list only has to be non-empty, and the recorded menu never
    // runs the callback that would fill a window.
    model.stage1_battleItemList->push_back(nullptr);
    view->UpdataUI();
    EXPECT_EQ(opened, std::vector<int>{80});
    EXPECT_EQ(view->effectState, EnterEffectState::Out);
    EXPECT_EQ(model.battleState, State::GlobalPVPStar) << "still waiting for the item window";

    // The item window's close runs the presentation: the promotion of group 1.
    model.stage1_battleItemList->clear();
    view->QuestComplete();
    EXPECT_EQ(view->effectState, EnterEffectState::Enter);
    EXPECT_TRUE(view->effectPanel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->effectPanel->effectid, 1);
    EXPECT_EQ(model.battleState, State::GlobalPVPEnd);
    // The panel still holds the old group while the effect plays; drawing it earlier would show
    // the result before the promotion.
    EXPECT_EQ(view->uiControler->group, 0.f) << "the panel shows the new group after the fly";

    // A fight without a rise only refreshes the panel.
    view->effectState = EnterEffectState::Out;
    view->uiControler->UpdateUI(model);
    model.battleState = State::GlobalPVPStar;
    view->QuestComplete();
    EXPECT_EQ(view->effectState, EnterEffectState::Out);
    EXPECT_EQ(model.battleState, State::GlobalPVPEnd);

    // While a tournament battle runs nothing is presented.
    model.IsEnterState = State::GlobalPVPStar;
    model.battleState = State::GlobalPVPStar;
    model.stage1_group = 2;
    view->QuestComplete();
    EXPECT_EQ(model.battleState, State::GlobalPVPStar);
}

TEST_F(StageOneWindowTest, TheFirstShowingNeverPromotes) {
    GlobalPVPStep1View* view = Window();
    scene->RunFrames(*clock, 1);
    // The panel has not been drawn yet, so there is no earlier group to compare with. Group 3 is
    // taken over as it stands, although it is above 0.
    model.stage1_group = 3;
    model.battleState = State::GlobalPVPStar;
    view->QuestComplete();
    EXPECT_EQ(view->effectState, EnterEffectState::Out);
    EXPECT_EQ(view->uiControler->group, 3.f);
}

TEST_F(StageOneWindowTest, ChangingOpponentsAsksFirstBelowTheTopGroup) {
    GlobalPVPStep1View* view = Window();
    model.stage1_group = 3;
    view->ChangeNextEnemy();
    EXPECT_EQ(confirmed, std::vector<int>{808});
    model.stage1_group = 4;
    view->ChangeNextEnemy();
    // The list is not cleared between the calls, so a second question would make it {808, 808}.
    EXPECT_EQ(confirmed, std::vector<int>{808}) << "the top group refreshes at once";
}

} // namespace
} // namespace Vek::Module::NationWar
