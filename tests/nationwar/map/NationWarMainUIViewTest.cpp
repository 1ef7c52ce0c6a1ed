// The world's main screen: the streak badge, the back-to-city button at capitals and
// ruins, the revive countdown and the revive question.

#include "NationWarTestKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "nationwar/map/NationWarMainUIView.h"
#include "nationwar/tasks/NWTaskModel.h"
#include "proto/S_NationWar_Quests_0x805.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Builds the main screen's object tree by hand under the world object, with one finished task in
// the task model, and hangs the view on it. Tests change the own player's record or state, call
// the view's methods directly, and read the child objects, the opened windows, the messages and
// the sent packets. What happens when the view starts needs a scene frame, so only the tests that
// check it run one.
class NationWarMainUIViewTest : public NationWarFixture {
protected:
    // Made before the fixture's objects, so they live in it and start with its frames.
    Engine::Scene scene;
    void SetUp() override {
        NationWarFixture::SetUp();
        Enter({{1, 1, 1, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}});
        Engine::GameObject* object = Engine::GameObject::Create("mainUI", worldObject);
        for (const char* path : {"gold", "food", "honor", "city"})
            Engine::GameObject::Create("value", Engine::GameObject::Create(path, object))
                ->AddComponent<Engine::UILabel>();
        Engine::GameObject* combo = Engine::GameObject::Create("combo", object);
        Engine::GameObject::Create("Label", combo)->AddComponent<Engine::UILabel>();
        Engine::GameObject* revive = Engine::GameObject::Create("revivePanel", object);
        Engine::GameObject::Create("reviveCD", revive)->AddComponent<Engine::UILabel>();
        // Hidden from the start, so that the countdown test proves the view itself shows it.
        revive->SetActive(false);
        Engine::GameObject::Create("backToCity", object);
        // The x of -200 is the base for the notch test, which expects -170.
        Engine::GameObject::Create("headList", object)->SetLocalPosition({-200, -300, 0});
        Engine::GameObject::Create("redPoint", Engine::GameObject::Create("callBtn", object));
        Engine::GameObject::Create("redPoint", Engine::GameObject::Create("taskBtn", object))
            ->SetActive(false);
        // One task running: a reward can be claimed from the start.
        taskRow.id(1);
        taskRow.questType(1);
        tasks.AddConifg(taskRow);
        Core::PB::S_NationWar_Quests_0x805 quests;
        // One packed number: 1 in the lowest byte and 1 in the byte above, 257 in all.
        quests.quests = {1u | (1u << 8)};
        tasks.OnNationWarInfo(quests);
        // Runs before the view exists, so the view cannot have heard a signal from here and has to
        // read the red point's state itself when it starts.
        tasks.CheckTaskSuccess();
        ports.taskModel = [this] { return &tasks; };
        view = object->AddComponent<NationWarMainUIView>();
        view->model = model;
        view->ports = &ports;
        // The badge of the shipped screen carries no animator: the view gives it its state.
        animator = combo->GetComponent<Engine::Animator>();
    }
    Engine::GameObject* Part(const char* path) const { return view->GetGameObject()->FindChild(path); }
    // Compares the animator's current state by hash. Without an animator the answer is false, so a
    // test fails on its expectation and not on a null pointer.
    bool Played() const {
        return animator && animator->currentStateHash() ==
                               Engine::Animator::StringToHash(NationWarMainUIView::kComboState);
    }
    Engine::Animator* animator = nullptr;
    Core::PB::NationWarTaskConfig taskRow;
    NWTaskModel tasks;
    // An alias of the model's own signal, so a dispatch in a test reaches the view as one from the
    // model would.
    Engine::Signal<bool>& taskRedPoint = tasks.judgeRedpoint;
    NationWarMainUIView* view = nullptr;
};

TEST_F(NationWarMainUIViewTest, TheStreakBadgePlaysOnTheNextShowAfterAChange) {
    model->selfPlayerVO->chains(0);
    view->Show();
    EXPECT_FALSE(Part("combo")->ActiveSelf()) << "no streak, no badge";
    view->GetGameObject()->SetActive(false);
    // The streak changes while the screen is off. Nothing may play yet; the next Show has to catch
    // up.
    model->selfPlayerVO->chains(4);
    EXPECT_FALSE(Played()) << "a hidden screen keeps the change for later";
    view->Show();
    EXPECT_TRUE(Part("combo")->ActiveSelf());
    EXPECT_EQ(Part("combo/Label")->GetComponent<Engine::UILabel>()->text(), "4");
    EXPECT_TRUE(Played());
    // The change is used up by the show that played it.
    EXPECT_FALSE(view->isComboChange);
}

TEST_F(NationWarMainUIViewTest, BackToTheCityHidesAtCapitalsRuinsAndOnTheMove) {
    // The two expectations belong to two moments: right after Show, and after the unit reports
    // that it has stopped.
    struct Case {
        const char* name;
        bool capital, ruin, moving, shownAfterShow, shownAfterStop;
    } const cases[] = {
        {"an ordinary city", false, false, false, true, true},
        {"a capital until the figure stops", true, false, false, false, true},
        {"a ruin", false, true, false, false, false},
        {"on the move", false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switched on before each row, so a hidden button is the work of this row's Show and not a
        // leftover of the row before.
        Part("backToCity")->SetActive(true);
        world->FindCity(1)->isCapital = c.capital;
        City(1).status(c.ruin ? CityStatus::Ruin : CityStatus::Peace);
        model->selfPlayer->state =
            c.moving ? NationWarPlayer::playerState::Move : NationWarPlayer::playerState::Idle;
        view->Show();
        EXPECT_EQ(Part("backToCity")->ActiveSelf(), c.shownAfterShow);
        // The stop is reported by hand. It brings the button back at a capital and after a move; a
        // ruin keeps it hidden.
        model->selfPlayer->OnStateChange(false);
        EXPECT_EQ(Part("backToCity")->ActiveSelf(), c.shownAfterStop);
        opened.clear();
        view->OnBackCityBtnClick();
        // The click has its own check of the city: at the capital the button is visible again
        // after the stop, yet pressing it opens nothing.
        const bool opens = !c.capital && !c.ruin;
        EXPECT_EQ(opened, opens ? std::vector<int>{151} : std::vector<int>{});
    }
}

TEST_F(NationWarMainUIViewTest, TheReviveCountdownHidesAtZeroAndReviveAlwaysAsks) {
    model->selfPlayer->isDie = true;
    model->selfPlayerVO->deathCD(5);
    view->UpdateFrame();
    EXPECT_TRUE(Part("revivePanel")->ActiveSelf());
    model->selfPlayerVO->deathCD(0);
    view->UpdateFrame();
    EXPECT_FALSE(Part("revivePanel")->ActiveSelf()) << "still down, but nothing to count";
    model->selfPlayer->isDie = false;
    // Constant 309 gives 25, the others 40. Food 10 lies below both amounts and food 40 covers
    // both, an exact match with 40 included.
    model->tables.constant = [](int id) { return std::vector<int>{id == 309 ? 25 : 40}; };
    model->retreatCost = 40;
    model->selfPlayerVO->food(10);
    // The unit is no longer down here, and the question still comes.
    view->OnReviveInstantClick();
    EXPECT_EQ(messages, (std::vector<int>{NationWarMainUIView::kReviveQuestion}));
    // The next line calls the stored answer, so the test must stop here if none was kept.
    ASSERT_TRUE(lastOk);
    lastOk();
    EXPECT_EQ(opened, (std::vector<int>{156})) << "too little food opens the food window";
    model->selfPlayerVO->food(40);
    // The same answer pressed again now goes through: food is checked at the press, not when the
    // question was asked.
    lastOk();
    // Requests are queued; the sender sees them only after this update.
    packets.Update();
    EXPECT_EQ(sender.Opcodes().back(), 0x81B);
    EXPECT_FALSE(world->moveMap);
}

TEST_F(NationWarMainUIViewTest, TheTaskRedPointFollowsTheTaskModelUntilTheScreenGoes) {
    // The first frame runs the view's start, which turns on the point that setup left hidden.
    scene.RunFrame();
    EXPECT_TRUE(Part("taskBtn/redPoint")->ActiveSelf()) << "the state at the start";
    taskRedPoint.Dispatch(false);
    EXPECT_FALSE(Part("taskBtn/redPoint")->ActiveSelf());
    view->GetGameObject()->SetActive(false);
    taskRedPoint.Dispatch(true);
    view->Show();
    EXPECT_TRUE(Part("taskBtn/redPoint")->ActiveSelf()) << "a hidden screen shows the last state";
    Engine::GameObject::Destroy(view->GetGameObject());
    // Destroy takes effect with a frame, so one is run before the last dispatch. A listener still
    // connected would then be called on a dead view.
    scene.RunFrame();
    taskRedPoint.Dispatch(false); // no listener left on a destroyed screen
}

TEST_F(NationWarMainUIViewTest, UnderANotchTheHeadsMoveInByThirtyOnceWhenTheScreenStarts) {
    // The hook is static and must be set before the first frame, in which the screen starts. It is
    // put back ahead of the expectations.
    NationWarMainUIView::notched = [] { return true; };
    scene.RunFrame();
    // A second frame proves the shift happens once: -200 + 30 = -170, while a repeated one would
    // give -140.
    scene.RunFrame();
    NationWarMainUIView::notched = Core::ScreenManager::IsIPhoneX;
    EXPECT_FLOAT_EQ(Part("headList")->LocalPosition().x, -170.f);
    EXPECT_FLOAT_EQ(Part("headList")->LocalPosition().y, -300.f);
}

TEST_F(NationWarMainUIViewTest, TheRankingOpensInTheWarsMode) {
    for (const bool openNW : {true, false}) {
        model->IsOpenNW = openNW;
        view->OnRankBtnClick();
    }
    EXPECT_EQ(rankModes, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
