// The second tournament's player information on its shipped template: the player's
// portrait and heroes' heads, the quiz, flower and attack buttons by round, phase and
// limits (bet limits 3 and 1 by stage), and what the quiz and attack clicks send or refuse.

#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/account/UserData.h"
#include "pvp/heads/PlayerHeroes.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "pvp/tournamentex/view/GlobalPVPExPlayerInfoView.h"
#include "pvp/tournamentex/view/GlobalPVPExViewPorts.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/HeroIconList.h"

#include "TournamentExViewKit.h"

namespace Vek::Module::NationWar {
namespace {

// Hero tables give the players' heroes their rows.
class GlobalPVPExPlayerInfoViewTest : public Hero::Testing::HeroTablesFixture {
protected:
    // Sets the scene that the tests vary: the user is player 7, and the window looks at player 40.
    // The ports and the model are filled before the window is built from its template.
    void SetUp() override {
        scene.MakeActive();
        user->Account.playerId = 7;
        service.userData = user;
        // The quiz limit is a list by stage, 3 for stage 1 and 1 for stage 2, while the flower
        // limit is the single value 2. Other ids give an empty list.
        service.ports.constant = [](int id) {
            if (id == GlobalPVPExService::kQuizMaxConst) return std::vector<int>{3, 1};
            if (id == GlobalPVPExService::kFlowerMaxConst) return std::vector<int>{2};
            return std::vector<int>{};
        };
        GlobalPVPExViewPorts& ports = GlobalPVPExViewPorts::Current();
        ports.service = [this] { return &service; };
        ports.sysmsg = [this](int id) { shown.push_back(id); };
        // The clock moves on by 2.0 at each reading, so no two readings are equal.
        ports.now = [this] { return now += 2.0; };
        GlobalPVPExModel& model = service.model;
        // The sub-group being looked at is also the user's own.
        model.myMainGroupId = model.currentMainGroupId = 1;
        model.mySubGroupId = model.currentSubGroupId = 2;
        target->playerId = 40;
        // A nonzero params3 marks the player as open to attack; a test sets it to 0 to get the
        // hint instead.
        target->params3 = 1;
        window = InstantiateTournamentExWindow("GlobalPVPExPlayerInfo");
        ASSERT_NE(window, nullptr);
        window->SetActive(true);
        scene.RunFrame();
        view = window->GetComponent<GlobalPVPExPlayerInfoView>();
        ASSERT_NE(view, nullptr);
        // The player travels as the first item of a list of std::any. The held type has to be
        // exactly the shared pointer to CommonPlayer, since any_cast does not convert between
        // types. The pointer is shared, so later changes to target reach the view at its next
        // update.
        view->SetParameters(std::make_shared<std::vector<std::any>>(1, std::any(target)));
    }
    // The window is null if SetUp failed before building it. The ports are reset because their
    // functions capture this fixture.
    void TearDown() override {
        if (window) Engine::Object::DestroyImmediate(window);
        GlobalPVPExViewPorts::Current() = {};
    }
    // Changes only stage, round and phase; bets and flowers already written to the model stay in
    // force.
    void Show(int stage, int round, bool battle) {
        service.model.stage = stage;
        service.model.round = round;
        service.model.isBattleStatus = battle;
        view->UpdateView();
    }
    // Reads the part's own active flag, not that of its parents; a part that does not exist counts
    // as not shown.
    bool Shown(const char* path) const {
        Engine::GameObject* part = window->FindChild(path);
        return part && part->ActiveSelf();
    }

    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    std::shared_ptr<CommonUI::CommonPlayer> target = std::make_shared<CommonUI::CommonPlayer>();
    GlobalPVPExService service;
    Engine::Scene scene;
    Engine::GameObject* window = nullptr;
    GlobalPVPExPlayerInfoView* view = nullptr;
    double now = 0;
    std::vector<int> shown;
};

// Betting and flowers belong to the time outside battle and the attack to battle, both only in the
// sub-group's own round. In the final this window offers no attack even during battle. The limits
// are then checked on a state in which both support buttons had shown.
TEST_F(GlobalPVPExPlayerInfoViewTest, SupportButtonsFollowTheRoundThePhaseAndTheLimits) {
    struct Case {
        int stage, round;
        bool battle;
        bool quiz, flower, attack;
    };
    // Sub-group 2 is played in round 1.
    const Case cases[] = {{1, 1, false, true, true, false},
                          {1, 1, true, false, false, true},
                          {1, 2, false, false, false, false},
                          {2, 1, false, true, true, false},
                          {2, 1, true, false, false, false}};
    for (const Case& c : cases) {
        Show(c.stage, c.round, c.battle);
        EXPECT_EQ(Shown("quizButton"), c.quiz) << c.stage << "/" << c.round << "/" << c.battle;
        EXPECT_EQ(Shown("flowerButton"), c.flower) << c.stage << "/" << c.round << "/" << c.battle;
        EXPECT_EQ(Shown("attackButton"), c.attack) << c.stage << "/" << c.round << "/" << c.battle;
    }
    // The two lists act differently here: the bet is on player 40, the one shown, so an icon
    // replaces the button, while the flowers went to 41 and 42, others entirely, and hide the
    // button by their count, 2 of 2.
    service.model.myQuizPlayerIds = {40};
    service.model.myFlowerPlayerIds = {41, 42};
    Show(1, 1, false);
    EXPECT_TRUE(Shown("quizedIcon"));
    EXPECT_FALSE(Shown("quizButton"));
    EXPECT_FALSE(Shown("flowerButton")) << "the flower limit is reached";
    EXPECT_TRUE(Shown("flowerHintLabel"));
}

// Stage 1, round 1 in battle is the state that shows the attack button for player 40, so each
// missing button comes from the target alone.
TEST_F(GlobalPVPExPlayerInfoViewTest, AnUnattackablePlayerShowsTheHintAndTheOwnPlayerNoButton) {
    target->params3 = 0;
    Show(1, 1, true);
    EXPECT_FALSE(Shown("attackButton"));
    EXPECT_TRUE(Shown("attackHintLabel"));
    // Open to attack again, so that the user's own id 7 is the only reason left for the missing
    // button, and no hint explains it.
    target->params3 = 1;
    target->playerId = 7;
    Show(1, 1, true);
    EXPECT_FALSE(Shown("attackButton"));
    EXPECT_FALSE(Shown("attackHintLabel"));
}

// The limit counts bets on anyone: one earlier bet on 41 uses up the final's single bet, and the
// click raises message 801. In stage 1 two bets are still below three, so no message comes.
TEST_F(GlobalPVPExPlayerInfoViewTest, TheFinalAllowsOneBetAndTheFirstStageThree) {
    service.model.myQuizPlayerIds = {41};
    Show(2, 1, false);
    view->OnQuizBtnClick();
    EXPECT_EQ(shown, std::vector<int>{801});
    // The message port only appends, so the first refusal must be cleared before the second click
    // is judged.
    shown.clear();
    service.model.myQuizPlayerIds = {41, 42};
    Show(1, 1, false);
    view->OnQuizBtnClick();
    EXPECT_TRUE(shown.empty()) << "a third bet is still allowed in stage 1";
}

// The portrait's sprite name ends in the player's sex, its label carries the level, and the head
// list gets one entry per hero given.
TEST_F(GlobalPVPExPlayerInfoViewTest, ThePlayersPortraitAndTheHeadsOfItsHeroesShow) {
    target->sex = 1;
    target->level = 33;
    // Heroes 1 and 4 of the hero table, as the sub-group's records carry them.
    PlayerHeroes::Give(*target, {1u, 4u}, target->level);
    Show(1, 1, false);
    ASSERT_NE(window->FindChild("playerIcon"), nullptr) << "a portrait, not a name alone";
    EXPECT_EQ(window->FindChild("playerIcon")->GetComponent<Engine::UISprite>()->spriteName,
              "T_PlayerIcon_1");
    EXPECT_EQ(window->FindChild("playerIcon/levelLabel")->GetComponent<Engine::UILabel>()->text(), "33");
    auto* heads = window->GetComponentAt<CommonUI::HeroIconList>("heroIconList");
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(heads->source().size(), 2u);
}

} // namespace
} // namespace Vek::Module::NationWar
