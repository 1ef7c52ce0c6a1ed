// The platform manager against the account server over loopback HTTP: the simulated
// SDK signs in, an SDK token is authorised, the server list is fetched (and falls back
// to its cache when both roots fail), and a login key is obtained for the chosen server.

#include "data/Preferences.h"
#include "data/WWWex.h"
#include "data/persist/PersistService.h"
#include "engine/http/HttpClient.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "platform/Channels.h"
#include "platform/PlatformManager.h"
#include "platform/SimSDK.h"
#include "tools/devserver/account/AccountServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace Vek;
using Core::Acc;
using Core::PlatformManager;
using DevServer::AccountReply;
using DevServer::AccountRoot;

namespace {

// Runs the platform manager through sign-in, server list and login key against a local account
// server with a normal and a fallback root. SetUp points the web client at a real HTTP transport
// timed by the virtual clock, and gives the manager a simulated SDK and a temporary folder for its
// cache. The manager works through status fields: a request sets one to a busy value, and RunUntil
// runs frames until it changes. Tests script replies per root and path, then compare the final
// status with the number of attempts the server counted on each root.
class PlatformEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        ASSERT_TRUE(server_.Start());
        clock_ = Engine::Time::UseVirtualClock();
        scene_ = std::make_unique<Engine::Scene>();
        // Real transfers, timed by the virtual clock: a frame is 1/60 s of it, so the
        // web client's pauses between tries pass quickly while loopback answers in time.
        Utils::WWWex::SetTransport(Engine::CreateCurlHttpClient(),
                                   [] { return Engine::Time::RealtimeSinceStartup(); });
        // The proxy settings are process-wide, so they are cleared here and again in TearDown to
        // keep tests independent.
        Core::ProxyConf::Reset();
        // The process id in the name keeps test processes that run side by side apart; the folder
        // is emptied first in case an older run left one under the same id.
        folder_ = std::filesystem::temp_directory_path() / ("vek_e2e_platform_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The first callable offers nothing and the second names the temporary folder, so the
        // cached server list is written there.
        persist_ = std::make_shared<Core::PersistService>([] { return std::nullopt; },
                                                          [this] { return folder_.string(); });

        Engine::GameObject* object = Engine::GameObject::Create("PlatformManager");
        // The manager's fields are filled in while the object is inactive; it is activated just
        // before Initialize.
        object->SetActive(false);
        sim_ = object->AddComponent<Core::SimSDK>();
        manager_ = object->AddComponent<PlatformManager>();
        manager_->mode = Core::PlatformMode::Simulate;
        manager_->sim = sim_;
        manager_->prefs = std::make_shared<Core::MemoryPreferences>();
        manager_->persist = persist_;
        // The cached list in the last test carries the same revision.
        manager_->revision = "1.0.0";
        Core::PathItem roots;
        // The local server speaks plain HTTP, so both roots are switched away from HTTPS.
        roots.apihttps = roots.apigfhttps = false;
        roots.apipath = server_.Root(AccountRoot::Normal);
        roots.apigf = server_.Root(AccountRoot::Fallback);
        manager_->data.pathes = {roots};
        object->SetActive(true);
        manager_->Initialize();
    }

    void TearDown() override {
        // The scene goes first, while the transport and the server that its objects may be using
        // still exist. The transport is static and would otherwise outlive the test; the folder is
        // removed last.
        scene_.reset();
        Utils::WWWex::SetTransport(nullptr, {});
        Core::ProxyConf::Reset();
        server_.Stop();
        std::filesystem::remove_all(folder_);
    }

    // The account server answers over real sockets on its own threads, so frames of virtual
    // time run a millisecond of real time apart until the answer is in, within a real bound.
    bool RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Each round pairs one frame of 1/60 s with at least one real millisecond. Ten virtual
        // seconds, for example, are 600 frames and can pass in under a second.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            scene_->RunFrames(*clock_, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // The server id is set first because the key is requested for the chosen server. If a valid
    // key is already held, the status is not CS_Get and RunUntil returns before running a frame.
    void FetchKey(int serverId) {
        manager_->SetServerId(serverId);
        manager_->RequestCode();
        ASSERT_TRUE(RunUntil([&] { return manager_->codestatus != PlatformManager::CS_Get; }));
    }

    DevServer::AccountServer server_;
    std::shared_ptr<Engine::VirtualClockSource> clock_;
    std::unique_ptr<Engine::Scene> scene_;
    std::filesystem::path folder_;
    std::shared_ptr<Core::PersistService> persist_;
    Core::SimSDK* sim_ = nullptr;
    PlatformManager* manager_ = nullptr;
};

TEST_F(PlatformEndToEnd, AuthorisesFetchesTheServerListAndObtainsALoginKey) {
    manager_->GameStart();
    ASSERT_EQ(manager_->initstatus, PlatformManager::IS_OK);

    manager_->RequestServerList();
    ASSERT_TRUE(RunUntil([&] { return manager_->liststatus != PlatformManager::LIS_Get; }));
    ASSERT_EQ(manager_->liststatus, PlatformManager::LIS_OK);
    // The demo realm: thirteen open servers and one still to come.
    ASSERT_EQ(manager_->ServerCount(), DevServer::AccountServer::kNewestSubId + 1);
    const Core::ServerVO* server = manager_->GetServerVOByUid(1);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->addr, "127.0.0.1:19000");
    // A successful fetch also writes the list to the cache file, the one used when both roots
    // fail.
    EXPECT_TRUE(persist_->LoadSharedText(PlatformManager::kServerListCacheFile));

    // The SDK reported a login with its token: the account server authorises it.
    manager_->mLoginData->Platform().status = Acc::Ing;
    manager_->RequestPubAuth("sdk-token-1");
    // The test set the status to Ing itself, playing the part of the SDK, so leaving Ing marks the
    // server's answer.
    ASSERT_TRUE(RunUntil([&] { return manager_->mLoginData->Platform().status != Acc::Ing; }));
    ASSERT_EQ(manager_->mLoginData->Platform().status, Acc::LoggedIn);
    EXPECT_EQ(manager_->mLoginData->Platform().secret.size(), 32u);

    FetchKey(1);
    EXPECT_EQ(manager_->codestatus, PlatformManager::CS_OK);
    EXPECT_EQ(manager_->mLoginData->Platform().key, server_.IssuedKey(1));
    // The key is stored with the server it belongs to, which lets the second FetchKey below
    // recognise it as still usable.
    EXPECT_EQ(manager_->mLoginData->Platform().keyUid, 1);
    EXPECT_FALSE(manager_->mLoginData->loginId.empty());
    // Up to here everything was answered by the normal root.
    EXPECT_EQ(server_.Attempts(AccountRoot::Fallback), 0);

    // The same server again within the key's lifetime: no request.
    FetchKey(1);
    EXPECT_EQ(manager_->codestatus, PlatformManager::CS_OK);
    // Still one request after two FetchKey calls: the second was served from the stored key.
    EXPECT_EQ(server_.Attempts(AccountRoot::Normal, "user/login"), 1);
}

TEST_F(PlatformEndToEnd, SimulatedLoginAndRefusedKeys) {
    manager_->GameStart();
    // A helper, because the account has to sign in anew after each of the two scripted replies
    // below.
    auto signIn = [&] {
        manager_->RequestLogin();
        ASSERT_TRUE(RunUntil([&] { return manager_->mLoginData->Platform().status != Acc::Ing; }));
        ASSERT_EQ(manager_->mLoginData->Platform().status, Acc::LoggedIn);
    };
    signIn();
    // The last request the server saw is the authorisation, carrying the user id from the
    // simulated SDK.
    EXPECT_EQ(server_.Requests().back().Param("uid"), sim_->getUserID());

    // The final 1 limits the script to one reply, so the requests after it get the normal answer
    // again.
    server_.SetReply(AccountRoot::Normal, AccountReply::Err, "user/login", 1);
    FetchKey(1);
    EXPECT_EQ(manager_->codestatus, PlatformManager::CS_ReLogin);
    EXPECT_EQ(manager_->mLoginData->Platform().errCode, "scripted error");

    signIn(); // the refusal carried no secret, so the account signs in again
    server_.SetReply(AccountRoot::Normal, AccountReply::Nulls, "user/login", 1);
    FetchKey(1);
    EXPECT_EQ(manager_->codestatus, PlatformManager::CS_OK)
        << "null members count as absent, not as a refusal";
    EXPECT_TRUE(manager_->mLoginData->Platform().key.empty());
    // The null reply passes as CS_OK but leaves neither key nor secret, which is why another
    // sign-in comes before the last FetchKey.
    EXPECT_TRUE(manager_->mLoginData->Platform().secret.empty());

    signIn();
    FetchKey(1);
    EXPECT_EQ(manager_->codestatus, PlatformManager::CS_OK);
}

TEST_F(PlatformEndToEnd, TheFallbackRootAnswersWhenTheNormalOneRefuses) {
    manager_->GameStart();
    manager_->RequestLogin();
    ASSERT_TRUE(RunUntil([&] { return manager_->mLoginData->Platform().status != Acc::Ing; }));
    // With no path and no count this refuses every request to the normal root from now on. It is
    // set after the sign-in, so the key request is the one that meets it.
    server_.SetReply(AccountRoot::Normal, AccountReply::Refuse);
    FetchKey(1);
    EXPECT_EQ(manager_->codestatus, PlatformManager::CS_OK);
    // A refusal is tried seven times on the normal root before the fallback is asked, which
    // answers at the first try.
    EXPECT_EQ(server_.Attempts(AccountRoot::Normal, "user/login"), 7);
    EXPECT_EQ(server_.Attempts(AccountRoot::Fallback, "user/login"), 1);
}

TEST_F(PlatformEndToEnd, AHangingNormalRootTimesOutToTheFallback) {
    // The server holds the connection without answering, so it is the client's own time-out, on
    // the virtual clock, that ends the attempt.
    server_.SetReply(AccountRoot::Normal, AccountReply::Hang, "platform/list");
    manager_->GameStart();
    manager_->RequestServerList();
    ASSERT_TRUE(RunUntil([&] { return manager_->liststatus != PlatformManager::LIS_Get; }));
    EXPECT_EQ(manager_->liststatus, PlatformManager::LIS_OK);
    EXPECT_EQ(server_.Attempts(AccountRoot::Normal, "platform/list"), 1) << "a time-out moves on at once";
    EXPECT_EQ(server_.Attempts(AccountRoot::Fallback, "platform/list"), 1);
}

TEST_F(PlatformEndToEnd, GarbageOnBothRootsFallsBackToTheCachedList) {
    // The cache must be in place before the request. Its single server, uid 5, is what the test
    // looks for afterwards.
    persist_->SaveSharedText(
        PlatformManager::kServerListCacheFile,
        R"({"serVos":[{"uid":5,"addr":"127.0.0.1:19005","name":"Cached","subId":1}],"revision":"1.0.0"})");
    server_.SetReplyBoth(AccountReply::Garbage, "platform/list");
    manager_->GameStart();
    manager_->RequestServerList();
    ASSERT_TRUE(RunUntil([&] { return manager_->liststatus != PlatformManager::LIS_Get; }));
    // The list counts as fetched even though neither root gave a usable one.
    EXPECT_EQ(manager_->liststatus, PlatformManager::LIS_OK);
    EXPECT_NE(manager_->GetServerVOByUid(5), nullptr);
    // An unreadable reply is retried like a refusal, seven times on each root, and not given up
    // after one try like a time-out.
    EXPECT_EQ(server_.Attempts(AccountRoot::Normal, "platform/list"), 7);
    EXPECT_EQ(server_.Attempts(AccountRoot::Fallback, "platform/list"), 7);
}

} // namespace
