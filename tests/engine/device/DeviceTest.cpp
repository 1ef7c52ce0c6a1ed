// The Java-side stand-in records calls and answers as scripted; engine messages and
// work from other threads reach the main thread only when it runs its queue.

#include "engine/device/EngineMessages.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/MainThread.h"
#include "engine/device/MainThreadPump.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <thread>

namespace Vek::Engine {
namespace {

// Keeps two parallel lists, the payload and the thread check, with one entry in both per message
// handled.
class Inbox : public Component {
public:
    std::vector<std::string> received;
    std::vector<bool> onMainThread;
    void Awake() override {
        RegisterMessage("OnEvent", [this](const std::any& argument) {
            const std::string* text = std::any_cast<std::string>(&argument);
            received.push_back(text ? *text : "<none>");
            onMainThread.push_back(EngineLog::IsMainThread());
        });
    }
};

// JavaBridge and MainThread are used through static calls, so their state outlasts a test. Both
// are cleared before and after, which keeps scripted answers and queued work from reaching the
// next test.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLog::SetConsoleEnabled(false);
        // The thread that runs the test becomes the main one; the std::thread bodies below count
        // as other threads.
        EngineLog::MarkMainThread();
        JavaBridge::Reset();
        MainThread::Clear();
        scene = std::make_unique<Scene>();
        inbox = GameObject::Create("Receiver")->AddComponent<Inbox>();
    }
    void TearDown() override {
        scene.reset();
        MainThread::Clear();
        JavaBridge::Reset();
        EngineLog::SetConsoleEnabled(true);
    }
    std::unique_ptr<Scene> scene;
    // A plain pointer that the fixture does not own; it is not to be used once the scene has been
    // reset.
    Inbox* inbox = nullptr;
};

TEST_F(DeviceTest, JavaCallsAreRecordedAndAnsweredAsScripted) {
    JavaBridge::Answer("Sdk", "isLoggedIn", true);
    JavaBridge::Fail("Sdk", "login", "not initialised");

    EXPECT_EQ(JavaBridge::CallStatic("Sdk", "isLoggedIn"), JavaValue(true));
    EXPECT_THROW(JavaBridge::CallStatic("Sdk", "login", {std::string("x")}), JavaException);
    EXPECT_EQ(JavaBridge::CallActivity("getChannelTag"), JavaValue()) << "unscripted calls answer no value";

    // The call that threw is in the trace too, and a call to the activity is listed under
    // "activity".
    EXPECT_EQ(JavaBridge::Trace(),
              (std::vector<std::string>{"Sdk.isLoggedIn", "Sdk.login", "activity.getChannelTag"}));
    ASSERT_EQ(JavaBridge::CallsTo("Sdk", "login").size(), 1u);
    EXPECT_EQ(JavaBridge::CallsTo("Sdk", "login")[0].args, std::vector<JavaValue>{std::string("x")});
}

TEST_F(DeviceTest, MessagesFromTheMainThreadArriveAtOnceWithOrWithoutPayload) {
    EngineMessages::Send("Receiver", "OnEvent", "code=2&msg=ok");
    EngineMessages::Send("Receiver", "OnEvent", std::nullopt);
    EngineMessages::Send("Nobody", "OnEvent", "lost"); // dropped with a warning
    EXPECT_EQ(inbox->received, (std::vector<std::string>{"code=2&msg=ok", "<none>"}));
}

TEST_F(DeviceTest, MessagesFromAnotherThreadWaitForTheMainThread) {
    std::thread java([] {
        EngineMessages::Send("Receiver", "OnEvent", "first");
        EngineMessages::Send("Receiver", "OnEvent", "second");
    });
    // Joining first means both sends have finished, so the empty inbox and the count of 2 do not
    // depend on timing.
    java.join();
    EXPECT_TRUE(inbox->received.empty());
    EXPECT_EQ(MainThread::PendingCount(), 2);

    MainThread::RunPending();
    EXPECT_EQ(inbox->received, (std::vector<std::string>{"first", "second"}));
    // Sent from the other thread, yet handled on this one: the flags are taken inside the handler.
    EXPECT_EQ(inbox->onMainThread, (std::vector<bool>{true, true}));
}

TEST_F(DeviceTest, ThePumpDeliversQueuedMessagesInTheNextFrame) {
    auto clock = Time::UseVirtualClock();
    // With the pump in the scene, the test has no need to call RunPending itself: running one
    // frame empties the queue.
    GameObject::Create("Pump")->AddComponent<MainThreadPump>();
    std::thread java([] { EngineMessages::Send("Receiver", "OnEvent", "late"); });
    java.join();
    EXPECT_TRUE(inbox->received.empty());
    scene->RunFrames(*clock, 1);
    EXPECT_EQ(inbox->received, std::vector<std::string>{"late"});
}

TEST_F(DeviceTest, FailingWorkIsLoggedAndTheRestStillRuns) {
    int ran = 0;
    std::thread java([&] {
        // The throwing item is queued ahead of the counting one, so ran reaches 1 only if the
        // exception is caught per item and does not end the whole run. The counter needs no lock,
        // as both items run on this thread after the join.
        MainThread::Post([] { throw std::runtime_error("boom"); });
        MainThread::Post([&] { ++ran; });
    });
    java.join();
    MainThread::RunPending();
    EXPECT_EQ(ran, 1);
}

} // namespace
} // namespace Vek::Engine
