// The faction choice: the fourth choice selected at start, the confirm's request and
// input blocker, and the closing sequence, at once for the faction sent and after the
// other faction's selection for another.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "nationwar/faction/SelectFactionView.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/C_Player_ChangeFaction_0x25.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Drives a SelectFactionView built on a small object tree, in a scene that runs on a virtual
// clock. SetUp passes a packet manager with a recording sender to the view through the shared
// SelectFactionPorts::Current(), so the view's request lands in sender.frames and its guide calls
// in guideShown. Make builds the tree and runs one frame; after that, time moves only when a test
// calls Run. TearDown empties the ports again, because the guide callback captures the fixture.
class SelectFactionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        SelectFactionPorts& ports = SelectFactionPorts::Current();
        ports.packetManager = &packets;
        ports.showGuideView = [this](bool shown) { guideShown.push_back(shown); };
    }
    void TearDown() override { SelectFactionPorts::Current() = {}; }

    SelectFactionView* Make() {
        GameObject* root = GameObject::Create("SelectFaction");
        GameObject* widget = GameObject::Create("widget", root);
        // The view is handed no pointers to these objects, so their names and places must stay as
        // they are: choices under widget, the rest directly under the root. Clip names count from
        // one, so figure3 plays SelectAnimation4.
        for (int i = 0; i < 4; ++i) {
            GameObject::Create("choice" + std::to_string(i), widget);
            auto* figure =
                GameObject::Create("figure" + std::to_string(i), root)->AddComponent<Engine::Animation>();
            figure->clipName = "SelectAnimation" + std::to_string(i + 1);
            // With automatic play off, a playing figure proves that the view started it.
            figure->playAutomatically = false;
            GameObject::Create("mark" + std::to_string(i), root);
            // The run objects start hidden, so that an active one shows that the closing sequence
            // has reached it.
            GameObject::Create("run" + std::to_string(i), root)->SetActive(false);
        }
        GameObject::Create("lable", root)->AddComponent<Engine::UILabel>();
        GameObject::Create("backMask", root);
        GameObject::Create("vipTips", root);
        auto* view = root->AddComponent<SelectFactionView>();
        // Entry i is the text for faction i. The list is filled before the first frame runs, and
        // the start selection of faction 3 then shows entry 3, "R".
        view->factionIntroduce = {"W", "S", "U", "R"};
        scene->RunFrames(*clock, 1);
        return view;
    }
    GameObject* Part(SelectFactionView& view, const std::string& path) {
        return view.GetGameObject()->FindChild(path);
    }
    // Adding 0.5 rounds to the nearest whole frame of 1/60 s instead of cutting off: Run(0.55) is
    // 33 frames, Run(0.15) is 9.
    void Run(double seconds) { scene->RunFrames(*clock, static_cast<int>(seconds * 60 + 0.5), 1.0 / 60.0); }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    std::vector<bool> guideShown;
};

TEST_F(SelectFactionViewTest, TheFourthChoiceIsSelectedAtStartAndConfirmingSendsItBehindTheMask) {
    SelectFactionView* view = Make();
    EXPECT_EQ(view->FactionId(), 3u);
    EXPECT_EQ(Part(*view, "lable")->GetComponent<Engine::UILabel>()->text(), "R");
    EXPECT_FALSE(Part(*view, "backMask")->ActiveSelf());
    EXPECT_FALSE(Part(*view, "mark0")->ActiveSelf()) << "the other choices' marks are hidden";
    EXPECT_TRUE(Part(*view, "mark3")->ActiveSelf());
    EXPECT_EQ(Part(*view, "figure1")->LocalScale().x, 0.72f);
    EXPECT_TRUE(Part(*view, "figure3")->GetComponent<Engine::Animation>()->isPlaying());
    view->SelectCountry(1);
    EXPECT_EQ(Part(*view, "lable")->GetComponent<Engine::UILabel>()->text(), "S");
    EXPECT_TRUE(Part(*view, "mark1")->ActiveSelf()) << "a choice shrunk before is shown selected";
    EXPECT_EQ(Part(*view, "figure1")->LocalScale().x, 1.f);
    EXPECT_FALSE(Part(*view, "mark3")->ActiveSelf());
    EXPECT_EQ(Part(*view, "figure3")->LocalScale().x, 0.72f);
    view->Select();
    EXPECT_TRUE(Part(*view, "backMask")->ActiveSelf());
    // No frame and no packets.Update run between Select and this check, so the request has to
    // leave within the call itself.
    ASSERT_EQ(sender.Opcodes(), (std::vector<int>{0x25}));
    Core::PB::C_Player_ChangeFaction_0x25 sent;
    ASSERT_TRUE(Core::PB::Decode(sent, sender.frames[0].body));
    EXPECT_EQ(sent.faction, 1u);
    EXPECT_EQ(guideShown, (std::vector<bool>{false, true})) << "hidden at start, shown again on sending";
}

TEST_F(SelectFactionViewTest, TheVipTipHidesOnlyWhereThePlatformSaysSo) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        // The port is set before Make, so that the answer is there when the new view starts.
        SelectFactionPorts::Current().hideVipTips = [hidden] { return hidden; };
        SelectFactionView* view = Make();
        EXPECT_EQ(Part(*view, "vipTips")->ActiveSelf(), !hidden);
    }
}

TEST_F(SelectFactionViewTest, TheGrantedFactionRunsAtOnceAndAnotherIsShownFirst) {
    struct Case {
        // Faction 1 is the one the test sends, so reply 1 needs no change of selection; reply 2
        // differs and first shows its selection for 0.8 s.
        std::uint32_t reply;
        double start; // seconds until the run starts
    } const cases[] = {{1, 0.0}, {2, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        SelectFactionView* view = Make();
        view->SelectCountry(1);
        view->Select();
        int actions = 0;
        std::vector<int> steps;
        // For reply 2 the checks close in on the 0.8 s from both sides: the choices still stand at
        // 0.7 s and are gone at 0.85 s. For reply 1 they must be gone as soon as this call
        // returns.
        view->PlayCountryAnimation(
            c.reply, [&actions] { ++actions; }, [&steps](int step) { steps.push_back(step); });
        EXPECT_EQ(view->FactionId(), c.reply);
        if (c.start > 0) {
            EXPECT_TRUE(Part(*view, "widget")->ActiveSelf()) << "the other faction is shown selected first";
            Run(c.start - 0.1);
            EXPECT_TRUE(Part(*view, "widget")->ActiveSelf());
            Run(0.15);
        }
        EXPECT_FALSE(Part(*view, "widget")->ActiveSelf());
        EXPECT_TRUE(Part(*view, "run" + std::to_string(c.reply))->ActiveSelf());
        Run(0.55);
        // The two callbacks come apart: 0.55 s after the last check the action has run once and no
        // step has been reported. Another 1.5 s later step 2 has come, exactly once.
        EXPECT_EQ(actions, 1);
        EXPECT_TRUE(steps.empty());
        Run(1.5);
        EXPECT_EQ(steps, (std::vector<int>{2}));
        EXPECT_TRUE(Part(*view, "backMask")->ActiveSelf()) << "the mask stays until the window goes";
        // The callbacks hold references to actions and steps, which end with this pass, so the
        // view is destroyed here and a few frames run before the next case builds its own.
        Engine::Object::Destroy(view->GetGameObject());
        Run(0.1);
    }
}

} // namespace
} // namespace Vek::Module::NationWar
