// The flow events the platform manager raises: logout, game login and network retry.

#include "PlatformFixture.h"
#include "core/FlowIds.h"
#include "core/FlowState.h"
#include "core/FlowStateClass.h"
#include "core/GameFlow.h"

namespace Vek::Testing {
namespace {

using namespace Core;

std::vector<int>& Raised() {
    static std::vector<int> events;
    return events;
}

class RecordingState : public FlowState {
public:
    RecordingState() : FlowState(0) {}
    void Handle(int signal, const std::any&) override { Raised().push_back(signal); }
};

class FlowEventsTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        Raised().clear();
        flow_->Init(1);
        flow_->RegState(0, FlowStateClass::Of<RecordingState>("Vek.Test.RecordingState"));
        flow_->Run(0);
    }
    PlatformManager& Manager(PlatformMode mode) {
        return MakeManager(mode, [this](PlatformManager& m) { m.flow = flow_.get(); });
    }
    std::shared_ptr<GameFlow> flow_ = std::make_shared<GameFlow>();
};

TEST_F(FlowEventsTest, PausingAsksForANetworkRetryOnlyWithAnSdk) {
    const std::pair<PlatformMode, std::vector<int>> cases[] = {
        {PlatformMode::Normal, {EventID::Plat_Retry}},
        {PlatformMode::Simulate, {EventID::Plat_Retry}},
        {PlatformMode::Dev, {}},
    };
    for (const auto& [mode, expected] : cases) {
        Raised().clear();
        PlatformManager& pm = Manager(mode);
        pm.OnGamePause(true);
        pm.OnGamePause(false);
        EXPECT_EQ(Raised(), expected) << int(mode);
    }
}

TEST_F(FlowEventsTest, LogoutAndScriptLoginRaiseTheirEvents) {
    PlatformManager& pm = Manager(PlatformMode::Dev);
    pm.RequestLogin();
    pm.GameLogout(true);
    pm.GameLoginForLua();
    pm.GetGameObject()->SendMessage("OnNetWorkRetry", std::string("retry"));
    EXPECT_EQ(Raised(), (std::vector<int>{EventID::Plat_Logout, EventID::Game_Login, EventID::Plat_Retry}));
    EXPECT_FALSE(pm.mLoginData->platfAcc) << "without an SDK the logout is local and drops the accounts";
}

} // namespace
} // namespace Vek::Testing
