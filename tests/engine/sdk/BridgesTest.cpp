// The anti-addiction, live-streaming and forum bridges: their Java calls, and how
// their answers come back.

#include "SdkFixture.h"

#include "engine/device/EngineMessages.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/AntiAddiction.h"
#include "engine/sdk/PubLive.h"
#include "engine/sdk/ZelZelSDK.h"

#include <thread>

namespace Vek::Engine {
namespace {

using BridgesTest = SdkFixture;

// The builder sets three flags, yet four setters are sent: showSwitchAccountButton goes out even
// when nothing was chosen for it. Comparing the whole trace also pins that getFunctionConfig comes
// before the setters, which are called on the config class and not on the SDK class.
TEST_F(BridgesTest, FunctionConfigSendsTheFourFlagsInOrder) {
    AntiAddiction::fuctionConfig(AntiAddictionConfig::Builder()
                                     .UseSdkRealName(true)
                                     .UseSdkPaymentLimit(false)
                                     .UseSdkOnlineTimeLimit(false)
                                     .Build());
    EXPECT_EQ(
        JavaBridge::Trace(),
        (std::vector<std::string>{std::string(AntiAddiction::SDK_CLASS) + ".getFunctionConfig",
                                  std::string(AntiAddiction::CONFIG_CLASS) + ".useSdkRealName",
                                  std::string(AntiAddiction::CONFIG_CLASS) + ".useSdkPaymentLimit",
                                  std::string(AntiAddiction::CONFIG_CLASS) + ".useSdkOnlineTimeLimit",
                                  std::string(AntiAddiction::CONFIG_CLASS) + ".showSwitchAccountButton"}));
    // Filtering by target leaves out the getFunctionConfig call. Reading with at(0) throws if a
    // setter was recorded without an argument, which fails the test instead of reading past the
    // end.
    std::vector<JavaValue> flags;
    for (const JavaCall& call : JavaBridge::Calls())
        if (call.target == AntiAddiction::CONFIG_CLASS) flags.push_back(call.args.at(0));
    // The first three values follow the builder calls; the last false belongs to the flag that was
    // left unset.
    EXPECT_EQ(flags, (std::vector<JavaValue>{true, false, false, false}));
}

// The limit check returns its answer directly from the Java call, so the type of that answer
// matters. An integer comes back as the callback code, while text is refused with a JavaException.
TEST_F(BridgesTest, PayLimitAnswerMustBeAnInteger) {
    JavaBridge::Answer(AntiAddiction::SDK_CLASS, "checkCurrentPayLimit",
                       CallbackCode::CALLBACK_CODE_PAY_LIMIT);
    EXPECT_EQ(AntiAddiction::checkPayLimitSync(600), CallbackCode::CALLBACK_CODE_PAY_LIMIT);
    EXPECT_EQ(JavaBridge::CallsTo(AntiAddiction::SDK_CLASS, "checkCurrentPayLimit")[0].args,
              std::vector<JavaValue>{600});
    // Answering the same class and method again replaces the earlier answer. The text holds
    // nothing but digits and is still not parsed as a number.
    JavaBridge::Answer(AntiAddiction::SDK_CLASS, "checkCurrentPayLimit", std::string("1020"));
    EXPECT_THROW(AntiAddiction::checkPayLimitSync(600), JavaException);
}

// Invoke on another thread queues the result instead of calling back there, and RunPending later
// delivers what was queued on the thread that calls it, here the main one.
TEST_F(BridgesTest, ProxyResultsFromTheJavaThreadRunOnTheMainThread) {
    // These vectors need no lock: the callback fills them inside RunPending, on this thread, after
    // the Java thread has been joined.
    std::vector<std::pair<int, std::string>> results;
    std::vector<bool> onMain;
    AntiAddiction::init([&](int code, const std::string& msg) {
        results.emplace_back(code, msg);
        onMain.push_back(EngineLog::IsMainThread());
    });
    // The thread below dereferences the handler, so the test has to stop here if init did not set
    // one.
    ASSERT_TRUE(AntiAddiction::handler);
    std::thread java([] {
        AntiAddiction::handler->Invoke("onAntiAddictionResult", {1020, std::string("ok")});
        AntiAddiction::handler->Invoke("onAntiAddictionResult", {1060, JavaValue()}); // message absent
        // With one argument instead of two the result is dropped, unlike the null message above
        // it, which is delivered with an empty string.
        AntiAddiction::handler->Invoke("onAntiAddictionResult", {1010});              // too few arguments
        AntiAddiction::handler->Invoke("somethingElse", {1, std::string("x")});
    });
    java.join();
    // The join comes first, so the Java thread has finished its work and an empty list shows real
    // deferral, not lucky timing.
    EXPECT_TRUE(results.empty()) << "nothing runs on the Java thread";
    MainThread::RunPending();
    // Four invocations leave two results, in the order they were made: the one with a missing
    // argument and the unknown method name add nothing.
    EXPECT_EQ(results, (std::vector<std::pair<int, std::string>>{{1020, "ok"}, {1060, ""}}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}

// The parameters travel as one JSON object text; a value of no JSON kind goes as null.
TEST_F(BridgesTest, LiveCallParametersAreSentAsOneJsonObject) {
    PubLiveListener::Init();
    // A type local to this test can match none of the kinds the JSON writer knows, so it reaches
    // the null fallback.
    struct Opaque {};
    PubLive::Instance().InvokeFunc({{"room", std::string("r7")},
                                    {"count", 3},
                                    {"big", std::int64_t{5000000000}},
                                    {"ratio", 0.5},
                                    {"muted", true},
                                    {"odd", Opaque{}}},
                                   [](const PubLiveResult&) {});
    // The Java call takes two arguments: the call id at index 0 and the parameter text at index 1.
    auto calls = JavaBridge::CallsTo(PubLive::SDK_CLASS, "InvokeFunc");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 2u);
    // Keys come out sorted and not in the order given: room was passed first and is written last.
    // 5000000000 does not fit in 32 bits, so it also shows that the 64-bit value is not cut.
    EXPECT_EQ(std::get<std::string>(calls[0].args[1]),
              R"({"big":5000000000,"count":3,"muted":true,"odd":null,"ratio":0.5,"room":"r7"})");
    GameObject::Find(PubLiveListener::ObjectName)->GetComponent<PubLiveListener>()->RemoveAllCallback({}, {});
}

// InvokeFunc returns an id and sends the same id to Java. An answer carries it back as callId,
// which is how the listener picks the callback, and delivering an answer uses that callback up.
TEST_F(BridgesTest, LiveAnswersReachOnlyTheirOwnCallOnce) {
    PubLiveListener::Init();
    auto* listener = GameObject::Find(PubLiveListener::ObjectName)->GetComponent<PubLiveListener>();
    std::vector<std::string> first, second;
    // The returned callback keeps a reference to the vector it fills, so the vector has to outlive
    // the pending call. any_cast throws if the value did not arrive as a string.
    auto record = [](std::vector<std::string>& into) {
        return [&into](const PubLiveResult& result) {
            into.push_back(std::any_cast<std::string>(result.at("value")));
        };
    };
    std::string idA = PubLive::Instance().InvokeFunc({{"f", std::string("a")}}, record(first));
    std::string idB = PubLive::Instance().InvokeFunc({{"f", std::string("b")}}, record(second));
    ASSERT_NE(idA, idB);
    EXPECT_EQ(idA.size(), 36u);
    auto calls = JavaBridge::CallsTo(PubLive::SDK_CLASS, "InvokeFunc");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (std::vector<JavaValue>{idA, std::string(R"({"f":"a"})")}));

    // The text is put together without escaping, so ids and values passed here must hold no quotes
    // or backslashes.
    auto answer = [](const std::string& id, const std::string& value) {
        EngineMessages::Send(PubLiveListener::ObjectName, "InvokeFuncCallback",
                             R"({"callId":")" + id + R"(","value":")" + value + R"("})");
    };
    // The second call is answered first, which shows that matching goes by id and not by order. By
    // the time b2 arrives, b1 has used up the entry, so b2 is dropped.
    answer(idB, "b1");
    answer("unknown", "x");
    answer(idB, "b2");
    // An answer with no callId, or with one that is a number, matches nothing and must leave the
    // waiting calls alone.
    EngineMessages::Send(PubLiveListener::ObjectName, "InvokeFuncCallback", R"({"value":"no id"})");
    EngineMessages::Send(PubLiveListener::ObjectName, "InvokeFuncCallback", R"({"callId":5})");
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"b1"});
    // Two calls were made and one was answered, so one is left. A stray answer that had consumed
    // idA would make this 0.
    EXPECT_EQ(listener->PendingCalls(), 1u);
    answer(idA, "a1");
    EXPECT_EQ(first, std::vector<std::string>{"a1"});
    EXPECT_EQ(listener->PendingCalls(), 0u);
}

// The count arrives as message text, and the success callback runs only if the whole text is an
// integer that fits in an int.
TEST_F(BridgesTest, ForumBoardCountMustBeAnInteger) {
    struct Counter : ZelCallback {
        std::vector<int> counts;
        std::vector<std::string> failures;
        void OnQueryAppBoardStatusSuccess(int count) override { counts.push_back(count); }
        void OnQueryAppBoardStatusFailed(const std::string& msg) override { failures.push_back(msg); }
    };
    auto counter = std::make_shared<Counter>();
    ZelZelListener::Init();
    // The callback is shared, and the test keeps its own pointer, so the counter can still be read
    // after the SDK's callback is set to null.
    ZelZelSDK::Instance().SetCallback(counter);
    // "12" and "-3" become counts. "abc" has no number, "12x" has text after one, and
    // "99999999999" is larger than a 32-bit int can hold. Those three are dropped without being
    // turned into failures, since the failure list ends up with just "offline".
    for (const char* payload : {"12", "abc", "12x", "99999999999", "-3"})
        EngineMessages::Send(ZelZelListener::ObjectName, "OnQueryAppBoardStatusSuccess", payload);
    EngineMessages::Send(ZelZelListener::ObjectName, "OnQueryAppBoardStatusFailed", "offline");
    ZelZelSDK::Instance().SetCallback(nullptr);
    EXPECT_EQ(counter->counts, (std::vector<int>{12, -3}));
    EXPECT_EQ(counter->failures, std::vector<std::string>{"offline"});
}

} // namespace
} // namespace Vek::Engine
