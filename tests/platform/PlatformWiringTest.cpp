// The platform's SDK side plugged into a client-like root: SDK answers arriving on
// other threads run in the next frame and reach the signals the game listens to.

#include "PlatformFixture.h"

#include "engine/device/EngineMessages.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/MainThread.h"
#include "engine/device/MainThreadPump.h"
#include "engine/sdk/PubSDK.h"
#include "engine/sdk/PubSDKListener.h"
#include "platform/PlatformSdkEvents.h"
#include "platform/PlatformService.h"
#include "platform/PlatformWiring.h"

#include <thread>

namespace Vek::Testing {
namespace {

using namespace Core;
using Text = std::string;

constexpr const char* kRoot = "MainRoot";

// Builds the root per test rather than in SetUp, because the mode passed to BuildRoot decides
// whether a simulated SDK is added. The listeners and option callbacks only record into results,
// quits and guestChanges, which the tests then read.
class PlatformWiringTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The thread running the test is declared the main one here; the topup listener checks
        // against this mark.
        Engine::EngineLog::MarkMainThread();
        // The bridge, the main thread queue and the service are shared by the whole process, so
        // they are emptied both before and after a test, or work queued by one test could run in
        // the next.
        Engine::JavaBridge::Reset();
        Engine::MainThread::Clear();
        PlatformService::instance().Reset();
    }
    void TearDown() override {
        Engine::PubSDK::SetCallback(nullptr);
        PlatformService::instance().Reset();
        Engine::MainThread::Clear();
        Engine::JavaBridge::Reset();
        PlatformFixture::TearDown();
    }

    // Built as the client builds its root: inactive while the parts are added.
    void BuildRoot(PlatformMode mode) {
        root = Engine::GameObject::Create(kRoot);
        root->SetActive(false);
        platform = root->AddComponent<PlatformManager>();
        platform->mode = mode;
        platform->prefs = prefs;
        platform->persist = persist;
        platform->data.pathes = {PlainLoopbackRoots()};
        // In Normal mode sim stays unset, so payments there come from messages sent to the SDK
        // listener.
        if (mode == PlatformMode::Simulate) platform->sim = root->AddComponent<SimSDK>();
        PlatformWiringOptions options;
        options.quit = [this] { ++quits; };
        options.guestChg = [this] { ++guestChanges; };
        parts = PlugPlatformServices(*root, *platform, options);
        parts.events->topupResultSignal.AddListener([this](TopupData* order) {
            // Fails a dispatch made on the sending thread even when the recorded result would be
            // right.
            EXPECT_TRUE(Engine::EngineLog::IsMainThread());
            // prc holds the result code after a payment, such as kPaidCode, and not the price
            // given to StartTopup.
            results.emplace_back(order->prc, order->orderId);
        });
        // Activation follows the wiring, so that mode, storage and listeners are all in place when
        // the components become active and Initialize runs.
        root->SetActive(true);
        platform->Initialize();
    }
    // Fills the shared mTopupData and then passes the same order to the service as texts. The
    // price goes in twice, as a number in the config and as text in the argument list, and both
    // must agree.
    void StartTopup(int price, const Text& order) {
        TopupData& topup = parts.events->mTopupData;
        topup.Reset();
        topup.productId = "p1";
        topup.productName = "Gems";
        topup.productCount = 1;
        topup.config = TopupConfig{price, 5, 2, 9};
        parts.service->PlatformTopup({"p1", "Gems", std::to_string(price), "1", "CNY", "10", "role", "Ann",
                                      "30", "500", "2", "xxx", "s3", "S3", "normal", order});
    }
    static void SendFromJavaThread(const char* object, const char* method, std::optional<Text> payload) {
        std::thread java([&] { Engine::EngineMessages::Send(object, method, payload); });
        // Joining before returning means the send is complete when the caller goes on, so an empty
        // results list shows that the answer is queued, not merely late. It also keeps the
        // captured references valid.
        java.join();
    }

    Engine::GameObject* root = nullptr;
    PlatformManager* platform = nullptr;
    PlatformParts parts;
    std::vector<std::pair<int, Text>> results;
    int quits = 0;
    int guestChanges = 0;
};

TEST_F(PlatformWiringTest, TheSimulatedSdkPaysAtOnceAndAPaymentFromAnotherThreadArrivesInTheNextFrame) {
    BuildRoot(PlatformMode::Simulate);
    EXPECT_EQ(root->GetComponent<Engine::MainThreadPump>(), parts.pump);
    ASSERT_NE(parts.listener, nullptr);
    // EngineMessages addresses an object by its name, so the listener must sit on an object that
    // can be found under ObjectName.
    EXPECT_EQ(Engine::GameObject::Find(Engine::PubSDKListener::ObjectName), parts.listener->GetGameObject());

    platform->GameStart();
    // An ASSERT, since a topup started before the status is IS_OK would make the later checks
    // meaningless.
    ASSERT_TRUE(RunUntil([&] { return platform->initstatus == PlatformManager::IS_OK; }));

    // The simulated SDK pays a started order at once; its order id is its own counter.
    StartTopup(6, "vip-1");
    EXPECT_EQ(results, (std::vector<std::pair<int, Text>>{{TopupData::kPaidCode, "1"}}));
    results.clear();
    SendFromJavaThread(kRoot, "YAPExternalCall", "code=0&msg=paid");
    EXPECT_TRUE(results.empty()) << "nothing dispatches off the main thread";
    RunFrames(1);
    // The counter moved from 1 to 2, so this is a second payment and not the first one delivered
    // again.
    EXPECT_EQ(results, (std::vector<std::pair<int, Text>>{{TopupData::kPaidCode, "2"}}));
}

TEST_F(PlatformWiringTest, PublisherSdkPaymentReachesTheTopupSignalWithTheOrderSent) {
    BuildRoot(PlatformMode::Normal);
    platform->mLoginData->channelId_Platform = platform->mLoginData->channelId_SDK = "001134";
    platform->GameStart(); // installs the SDK callbacks and starts the SDK

    StartTopup(6, "vip-2");
    // The message carries no payload, so the order id in the result can only come from the order
    // that StartTopup began.
    SendFromJavaThread(Engine::PubSDKListener::ObjectName, "OnPayCompleted", std::nullopt);
    EXPECT_TRUE(results.empty());
    RunFrames(1);
    EXPECT_EQ(results, (std::vector<std::pair<int, Text>>{{TopupData::kPaidCode, "vip-2"}}));

    SendFromJavaThread(Engine::PubSDKListener::ObjectName, "OnPayCanceled", std::nullopt);
    RunFrames(1);
    // results was not cleared, so the paid entry is still first and only the last one is the
    // cancellation.
    EXPECT_EQ(results.back().first, TopupData::kCancelledCode);
}

TEST_F(PlatformWiringTest, AccountEventsBeyondTheLoginRoadReachTheCallbacksComponent) {
    BuildRoot(PlatformMode::Simulate);
    platform->GameStart();
    ASSERT_TRUE(RunUntil([&] { return platform->initstatus == PlatformManager::IS_OK; }));
    // Set beforehand so that the code 1000 event below has a guest state to end.
    platform->mLoginData->Platform().isGuest = true;
    int realNames = 0;
    parts.events->realNameSignal.AddListener([&] { ++realNames; });

    // Sent from the main thread, so the effects are checked at once without running a frame.
    Engine::EngineMessages::Send(kRoot, "UserExternalCall", "code=14&msg=Register SUCCESS");
    EXPECT_EQ(realNames, 1);
    EXPECT_EQ(platform->mLoginData->Platform().authorize, 2);
    Engine::EngineMessages::Send(kRoot, "UserExternalCall", "code=1000&msg=");
    EXPECT_FALSE(platform->mLoginData->Platform().isGuest);
    EXPECT_EQ(guestChanges, 1);
    Engine::EngineMessages::Send(kRoot, "UserExternalCall", "code=12&msg=");
    EXPECT_EQ(quits, 1);
}

TEST_F(PlatformWiringTest, DestroyingTheRootLeavesNoCallbackIntoIt) {
    BuildRoot(PlatformMode::Normal);
    platform->GameStart();
    // Checked first, since a null callback after the destruction proves nothing unless one was
    // installed before.
    ASSERT_NE(Engine::PubSDKImp::GetInstance().GetPubCallback(), nullptr);
    // From here root, platform and the pointers in parts must not be used, so the checks below go
    // through the singletons.
    Engine::GameObject::Destroy(root);
    RunFrames(1);
    EXPECT_EQ(Engine::PubSDKImp::GetInstance().GetPubCallback(), nullptr);
    EXPECT_EQ(PlatformService::instance().manager, nullptr);
    // A late SDK message finds no callback and is dropped.
    Engine::EngineMessages::Send(Engine::PubSDKListener::ObjectName, "OnPayCompleted", std::nullopt);
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace Vek::Testing
