// The wired platform service posts analytics events as JSON over real HTTP to the
// configured endpoint; a failing endpoint loses the event and nothing else.

#include "data/Preferences.h"
#include "engine/device/JavaBridge.h"
#include "engine/http/HttpClient.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/PubSDK.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "platform/Channels.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"
#include "platform/PlatformWiring.h"
#include "tools/devserver/http/LoopbackHttp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <thread>

using namespace Vek;

namespace {

// Sends analytics events through the wired platform service and checks the HTTP requests that
// reach a loopback endpoint. SetUp builds an inactive object with the platform manager, plugs in a
// real HTTP client and the endpoint's address, then activates and initialises it. A test raises an
// event and calls RunUntil, which runs scene frames until the endpoint's handler has stored the
// request in received_. The handler runs on another thread, so received_ is shared under lock_.
// The platform service and the proxy settings are process-wide and are reset before and after each
// test.
class PlatformEventsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        Engine::EngineLog::MarkMainThread();
        // Started first, because the event URL below needs the port.
        ASSERT_TRUE(endpoint_.Start());
        clock_ = Engine::Time::UseVirtualClock();
        scene_ = std::make_unique<Engine::Scene>();
        Core::ProxyConf::Reset();
        Core::PlatformService::instance().Reset();

        // The publisher's SDK build: events are reported only there.
        root_ = Engine::GameObject::Create("MainRoot");
        // Kept inactive until the mode, the preferences and the services are in place, so the
        // component does not come to life half configured.
        root_->SetActive(false);
        platform_ = root_->AddComponent<Core::PlatformManager>();
        platform_->mode = Core::PlatformMode::Normal;
        // Preferences in memory leave nothing on disk for the next test.
        platform_->prefs = std::make_shared<Core::MemoryPreferences>();
        Core::PlatformWiringOptions options;
        options.http = Engine::CreateCurlHttpClient();
        options.eventUrl = "http://127.0.0.1:" + std::to_string(endpoint_.Port()) + "/v2/event";
        options.appVersion = "1.4.2";
        // Must come before the activation and Initialize, which are to find the services already
        // plugged in.
        Core::PlugPlatformServices(*root_, *platform_, options);
        root_->SetActive(true);
        platform_->Initialize();
        platform_->mLoginData->channelId_Platform = "001134";
    }
    void TearDown() override {
        Engine::PubSDK::SetCallback(nullptr);
        // Destroys the objects that root_ and platform_ point to, so neither may be used
        // afterwards. The scene goes before the singletons are reset and the endpoint stops.
        scene_.reset();
        Core::PlatformService::instance().Reset();
        Core::ProxyConf::Reset();
        Engine::JavaBridge::Reset();
        endpoint_.Stop();
    }

    // The endpoint answers over real sockets on its own thread, so frames of virtual time run
    // a millisecond of real time apart until the answer is in, within a real bound.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(30)) {
        // The bound is real time on a steady clock: virtual time runs on with the frames and says
        // nothing about how long the sockets have had.
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            scene_->RunFrames(*clock_, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so a request that came in during the last frame still
        // counts.
        return done();
    }
    // Returns a copy taken under the lock, so a test can look through it while the endpoint's
    // thread adds more.
    std::vector<DevServer::HttpRequest> Received() {
        std::lock_guard guard(lock_);
        return received_;
    }

    std::mutex lock_;
    std::vector<DevServer::HttpRequest> received_;
    int status_ = 200;
    // Declared after the lock, the list and the status its handler uses, so it is destroyed before
    // them. Port 0 leaves the choice of a free port to the system.
    DevServer::LoopbackHttp endpoint_{0, [this](const DevServer::HttpRequest& request) {
                                          std::lock_guard guard(lock_);
                                          received_.push_back(request);
                                          DevServer::HttpResponse reply;
                                          reply.status = status_;
                                          reply.body = "{}";
                                          return reply;
                                      }};
    std::shared_ptr<Engine::VirtualClockSource> clock_;
    std::unique_ptr<Engine::Scene> scene_;
    Engine::GameObject* root_ = nullptr;
    Core::PlatformManager* platform_ = nullptr;
};

TEST_F(PlatformEventsEndToEnd, ACustomEventArrivesAsOneJsonPost) {
    Core::PlatformService::instance().SetEventAnalytic("001134_u42", "Create_role", std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return !Received().empty(); }));
    // Copied, because Received returns a temporary vector and a plain reference into it would
    // dangle after this line.
    const DevServer::HttpRequest request = Received().at(0);
    EXPECT_EQ(request.method, "POST");
    // The endpoint reports the path without its leading slash.
    EXPECT_EQ(request.path, "v2/event");
    EXPECT_NE(request.head.find("Content-Type: application/json"), std::string::npos) << request.head;
    const auto event = nlohmann::json::parse(request.body);
    EXPECT_EQ(event["client_id"], "zivo");
    EXPECT_EQ(event["user_id"], "001134_u42");
    EXPECT_EQ(event["name"], "Create_role");
    // Comes from the wiring options in SetUp, not from the caller of the event.
    EXPECT_EQ(event["properties"]["app_version"], "1.4.2");
    EXPECT_EQ(event["properties"]["servertype"], "经典服");
}

TEST_F(PlatformEventsEndToEnd, AnEventTheEndpointRefusesIsDroppedAndTheNextOneStillGoes) {
    status_ = 500;
    Core::PlatformService::instance().SetEventAnalytic("001134_u42", "Create_role", std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return Received().size() == 1; }));
    // A condition that stays false makes this a plain wait of 300 ms of real time, up to about 300
    // frames, in which a retry would show up as a second request.
    RunUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(Received().size(), 1u) << "a refused event is not retried";
    status_ = 200;
    Core::PlatformService::instance().SetEventAnalytic("001134_u42", "Role_game_server_login", std::nullopt);
    // Two requests in total, the refused one and this one, show that the failure did not block
    // later events.
    ASSERT_TRUE(RunUntil([&] { return Received().size() == 2; }));
    EXPECT_EQ(nlohmann::json::parse(Received().at(1).body)["name"], "Role_game_server_login");
}

} // namespace
