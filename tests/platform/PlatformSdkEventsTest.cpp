// What SDK answers do: payment results with their codes and signal, the publisher
// SDK's callbacks, the anti-addiction results and the real-name and pay gates.

#include "ServiceFixture.h"

#include "engine/device/EngineMessages.h"
#include "engine/sdk/AntiAddiction.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/sdk/PubSDKListener.h"
#include "platform/PlatformSdkEvents.h"

#include <algorithm>
#include <thread>

namespace Vek::Testing {
namespace {

using namespace Core;
using Engine::JavaBridge;
using Engine::JavaValue;
using Text = std::string;

// Bits 5, 6 and 7 of the server's flag word, so 32, 64 and 128. The first turns the real-name gate
// on; the other two mark what the publisher SDK handles itself.
constexpr std::uint32_t RealNameOn = 1u << 5, SdkRealName = 1u << 6, SdkAntiAddiction = 1u << 7;

// Adds the SDK event component to the service fixture and wires it to the service and the manager.
// SDK messages go in through EngineMessages; payment results, order ids and system messages come
// out in the vectors.
class PlatformSdkEventsTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        events = manager->GetGameObject()->AddComponent<PlatformSdkEvents>();
        events->service = service;
        // The message window is replaced by a list, and onClose runs at once, so whatever waits
        // for the user to close it follows within the same call.
        events->showSystemMessage = [this](int id, std::function<void()> onClose) {
            messages.push_back(id);
            if (onClose) onClose();
        };
        events->topupResultSignal.AddListener([this](TopupData* order) {
            results.push_back(order->prc);
            orders.push_back(order->orderId);
            EXPECT_EQ(order, &events->mTopupData) << "the order itself, not a copy";
        });
        manager->sdkEvents = events;
        // SetFlags dereferences the server data, so it has to be emplaced first.
        manager->mServerData.emplace();
        manager->SetUserId("u42");
        // Set before PlatformUserSetListener, which installs the callback this factory makes;
        // messages sent with Sdk() depend on it.
        service->makeSdkCallback = [this] { return events->MakeSdkCallback(); };
        service->PlatformUserSetListener(manager->GetGameObject(), "UserExternalCall");
        Engine::GameObject::Create("Start")->AddComponent<Engine::PubSDKListener>();
    }
    // Replaces the whole flag word, so bits left out are off.
    void SetFlags(std::uint32_t flags) { manager->mServerData->flag = flags; }
    // Sets up one order in two places: the record that the events report from, and the 16
    // positional texts given to the service, with the price third and the order id last. The
    // record gets no order id here, so the id reported later has to come by way of PlatformTopup.
    void StartTopup(int price, const Text& order) {
        events->mTopupData.Reset();
        events->mTopupData.productId = "p1";
        events->mTopupData.productName = "Gems";
        events->mTopupData.productCount = 1;
        events->mTopupData.config = TopupConfig{price, 5, 2, 9};
        service->PlatformTopup({"p1", "Gems", std::to_string(price), "1", "CNY", "10", "role", "Ann", "30",
                                "500", "2", "xxx", "s3", "S3", "normal", order});
    }
    static void Sdk(const char* message, std::optional<Text> payload = std::nullopt) {
        Engine::EngineMessages::Send("PubSDK", message, std::move(payload));
    }

    PlatformSdkEvents* events = nullptr;
    std::vector<int> results, messages;
    std::vector<Text> orders;
};

TEST_F(PlatformSdkEventsTest, PaymentMessagesSetTheResultCodeAndDispatchTheOrder) {
    struct Case {
        Text message;
        int prc;
        std::vector<int> systemMessages;
    };
    // Codes 0 to 4 pass through as the result, 7 does so too but also shows system message 30, and
    // 9, which has no result of its own, becomes 30000.
    const Case cases[] = {
        {"code=0&msg=", 0, {}},     {"code=1&msg=declined", 1, {}}, {"code=2&msg=", 2, {}},
        {"code=3&msg=", 3, {}},     {"code=4&msg=", 4, {}},         {"code=7&msg=", 7, {30}},
        {"code=9&msg=", 30000, {}},
    };
    for (const Case& c : cases) {
        results.clear();
        messages.clear();
        JavaBridge::Reset();
        Engine::EngineMessages::Send("PlatformManager", "YAPExternalCall", c.message);
        EXPECT_EQ(results, std::vector<int>{c.prc}) << c.message;
        EXPECT_EQ(messages, c.systemMessages) << c.message;
    }
    results.clear();
    Engine::EngineMessages::Send("PlatformManager", "YAPExternalCall", "garbage");
    EXPECT_TRUE(results.empty()) << "a text the adapter declines is dropped";
}

TEST_F(PlatformSdkEventsTest, CompletedSdkPaymentCarriesItsOrderIdAndPaidCode) {
    SetFlags(RealNameOn);
    StartTopup(6, "ord-9");
    JavaBridge::Reset();
    // The message carries no order id, so ord-9 must come from the order started above.
    Sdk("OnPayCompleted");
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_EQ(orders, std::vector<Text>{"ord-9"});

    auto charges = JavaBridge::CallsTo(Engine::GameAnalytics::SDK_CLASS, "chargeTo3rd");
    ASSERT_EQ(charges.size(), 1u);
    // The price 6 is reported in hundredths as 600, here and in the purchase and anti-addiction
    // reports below.
    EXPECT_EQ(charges[0].args,
              (std::vector<JavaValue>{Text("ord-9"), std::int64_t(600), Text("CNY"), Text("001134")}));
    EXPECT_EQ(JavaBridge::CallsTo("com.attribution.gdt.ActionUtils", "onPurchase")[0].args,
              (std::vector<JavaValue>{Text("2"), Text("Gems"), Text("5"), 1, Text("001134"), Text("CNY"), 600,
                                      true}));
    EXPECT_EQ(JavaBridge::CallsTo(Engine::AntiAddiction::SDK_CLASS, "paySuccess")[0].args,
              std::vector<JavaValue>{600});

    // The same order paid through the payment message road.
    StartTopup(6, "ord-10");
    Engine::EngineMessages::Send("PlatformManager", "YAPExternalCall", "code=0&msg=");
    // The vectors are not cleared between the two orders, so each road must add exactly one entry;
    // a double dispatch would make three.
    EXPECT_EQ(results, (std::vector<int>{0, 0}));
    EXPECT_EQ(orders, (std::vector<Text>{"ord-9", "ord-10"}));
}

TEST_F(PlatformSdkEventsTest, SdkCallbacksChangeTheLoginAndOrderState) {
    struct Case {
        const char* message;
        std::optional<Text> payload;
        std::function<void()> check;
    };
    // Each check runs after the message of its own case. The order of the last two matters:
    // success sets authorize to 2, and only then does the 0 after a failure show a change.
    const Case cases[] = {
        {"OnInitFailed", "no net", [&] { EXPECT_EQ(manager->initstatus, PlatformManager::IS_ERROR); }},
        {"OnLoginFailed", "bad", [&] { EXPECT_EQ(manager->mLoginData->platfAcc->status, Acc::Error); }},
        {"OnLoginCanceled", std::nullopt,
         [&] { EXPECT_EQ(manager->mLoginData->platfAcc->status, Acc::Error); }},
        {"OnPayFailed", "declined", [&] { EXPECT_EQ(results, std::vector<int>{1}); }},
        {"OnPayCanceled", std::nullopt, [&] { EXPECT_EQ(results, std::vector<int>{2}); }},
        {"OnRealNameSucceed", std::nullopt, [&] { EXPECT_EQ(manager->mLoginData->platfAcc->authorize, 2); }},
        {"OnRealNameFailed", std::nullopt, [&] { EXPECT_EQ(manager->mLoginData->platfAcc->authorize, 0); }},
    };
    for (const Case& c : cases) {
        results.clear();
        // Each case starts signed in, so an Error status can only have come from its message.
        manager->mLoginData->Platform().status = Acc::LoggedIn;
        Sdk(c.message, c.payload);
        c.check();
    }
    bool quit = false;
    service->quit = [&] { quit = true; };
    Sdk("OnExitConfirm");
    EXPECT_TRUE(quit);
}

TEST_F(PlatformSdkEventsTest, UserTypesConvertBothWays) {
    // Types 1 to 3 become 1 and type 4 becomes 2; 0 and the unlisted 5 and -1 become 0.
    const std::pair<int, int> toAuthorize[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 0}, {-1, 0}};
    for (const auto& [type, authorize] : toAuthorize)
        EXPECT_EQ(AuthorizeFromUserType(type), authorize) << type;
    // The way back is not an exact inverse: type 1 becomes authorize 1, which converts back to
    // type 3.
    const std::pair<int, int> toType[] = {{0, 0}, {1, 3}, {2, 4}};
    for (const auto& [authorize, type] : toType)
        EXPECT_EQ(UserTypeFromAuthorize(authorize), type) << authorize;
}

TEST_F(PlatformSdkEventsTest, PayGateAsksTheAntiAddictionSdkOnlyWhenItMust) {
    JavaBridge::Answer(Engine::AntiAddiction::SDK_CLASS, "checkCurrentPayLimit", 1025);
    struct Case {
        std::uint32_t flags;
        int answer;
        std::size_t sdkCalls;
    };
    // The anti-addiction SDK is asked when the real-name gate is on and the publisher SDK has no
    // anti-addiction of its own. The other rows get 1020 without an SDK call; 1025 is the scripted
    // answer, so it shows that the SDK was asked.
    const Case cases[] = {
        {0, 1020, 0},
        {RealNameOn, 1025, 1},
        {RealNameOn | SdkRealName, 1025, 1},
        {RealNameOn | SdkRealName | SdkAntiAddiction, 1020, 0},
    };
    for (const Case& c : cases) {
        // Reset empties the recorded calls, so sdkCalls counts one case; the answer is then
        // scripted anew.
        JavaBridge::Reset();
        JavaBridge::Answer(Engine::AntiAddiction::SDK_CLASS, "checkCurrentPayLimit", 1025);
        SetFlags(c.flags);
        EXPECT_EQ(events->CheckPayLimit(600), c.answer) << c.flags;
        EXPECT_EQ(JavaBridge::CallsTo(Engine::AntiAddiction::SDK_CLASS, "checkCurrentPayLimit").size(),
                  c.sdkCalls);
    }
    SetFlags(RealNameOn);
    // With the gate on, authorize 0 opens the real-name panel, while 1 and 2 do not.
    for (const auto& [authorize, open] : {std::pair{0, true}, std::pair{1, false}, std::pair{2, false}}) {
        manager->mLoginData->Platform().authorize = authorize;
        EXPECT_EQ(events->IsOpenRealNamePanel(0), open) << authorize;
    }
}

TEST_F(PlatformSdkEventsTest, AntiAddictionResultsFromTheJavaThreadDispatchOnTheMainThread) {
    // Plain variables are enough: the listener is expected to run on the main thread, and the Java
    // thread is joined before they are read.
    int checks = 0;
    bool onMain = false;
    events->antiAddictionCheckPaySignal.AddListener([&] {
        ++checks;
        onMain = Engine::EngineLog::IsMainThread();
    });
    service->AntiAddiction_Init(
        [this](int code, const std::string& msg) { events->OnAntiAddictionHandler(code, msg); });
    ASSERT_TRUE(Engine::AntiAddiction::handler);
    std::thread java([] {
        Engine::AntiAddiction::handler->Invoke("onAntiAddictionResult", {1020, Text("ok")});
    });
    // After the join the callback has surely been invoked, so the 0 below means that its result is
    // queued and not merely late.
    java.join();
    EXPECT_EQ(checks, 0);
    Engine::MainThread::RunPending();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(onMain);
}

TEST_F(PlatformSdkEventsTest, RealNameReportsLogInToTheAntiAddictionSdkOnceThenUpdate) {
    SetFlags(RealNameOn); // the publisher SDK has no real name of its own
    // Type 4 converts to authorize 2, the value expected below, and is passed to the SDK's login
    // with the user id.
    JavaBridge::Answer(Engine::AntiAddiction::SDK_CLASS, "getUserType", 4);
    ASSERT_TRUE(events->OnUserCode(13, R"({"result":0,"msg":"success"})"));
    EXPECT_EQ(manager->mLoginData->platfAcc->authorize, 2) << "from the anti-addiction user type";
    auto logins = JavaBridge::CallsTo(Engine::AntiAddiction::SDK_CLASS, "login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].args, (std::vector<JavaValue>{Text("u42"), 4}));

    // A text that is not JSON is accepted when it contains "success". As the second report it
    // sends updateUserType and leaves the login count at 1.
    events->OnUserCode(13, "not json but success");
    EXPECT_EQ(JavaBridge::CallsTo(Engine::AntiAddiction::SDK_CLASS, "login").size(), 1u);
    EXPECT_EQ(JavaBridge::CallsTo(Engine::AntiAddiction::SDK_CLASS, "updateUserType")[0].args,
              std::vector<JavaValue>{4});

    int realNames = 0;
    events->realNameSignal.AddListener([&] { ++realNames; });
    // For code 14 the case of the word does not matter: SUCCESS fires the signal, failed does not.
    events->OnUserCode(14, "Register SUCCESS");
    events->OnUserCode(14, "failed");
    EXPECT_EQ(realNames, 1);
}

TEST_F(PlatformSdkEventsTest, ASignInShowsTheSdksToolBarOnceAndHoldsItsToken) {
    UseSimulated();
    fakeSim.supported = {"showToolBar"};
    // The aliasing constructor with an empty owner gives a shared_ptr that deletes nothing, so the
    // service must outlive the manager's use of it.
    manager->service = std::shared_ptr<IPlatformService>(std::shared_ptr<void>(), service);
    PubSDKCallBack callback(*manager, *events);
    callback.OnLoginSucceed("sdk-token");
    EXPECT_EQ(std::count(fakeSim.calls.begin(), fakeSim.calls.end(), "func showToolBar"), 1);
    EXPECT_EQ(manager->mLoginData->Platform().secret, "sdk-token");
}

TEST_F(PlatformSdkEventsTest, SelfAntiAddictionMenuOpensOncePerListedEntry) {
    std::vector<int> menus;
    // The list under id 2000 decides: 1134 stands in it twice, so menu 1090 opens twice, and 55 is
    // passed over.
    events->constantInts = [](int id) {
        return id == 2000 ? std::vector<int>{1134, 55, 1134} : std::vector<int>{};
    };
    events->openMenu = [&](int menu) { menus.push_back(menu); };
    events->ShowSelfAntiAddiction(1134);
    EXPECT_EQ(menus, (std::vector<int>{1090, 1090}));
}

TEST_F(PlatformSdkEventsTest, AGatedPlatformLoginStartsTheAntiAddictionSdkAndLogoutEndsIt) {
    const Text sdk = Engine::AntiAddiction::SDK_CLASS, config = Engine::AntiAddiction::CONFIG_CLASS;
    std::vector<int> menus;
    events->constantInts = [](int id) { return id == 2000 ? std::vector<int>{1134} : std::vector<int>{}; };
    events->openMenu = [&](int menu) { menus.push_back(menu); };
    struct Case {
        std::uint32_t flags;
        std::vector<Text> trace;       // the anti-addiction SDK's calls of one login and logout
        std::vector<JavaValue> checks; // its real-name, spending and online-time flags
    };
    // Without the gate, or when the publisher SDK has anti-addiction too, the anti-addiction SDK
    // is not touched. Otherwise the login initialises it and sets four options, and the logout
    // ends with the SDK's own logout. SdkRealName changes just the first option: useSdkRealName is
    // false when the publisher SDK verifies names itself.
    const Case cases[] = {
        {0, {}, {}},
        {RealNameOn | SdkRealName | SdkAntiAddiction, {}, {}},
        {RealNameOn | SdkRealName,
         {sdk + ".init", sdk + ".getFunctionConfig", config + ".useSdkRealName",
          config + ".useSdkPaymentLimit", config + ".useSdkOnlineTimeLimit",
          config + ".showSwitchAccountButton", sdk + ".logout"},
         {false, true, true, false}},
        {RealNameOn,
         {sdk + ".init", sdk + ".getFunctionConfig", config + ".useSdkRealName",
          config + ".useSdkPaymentLimit", config + ".useSdkOnlineTimeLimit",
          config + ".showSwitchAccountButton", sdk + ".logout"},
         {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SetFlags(c.flags);
        JavaBridge::Reset();
        // Set before the login so that its clearing can be seen: it is false after a gated login
        // and logout, and still true where the SDK was left alone.
        manager->isAntiAddictionSDKLogined = true;
        // State 1 in the reply counts as a minor, which opens one menu in each case, whether gated
        // or not.
        manager->OnGameLogin(Text(R"({"secret":"s","authoriz_state":1})"));
        manager->OnGameLogout();
        std::vector<Text> trace;
        std::vector<JavaValue> checks;
        // Calls to other targets are left out of the trace; checks takes the first argument of
        // each config call, in call order.
        for (const Engine::JavaCall& call : JavaBridge::Calls()) {
            if (call.target == config) checks.push_back(call.args.at(0));
            if (call.target == sdk || call.target == config) trace.push_back(call.target + "." + call.method);
        }
        EXPECT_EQ(trace, c.trace) << c.flags;
        EXPECT_EQ(checks, c.checks) << c.flags;
        EXPECT_EQ(manager->isAntiAddictionSDKLogined, c.trace.empty()) << "a gated login logs in again";
    }
    EXPECT_EQ(menus.size(), std::size(cases))
        << "a reply verified as a minor opens the self anti-addiction window";
}

} // namespace
} // namespace Vek::Testing
