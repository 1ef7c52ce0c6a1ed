// The decree scroll: its orders fill the first cells and hide the rest, the title
// picture names the stage, an update replays the shown parts' animations, a press
// without an animation changes nothing, and the end
// of the unrolling flies the scroll away and closes it at the end of the flight.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/tasks/INationWarIDQuest.h"
#include "nationwar/taskview/NWIDCell.h"
#include "nationwar/taskview/NationWarID.h"
#include "nationwar/taskview/TaskViewPorts.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// A test order whose name and description differ, such as "Hold" and "Hold now", so a check on one
// label cannot pass with the text meant for the other.
struct DecreeOrder final : INationWarIDQuest {
    explicit DecreeOrder(std::string title) : title(std::move(title)) {}
    std::string name() const override { return title; }
    std::string describes() const override { return title + " now"; }
    std::string iconAssets() const override { return "Quest_Icon_1"; }
    std::string title;
};

class NationWarIDTest : public ::testing::Test {
protected:
    // The scene is made active before a test creates its objects, and the virtual clock is the one
    // RunFrames advances, so a test decides how much time passes. Closed menus are recorded
    // through the port.
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        TaskViewPorts::Current().closeMenu = [this](int menu) { closed.push_back(menu); };
    }
    // The ports outlive the fixture and closeMenu captures this, so they are reset here; a call
    // after the fixture is gone would otherwise reach a dead object.
    void TearDown() override { TaskViewPorts::Current() = {}; }

    // Builds the child objects first, adds NationWarID last and hands over its parameters before
    // the first frame. With animated false the scroll object has no Animation at all, which is the
    // case a press must tolerate. There are two orders whatever the cell count, so the surplus
    // cells have none.
    NationWarID* MakeScroll(bool animated, int cells = 3) {
        GameObject* root = GameObject::Create("NationWarID");
        GameObject* scroll = GameObject::Create("scroll", root);
        if (animated) {
            auto* animation = scroll->AddComponent<Engine::Animation>();
            // Nothing unrolls by itself, so OnClick is what starts the clip in the tests.
            animation->playAutomatically = false;
            animation->clipName = "juanzhou_02";
            animation->clipLength = 0.5f;
        }
        GameObject::Create("img", root)->AddComponent<Engine::UISprite>();
        GameObject::Create("darkSp", root);
        GameObject::Create("btn", root);
        for (int i = 0; i < cells; ++i) {
            GameObject* cell = GameObject::Create("cell" + std::to_string(i), root);
            // Both labels start as "template", so an empty text later proves that an unused cell
            // was cleared and not merely hidden.
            for (const char* name : {"taskName", "describe"})
                GameObject::Create(name, cell)->AddComponent<Engine::UILabel>()->text("template");
            cell->AddComponent<NWIDCell>();
        }
        auto* window = root->AddComponent<NationWarID>();
        DecreeOrders orders{std::make_shared<DecreeOrder>("Take Xuchang"),
                            std::make_shared<DecreeOrder>("Hold")};
        // The values are told apart by position and held as std::any, so both their order and
        // their exact types matter: the orders, the point to fly to, and the stage as a string
        // rather than a number.
        window->SetParameters(std::make_shared<std::vector<std::any>>(
            std::vector<std::any>{orders, Engine::Vector3{200.f, 100.f, 0.f}, std::string("2")}));
        scene->RunFrames(*clock, 1);
        return window;
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    std::vector<int> closed;
};

TEST_F(NationWarIDTest, TwoOrdersFillTheFirstTwoOfFourCellsAndTheTitleNamesTheStage) {
    GameObject* root = MakeScroll(true, 4)->GetGameObject();
    EXPECT_TRUE(root->FindChild("cell0")->ActiveSelf());
    EXPECT_TRUE(root->FindChild("cell1")->ActiveSelf());
    for (const char* unused : {"cell2", "cell3"}) {
        EXPECT_FALSE(root->FindChild(unused)->ActiveSelf()) << unused;
        EXPECT_EQ(root->FindChild(std::string(unused) + "/taskName")->GetComponent<Engine::UILabel>()->text(),
                  "")
            << unused << " is emptied";
    }
    EXPECT_EQ(root->FindChild("cell1/describe")->GetComponent<Engine::UILabel>()->text(), "Hold now");
    EXPECT_EQ(root->FindChild("img")->GetComponent<Engine::UISprite>()->spriteName, "N_Icon_ID_Text2");
    EXPECT_TRUE(root->FindChild("darkSp")->ActiveSelf());
}

TEST_F(NationWarIDTest, UpdatingTheAnimationReplaysTheShownOrdersOnly) {
    NationWarID* window = MakeScroll(true);
    GameObject* root = window->GetGameObject();
    std::vector<Engine::Animation*> plays;
    for (const char* part : {"cell0", "cell2", "img"}) {
        // The hidden cell2 gets a clip too, so a replay that reached past the shown orders would
        // have something to switch on.
        auto* play = root->FindChild(part)->AddComponent<Engine::Animation>();
        play->clipName = "shine";
        play->clipLength = 1.f;
        plays.push_back(play);
    }
    // Time passes before the call, so a clip that is already running has left its start, and a
    // zero afterwards is the work of UpdateAnimation.
    scene->RunFrames(*clock, 30);
    window->UpdateAnimation();
    EXPECT_FLOAT_EQ(plays[0]->time(), 0.f) << "a shown order plays from its start";
    EXPECT_FLOAT_EQ(plays[2]->time(), 0.f) << "so does the title";
    EXPECT_FALSE(root->FindChild("cell2")->ActiveSelf()) << "a cell without an order stays hidden";
    EXPECT_TRUE(root->FindChild("btn")->ActiveSelf());
}

TEST_F(NationWarIDTest, APressWithoutAnAnimationDoesNothing) {
    NationWarID* window = MakeScroll(false);
    window->OnClick();
    // As many frames as the flight test runs, so a scroll that had started to unroll would be
    // closed by now.
    scene->RunFrames(*clock, 120);
    EXPECT_TRUE(window->GetGameObject()->FindChild("darkSp")->ActiveSelf());
    EXPECT_TRUE(closed.empty());
}

TEST_F(NationWarIDTest, TheUnrolledScrollFliesToItsTargetAndCloses) {
    NationWarID* window = MakeScroll(true);
    window->OnClick();
    // The press itself hides darkSp; no frame has run since.
    EXPECT_FALSE(window->GetGameObject()->FindChild("darkSp")->ActiveSelf());
    scene->RunFrames(*clock, 120);
    // Comparing the whole list catches a second close as well as a missing one.
    EXPECT_EQ(closed, std::vector<int>{176});
    EXPECT_FLOAT_EQ(window->GetGameObject()->LocalScale().x, 0.1f);
    EXPECT_FLOAT_EQ(window->GetGameObject()->LocalPosition().x, 200.f);
}

} // namespace
} // namespace Vek::Module::NationWar
