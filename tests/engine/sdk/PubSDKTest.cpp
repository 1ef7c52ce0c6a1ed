// The account SDK front makes one Java call per operation, and the listener turns the
// SDK's engine messages into callback calls.

#include "SdkFixture.h"

#include "engine/device/EngineMessages.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/PubLive.h"
#include "engine/sdk/PubSDK.h"
#include "engine/sdk/PubSDKListener.h"
#include "engine/sdk/ZelZelSDK.h"

#include <functional>

namespace Vek::Engine {
namespace {

using Args = std::vector<JavaValue>;
using Text = std::string;

using PubSDKTest = SdkFixture;

// One row of the table: the operation to run and the first Java call it must make. The args have
// to agree in number, order and type, so an integer 2 does not match the text "2".
struct FrontCase {
    const char* name;
    std::function<void()> call;
    const char* method;
    Args args;
};

// The Java method name often differs from the C++ one: Share calls shareToWX, GameStop calls
// gameStoped and GameResume calls gameStarted. Those spellings are what is sent across the bridge,
// so changing one here or in the front breaks the match.
TEST_F(PubSDKTest, EachFrontOperationMakesItsJavaCall) {
    PubMomentConfig landscape;
    landscape.SetOrientation(PubMomentConfig::ORIENTATION_LANDSCAPE);
    const TextMap order{{"OrderId", "o1"}, {"Product_Price", "600"}};
    // Missing values are sent in different ways: Pay without a map passes a Java null, SetRole
    // without an avatar passes empty text, and an empty list of entries is still sent as an empty
    // list. The Text wrapper makes the expected value a std::string and not a pointer to
    // characters.
    const FrontCase cases[] = {
        {"login", [] { PubSDK::Login(); }, "login", {}},
        {"logout", [] { PubSDK::Logout(); }, "logout", {}},
        {"entries",
         [] {
             PubSDK::SetLoginEntries({"WX_LOGIN", "PUB_LOGIN"});
         },
         "setLoginEntries",
         {std::vector<Text>{"WX_LOGIN", "PUB_LOGIN"}}},
        {"no entries", [] { PubSDK::SetLoginEntries({}); }, "setLoginEntries", {std::vector<Text>{}}},
        {"protocol",
         [] { PubSDK::OpenProtocol(PubSDK::ProtocolType::PROTOCOL_TYPE_PRIVACY); },
         "openProtocol",
         {2}},
        {"moment",
         [&] { PubSDK::OpenUserMoment(landscape, "p9"); },
         "openUserMoment",
         {Text(R"({"orientation":0})"), Text("p9")}},
        {"pay", [&] { PubSDK::Pay(order); }, "pay", {order}},
        {"pay without map", [] { PubSDK::Pay(std::nullopt); }, "pay", {JavaValue()}},
        {"share", [&] { PubSDK::Share(order); }, "shareToWX", {order}},
        {"level", [] { PubSDK::SetLevel(31); }, "setLevel", {31}},
        {"role",
         [] { PubSDK::SetRole("r1", "Ann", "a.png"); },
         "setRole",
         {Text("r1"), Text("Ann"), Text("a.png")}},
        {"role without avatar",
         [] { PubSDK::SetRole("r1", "Ann", std::nullopt); },
         "setRole",
         {Text("r1"), Text("Ann"), Text("")}},
        {"stop", [] { PubSDK::GameStop(); }, "gameStoped", {}},
        {"resume", [] { PubSDK::GameResume(); }, "gameStarted", {}},
        {"init",
         [] { PubSDK::InitSDK("appid", 0, "001134", "1.2.3", true); },
         "initSDK",
         {Text("appid"), 0, Text("001134"), Text("1.2.3"), true}},
    };
    for (const FrontCase& c : cases) {
        // Clearing the record for each row makes the first recorded call the row's own.
        JavaBridge::Reset();
        c.call();
        // front() on an empty vector is undefined, so the test must stop here if the operation
        // made no call.
        ASSERT_FALSE(JavaBridge::Calls().empty()) << c.name;
        // Just the first call is compared, which leaves an operation free to make further calls
        // after it.
        const JavaCall& call = JavaBridge::Calls().front();
        EXPECT_EQ(call.target, PubSDKImp::SDK_CLASS) << c.name;
        EXPECT_EQ(call.method, c.method) << c.name;
        EXPECT_EQ(call.args, c.args) << c.name;
    }
}

TEST_F(PubSDKTest, QueriesReturnTheJavaAnswers) {
    EXPECT_FALSE(PubSDK::IsLoggedIn()) << "no answer reads as not logged in";
    // Answers are prepared per class and method, so these two do not disturb each other, and the
    // query that read false above now reads true.
    JavaBridge::Answer(PubSDKImp::SDK_CLASS, "isLoggedIn", true);
    JavaBridge::Answer(PubSDKImp::SDK_CLASS, "getAccessToken", Text("tok"));
    EXPECT_TRUE(PubSDK::IsLoggedIn());
    EXPECT_EQ(PubSDK::GetAccessToken(), "tok");
    // A config whose orientation was never set sends -1, which differs from the 0 that landscape
    // sends.
    EXPECT_EQ(PubMomentConfig().GetConfigString(), R"({"orientation":-1})");
}

// InitSDK also brings up the objects that receive the live and forum messages. A second call must
// find them in place and not add another pair.
TEST_F(PubSDKTest, InitStartsTheForumAndLiveListenersOnce) {
    PubSDK::InitSDK("a", 0, "c", "v", true);
    PubSDK::InitSDK("a", 0, "c", "v", true);
    ASSERT_NE(GameObject::Find(PubLiveListener::ObjectName), nullptr);
    ASSERT_NE(GameObject::Find(ZelZelListener::ObjectName), nullptr);
    // Find gives back one object and would hide a duplicate, so the scene's roots are counted by
    // name. Each comparison adds 0 or 1.
    int lives = 0;
    for (GameObject* root : scene->Roots()) lives += root->Name() == PubLiveListener::ObjectName;
    EXPECT_EQ(lives, 1);
}

// Writes each callback down as one line of text, with its argument after a colon, so that a test
// can compare both which callback ran and what it was given. A failure with an empty message reads
// as "RealNameFailed:" with nothing after the colon.
class Recorder : public PubCallback {
public:
    std::vector<std::string> log;
    void Note(const std::string& entry) { log.push_back(entry); }
    void OnInitSucceed() override { Note("InitSucceed"); }
    void OnInitFailed(const std::string& m) override { Note("InitFailed:" + m); }
    void OnLoginSucceed(const std::string& t) override { Note("LoginSucceed:" + t); }
    void OnLoginFailed(const std::string& m) override { Note("LoginFailed:" + m); }
    void OnLoginCanceled() override { Note("LoginCanceled"); }
    void OnGuestBindSucceed(const std::string& t) override { Note("GuestBind:" + t); }
    void OnRealNameSucceed() override { Note("RealNameSucceed"); }
    void OnRealNameFailed(const std::string& m) override { Note("RealNameFailed:" + m); }
    void OnLogoutSucceed() override { Note("LogoutSucceed"); }
    void OnPayCompleted() override { Note("PayCompleted"); }
    void OnPayFailed(const std::string& m) override { Note("PayFailed:" + m); }
    void OnPayCanceled() override { Note("PayCanceled"); }
    // The number of maps comes first, then their pairs in the order the maps yield them. Two maps
    // holding b=2 with an empty a, and c=3, become "Restored:2 b=2 a= c=3".
    void RestoredPayment(const std::vector<TextMap>& list) override {
        std::string entry = "Restored:" + std::to_string(list.size());
        for (const TextMap& map : list)
            for (const auto& [k, v] : map) entry += " " + k + "=" + v;
        Note(entry);
    }
    void OnExitConfirm() override { Note("ExitConfirm"); }
    void OnExitCancel() override { Note("ExitCancel"); }
    void OnProtocolAgreed() override { Note("ProtocolAgreed"); }
    // Notes just the number of pairs, so a bind with uid and nick reads "Bind:2" whatever their
    // values are.
    void OnBindZelzelSucceed(const TextMap& map) override { Note("Bind:" + std::to_string(map.size())); }
};

class ListenerTest : public SdkFixture {
protected:
    void SetUp() override {
        // The base set-up makes the scene, which has to exist before an object is created in it.
        SdkFixture::SetUp();
        // The object is created as "Start", yet the tests send to "PubSDK", so adding the listener
        // has to make it reachable under that name.
        GameObject::Create("Start")->AddComponent<PubSDKListener>();
        recorder = std::make_shared<Recorder>();
        PubSDK::SetCallback(recorder);
    }
    void TearDown() override {
        // The callback is set through a static call and not held by the scene, so it is cleared
        // here rather than left for the next test.
        PubSDK::SetCallback(nullptr);
        SdkFixture::TearDown();
    }
    std::shared_ptr<Recorder> recorder;
};

TEST_F(ListenerTest, MessagesReachTheirCallbacks) {
    struct Case {
        const char* message;
        // No payload at all is a case of its own: OnRealNameFailed sent that way must reach the
        // callback with an empty string.
        std::optional<std::string> payload;
        const char* expected; // nullptr: dropped
    };
    // RestoredPayment needs an array of objects whose values are strings or null, and null becomes
    // empty text. The number in {"a":1} makes the whole message drop. OnBindZelzelSucceed needs an
    // object, so "[]", which is a valid empty list for RestoredPayment, is dropped there.
    const Case cases[] = {
        {"OnInitSucceed", std::nullopt, "InitSucceed"},
        {"OnInitFailed", "no net", "InitFailed:no net"},
        {"OnLoginSucceed", "token", "LoginSucceed:token"},
        {"OnLoginCanceled", std::nullopt, "LoginCanceled"},
        {"OnRealNameFailed", std::nullopt, "RealNameFailed:"},
        {"OnPayCompleted", std::nullopt, "PayCompleted"},
        {"OnPayFailed", "declined", "PayFailed:declined"},
        {"OnExitConfirm", std::nullopt, "ExitConfirm"},
        {"OnProtocolAgreed", std::nullopt, "ProtocolAgreed"},
        {"RestoredPayment", "[]", "Restored:0"},
        {"RestoredPayment", R"([{"b":"2","a":null},{"c":"3"}])", "Restored:2 b=2 a= c=3"},
        {"RestoredPayment", R"([{"a":1}])", nullptr},
        {"RestoredPayment", "not json", nullptr},
        {"OnBindZelzelSucceed", R"({"uid":"7","nick":"n"})", "Bind:2"},
        {"OnBindZelzelSucceed", "[]", nullptr},
    };
    for (const Case& c : cases) {
        // Without this a dropped message would still show the line left by the row before it.
        recorder->log.clear();
        EngineMessages::Send("PubSDK", c.message, c.payload);
        // The dropped branch dereferences the payload for its failure text, so a row that expects
        // nullptr must have a payload.
        if (c.expected)
            EXPECT_EQ(recorder->log, std::vector<std::string>{c.expected}) << c.message;
        else
            EXPECT_TRUE(recorder->log.empty()) << c.message << " " << *c.payload;
    }
}

TEST_F(ListenerTest, WithoutACallbackMessagesAreDroppedAndTheLastCallbackWins) {
    PubSDK::SetCallback(nullptr);
    EngineMessages::Send("PubSDK", "OnPayCompleted", std::nullopt);
    auto second = std::make_shared<Recorder>();
    // The recorder is set after OnPayCompleted was sent and replaced before OnPayCanceled. Its
    // empty log shows both that the first message was not kept for a later callback and that a
    // replaced callback hears nothing more.
    PubSDK::SetCallback(recorder);
    PubSDK::SetCallback(second);
    EngineMessages::Send("PubSDK", "OnPayCanceled", std::nullopt);
    EXPECT_TRUE(recorder->log.empty());
    EXPECT_EQ(second->log, std::vector<std::string>{"PayCanceled"});
}

} // namespace
} // namespace Vek::Engine
