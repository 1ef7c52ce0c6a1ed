// The tournament's entry window: the enter button's stand-by look and its half-second
// guard, the stage windows that the stage information opens while it is shown, the
// progress strip for a stage code above three, and one rule cell per rule row.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/RequestTable.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/model/GlobalPVPSignal.h"
#include "pvp/tournament/view/GlobalPVPRuleCell.h"
#include "pvp/tournament/view/GlobalPVPView.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Builds by hand the object tree that the views search by name, so the names and nesting in SetUp
// have to match the paths they look up. The service only gets a packet manager and is never
// initialised: the tests write its model and raise the signals themselves.
class EntryViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Replaces the process-wide clock, so frames advance only through RunFrames; TearDown has
        // to put the system clock back for other tests.
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        service.packetManager = &packets;
        TournamentViewPorts& ports = TournamentViewPorts::Current();
        ports.service = [this] { return &service; };
        // A time of its own, apart from the frame clock, so a test can move the button's guard on
        // without running frames.
        ports.now = [this] { return now; };
        ports.openMenuWith = [this](int menu, std::vector<std::any>) { opened.push_back(menu); };
        GameObject* root = GameObject::Create("GlobalPVPView");
        GameObject::Create("enterBtn", root);
        GameObject::Create("enterBtn2", root);
        GameObject* strip = GameObject::Create("progress", root);
        for (const char* part :
             {"image1", "image2", "image3", "roll1", "roll2", "roll3", "line1", "line2", "rollLight"})
            GameObject::Create(part, strip)->AddComponent<Engine::UISprite>();
        GameObject* places = GameObject::Create("rollPositions", strip);
        // The three places of the highlight lie at x = 0, 100 and 200, so its position tells which
        // stage it marks.
        for (int i = 0; i < 3; ++i)
            GameObject::Create("position" + std::to_string(i), places)->SetLocalPosition({100.f * i, 0, 0});
        progress = strip->AddComponent<GlobalPVPprogress>();
        GameObject* rules = GameObject::Create("ruleList", root);
        // The only rule cell built here; further rows need cells that the list makes itself.
        GameObject* rule = GameObject::Create("cell0", rules);
        for (const char* label : {"titleLabel", "textLabel"})
            GameObject::Create(label, rule)->AddComponent<Engine::UILabel>();
        rule->AddComponent<GlobalPVPRuleCell>();
        auto* grid = rules->AddComponent<Engine::UIGrid>();
        grid->arrangement = Engine::UIGrid::Arrangement::Vertical;
        grid->cellHeight = 64.f;
        rules->AddComponent<GlobalPVPRuleList>();
        // Added after all its children, so they can be found as soon as the view looks for them.
        // The one frame that follows runs before any test touches the view.
        view = root->AddComponent<GlobalPVPView>();
        scene->RunFrames(*clock, 1);
    }
    void TearDown() override {
        // The ports are shared and their lambdas capture this fixture, so they must not outlive
        // it.
        TournamentViewPorts::Current() = {};
        // Destroys the views while the service still exists; left to the members' reverse order of
        // destruction, the service would go first.
        scene.reset();
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
    }
    // The opcodes written so far (each waits for its reply before the next goes out).
    std::vector<int> Sent() {
        packets.Update();
        std::vector<int> opcodes;
        for (const auto& frame : sender.frames) opcodes.push_back(frame.opcode);
        return opcodes;
    }
    bool Shown(GameObject* root, const char* path) { return root->FindChild(path)->ActiveSelf(); }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    GlobalPVPService service;
    GlobalPVPView* view = nullptr;
    GlobalPVPprogress* progress = nullptr;
    std::vector<int> opened;
    double now = 20.0;
};

// The model still has its initial stage, so the stand-by button takes the place of the real one
// and EnterMatch returns without queuing a request.
TEST_F(EntryViewTest, WithNoStageTheButtonWaitsAndAPressSendsNothing) {
    view->UpdateGlobalPVP();
    GameObject* root = view->GetGameObject();
    EXPECT_FALSE(Shown(root, "enterBtn"));
    EXPECT_TRUE(Shown(root, "enterBtn2"));
    EXPECT_FALSE(Shown(root, "progress/rollLight"));
    view->EnterMatch();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(EntryViewTest, TwoPressesHalfASecondApartSendOneRequest) {
    service.model.currentStage = GlobalPVPModel::STAGE1;
    view->UpdateGlobalPVP();
    EXPECT_TRUE(Shown(view->GetGameObject(), "enterBtn"));
    view->EnterMatch();
    // Only 0.3 seconds after the first press, so still inside the half-second guard: the second
    // press is dropped.
    now += 0.3;
    view->EnterMatch();
    EXPECT_EQ(Sent(), std::vector<int>{0x700});
}

TEST_F(EntryViewTest, StageInformationOpensItsWindowWhileTheEntryIsShown) {
    view->Show();
    // Stage 3 is raised before stage 2, so the first 232 in the list is the one opened by stage 3.
    GlobalPVPSignal::stage1InfoChangeSignal.Dispatch();
    GlobalPVPSignal::stage3InfoChangeSignal.Dispatch();
    GlobalPVPSignal::stage2InfoChangeSignal.Dispatch();
    EXPECT_EQ(opened, (std::vector<int>{231, 232, 232})) << "stage 3 opens the stage-2 window too";
    EXPECT_EQ(Sent(), std::vector<int>{0x709}) << "the status is asked for when shown";
}

TEST_F(EntryViewTest, AStageAboveThreeLightsAllStagesWithTheHighlightOnTheThird) {
    // Code 5 is treated as 3, so the highlight goes to the third place, x = 200.
    progress->UpdateProgress(5);
    GameObject* strip = progress->GetGameObject();
    for (const char* part : {"roll1", "roll2", "roll3", "line1", "line2", "rollLight"})
        EXPECT_TRUE(Shown(strip, part)) << part;
    EXPECT_EQ(strip->FindChild("rollLight")->LocalPosition().x, 200.f);
    // Going back on the same strip has to switch off what the call before lit, and not just light
    // the first stage.
    progress->UpdateProgress(1);
    EXPECT_TRUE(Shown(strip, "roll1"));
    EXPECT_FALSE(Shown(strip, "line1"));
    EXPECT_FALSE(Shown(strip, "roll2"));
    EXPECT_EQ(strip->FindChild("rollLight")->LocalPosition().x, 0.f);
}

TEST_F(EntryViewTest, EveryRuleRowGetsItsOwnCellBelowTheLastAndTheFirstRowNamesTheStages) {
    // Set before Initialization, which is when the rows are read. The first row has three more
    // strings, the stage names; the second leaves them at their defaults.
    TournamentViewPorts::Current().ruleRows = [] {
        return std::vector<GlobalPVPRuleRow>{{"Sign-up", "First two days.", "Sign up", "Groups", "Finals"},
                                             {"Groups", "Climb five groups."}};
    };
    view->Initialization();
    // Lets a frame pass before the cells and their positions are read.
    scene->RunFrames(*clock, 1);
    const auto* rules = view->GetGameObject()->GetComponentAt<GlobalPVPRuleList>("ruleList");
    ASSERT_EQ(rules->cells.size(), 2u);
    auto text = [](const GlobalPVPRuleCell* cell, const char* label) {
        return cell->GetGameObject()->GetComponentAt<Engine::UILabel>(label)->text();
    };
    EXPECT_EQ(text(rules->cells[0], "titleLabel"), "Sign-up");
    EXPECT_EQ(text(rules->cells[1], "titleLabel"), "Groups");
    EXPECT_EQ(text(rules->cells[1], "textLabel"), "Climb five groups.");
    // Y grows upwards, so the later row must have the smaller value.
    EXPECT_LT(rules->cells[1]->GetGameObject()->LocalPosition().y,
              rules->cells[0]->GetGameObject()->LocalPosition().y)
        << "the rules are stacked, not drawn over each other";
    // The second run finds both cells in place and has to fill them again instead of adding two
    // more.
    view->Initialization();
    scene->RunFrames(*clock, 1);
    EXPECT_EQ(rules->cells.size(), 2u) << "showing the window again makes no more cells";
}

} // namespace
} // namespace Vek::Module::NationWar
