// Developer-services commands go to the Java bridge as JSON; each answer comes back on
// the proxy sent with its command. The login queue's messages reach its callback.

#include "SdkFixture.h"

#include "engine/device/EngineMessages.h"
#include "engine/sdk/EngineBridge.h"
#include "engine/sdk/PubTrafficControl.h"

#include <nlohmann/json.hpp>

#include <thread>

namespace Vek::Engine {
namespace {

using EngineBridgeTest = SdkFixture;

// The map in args is first written as JSON text and that text is then stored as a string, hence
// the escaped quotes. The expected field order is not alphabetical, so a writer that sorts its
// keys would put args first and fail here.
TEST_F(EngineBridgeTest, CommandJsonKeepsTheFieldOrderAndNestsArgsAsText) {
    Command command("QRNCommonService", "setLanguage", false, std::nullopt,
                    std::map<std::string, std::string>{{"language", "zh_CN"}});
    EXPECT_EQ(
        command.toJSON(),
        R"({"service":"QRNCommonService","method":"setLanguage","args":"{\"language\":\"zh_CN\"}","callback":false})");
    // Reading the text back restores args as the same text. The absent callbackId was left out of
    // the JSON, not written as null, and reads back as empty.
    Command read(command.toJSON());
    EXPECT_EQ(read.args, command.args);
    EXPECT_FALSE(read.callbackId);

    // Code -1 maps to RESULT_ERROR, and the unknown field "extra" is ignored.
    Result result(R"({"code":-1,"message":"m","callbackId":"c1","extra":1})");
    EXPECT_EQ(result.code, Result::RESULT_ERROR);
    EXPECT_EQ(result.callbackId, "c1");
    // Text that does not parse leaves the code at RESULT_SUCCESS, so the code alone does not tell
    // a caller that the answer could be read.
    EXPECT_EQ(Result("not json").code, Result::RESULT_SUCCESS);
}

TEST_F(EngineBridgeTest, SetLanguageSendsItsCommand) {
    QRNCommon::SetLanguage("zh_CN");
    auto calls = JavaBridge::CallsTo(BridgeAndroid::bridgeJavaClz, BridgeAndroid::callHandlerMethod);
    ASSERT_EQ(calls.size(), 1u);
    // The command is parsed before it is compared, so this test does not depend on field order.
    // Its args remain a string inside the parsed object and are compared as text.
    auto sent = nlohmann::json::parse(std::get<std::string>(calls[0].args.at(0)));
    EXPECT_EQ(sent["method"], "setLanguage");
    EXPECT_EQ(sent["args"], R"({"language":"zh_CN"})");
}

// The action runs if three things hold: the code is 0, the content is not empty, and isMainland in
// it is a JSON boolean. The last case sends the text "yes" and must not be read as true.
TEST_F(EngineBridgeTest, RegionAnswersReachTheCallerOnlyOnSuccessWithContent) {
    struct Case {
        const char* answer;
        // The values the action is expected to receive, in order; an empty list means that it must
        // not run.
        std::vector<bool> calls;
    };
    const Case cases[] = {
        {R"({"code":0,"content":"{\"isMainland\":true}"})", {true}},
        {R"({"code":0,"content":"{\"isMainland\":false}"})", {false}},
        {R"({"code":-1,"content":"{\"isMainland\":true}"})", {}},
        {R"({"code":0,"content":""})", {}},
        {R"({"code":0,"content":"{\"isMainland\":\"yes\"}"})", {}},
    };
    for (const Case& c : cases) {
        std::vector<bool> answers;
        QRNCommon::GetRegionCode([&](bool mainland) { answers.push_back(mainland); });
        // The command just sent put its proxy last in the list. It has to be fetched in the same
        // turn, because the next GetRegionCode adds another behind it.
        auto proxy = BridgeAndroid::Instance().Proxies().back();
        // The thread borrows the proxy and the case by reference, which holds because it is joined
        // before either goes out of scope.
        std::thread java([&] { proxy->Invoke("onResult", {std::string(c.answer)}); });
        java.join();
        EXPECT_TRUE(answers.empty()) << "the action waits for the main thread";
        // The queue has to be run within this turn, since the queued action refers to the answers
        // vector that ends with it.
        MainThread::RunPending();
        EXPECT_EQ(answers, c.calls) << c.answer;
    }
    // Commands that expect an answer go through registerHandlerMethod and carry callback true with
    // a callbackId. SetLanguage, which expects none, goes through callHandlerMethod.
    auto handlers = JavaBridge::CallsTo(BridgeAndroid::bridgeJavaClz, BridgeAndroid::registerHandlerMethod);
    ASSERT_FALSE(handlers.empty());
    auto sent = nlohmann::json::parse(std::get<std::string>(handlers[0].args.at(0)));
    EXPECT_EQ(sent["callback"], true);
    EXPECT_EQ(sent["callbackId"].get<std::string>().size(), 36u);
}

// An answer whose id is in the dictionary goes to that entry alone. One with an unknown id, or
// with none, goes to the general callback if that is set and is dropped otherwise.
TEST_F(EngineBridgeTest, IosAnswersGoByCallbackIdThenToTheGeneralCallback) {
    std::vector<std::string> byId, general;
    BridgeIOS::engineBridgeDelegate(R"({"callbackId":"x","message":"dropped"})"); // nothing waits
    BridgeIOS::Instance().GetDictionary()["c1"] = [&](const Result& r) { byId.push_back(r.message); };
    BridgeIOS::Instance().GetCallback() = [&](const Result& r) { general.push_back(r.message); };
    BridgeIOS::engineBridgeDelegate(R"({"callbackId":"c1","message":"mine"})");
    BridgeIOS::engineBridgeDelegate(R"({"callbackId":"zz","message":"other"})");
    BridgeIOS::engineBridgeDelegate(R"({"message":"no id"})");
    // Both lambdas refer to vectors of this test while the bridge is reached through a shared
    // Instance(), so they are taken out before those vectors end.
    BridgeIOS::Instance().GetDictionary().clear();
    BridgeIOS::Instance().GetCallback() = nullptr;
    EXPECT_EQ(byId, std::vector<std::string>{"mine"});
    // "mine" is absent here, which shows that an answer matched by id is not also handed to the
    // general callback.
    EXPECT_EQ(general, (std::vector<std::string>{"other", "no id"}));
}

TEST_F(EngineBridgeTest, QueueMessagesReachTheQueueCallback) {
    struct Queue : PubTrafficControlCallback {
        std::vector<std::string> log;
        void OnQueueingFinished() override { log.push_back("finished"); }
        void OnQueueingFailed(const std::string& msg) override { log.push_back("failed:" + msg); }
        void OnQueueingCanceled() override { log.push_back("canceled"); }
    };
    auto queue = std::make_shared<Queue>();
    PubTrafficControlListener::Init();
    // A message that arrives before a callback is set must do no harm and is not kept for later:
    // the log below holds "finished" once, from the loop.
    EngineMessages::Send(PubTrafficControlListener::ObjectName, "PubTrafficControlFinished",
                         std::nullopt); // no callback yet
    PubTrafficControl::Instance().SetCallback(queue);
    PubTrafficControl::Instance().Check("app1");
    // Each message carries the payload "busy", but the log shows it just for the failure; the
    // other two callbacks take no argument.
    for (const char* message :
         {"PubTrafficControlFinished", "PubTrafficControlFailed", "PubTrafficControlCanceled"})
        EngineMessages::Send(PubTrafficControlListener::ObjectName, message, "busy");
    PubTrafficControl::Instance().SetCallback(nullptr);
    EXPECT_EQ(queue->log, (std::vector<std::string>{"finished", "failed:busy", "canceled"}));
    // Setting the callback calls init on the Java side even when the new callback is null, so
    // clearing it adds the second init after the check.
    EXPECT_EQ(JavaBridge::Trace(),
              (std::vector<std::string>{std::string(PubTrafficControl::SDK_CLASS) + ".init",
                                        std::string(PubTrafficControl::SDK_CLASS) + ".check",
                                        std::string(PubTrafficControl::SDK_CLASS) + ".init"}));
}

} // namespace
} // namespace Vek::Engine
