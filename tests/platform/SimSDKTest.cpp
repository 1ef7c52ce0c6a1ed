// The simulated SDK answers with "code=<n>&msg=<text>" engine messages to its listener.

#include "PlatformFixture.h"

#include "engine/device/JavaBridge.h"
#include "platform/NetworkReporter.h"

namespace Vek::Testing {
namespace {

using namespace Core;

// Collects the text of each "OnUser" message in arrival order. The handler expects a std::string
// in the argument; any_cast throws std::bad_any_cast for another type.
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
        // SDK and recorder sit on the same game object, which is also the one the tests pass as
        // listener.
        Engine::GameObject* object = Engine::GameObject::Create("Sim");
        sdk = object->AddComponent<SimSDK>();
        listener = object->AddComponent<Recorder>();
        ProxyConf::pathes = PlainLoopbackRoots();
    }
    SimSDK* sdk = nullptr;
    Recorder* listener = nullptr;

    // The connection-health reports made since the last call, as the analytics SDK gets them.
    static std::vector<Engine::JavaCall> HealthReports() {
        // The order matters: flush first so that waiting reports reach the bridge, then read them,
        // then reset so that the next call returns only newer ones. The reset drops the other
        // recorded Java calls as well.
        NetworkReporter::instance()->Flush();
        std::vector<Engine::JavaCall> reports =
            Engine::JavaBridge::CallsTo(NetworkReporter::trackerClass, "serverHealth");
        Engine::JavaBridge::Reset();
        return reports;
    }
};

TEST_F(SimSDKTest, StartsOnceWhicheverOfInitAndListenerComesSecond) {
    sdk->setUserListener(listener->GetGameObject(), "OnUser");
    // A listener without init hears nothing; the start message needs both.
    EXPECT_TRUE(listener->messages.empty());
    sdk->init("key", "secret", "private", "oauth");
    EXPECT_EQ(listener->messages, std::vector<std::string>{"code=0&msg="});

    listener->messages.clear();
    // The SDK is already initialised here, so setting the listener again is enough to bring the
    // same answer at once.
    sdk->setUserListener(listener->GetGameObject(), "OnUser");
    EXPECT_EQ(listener->messages, std::vector<std::string>{"code=0&msg="});
}

TEST_F(SimSDKTest, LoginPostsTheUserIdAndPassesTheReplyOn) {
    http->bodies["user/su"] = R"({"secret":"abc"})";
    sdk->setUserListener(listener->GetGameObject(), "OnUser");
    // The result is dropped on purpose: this empties the bridge so that the later count covers the
    // login alone.
    HealthReports();
    sdk->login();
    sdk->login(); // ignored while the first runs
    // The reply comes later, not inside login(), so the test waits until the first message
    // arrives.
    ASSERT_TRUE(RunUntil([&] { return !listener->messages.empty(); }));
    EXPECT_EQ(http->Count("user/su"), 1);
    const std::vector<Engine::JavaCall> reports = HealthReports();
    ASSERT_EQ(reports.size(), 1u) << "the login attempt is a connection-health report";
    EXPECT_EQ(reports[0].args[1], Engine::JavaValue(true));
    EXPECT_EQ(reports[0].args[2], Engine::JavaValue(std::string("success")));
    // The body of the reply is passed on unchanged after "msg=", behind code 2.
    EXPECT_EQ(listener->messages, std::vector<std::string>{R"(code=2&msg={"secret":"abc"})"});
    const AccountHttp::Call* call = http->Last("user/su");
    EXPECT_EQ(call->form.at("uid"), sdk->getUserID());
    EXPECT_EQ(call->form.at("channel"), "001134");
    // Back at 0 once the reply is in, so the guard that swallowed the second login is released.
    EXPECT_EQ(sdk->login_state, 0);
}

TEST_F(SimSDKTest, AFailedLoginAnswersCodeFive) {
    http->errors["user/su"] = "connection refused";
    sdk->setUserListener(listener->GetGameObject(), "OnUser");
    HealthReports();
    sdk->login();
    ASSERT_TRUE(RunUntil([&] { return !listener->messages.empty(); }));
    // The listener gets a single answer after the last try, not one for each failure.
    EXPECT_EQ(listener->messages, std::vector<std::string>{"code=5&msg="});
    // Two roots with seven tries each make 2 * 7 = 14 requests, and the same number of reports is
    // expected below.
    EXPECT_EQ(http->Count("user/su"), 14) << "seven tries on each root";
    const std::vector<Engine::JavaCall> reports = HealthReports();
    ASSERT_EQ(reports.size(), 14u) << "each failed try is reported";
    for (const Engine::JavaCall& report : reports) {
        EXPECT_EQ(report.args[1], Engine::JavaValue(false));
        const std::string* text = std::get_if<std::string>(&report.args[2]);
        ASSERT_NE(text, nullptr);
        // Only the start of the text is compared, as the rest carries the error.
        EXPECT_TRUE(text->starts_with("failed , error = ")) << *text;
    }
}

TEST_F(SimSDKTest, AccountSwitchCarriesTheConfiguredSecretWithoutARequest) {
    sdk->setUserListener(listener->GetGameObject(), "OnUser");
    sdk->callFuncWithParam("accountSwitch", {});
    sdk->switchSecret = "from-settings";
    sdk->callFuncWithParam("accountSwitch", {});
    ASSERT_EQ(listener->messages.size(), 2u);
    // With no switchSecret set the answer falls back to the built-in "mirtle"; once the field is
    // filled, its value takes that place. Both answers arrive within the call, so no waiting is
    // needed.
    EXPECT_EQ(listener->messages[0], R"(code=15&msg={"privilege":0,"recent":[],"secret":"mirtle"})");
    EXPECT_EQ(listener->messages[1], R"(code=15&msg={"privilege":0,"recent":[],"secret":"from-settings"})");
    EXPECT_TRUE(http->calls.empty());

    sdk->switchSupported = false;
    sdk->callFuncWithParam("accountSwitch", {});
    sdk->callFuncWithParam("logout", {});
    // The switched-off accountSwitch adds no message, so the third and last one belongs to logout.
    EXPECT_EQ(listener->messages.back(), "code=7&msg=");
    EXPECT_EQ(listener->messages.size(), 3u);
}

TEST_F(SimSDKTest, OrderIdsCountUpAndTheUserIdIsKept) {
    // The ids are decimal strings counting from 1 on a fresh SDK.
    EXPECT_EQ(sdk->getOrderId(), "1");
    EXPECT_EQ(sdk->getOrderId(), "2");
    EXPECT_EQ(sdk->getOrderId(), "3");
    std::string id = sdk->getUserID();
    EXPECT_FALSE(id.empty());
    // npos means that no character outside 0 to 9 was found, so the id is digits only.
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(sdk->getUserID(), id);
    EXPECT_TRUE(sdk->isFunctionSupported("logout"));
    EXPECT_FALSE(sdk->isFunctionSupported("destroy"));
    EXPECT_FALSE(sdk->isFunctionSupported("pay"));
}

} // namespace
} // namespace Vek::Testing
