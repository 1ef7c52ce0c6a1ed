/*
 * Lets a test script the server's replies, write lists and bundles into temporary folders, and
 * then drive a real AssetManager through its states. The manager is built at the first Manager()
 * call from the fixture's fields, and later calls return the same one. Frame moves the clock and
 * updates it once, and RunWhile, Ready and ReadyWithoutDownload repeat that until a state is
 * reached. The URLs that the helpers build must match those the manager asks for, since any other
 * address is answered as not found.
 */
#pragma once
// A scripted content server and an asset manager over temporary folders, stepped by
// hand with a virtual clock.

#include "data/AssetBundlePath.h"
#include "data/AssetManager.h"
#include "data/Preferences.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/Checksum.h"
#include "engine/bundle/ResourceStore.h"
#include "engine/http/HttpClient.h"
#include "engine/log/EngineLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Test {

using Core::AssetInfo;
using Core::AssetSource;

// Answers GETs from a table of URLs. A held reply stays in flight until released;
// unknown URLs answer "HTTP 404".
class ScriptedHttp final : public Engine::IHttpClient {
public:
    // Shared with the requests that were made for it, so clearing hold or changing the body
    // through At also affects a request already in flight.
    struct Reply {
        std::string body;
        std::string error;
        bool hold = false;
        // Empty: the body's real checksum, as the content server sends it.
        std::string checksumHeader;
        bool omitChecksum = false;
    };

    std::map<std::string, std::shared_ptr<Reply>> replies;
    std::vector<std::string> requested;

    // Creates an empty reply for a new URL, and from then on that URL answers 200 with an empty
    // body instead of HTTP 404.
    Reply& At(const std::string& url) {
        auto& slot = replies[url];
        if (!slot) slot = std::make_shared<Reply>();
        return *slot;
    }
    // Counts requests, not distinct URLs, so a retry of the same address adds one more.
    int Count(const std::string& part) const {
        int n = 0;
        for (const auto& url : requested) n += url.find(part) != std::string::npos;
        return n;
    }

    std::unique_ptr<Engine::IHttpRequest> Get(const std::string& url, const Engine::HttpOptions&) override {
        // Recorded before the lookup, so requests that end as not found are counted as well.
        requested.push_back(url);
        // Uses find because At would add a reply for the unknown URL and turn the 404 into a
        // success.
        auto it = replies.find(url);
        if (it == replies.end()) return Engine::MakeFailedRequest("HTTP 404");
        return std::make_unique<Request>(it->second);
    }
    std::unique_ptr<Engine::IHttpRequest> PostForm(const std::string& url, const Engine::HttpForm&,
                                                   const Engine::HttpOptions& options) override {
        // The form is ignored: a post is answered from the same table and recorded in the same
        // list as a get.
        return Get(url, options);
    }
    std::unique_ptr<Engine::IHttpRequest> PostRaw(const std::string& url, std::string,
                                                  const Engine::HttpHeaders&,
                                                  const Engine::HttpOptions& options) override {
        return Get(url, options);
    }

private:
    struct Request final : Engine::IHttpRequest {
        explicit Request(std::shared_ptr<Reply> r) : reply(std::move(r)) {}
        // A held reply is done once it has been disposed, so code waiting on a cancelled request
        // does not wait forever.
        bool IsDone() override { return disposed || !reply->hold; }
        const std::string& Error() const override { return disposed ? disposedText : reply->error; }
        const std::string& Text() const override { return reply->body; }
        long StatusCode() const override { return reply->error.empty() ? 200 : 500; }
        std::string ResponseHeader(std::string_view name) const override {
            // The value is the CRC as decimal text. A test can put a wrong one in checksumHeader
            // to force a mismatch, or set omitChecksum to act as a server that sends none.
            if (name != "X-Checksum-CRC32" || reply->omitChecksum) return {};
            return reply->checksumHeader.empty() ? std::to_string(Engine::Crc32(reply->body))
                                                 : reply->checksumHeader;
        }
        std::uint64_t BytesReceived() const override { return reply->body.size(); }
        std::int64_t BytesExpected() const override { return std::int64_t(reply->body.size()); }
        // Only a request still in flight turns into a disposed one. If it was already done, IsDone
        // is true and disposed stays false, so its error and text remain those of the reply. A
        // second call changes nothing.
        void Dispose() override { disposed = !IsDone() || disposed; }
        std::shared_ptr<Reply> reply;
        bool disposed = false;
        std::string disposedText = "request disposed";
    };
};

inline AssetInfo Entry(std::string name, AssetSource source, int ver = 1, std::string url = {}, int bytes = 0,
                       std::uint32_t crc = 0) {
    AssetInfo info;
    info.name = std::move(name);
    // Reads info.name and not name, which has just been moved from. Without a URL the entry takes
    // its whole name, including a tag such as [6].
    info.url = url.empty() ? info.name : std::move(url);
    info.source = source;
    info.ver = ver;
    info.bytes = bytes;
    info.crc = crc;
    return info;
}

// Collects engine log lines while alive.
class LogCapture {
public:
    LogCapture() {
        id_ = Engine::EngineLog::AddListener(
            [this](Engine::LogType type, std::string_view text, std::string_view, bool) {
                // The text arrives as a view, so it is copied to stay valid after the callback
                // returns.
                lines.push_back({type, std::string(text)});
            });
    }
    // The listener holds a pointer to this object, so it must be removed before lines goes away; a
    // destructor's body runs before the members are destroyed.
    ~LogCapture() { Engine::EngineLog::RemoveListener(id_); }
    bool Has(Engine::LogType type, const std::string& part) const {
        for (const auto& [t, text] : lines)
            if (t == type && text.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<Engine::LogType, std::string>> lines;

private:
    int id_ = 0;
};

class DataFixture : public ::testing::Test {
protected:
    static constexpr const char* kRoot = "http://cdn.test";

    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        // The process id and the test name keep runs in parallel from sharing a folder, and
        // clearing it first removes what an aborted run with the same name may have left.
        dir_ = std::filesystem::temp_directory_path() /
               ("vek_data_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        for (auto sub : {"Resources", "Streaming", "Persistent", "Cache", "Data/Bundle"})
            std::filesystem::create_directories(dir_ / sub);
        Core::AssetBundlePath::SetFolders((dir_ / "Streaming").string(), (dir_ / "Persistent").string());
        // Code 0 selects the URL form with cdnroot, which BundleUrl and ListUrl below copy. A test
        // that changes the code can no longer use those two.
        Core::AssetBundlePath::Servers() = Core::ContentServerSettings{0, kRoot, kRoot};
        resources_ = std::make_unique<Engine::ResourceStore>(dir_ / "Resources");
        cache_ = std::make_unique<Engine::BundleCache>(dir_ / "Cache", http_);
    }
    void TearDown() override {
        // The manager goes first because it was given paths inside the folder that is deleted
        // next.
        manager_.reset();
        std::filesystem::remove_all(dir_);
    }

    // device_ and checkCrc_ are read once, when the manager is built, so a test must set them
    // before its first call here, including calls made through Frame. The clock, the revisions and
    // the variant flags are read through callbacks and can be changed at any time. After
    // manager_.reset() the next call builds a new manager over the same folders, preferences and
    // cache, much like a restart of the client.
    Core::AssetManager& Manager() {
        if (!manager_) {
            Core::AssetEnvironment env;
            env.http = &http_;
            env.cache = cache_.get();
            env.resources = resources_.get();
            env.prefs = &prefs_;
            env.persistentDataPath = dir_ / "Persistent";
            env.dataPath = dir_ / "Data";
            env.deviceType = device_;
            env.now = [this] { return now_; };
            env.serverRevision = [this] { return serverRevision_; };
            env.originRevision = [this] { return originRevision_; };
            env.cachedRevision = [this] { return cachedRevision_; };
            env.gameVariantFlags = [this] { return variantFlags_; };
            manager_ = std::make_unique<Core::AssetManager>(env);
            manager_->checkCrc = checkCrc_;
        }
        return *manager_;
    }

    void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when the function returns. Binary mode keeps the bytes as they are on every platform.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    void SetBuiltinList(const std::vector<AssetInfo>& entries) {
        WriteFile(dir_ / "Resources" / "asset_list.bytes", Core::AssetListCodec::Encode(entries));
    }
    void WriteResource(const std::string& path, const std::string& text) {
        WriteFile(dir_ / "Resources" / path, text);
    }
    // A bundle on the scripted server at the URL the manager will ask for; returns its CRC.
    std::uint32_t ServeBundle(const AssetInfo& entry, const std::string& content = "payload") {
        std::string bytes = Engine::WriteBundle({{entry.url + ".txt", content}}, entry.url + ".txt");
        http_.At(BundleUrl(entry)).body = bytes;
        return Engine::Crc32(bytes);
    }
    void WriteStreamingBundle(const std::string& url, const std::string& content = "file") {
        WriteFile(dir_ / "Streaming" / (url + ".abpack"),
                  Engine::WriteBundle({{"main.txt", content}}, "main.txt"));
    }
    // With version 7, url ui/main and device 3 the path is
    // /cdnroot/7/android/Bundle/ui/main.abpack.
    std::string BundleUrl(const AssetInfo& entry) const {
        return std::string(kRoot) + "/cdnroot/" + std::to_string(entry.ver) + "/" +
               std::string(Core::DeviceName(device_)) + "/Bundle/" + entry.url + ".abpack";
    }
    // Uses the packed revision where a bundle has its own version: 1.2.3 becomes 73731.
    std::string ListUrl(const std::string& revision) const {
        return std::string(kRoot) + "/cdnroot/" + std::to_string(Core::UriFormatter::PackRevision(revision)) +
               "/" + std::string(Core::DeviceName(device_)) + "/asset_list.bytes";
    }

    void Frame(double seconds = 1.0 / 60) {
        now_ += seconds;
        Manager().Update();
    }
    // Runs frames until the status leaves `busy` (or a virtual minute passes).
    void RunWhile(int busy, double step = 0.1) {
        for (int i = 0; i < 600 && Manager().Status() == busy; ++i) Frame(step);
    }
    // Prepares and downloads until the load queue runs (status 5).
    void Ready() {
        Manager().PrepareAssets();
        RunWhile(Core::AssetManager::ST_InitList);
        ASSERT_EQ(Manager().Status(), Core::AssetManager::ST_InitListOK);
        Manager().DownloadUpdates();
        RunWhile(Core::AssetManager::ST_DownloadUpdate);
        ASSERT_EQ(Manager().Status(), Core::AssetManager::ST_DownloadUpdateOK);
    }

    // Prepares and skips the download, so remote bundles come through the load queue.
    void ReadyWithoutDownload() {
        Manager().PrepareAssets();
        RunWhile(Core::AssetManager::ST_InitList);
        ASSERT_EQ(Manager().Status(), Core::AssetManager::ST_InitListOK);
        // Called from the same state in which Ready would start the download, so the two helpers
        // differ only from this point on.
        Manager().SkipUpdateDownload();
    }

    std::filesystem::path dir_;
    // Declared before cache_ and manager_, which both use it; members are destroyed in reverse
    // order, so it outlives them.
    ScriptedHttp http_;
    Core::MemoryPreferences prefs_;
    std::unique_ptr<Engine::ResourceStore> resources_;
    std::unique_ptr<Engine::BundleCache> cache_;
    std::unique_ptr<Core::AssetManager> manager_;
    double now_ = 100;
    // Device 3 is android, which is the folder name that BundleUrl and ListUrl put into the path.
    int device_ = 3;
    int variantFlags_ = 0;
    bool checkCrc_ = true; // the client's setting
    std::string serverRevision_ = "1.2.3";
    std::string originRevision_ = "1.2.3";
    std::string cachedRevision_ = "";
};

} // namespace Vek::Test
