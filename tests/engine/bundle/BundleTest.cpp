/*
 * Checks bundles from archive bytes to loaded assets, the download cache that stores them, and the
 * store that loads assets from a folder. WriteBundle builds the archives in memory, and a scripted
 * HTTP client stands in for the network; its count of GETs tells a cache hit from a download.
 * Tests that write files each use a temporary directory of their own. Requests are polled with
 * IsDone before their error or bundle is read.
 */
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/Checksum.h"
#include "engine/bundle/ResourceStore.h"
#include "engine/http/HttpClient.h"
#include "tests/engine/http/AnsweredRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

using namespace Vek::Engine;

namespace {

// Answers every GET with a scripted body or error, counting the requests.
class ScriptedHttp final : public IHttpClient {
public:
    std::string body;
    std::string error;
    int gets = 0;

    std::unique_ptr<IHttpRequest> Get(const std::string&, const HttpOptions&) override {
        ++gets;
        // A set error wins over the body, and the request has already been counted.
        if (!error.empty()) return MakeFailedRequest(error);
        return std::make_unique<Testing::AnsweredRequest>(body);
    }
    std::unique_ptr<IHttpRequest> PostForm(const std::string&, const HttpForm&, const HttpOptions&) override {
        return MakeFailedRequest("unused");
    }
    std::unique_ptr<IHttpRequest> PostRaw(const std::string&, std::string, const HttpHeaders&,
                                          const HttpOptions&) override {
        return MakeFailedRequest("unused");
    }
};

// The name keeps tests apart and the process id keeps parallel runs apart. Leftovers are removed
// first, because a failed ASSERT returns from a test before its own cleanup.
std::filesystem::path TempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("vek_bundle_" + name + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(Bundle, RoundTripsEntriesAndNamesTheMainAsset) {
    std::string bytes =
        WriteBundle({{"ui/main.json", "{\"w\":1}"}, {"ui/extra.txt", "more"}}, "ui/main.json");
    auto bundle = Bundle::FromBytes(bytes);
    ASSERT_TRUE(bundle);
    // The names come back sorted, not in the order written, and the manifest is not among them.
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"ui/extra.txt", "ui/main.json"}));
    auto main = std::dynamic_pointer_cast<TextAsset>(bundle->MainAsset());
    ASSERT_TRUE(main);
    EXPECT_EQ(main->Name(), "main");
    EXPECT_EQ(main->text(), "{\"w\":1}");
    // This compares pointers, not contents; `main` keeps the object alive in between.
    EXPECT_EQ(bundle->LoadAsset("ui/main.json"), bundle->MainAsset()) << "an entry loads once while alive";
}

TEST(Bundle, ClosingWithObjectsMarksThemUnloaded) {
    for (bool unloadObjects : {false, true}) {
        auto bundle = Bundle::FromBytes(WriteBundle({{"a.txt", "A"}}, "a.txt"));
        // The shared pointer keeps the object valid after the bundle closes, so its unloaded flag
        // can still be read.
        auto main = bundle->MainAsset();
        bundle->Close(unloadObjects);
        EXPECT_EQ(main->IsUnloaded(), unloadObjects);
        EXPECT_FALSE(bundle->MainAsset()) << "a closed bundle gives nothing";
    }
}

TEST(Bundle, BadArchivesAndMissingMainAssetGiveNothing) {
    std::string error;
    EXPECT_FALSE(Bundle::FromBytes("not a zip", &error));
    EXPECT_NE(error, "");
    std::string good = WriteBundle({{"a.txt", "A"}}, "a.txt");
    // A zip archive keeps its directory at the end, so the first half has lost it.
    EXPECT_FALSE(Bundle::FromBytes(good.substr(0, good.size() / 2)));
    // A main asset that names no entry does not stop the bundle from opening; only asking for it
    // gives nothing.
    auto noMain = Bundle::FromBytes(WriteBundle({{"a.txt", "A"}}, "missing.txt"));
    ASSERT_TRUE(noMain);
    EXPECT_FALSE(noMain->MainAsset());
    // The manifest lies in the archive but is not handed out as an asset.
    EXPECT_FALSE(noMain->LoadAsset(Bundle::kManifestName));
}

TEST(Checksum, IsStandardCrc32) {
    // This is the published check value of CRC-32 for these nine digits.
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32(""), 0u);
}

TEST(BundleCache, DownloadsOnceVerifiesChecksumAndKeysByUrlAndVersion) {
    auto dir = TempDir("cache");
    ScriptedHttp http;
    http.body = WriteBundle({{"a.txt", "A"}}, "a.txt");
    std::uint32_t crc = Crc32(http.body);
    BundleCache cache(dir, http);
    const std::string url = "http://host/Bundle/a.abpack";

    EXPECT_FALSE(cache.IsCached(url, 3));
    auto first = cache.Request(url, 3, crc);
    ASSERT_TRUE(first->IsDone());
    EXPECT_EQ(first->Error(), "");
    ASSERT_TRUE(first->OpenBundle());
    EXPECT_TRUE(cache.IsCached(url, 3));
    // Both the version and the whole URL belong to the key, so neither a newer version nor a
    // longer URL hits the stored file.
    EXPECT_FALSE(cache.IsCached(url, 4));
    EXPECT_FALSE(cache.IsCached(url + "x", 3));

    auto second = cache.Request(url, 3, crc);
    EXPECT_TRUE(second->IsDone());
    EXPECT_TRUE(second->OpenBundle());
    EXPECT_EQ(http.gets, 1) << "a cached version is not fetched again";

    // Version 5 is not cached yet, so this request has to download, and the body cannot match a
    // checksum that is one off.
    auto wrong = cache.Request(url, 5, crc + 1);
    ASSERT_TRUE(wrong->IsDone());
    EXPECT_EQ(wrong->Error(), "checksum mismatch");
    EXPECT_FALSE(wrong->OpenBundle());
    EXPECT_FALSE(cache.IsCached(url, 5)) << "a mismatching download is never installed";
    std::filesystem::remove_all(dir);
}

TEST(BundleCache, DamagedCachedFileIsFetchedAgain) {
    auto dir = TempDir("damaged");
    ScriptedHttp http;
    http.body = WriteBundle({{"a.txt", "A"}}, "a.txt");
    BundleCache cache(dir, http);
    const std::string url = "http://host/a.abpack";
    // The request is brought to its end first, so that there is a cached file to damage.
    cache.Request(url, 1, Crc32(http.body))->IsDone();
    std::ofstream(cache.CachePath(url, 1), std::ios::binary | std::ios::trunc) << "garbage";
    auto again = cache.Request(url, 1, Crc32(http.body));
    ASSERT_TRUE(again->IsDone());
    EXPECT_EQ(again->Error(), "");
    // The second GET shows that the checksum is tested on cached files too, not just on fresh
    // downloads.
    EXPECT_EQ(http.gets, 2);
    EXPECT_TRUE(again->OpenBundle());

    // The check at start: presence alone does not count, a damaged file is removed.
    const std::uint32_t crc = Crc32(http.body);
    EXPECT_TRUE(cache.IsCached(url, 1, crc));
    std::ofstream(cache.CachePath(url, 1), std::ios::binary | std::ios::trunc) << "garbage";
    // The order matters: the check with a checksum deletes the damaged file, after which the check
    // for presence would fail as well.
    EXPECT_TRUE(cache.IsCached(url, 1)) << "without a checksum only presence is known";
    EXPECT_FALSE(cache.IsCached(url, 1, crc));
    EXPECT_FALSE(std::filesystem::exists(cache.CachePath(url, 1)));
    std::filesystem::remove_all(dir);
}

TEST(BundleCache, ClearRemovesTheCachedBundlesOnly) {
    auto dir = TempDir("clear");
    ScriptedHttp http;
    http.body = WriteBundle({{"a.txt", "A"}}, "a.txt");
    BundleCache cache(dir, http);
    const std::string url = "http://host/a.abpack";
    ASSERT_TRUE(cache.Request(url, 1, Crc32(http.body))->IsDone());
    ASSERT_TRUE(cache.Request(url, 2, Crc32(http.body))->IsDone());
    // A file the cache did not make, lying in the same directory, has to survive Clear.
    std::ofstream(dir / "notes.txt") << "kept";

    cache.Clear();
    EXPECT_FALSE(cache.IsCached(url, 1));
    EXPECT_FALSE(cache.IsCached(url, 2));
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.txt"));
    ASSERT_TRUE(cache.Request(url, 1, Crc32(http.body))->IsDone());
    // Two versions before the clearing and one after it make three GETs.
    EXPECT_EQ(http.gets, 3) << "a cleared bundle is downloaded again";

    // Clearing a cache whose directory does not exist must pass without an exception.
    BundleCache("/nonexistent-bundle-cache", http).Clear();
    std::filesystem::remove_all(dir);
}

TEST(BundleCache, FileNamesNeverComeFromTheUrl) {
    ScriptedHttp http;
    // CachePath only works out a name, so this directory need not exist.
    BundleCache cache("/cache", http);
    for (std::string url : {"http://h/../../etc/passwd", "http://h/a/b/c.abpack", "http://h/%2e%2e/x"}) {
        auto path = cache.CachePath(url, 7);
        // Whatever slashes, dots or escapes the URL holds, the file must lie directly in the cache
        // directory.
        EXPECT_EQ(path.parent_path(), std::filesystem::path("/cache")) << url;
        EXPECT_EQ(path.filename().string().find(".."), std::string::npos);
    }
    EXPECT_NE(cache.CachePath("http://h/a", 1), cache.CachePath("http://h/b", 1));
}

TEST(BundleCache, TransportErrorsAndLocalUrlsFail) {
    auto dir = TempDir("errors");
    ScriptedHttp http;
    http.error = "HTTP 500";
    BundleCache cache(dir, http);
    // The transport fails before there is a body to check, so the checksum given here plays no
    // part.
    auto failed = cache.Request("http://h/a", 1, 0);
    ASSERT_TRUE(failed->IsDone());
    EXPECT_EQ(failed->Error(), "HTTP 500");
    auto local = cache.Request("file:///etc/passwd", 1, 0);
    EXPECT_TRUE(local->IsDone());
    EXPECT_NE(local->Error(), "");
    std::filesystem::remove_all(dir);
}

TEST(ResourceStore, FindsByPathWithoutExtensionAndStaysInsideItsFolder) {
    auto dir = TempDir("res");
    std::filesystem::create_directories(dir / "ui");
    std::ofstream(dir / "ui" / "main.json") << "{}";
    // This file really exists next to the store's folder, so a path that climbed out with ".."
    // would find it.
    std::ofstream(dir / "secret.txt") << "s";
    ResourceStore store(dir / "ui");
    auto main = std::dynamic_pointer_cast<TextAsset>(store.Load("main"));
    ASSERT_TRUE(main);
    EXPECT_EQ(main->text(), "{}");
    EXPECT_FALSE(store.Load("missing"));
    EXPECT_FALSE(store.Load("../secret"));

    auto async = store.LoadAsync("main");
    // Two polls in a row: the first must still say no, and the second completes the load.
    EXPECT_FALSE(async->IsDone()) << "an asynchronous load finishes on a later poll";
    EXPECT_TRUE(async->IsDone());
    EXPECT_TRUE(async->asset());
    std::filesystem::remove_all(dir);
}

TEST(ResourceStore, DecodesOnceAndForgetsWhatNoOneHoldsOnUnload) {
    auto dir = TempDir("res-once");
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "held.txt") << "h";
    std::ofstream(dir / "dropped.txt") << "d";
    ResourceStore store(dir);
    AssetPtr held = store.Load("held");
    ASSERT_TRUE(held);
    EXPECT_EQ(store.Load("held"), held) << "a second load gives the loaded object";
    // Only a raw pointer is kept, so the store alone holds this object. Getting the same address
    // again shows that it was not dropped between the loads.
    const Asset* dropped = store.Load("dropped").get();
    EXPECT_EQ(store.Load("dropped").get(), dropped);
    EXPECT_EQ(store.LoadedCount(), 2u);

    // From here on `dropped` points to a released object and must not be used; `held` still has an
    // owner outside the store.
    store.UnloadUnusedAssets();
    EXPECT_EQ(store.LoadedCount(), 1u) << "only the object still held stays";
    EXPECT_EQ(store.Load("held"), held);
    // The file gets new text, so that a fresh read can be told from a remembered object.
    std::ofstream(dir / "dropped.txt") << "read again";
    auto reread = std::dynamic_pointer_cast<TextAsset>(store.Load("dropped"));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->text(), "read again");
    std::filesystem::remove_all(dir);
}

} // namespace
