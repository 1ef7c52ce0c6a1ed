// The client's asset road against the content server over loopback: the asset list is
// fetched, the bundles download with progress, and a second start finds them cached.

#include "data/AssetBundlePath.h"
#include "data/AssetManager.h"
#include "data/AssetRuntime.h"
#include "data/Preferences.h"
#include "engine/audio/AudioClip.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/ResourceStore.h"
#include "engine/http/HttpClient.h"
#include "engine/log/EngineLog.h"
#include "proto/Codec.h"
#include "proto/UnitList.h"
#include "tests/core/LogCapture.h"
#include "tests/engine/file/FileSizeLimit.h"
#include "tools/devserver/content/ContentServer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace Vek;
using Core::AssetManager;
using DevServer::ContentFailure;

namespace {

// Plays client starts against a content server in the same process, with real HTTP transfers and a
// temporary folder as the device's storage. The fixture owns the server, the HTTP client and the
// storage; StartClient puts a new cache and asset manager on top of them, so a second call acts as
// a restart. A test then calls Prepare for the list, Download for the bundles and LoadNow for
// single assets, in that order. Each of these drives the manager's Update until its state changes
// or time runs out. The server's request counts show what was really fetched.
const std::filesystem::path kContent = std::filesystem::path(VEK_BINARY_DIR) / "content";
const std::filesystem::path kServed = std::filesystem::path(VEK_BINARY_DIR) / "content-server";

// The manager gets raw pointers to the HTTP client, cache, resources and preferences held here, so
// it has to be gone before any of them is.
class AssetsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        Engine::AudioClip::RegisterDecoder();
        // The process id keeps test processes running side by side out of each other's folder, and
        // the removal clears what an earlier process with the same id may have left.
        persistent_ =
            std::filesystem::temp_directory_path() / ("vek_e2e_assets_" + std::to_string(::getpid()));
        std::filesystem::remove_all(persistent_);
        std::filesystem::create_directories(persistent_);
        server_ = std::make_unique<DevServer::ContentServer>(kServed);
        ASSERT_TRUE(server_->Start());
        http_ = Engine::CreateCurlHttpClient();
        Core::AssetBundlePath::SetFolders((kContent / "StreamingAssets").string(), persistent_.string());
        // These settings are global to the process. Edition 0 is the starting point for each test,
        // and TearDown clears them so that no later test sees the address of a stopped server.
        Core::AssetBundlePath::Servers() = Core::ContentServerSettings{0, server_->Root(), server_->Root()};
        resources_ = std::make_unique<Engine::ResourceStore>(kContent / "Resources");
    }
    void TearDown() override {
        // The manager goes first because it points into the cache. It also cannot be left to the
        // fixture's destructor: prefs_ and now_ are declared after manager_ and would be destroyed
        // before it.
        manager_.reset();
        cache_.reset();
        server_->Stop();
        std::filesystem::remove_all(persistent_);
        Core::AssetBundlePath::Servers() = {};
    }

    // One client start: a fresh asset manager over the same device folders.
    AssetManager& StartClient(std::string cachedRevision) {
        // The old manager still points to the old cache, which the next line destroys.
        manager_.reset();
        cache_ = std::make_unique<Engine::BundleCache>(persistent_ / "Cache", *http_);
        Core::AssetEnvironment env;
        env.http = http_.get();
        env.cache = cache_.get();
        env.resources = resources_.get();
        env.prefs = &prefs_;
        env.persistentDataPath = persistent_;
        env.deviceType = 3;
        // The manager reads time through now_, which moves only in RunUntil; between those calls
        // its clock stands still.
        env.now = [this] { return now_; };
        env.serverRevision = [] { return std::string("1.0.1"); };
        env.originRevision = [] { return std::string("1.0.0"); };
        // Captured by value, because the parameter is gone once StartClient returns while the
        // manager may still ask for it.
        env.cachedRevision = [cachedRevision] { return cachedRevision; };
        manager_ = std::make_unique<AssetManager>(env);
        manager_->checkCrc = true; // as the client places it
        return *manager_;
    }

    // Frames of 1/60 s virtual time; the transfers themselves run in real time.
    template <class Predicate>
    void RunUntil(Predicate done, std::vector<Core::UpdateProgress>* progress = nullptr) {
        // The 20 seconds are real time and only stop a hanging test. Running out reports nothing
        // here, so callers have to check the state they waited for. Each pass adds about 16.7 ms
        // of virtual time but sleeps 1 ms, so virtual time can run well ahead of the transfers.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            now_ += 1.0 / 60;
            manager_->Update();
            // Sampled after Update, so the last entry already shows the state that ended the wait.
            if (progress) progress->push_back(manager_->Progress());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Prepare() {
        manager_->PrepareAssets();
        // Success and failure both end the wait, hence the status check after each call. The
        // condition is tested before the first Update, so PrepareAssets must have entered
        // ST_InitList by the time it returns.
        RunUntil([&] { return manager_->Status() != AssetManager::ST_InitList; });
    }
    void Download(std::vector<Core::UpdateProgress>* progress = nullptr) {
        manager_->DownloadUpdates();
        RunUntil([&] { return manager_->Status() != AssetManager::ST_DownloadUpdate; }, progress);
    }
    Engine::AssetPtr LoadNow(const std::string& name) {
        Engine::AssetPtr result;
        bool answered = false;
        // An answer with a null object also ends the wait; the caller has to test the returned
        // pointer. Only a missing answer is reported here.
        manager_->Load(name, true, [&](const std::string&, Engine::AssetPtr object) {
            result = object;
            answered = true;
        });
        RunUntil([&] { return answered; });
        EXPECT_TRUE(answered) << name;
        return result;
    }

    std::filesystem::path persistent_;
    std::unique_ptr<DevServer::ContentServer> server_;
    std::unique_ptr<Engine::IHttpClient> http_;
    std::unique_ptr<Engine::ResourceStore> resources_;
    std::unique_ptr<Engine::BundleCache> cache_;
    std::unique_ptr<AssetManager> manager_;
    Core::MemoryPreferences prefs_;
    double now_ = 0;
};

TEST_F(AssetsEndToEnd, FirstStartDownloadsWithProgressAndTheSecondFindsEverythingCached) {
    AssetManager& first = StartClient("");
    ASSERT_EQ(first.CheckUpdate(), AssetManager::List_Remote);
    Prepare();
    ASSERT_EQ(first.Status(), AssetManager::ST_InitListOK);
    // 65537 is 0x10001: the first 1 of the revision sits at bit 16 and the last at bit 0.
    EXPECT_EQ(server_->CountRequests("/cdnroot/65537/android/asset_list.bytes"), 1)
        << "the list URL packs revision 1.0.1";
    ASSERT_EQ(first.TotalUpdate(), 5) << "five remote bundles (the scripts and their schemas, both editions' "
                                         "battle data, the battle music); "
                                         "the optional pack is not wanted";
    EXPECT_TRUE(first.ValidateAssets());

    std::vector<Core::UpdateProgress> progress;
    Download(&progress);
    ASSERT_EQ(first.Status(), AssetManager::ST_DownloadUpdateOK)
        << (first.ErrorList().empty() ? "" : first.ErrorList()[0].second);
    EXPECT_EQ(server_->CountRequests("/Bundle/"), 5);
    ASSERT_FALSE(progress.empty());
    EXPECT_GT(progress.front().totalBytes, 0);
    // Neither the bundle count nor the byte count may fall from one frame to the next, or the
    // player would see the bar jump back.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i].updated, progress[i - 1].updated);
        EXPECT_GE(progress[i].updatedBytes, progress[i - 1].updatedBytes);
    }
    EXPECT_EQ(progress.back().updated, 5);
    EXPECT_EQ(progress.back().updatedBytes, progress.back().totalBytes);
    EXPECT_FALSE(progress.back().updating);
    // A full bar of width 4 is four marks and two brackets, so the first six characters hold all
    // of it, whatever text follows.
    EXPECT_EQ(Core::FormatProgressBar(progress.back(), 4).substr(0, 6), "[####]");

    auto battle = std::dynamic_pointer_cast<Engine::TextAsset>(LoadNow("BattleBundle"));
    ASSERT_TRUE(battle);
    Core::PB::UnitList units;
    // The span only views the asset's bytes, so `battle` has to stay alive while Decode reads
    // them.
    ASSERT_TRUE(Core::PB::Decode(
        units,
        std::span(reinterpret_cast<const std::uint8_t*>(battle->bytes().data()), battle->bytes().size())));
    ASSERT_FALSE(units.units.empty()) << "the battle data bundle's unit list";
    EXPECT_EQ(units.units[0].typeCode(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Engine::AudioClip>(LoadNow("battle_back_music")));
    EXPECT_TRUE(LoadNow("ui_common")) << "a bundle shipped in the streaming folder";
    EXPECT_TRUE(std::dynamic_pointer_cast<Engine::AudioClip>(LoadNow("back_music"))) << "a built-in resource";
    EXPECT_EQ(server_->CountRequests("/Bundle/"), 5) << "loads come from the download cache";

    // Second start: the flow stored the server revision as the applied one.
    int requestsBefore = int(server_->Requests().size());
    AssetManager& second = StartClient("1.0.1");
    EXPECT_EQ(second.CheckUpdate(), AssetManager::List_Cache);
    Prepare();
    ASSERT_EQ(second.Status(), AssetManager::ST_InitListOK);
    EXPECT_EQ(second.TotalUpdate(), 0) << "every bundle is in the cache";
    EXPECT_FALSE(second.ValidateAssets());
    // With nothing due, this takes the place of Download before the first load.
    second.SkipUpdateDownload();
    EXPECT_TRUE(LoadNow("BattleBundle"));
    EXPECT_EQ(int(server_->Requests().size()), requestsBefore) << "nothing is fetched again";
}

TEST_F(AssetsEndToEnd, TheRegionalEditionsFetchListAndBundlesInTheirOwnPathLayout) {
    const struct {
        int codeLang;
        const char* root; // revision 1.0.1, device android
    } cases[] = {{1, "/pnq/load/tw_1.0.1/tw/android/"}, {2, "/pnq/load/yn_1.0.1/yn/android/"}};
    for (const auto& c : cases) {
        // Set before StartClient, so that the list and the bundles are both requested under this
        // edition's path.
        Core::AssetBundlePath::Servers().codeLang = c.codeLang;
        // Without this the second edition could find bundles stored by the first, and the count of
        // five downloads would not be certain.
        std::filesystem::remove_all(persistent_ / "Cache");
        StartClient("");
        Prepare();
        ASSERT_EQ(manager_->Status(), AssetManager::ST_InitListOK) << c.root;
        EXPECT_EQ(server_->CountRequests(std::string(c.root) + "asset_list.bytes"), 1) << c.root;
        Download();
        ASSERT_EQ(manager_->Status(), AssetManager::ST_DownloadUpdateOK) << c.root;
        // The server's counts add up over both passes, but each root occurs only in its own
        // edition's requests, so five is exact for each.
        EXPECT_EQ(server_->CountRequests(std::string(c.root) + "Bundle/"), 5) << c.root;
        EXPECT_TRUE(LoadNow("BattleBundle")) << c.root;
    }
}

TEST_F(AssetsEndToEnd, ACachedBundleDamagedOnDiskIsNoticedAtStartAndFetchedAgain) {
    StartClient("");
    Prepare();
    Download();
    ASSERT_EQ(manager_->Status(), AssetManager::ST_DownloadUpdateOK);
    // The same URL and version 2 that the download used lead to the file in the cache.
    const std::string url = *manager_->GetBundleUrl("1.0.1", "battle/data", 2);
    const std::filesystem::path cached = cache_->CachePath(url, 2);
    ASSERT_TRUE(std::filesystem::is_regular_file(cached));
    {
        // One byte flipped in place: the file is still there, at its full size.
        std::fstream file(cached, std::ios::binary | std::ios::in | std::ios::out);
        file.seekg(40);
        const char byte = static_cast<char>(file.get());
        // Reading moved the position to 41, so it goes back to 40 to overwrite the same byte. A
        // file stream also needs a seek between reading and writing.
        file.seekp(40);
        // Flipping the lowest bit changes the byte whatever its value, and since the size stays
        // the same only a checksum can tell.
        file.put(static_cast<char>(byte ^ 0x01));
    }
    Core::Testing::LogCapture log;
    // The first start already fetched this bundle, so the later check looks for exactly one
    // request more.
    const int fetchedBefore = server_->CountRequests("/Bundle/battle/data");

    StartClient("1.0.1");
    Prepare();
    ASSERT_EQ(manager_->Status(), AssetManager::ST_InitListOK);
    EXPECT_EQ(manager_->TotalUpdate(), 1)
        << "the damaged bundle is due again at start, not found broken after play";
    EXPECT_TRUE(log.Contains("fails its checksum: removed, fetched again")) << "the start says so";
    Download();
    ASSERT_EQ(manager_->Status(), AssetManager::ST_DownloadUpdateOK);
    EXPECT_EQ(server_->CountRequests("/Bundle/battle/data"), fetchedBefore + 1);
    auto battle = std::dynamic_pointer_cast<Engine::TextAsset>(LoadNow("BattleBundle"));
    ASSERT_TRUE(battle);
    Core::PB::UnitList units;
    EXPECT_TRUE(Core::PB::Decode(
        units,
        std::span(reinterpret_cast<const std::uint8_t*>(battle->bytes().data()), battle->bytes().size())))
        << "read from the bytes fetched again";
}

TEST_F(AssetsEndToEnd, DamagedDownloadsAreNeverInstalled) {
    struct Case {
        ContentFailure failure;
        const char* what;
    } cases[] = {{ContentFailure::WrongChecksum, "wrong checksum"},
                 {ContentFailure::Truncated, "truncated body"},
                 {ContentFailure::Error, "server error"}};
    for (const auto& c : cases) {
        // Each case starts from an empty device; a good copy of the other bundles from the pass
        // before would hide what this pass stores.
        std::filesystem::remove_all(persistent_);
        std::filesystem::create_directories(persistent_);
        server_->ClearFailure();
        StartClient("");
        Prepare();
        ASSERT_EQ(manager_->Status(), AssetManager::ST_InitListOK) << c.what;
        // Set after Prepare, so the list arrives intact and only this one bundle is damaged.
        server_->SetFailure(c.failure, "/Bundle/battle/data");
        Download();
        EXPECT_EQ(manager_->Status(), AssetManager::ST_DownloadUpdateError) << c.what;
        // One entry for each of the bundle's three attempts. One bundle that keeps failing is
        // enough to turn the whole update into an error.
        EXPECT_EQ(manager_->ErrorList().size(), 3u) << c.what;
        EXPECT_FALSE(cache_->IsCached(*manager_->GetBundleUrl("1.0.1", "battle/data", 2), 2)) << c.what;
    }
}

TEST_F(AssetsEndToEnd, ABundleThatFailsTwiceIsInstalledOnTheThirdAttempt) {
    StartClient("");
    Prepare();
    ASSERT_EQ(manager_->Status(), AssetManager::ST_InitListOK);
    // The last argument limits the failure to two requests, so the third is answered properly: 2
    // failed + 1 good = 3 requests.
    server_->SetFailure(ContentFailure::Truncated, "/Bundle/battle/data", 2);
    Download();
    EXPECT_EQ(manager_->Status(), AssetManager::ST_DownloadUpdateOK);
    // Errors of attempts that were later made good stay in the list, so success has to be read
    // from the status, not from an empty list.
    EXPECT_EQ(manager_->ErrorList().size(), 2u);
    EXPECT_EQ(server_->CountRequests("/Bundle/battle/data"), 3);
    EXPECT_TRUE(cache_->IsCached(*manager_->GetBundleUrl("1.0.1", "battle/data", 2), 2));
}

TEST_F(AssetsEndToEnd, ABundleThatCannotBeStoredIsNotInstalledAndIsFetchedAtTheNextStart) {
    StartClient("");
    Prepare();
    ASSERT_EQ(manager_->Status(), AssetManager::ST_InitListOK);
    // Kept for the next start, which must find just as many bundles due.
    const std::size_t due = manager_->UpdateList().size();
    ASSERT_GT(due, 0u);
    // The first bundle in the list is the one expected to use up the attempts; its path is worked
    // out now, for the error text and for the final check.
    const std::filesystem::path firstBundle = cache_->CachePath(
        *manager_->GetBundleUrl("1.0.1", manager_->UpdateList()[0]->url, manager_->UpdateList()[0]->ver),
        manager_->UpdateList()[0]->ver);
    Core::Testing::LogCapture log;
    {
        // Less room than any bundle takes.
        Engine::Testing::FileSizeLimit fullDisk(64);
        Download();
    }
    EXPECT_EQ(manager_->Status(), AssetManager::ST_DownloadUpdateError) << "the update says it failed";
    EXPECT_EQ(manager_->Progress().updated, 0);
    ASSERT_EQ(manager_->ErrorList().size(), 3u) << "each of the three attempts failed";
    // EFBIG is the error for writing past a file size limit, which stands in for a full disk
    // without filling one.
    const std::string reason = "cannot write " + firstBundle.string() + ": " + std::strerror(EFBIG);
    // All three errors name the first bundle. The update gives up after it, since trying the other
    // bundles under the same limit would add errors of their own.
    for (const auto& [name, error] : manager_->ErrorList()) EXPECT_EQ(error, reason) << name;
    int lines = 0;
    for (const std::string& line : log.Messages()) lines += line.find(reason) != std::string::npos;
    EXPECT_EQ(lines, 3) << "one line per failed attempt";
    // Either no cache folder or an empty one will do; a partly written file fails the check.
    EXPECT_FALSE(std::filesystem::exists(persistent_ / "Cache") &&
                 !std::filesystem::is_empty(persistent_ / "Cache"))
        << "no part of a bundle is left";

    // The revision was not applied, so the next start compares against none.
    StartClient("");
    Prepare();
    ASSERT_EQ(manager_->Status(), AssetManager::ST_InitListOK);
    EXPECT_EQ(manager_->UpdateList().size(), due) << "nothing was recorded as downloaded";
    Download();
    EXPECT_EQ(manager_->Status(), AssetManager::ST_DownloadUpdateOK);
    EXPECT_TRUE(std::filesystem::is_regular_file(firstBundle));
}

TEST_F(AssetsEndToEnd, ListThatNeverArrivesFailsAfterThreeTries) {
    for (auto failure : {ContentFailure::Hang, ContentFailure::Truncated, ContentFailure::WrongChecksum}) {
        std::filesystem::remove_all(persistent_);
        std::filesystem::create_directories(persistent_);
        // The server goes on counting through all three passes, so each one measures its own three
        // tries as a difference.
        int before = server_->CountRequests("asset_list.bytes");
        server_->SetFailure(failure, "asset_list.bytes");
        StartClient("");
        // With Hang, the manager must abandon its tries within RunUntil's 20 real seconds, or the
        // status is still ST_InitList and the next check fails.
        Prepare();
        EXPECT_EQ(manager_->Status(), AssetManager::ST_InitListError) << int(failure);
        EXPECT_EQ(server_->CountRequests("asset_list.bytes") - before, 3) << int(failure);
        // A list that was cut short or failed its checksum must not be left on disk, where a later
        // start could take it for a good one.
        EXPECT_FALSE(std::filesystem::exists(persistent_ / "asset_list.bytes")) << int(failure);
    }
}

TEST_F(AssetsEndToEnd, TheRuntimeWiresTheClientFolders) {
    Core::AssetRuntimeOptions options;
    options.contentFolder = kContent;
    options.persistentFolder = persistent_ / "device";
    // Edition 1 differs from the 0 set in SetUp, so the regional path in the requests below shows
    // that the runtime applied these settings.
    options.servers = Core::ContentServerSettings{1, server_->Root(), server_->Root()};
    options.prefs = &prefs_;
    options.now = [this] { return now_; };
    options.serverRevision = [] { return std::string("1.0.1"); };
    options.originRevision = [] { return std::string("1.0.0"); };
    options.cachedRevision = [] { return std::string(); };
    Core::AssetRuntime runtime(options);
    // The environment comes from the runtime here, not from the fixture, so StartClient is not
    // used and cache_ stays empty.
    manager_ = std::make_unique<AssetManager>(runtime.Environment());
    manager_->checkCrc = true;
    Prepare();
    ASSERT_EQ(manager_->Status(), AssetManager::ST_InitListOK);
    EXPECT_EQ(server_->CountRequests("/pnq/load/tw_1.0.1/tw/android/asset_list.bytes"), 1);
    Download();
    EXPECT_EQ(manager_->Status(), AssetManager::ST_DownloadUpdateOK);
    EXPECT_EQ(server_->CountRequests("/pnq/load/tw_1.0.1/tw/android/Bundle/"), 5);
    EXPECT_TRUE(std::dynamic_pointer_cast<Engine::AudioClip>(LoadNow("battle_back_music")));
    // The runtime is local to this test and is destroyed at its end, so the manager built on its
    // environment has to go first; TearDown would be too late.
    manager_.reset();
}

} // namespace
