/*
 * Runs the waiting indicator's service against a hand-set clock and checks when the indicator
 * object appears, when it goes away and which pause calls come with it. The fixture hands the
 * service its signals, pause hook and clock and then calls Ctor(). From there a test dispatches a
 * signal to change the state and uses At() to let Update() act on it. The last test leaves the
 * wiring to an injection binder and checks that the binder's own signals reach the service.
 */
#include "SysmsgTestSupport.h"

#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/sysmsg/IndicumService.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace Vek::Module::Indicum {
namespace {

class IndicumServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        indicator = Engine::GameObject::Create("Indicum");
        label = Engine::GameObject::Create("label", indicator)->AddComponent<Engine::UILabel>();
        label->GetGameObject()->SetActive(false);
        service.indicum = indicator;
        service.changesig = &change;
        service.opensig = &opened;
        service.reconn = &reconn;
        service.pause = [this](int kind, bool paused) { pauses.emplace_back(kind, paused); };
        service.now = [this] { return time; };
        // Everything the service is given is in place before Ctor() runs, so nothing it does there
        // meets an unset signal or clock.
        service.Ctor();
    }
    void At(double t) {
        time = t;
        service.Update();
    }

    Sysmsg::Testing::SceneFixture scene;
    Engine::GameObject* indicator = nullptr;
    Engine::UILabel* label = nullptr;
    IndicumChangeSignal change;
    IndicumOpenedSignal opened;
    IndicumReconnSignal reconn;
    // Declared after the signals, so it is destroyed before them; it holds pointers to all three.
    IndicumService service;
    double time = 0;
    std::vector<std::pair<int, bool>> pauses;
};

TEST_F(IndicumServiceTest, QuickReplyNeverShows) {
    At(10);
    change.Dispatch(1, IndicumService::IndicumPacket);
    At(10.1);
    At(10.9);
    change.Dispatch(0, IndicumService::IndicumPacket);
    At(11.0);
    At(12.0);
    EXPECT_FALSE(indicator->ActiveSelf());
    EXPECT_TRUE(pauses.empty());
}

// The dispatch comes while the clock reads 0, yet the wait counts from the first Update() that
// sees it, at 5.0.
TEST_F(IndicumServiceTest, LongWaitShowsAfterTheDelayAndPausesOnce) {
    change.Dispatch(1, IndicumService::IndicumPacket);
    At(5.0);
    At(6.0); // exactly the delay: not yet
    EXPECT_FALSE(indicator->ActiveSelf());
    At(6.01);
    EXPECT_TRUE(indicator->ActiveSelf());
    At(6.3);
    At(6.5);
    change.Dispatch(0, IndicumService::IndicumPacket);
    At(6.6);
    At(7.0);
    EXPECT_FALSE(indicator->ActiveSelf());
    EXPECT_EQ(pauses, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}}));
}

TEST_F(IndicumServiceTest, BandsAreIndependentAndKeepTheWaitStart) {
    change.Dispatch(1, IndicumService::IndicumPacket);
    At(0);
    change.Dispatch(16, IndicumService::IndicumSocket);
    At(0.5);
    change.Dispatch(0, IndicumService::IndicumPacket);
    At(1.2); // still waiting on the socket band, counted from 0
    // Had the change at 0.5 restarted the wait, 1.2 would be only 0.7 seconds in and the indicator
    // still hidden.
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_EQ(service.indi, 16);

    service.OnIndicumChange(16, IndicumService::IndicumPacket); // outside its mask: no change
    EXPECT_EQ(service.indi, 16);
    // The value is cut to the band's own mask, which leaves 0xF00, and the socket band's 16 stays
    // set beside it.
    service.OnIndicumChange(0x7FFFFFFF, IndicumService::IndicumSecret);
    EXPECT_EQ(service.indi, 16 | 0xF00);
}

TEST_F(IndicumServiceTest, SwitchingOffHidesAtOnceAndOnRestartsTheWait) {
    change.Dispatch(1, IndicumService::IndicumPacket);
    At(0);
    At(2);
    EXPECT_TRUE(indicator->ActiveSelf());
    opened.Dispatch(false);
    At(2.1);
    EXPECT_FALSE(indicator->ActiveSelf());
    opened.Dispatch(true);
    // The packet bit was never cleared, so a wait is still on, but it counts from this update: 3.6
    // is 1.1 seconds later and shows the indicator again.
    At(2.5);
    EXPECT_FALSE(indicator->ActiveSelf());
    At(3.6);
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_EQ(pauses, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {0, true}}));
}

TEST_F(IndicumServiceTest, ReconnectCounter) {
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "614;attempt {0} of {1}\n");
    reconn.Dispatch(2, 3);
    EXPECT_EQ(label->text(), "attempt 2 of 3");
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
    // Zero for both numbers hides the label instead of showing a count.
    reconn.Dispatch(0, 0);
    EXPECT_FALSE(label->GetGameObject()->ActiveSelf());
}

TEST(IndicumServiceInjection, FollowsTheContextsSignalsOnceInjected) {
    Sysmsg::Testing::SceneFixture scene;
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "614;attempt {0} of {1}\n");
    Engine::GameObject* indicator = Engine::GameObject::Create("Indicum");
    auto* label = Engine::GameObject::Create("label", indicator)->AddComponent<Engine::UILabel>();
    label->GetGameObject()->SetActive(false);
    IndicumService service;
    service.indicum = indicator;
    Engine::InjectionBinder binder;
    binder.InjectInto(service);
    binder.InjectInto(service); // a second injection follows the signals once

    binder.GetOrBindSingle<IndicumChangeSignal>()->Dispatch(1, IndicumService::IndicumPacket);
    EXPECT_EQ(service.indi, 1);
    binder.GetOrBindSingle<IndicumOpenedSignal>()->Dispatch(false);
    EXPECT_FALSE(service.open);
    binder.GetOrBindSingle<IndicumReconnSignal>()->Dispatch(1, 3);
    EXPECT_EQ(label->text(), "attempt 1 of 3");
    EXPECT_TRUE(label->GetGameObject()->ActiveSelf());
    EXPECT_EQ(binder.GetOrBindSingle<IndicumChangeSignal>()->ListenerCount(), 1u);
}

} // namespace
} // namespace Vek::Module::Indicum
