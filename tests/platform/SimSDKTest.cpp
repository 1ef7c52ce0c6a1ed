// The simulated SDK answers with "code=<n>&msg=<text>" engine messages to its listener.

#include "PlatformFixture.h"

namespace Vek::Testing {
namespace {

using namespace Core;

class Recorder : public Engine::Component {
public:
    std::vector<std::string> messages;
    void Awake() override {
        RegisterMessage("OnUser", [this](const std::any& argument) {
            messages.push_back(std::any_cast<std::string>(argument));
        });
    }
};

class SimSDKTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("Sim");
        sdk = object->AddComponent<SimSDK>();
        listener = object->AddComponent<Recorder>();
        ProxyConf::pathes = PlainLoopbackRoots();
    }
    SimSDK* sdk = nullptr;
    Recorder* listener = nullptr;
};

TEST_F(SimSDKTest, StartsOnceWhicheverOfInitAndListenerComesSecond) {
    sdk->setUserListener(listener->GetGameObject(), "OnUser");
    EXPECT_TRUE(listener->messages.empty());
    sdk->init("key", "secret", "private", "oauth");
    EXPECT_EQ(listener->messages, std::vector<std::string>{"code=0&msg="});

    listener->messages.clear();
    sdk->setUserListener(listener->GetGameObject(), "OnUser");
    EXPECT_EQ(listener->messages, std::vector<std::string>{"code=0&msg="});
}

TEST_F(SimSDKTest, LoginPostsTheUserIdAndPassesTheReplyOn) {
    http->bodies["user/su"] = R"({"secret":"abc"})";
    sdk->setUserListener(listener->GetGameObject(), "OnUser");
    sdk->login();
    sdk->login(); // ignored while the first runs
    ASSERT_TRUE(RunUntil([&] { return !listener->messages.empty(); }));
    EXPECT_EQ(http->Count("user/su"), 1);
    EXPECT_EQ(listener->messages, std::vector<std::string>{R"(code=2&msg={"secret":"abc"})"});
    const AccountHttp::Call* call = http->Last("user/su");
    EXPECT_EQ(call->form.at("uid"), sdk->getUserID());
    EXPECT_EQ(call->form.at("channel"), "001134");
    EXPECT_EQ(sdk->login_state, 0);
}

TEST_F(SimSDKTest, AFailedLoginAnswersCodeFive) {
    http->errors["user/su"] = "connection refused";
    sdk->setUserListener(listener->GetGameObject(), "OnUser");
    sdk->login();
    ASSERT_TRUE(RunUntil([&] { return !listener->messages.empty(); }));
    EXPECT_EQ(listener->messages, std::vector<std::string>{"code=5&msg="});
    EXPECT_EQ(http->Count("user/su"), 14) << "seven tries on each root";
}

TEST_F(SimSDKTest, AccountSwitchCarriesTheConfiguredSecretWithoutARequest) {
    sdk->setUserListener(listener->GetGameObject(), "OnUser");
    sdk->callFuncWithParam("accountSwitch", {});
    sdk->switchSecret = "from-settings";
    sdk->callFuncWithParam("accountSwitch", {});
    ASSERT_EQ(listener->messages.size(), 2u);
    EXPECT_EQ(listener->messages[0], R"(code=15&msg={"privilege":0,"recent":[],"secret":"mirtle"})");
    EXPECT_EQ(listener->messages[1], R"(code=15&msg={"privilege":0,"recent":[],"secret":"from-settings"})");
    EXPECT_TRUE(http->calls.empty());

    sdk->switchSupported = false;
    sdk->callFuncWithParam("accountSwitch", {});
    sdk->callFuncWithParam("logout", {});
    EXPECT_EQ(listener->messages.back(), "code=7&msg=");
    EXPECT_EQ(listener->messages.size(), 3u);
}

TEST_F(SimSDKTest, OrderIdsCountUpAndTheUserIdIsKept) {
    EXPECT_EQ(sdk->getOrderId(), "1");
    EXPECT_EQ(sdk->getOrderId(), "2");
    EXPECT_EQ(sdk->getOrderId(), "3");
    std::string id = sdk->getUserID();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(sdk->getUserID(), id);
    EXPECT_TRUE(sdk->isFunctionSupported("logout"));
    EXPECT_FALSE(sdk->isFunctionSupported("destroy"));
    EXPECT_FALSE(sdk->isFunctionSupported("pay"));
}

} // namespace
} // namespace Vek::Testing
