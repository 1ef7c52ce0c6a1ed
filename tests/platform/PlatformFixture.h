/*
 * Gives platform tests one manager with its simulated SDK, and lets them script replies, advance
 * frames and quit. SetUp installs the virtual clock, the scene, the scripted transport and an
 * empty folder; a test then calls MakeManager, drives frames with RunUntil or RunFrames and
 * inspects the requests recorded in http. Preferences, transport and folder belong to the fixture
 * and not to the scene, so they survive QuitApplication, and a second MakeManager starts over the
 * same stored data. Transport and proxy settings are static, so TearDown resets them once the
 * scene is gone.
 */
#pragma once
// A platform manager with its simulated SDK on one game object, over an account web
// API scripted by path, in-memory preferences and a temporary data folder; frames
// are driven with a virtual clock.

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
#include "tests/engine/http/AnsweredRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Testing {

// Answers by request path (the part between the root and the query): a body, or a
// transport error; unknown paths fail with "HTTP 404". Records every request.
class AccountHttp final : public Engine::IHttpClient {
public:
    struct Call {
        std::string url;
        std::string path;
        std::map<std::string, std::string> form;
    };
    std::map<std::string, std::string> bodies;
    // Looked up before bodies, so a path listed in both fails.
    std::map<std::string, std::string> errors;
    std::vector<Call> calls;

    int Count(const std::string& path) const {
        int n = 0;
        for (const Call& call : calls) n += call.path == path;
        return n;
    }
    // Gives the most recent call to the path, or null. The pointer aims into calls, so the next
    // recorded request may invalidate it.
    const Call* Last(const std::string& path) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->path == path) return &*it;
        return nullptr;
    }

    std::unique_ptr<Engine::IHttpRequest> Get(const std::string& url, const Engine::HttpOptions&) override {
        return Answer(url, {});
    }
    std::unique_ptr<Engine::IHttpRequest> PostForm(const std::string& url, const Engine::HttpForm& form,
                                                   const Engine::HttpOptions&) override {
        // The map keeps one entry per field name, in name order, so repeats and the order sent are
        // lost.
        std::map<std::string, std::string> fields(form.fields.begin(), form.fields.end());
        return Answer(url, std::move(fields));
    }
    // The raw body and the headers are dropped: the recorded call has the URL and path with an
    // empty form.
    std::unique_ptr<Engine::IHttpRequest> PostRaw(const std::string& url, std::string,
                                                  const Engine::HttpHeaders&,
                                                  const Engine::HttpOptions&) override {
        return Answer(url, {});
    }

private:
    std::unique_ptr<Engine::IHttpRequest> Answer(const std::string& url,
                                                 std::map<std::string, std::string> form) {
        // The URL needs its scheme, which is cut off first; host/a/b?x=1 then becomes a/b?x=1 and
        // last a/b. With no slash after the host, find gives npos, npos + 1 wraps to 0 and the
        // path starts at the host.
        std::string rest = url.substr(url.find("://") + 3);
        std::string path = rest.substr(rest.find('/') + 1);
        path = path.substr(0, path.find('?'));
        // Recorded before the outcome is chosen, so failed requests count too.
        calls.push_back({url, path, std::move(form)});
        if (auto error = errors.find(path); error != errors.end())
            return Engine::MakeFailedRequest(error->second);
        if (auto body = bodies.find(path); body != bodies.end())
            return std::make_unique<Engine::Testing::AnsweredRequest>(body->second);
        return Engine::MakeFailedRequest("HTTP 404");
    }
};

// Both roots use plain HTTP and their ports differ, so a recorded URL tells which root was used.
inline Core::PathItem PlainLoopbackRoots() {
    Core::PathItem entry;
    entry.apihttps = entry.apigfhttps = false;
    entry.apipath = "127.0.0.1:18080";
    entry.apigf = "127.0.0.1:18081";
    return entry;
}

class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        clock_ = Engine::Time::UseVirtualClock();
        scene_ = std::make_unique<Engine::Scene>();
        http = std::make_shared<AccountHttp>();
        Utils::WWWex::SetTransport(http, [] { return Engine::Time::RealtimeSinceStartup(); });
        Core::ProxyConf::Reset();
        prefs = std::make_shared<Core::MemoryPreferences>();
        // The process id and the test name keep tests in parallel processes apart; the removal
        // below clears what an aborted run left behind.
        folder_ = std::filesystem::temp_directory_path() /
                  ("vek_platform_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        persist = std::make_shared<Core::PersistService>([] { return std::nullopt; },
                                                         [this] { return folder_.string(); });
    }

    void TearDown() override {
        // The components go first, while their transport and folder still exist.
        scene_.reset();
        Utils::WWWex::SetTransport(nullptr, {});
        Core::ProxyConf::Reset();
        std::filesystem::remove_all(folder_);
        Engine::EngineLog::SetConsoleEnabled(true);
    }

    // A manager (with its simulated SDK) set up and injected; `configure` runs before
    // the component wakes.
    Core::PlatformManager& MakeManager(Core::PlatformMode mode = Core::PlatformMode::Simulate,
                                       const std::function<void(Core::PlatformManager&)>& configure = {}) {
        Engine::GameObject* object = Engine::GameObject::Create("PlatformManager");
        // An inactive object puts off the components' wake until SetActive(true), by when mode,
        // SDK, stores and roots are filled in.
        object->SetActive(false);
        sim = object->AddComponent<Core::SimSDK>();
        manager = object->AddComponent<Core::PlatformManager>();
        manager->mode = mode;
        manager->sim = sim;
        manager->prefs = prefs;
        manager->persist = persist;
        manager->revision = "1.0.0";
        manager->data.pathes = {PlainLoopbackRoots()};
        if (configure) configure(*manager);
        object->SetActive(true);
        manager->Initialize();
        return *manager;
    }

    // Frames until `done` holds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 6000) {
        // The condition is tested before each frame, so one that already holds runs none; the
        // final return tests it once more after the last frame.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            scene_->RunFrames(*clock_, 1);
        }
        return done();
    }

    void RunFrames(int frames) { scene_->RunFrames(*clock_, frames); }
    // The application quits: every component hears it and is destroyed; a fresh scene
    // follows.
    void QuitApplication() {
        scene_->Shutdown();
        scene_.reset();
        scene_ = std::make_unique<Engine::Scene>();
        // Both components went with the old scene; MakeManager sets the pointers again.
        manager = nullptr;
        sim = nullptr;
    }

    std::string CacheFile() const { return (folder_ / Core::PlatformManager::kServerListCacheFile).string(); }

    std::shared_ptr<AccountHttp> http;
    std::shared_ptr<Core::MemoryPreferences> prefs;
    std::shared_ptr<Core::PersistService> persist;
    // Neither pointer owns its component: the game object does. Both are null before MakeManager
    // and after QuitApplication.
    Core::SimSDK* sim = nullptr;
    Core::PlatformManager* manager = nullptr;

private:
    std::shared_ptr<Engine::VirtualClockSource> clock_;
    std::unique_ptr<Engine::Scene> scene_;
    std::filesystem::path folder_;
};

} // namespace Vek::Testing
