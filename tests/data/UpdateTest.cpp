/*
 * Tests the two phases that come before loading: settling which asset list applies, then
 * downloading the bundles that list requires. PrepareAssets starts the first phase and
 * DownloadUpdates the second; RunWhile steps frames until the manager leaves the given status, and
 * the new status tells success from failure. Revisions, device, replies and clock are fixture
 * fields that a test sets before the phase that reads them. Tests with several cases discard the
 * manager between rows, so each row starts from the fields as they are then.
 */
#include "DataFixture.h"

using namespace Vek;
using namespace Vek::Test;
using Core::AssetManager;

class UpdateTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The default list, with one resource and one remote bundle; tests that need other entries
        // call SetBuiltinList again.
        SetBuiltinList({Entry("ui_main", AssetSource::Resource, 1, "ui/main.json"),
                        Entry("band", AssetSource::BundleRemote, 1, "b/band", 100)});
    }
    // Returns the exact bytes it serves, so a test can compare them with the file saved later.
    std::string ServeList(const std::string& revision, const std::vector<AssetInfo>& entries) {
        std::string bytes = Core::AssetListCodec::Encode(entries);
        http_.At(ListUrl(revision)).body = bytes;
        return bytes;
    }
    std::filesystem::path CachedList() const { return dir_ / "Persistent" / "asset_list.bytes"; }
};

TEST_F(UpdateTest, UpdateCheckDecisionTable) {
    // Ignoring updates always gives the built-in list. Otherwise a server revision equal to the
    // build's gives it too, except on device 2, which takes the cached or the remote list. The
    // cached list needs both a matching cached revision and its file; if either is missing, the
    // list is fetched.
    struct Case {
        bool ignoreUpdate;
        int device;
        std::string server, origin, cached;
        bool listFile;
        int expected;
    } cases[] = {
        {true, 3, "1.0.2", "1.0.1", "1.0.2", true, AssetManager::List_Resource},
        {false, 3, "1.0.1", "1.0.1", "", false, AssetManager::List_Resource},
        {false, 1, "1.0.1", "1.0.1", "", false, AssetManager::List_Resource},
        {false, 2, "1.0.1", "1.0.1", "", false, AssetManager::List_Remote},
        {false, 2, "1.0.1", "1.0.1", "1.0.1", true, AssetManager::List_Cache},
        {false, 3, "1.0.2", "1.0.1", "1.0.2", true, AssetManager::List_Cache},
        {false, 3, "1.0.2", "1.0.1", "1.0.2", false, AssetManager::List_Remote},
        {false, 3, "1.0.3", "1.0.1", "1.0.2", true, AssetManager::List_Remote},
    };
    for (const auto& c : cases) {
        manager_.reset();
        device_ = c.device;
        serverRevision_ = c.server;
        originRevision_ = c.origin;
        cachedRevision_ = c.cached;
        // Removes the file left by the previous row before this row decides whether to have one.
        std::filesystem::remove(CachedList());
        // The content is no real list: the decision depends on the file being there, not on what
        // it holds.
        if (c.listFile) WriteFile(CachedList(), "x");
        Manager().ignoreUpdate = c.ignoreUpdate;
        EXPECT_EQ(Manager().CheckUpdate(), c.expected)
            << "ignore " << c.ignoreUpdate << " device " << c.device << " " << c.server << "/" << c.origin
            << "/" << c.cached;
    }
}

TEST_F(UpdateTest, SameRevisionTakesTheBuiltInListAndListsOnlyUncachedRemoteBundles) {
    SetBuiltinList({Entry("ui_main", AssetSource::Resource, 1, "ui/main.json"),
                    Entry("band", AssetSource::BundleRemote, 1, "b/band", 100),
                    Entry("have", AssetSource::BundleRemote, 2, "b/have", 50),
                    Entry("opt", AssetSource::BundleOption, 1, "b/opt", 10),
                    Entry("file", AssetSource::BundleStreaming, 1, "b/file")});
    std::string haveUrl = BundleUrl(Entry("have", AssetSource::BundleRemote, 2, "b/have"));
    http_.At(haveUrl).body = Engine::WriteBundle({{"a.txt", "A"}}, "a.txt");
    // Puts version 2 of "have" into the cache before the manager compares the list with it.
    cache_->Request(haveUrl, 2, 0)->IsDone();

    Manager().PrepareAssets();
    RunWhile(AssetManager::ST_InitList);
    ASSERT_EQ(Manager().Status(), AssetManager::ST_InitListOK);
    // Only band is left of the five entries: "have" is cached, "opt" belongs to a pack that is not
    // wanted, and the other two are not downloaded.
    ASSERT_EQ(Manager().TotalUpdate(), 1);
    EXPECT_EQ(Manager().UpdateList()[0]->name, "band");
    // An optional bundle becomes an ordinary remote one in the manager's table even when it is not
    // listed for download.
    EXPECT_EQ(Manager().Info("opt")->source, AssetSource::BundleRemote);
    EXPECT_TRUE(Manager().Updating());
    EXPECT_EQ(http_.Count("asset_list"), 0) << "nothing fetched for the build's own revision";
}

TEST_F(UpdateTest, OptionalBundlesAreListedWhileThePackIsWanted) {
    SetBuiltinList({Entry("opt", AssetSource::BundleOption, 1, "b/opt", 10)});
    // Has to be set before PrepareAssets, which builds the update list. Without it "opt" would be
    // left out, as in the test above.
    prefs_.SetInt("option_state", 1);
    Manager().PrepareAssets();
    RunWhile(AssetManager::ST_InitList);
    ASSERT_EQ(Manager().TotalUpdate(), 1);
    EXPECT_EQ(Manager().UpdateList()[0]->name, "opt");
}

TEST_F(UpdateTest, RemoteListIsFetchedMergedAndSaved) {
    serverRevision_ = "1.2.4";
    std::string bytes = ServeList("1.2.4", {Entry("band", AssetSource::BundleRemote, 2, "b/band", 120)});
    Manager().PrepareAssets();
    RunWhile(AssetManager::ST_InitList);
    ASSERT_EQ(Manager().Status(), AssetManager::ST_InitListOK);
    // The fetched version 2 replaces the built-in version 1 of the same name.
    EXPECT_EQ(Manager().Info("band")->ver, 2);
    std::ifstream in(CachedList(), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), bytes);
}

TEST_F(UpdateTest, ThreeFailedListTriesEndInTheListError) {
    struct Case {
        std::string what;
        bool hold;
        std::string error;
        bool badChecksum;
        bool noChecksum;
        // Three tries of 5 seconds each give 15 for a server that never answers; replies that fail
        // at once need no minimum.
        double expectSeconds; // virtual time until status 3, at least
    } cases[] = {
        {"never answers", true, "", false, false, 15.0},
        {"answers with errors", false, "HTTP 500", false, false, 0.0},
        {"answers with a body that fails its checksum", false, "", true, false, 0.0},
        {"answers without a checksum", false, "", false, true, 0.0},
    };
    for (const auto& c : cases) {
        manager_.reset();
        http_.requested.clear();
        serverRevision_ = "2.0.0";
        auto& reply = http_.At(ListUrl("2.0.0"));
        // The reply object is shared between rows, so marks from the previous row are wiped first.
        reply = {};
        reply.body = Core::AssetListCodec::Encode({Entry("band", AssetSource::BundleRemote, 3)});
        reply.hold = c.hold;
        reply.error = c.error;
        // One more than the true checksum of the body, so it cannot match.
        if (c.badChecksum) reply.checksumHeader = std::to_string(Engine::Crc32(reply.body) + 1);
        reply.omitChecksum = c.noChecksum;
        double started = now_;
        Manager().PrepareAssets();
        RunWhile(AssetManager::ST_InitList);
        EXPECT_EQ(Manager().Status(), AssetManager::ST_InitListError) << c.what;
        EXPECT_EQ(http_.Count("asset_list.bytes"), 3) << c.what;
        // The small allowance covers rounding from adding up many frame times.
        EXPECT_GE(now_ - started, c.expectSeconds - 1e-9) << c.what;
        EXPECT_LT(now_ - started, 16.0) << c.what;
        EXPECT_FALSE(std::filesystem::exists(CachedList())) << c.what << ": a failed list is never saved";
        EXPECT_TRUE(Manager().Updating()) << c.what;
    }
}

TEST_F(UpdateTest, ListThatSucceedsOnTheThirdTryIsTaken) {
    serverRevision_ = "2.0.0";
    auto& reply = http_.At(ListUrl("2.0.0"));
    reply.body = Core::AssetListCodec::Encode({Entry("band", AssetSource::BundleRemote, 3)});
    reply.hold = true;
    Manager().PrepareAssets();
    // 120 steps of 0.1 make 12 seconds: the first two tries have run out by then and the third is
    // open when the reply is released.
    for (int i = 0; i < 120; ++i) // two tries time out (10 s)
        Frame(0.1);
    reply.hold = false;
    RunWhile(AssetManager::ST_InitList);
    EXPECT_EQ(Manager().Status(), AssetManager::ST_InitListOK);
    EXPECT_EQ(http_.Count("asset_list.bytes"), 3);
}

TEST_F(UpdateTest, DamagedCachedListIsDeleted) {
    // Equal revisions and an existing file select the cached list, so the damaged file is read
    // instead of fetching a new one.
    serverRevision_ = cachedRevision_ = "3.0.0";
    WriteFile(CachedList(), "\x0a\x7fshort");
    Manager().PrepareAssets();
    RunWhile(AssetManager::ST_InitList);
    EXPECT_EQ(Manager().Status(), AssetManager::ST_InitListError);
    EXPECT_FALSE(std::filesystem::exists(CachedList()));
    // The failure does not lead to a fetch within the same preparation; deleting the file keeps
    // the next one from choosing it again.
    EXPECT_EQ(http_.requested.size(), 0u);
}

TEST_F(UpdateTest, LowEndBaseListThatCompletesCleanlyIsNotFailedByItsTimeout) {
    device_ = Core::kDeviceIosLow;
    serverRevision_ = "1.2.4";
    ServeList("1.2.4", {Entry("band", AssetSource::BundleRemote, 2, "b/band")});
    auto& base = http_.At(ListUrl("1.2.3"));
    base.body = Core::AssetListCodec::Encode({Entry("base_only", AssetSource::Resource, 1, "x.json")});
    // Keeps the base list open while the update list completes in the first frame.
    base.hold = true;
    Manager().PrepareAssets();
    // The update list arrives at once; the base list completes in the frame that is already past 5 s.
    Frame(0.1);
    base.hold = false;
    // Brings the total to 5.6 seconds, past the 5-second limit, in the same frame in which the
    // reply completes. Completion must win over the timeout here.
    Frame(5.5);
    RunWhile(AssetManager::ST_InitList, 0.1);
    EXPECT_EQ(Manager().Status(), AssetManager::ST_InitListOK);
    // This name exists only in the base list, so finding it proves that list was merged in.
    EXPECT_TRUE(Manager().InAssetsList("base_only"));
    // The url is stored beside the saved file; the second preparation below relies on both.
    EXPECT_EQ(prefs_.GetString("base_url"), ListUrl("1.2.3"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "Persistent" / "base_list.bytes"));

    // The next preparation reads the saved base list instead of fetching it.
    manager_.reset();
    // Cleared so that the count at the end covers the second preparation only.
    http_.requested.clear();
    Manager().PrepareAssets();
    RunWhile(AssetManager::ST_InitList);
    EXPECT_EQ(Manager().Status(), AssetManager::ST_InitListOK);
    EXPECT_EQ(http_.Count("tw_") + http_.Count(ListUrl("1.2.3")), 0);
}

TEST_F(UpdateTest, LowEndBaseListThatNeverAnswersFails) {
    device_ = Core::kDeviceIosLow;
    serverRevision_ = "1.2.4";
    // An empty update list is served, so the failure can come only from the base list, which never
    // answers.
    ServeList("1.2.4", {});
    http_.At(ListUrl("1.2.3")).hold = true;
    Manager().PrepareAssets();
    RunWhile(AssetManager::ST_InitList);
    EXPECT_EQ(Manager().Status(), AssetManager::ST_InitListError);
    EXPECT_EQ(http_.Count(ListUrl("1.2.3")), 1) << "the base list has a single try";
}

class DownloadTest : public UpdateTest {
protected:
    // Serves the given list as a newer revision and runs the first phase to its end. Checksums
    // must be filled in before the call, because the entries are encoded here.
    void Prepare(const std::vector<AssetInfo>& update) {
        serverRevision_ = "1.2.4";
        ServeList("1.2.4", update);
        Manager().PrepareAssets();
        RunWhile(AssetManager::ST_InitList);
        ASSERT_EQ(Manager().Status(), AssetManager::ST_InitListOK);
    }
};

TEST_F(DownloadTest, DownloadsEveryMissingBundleWithProgress) {
    AssetInfo a = Entry("aaa", AssetSource::BundleRemote, 2, "b/a", 3000);
    AssetInfo b = Entry("bbb", AssetSource::BundleRemote, 4, "b/b", 5000);
    a.crc = ServeBundle(a);
    b.crc = ServeBundle(b);
    Prepare({a, b});
    ASSERT_EQ(Manager().TotalUpdate(), 2);
    // Lets the first bundle finish and stops the second, so progress can be read halfway.
    http_.At(BundleUrl(b)).hold = true;
    Manager().DownloadUpdates();
    Frame();
    Frame();
    auto progress = Manager().Progress();
    EXPECT_EQ(progress.updated, 1);
    EXPECT_EQ(progress.totalUpdate, 2);
    EXPECT_EQ(progress.updatedBytes, 3000);
    EXPECT_EQ(progress.totalBytes, 8000);
    EXPECT_TRUE(progress.updating);
    // The bar follows bytes, not bundles: 3000 of 8000 is 3.75 of 10 cells, shown as 4. Kilobytes
    // are cut down, so 2.9 and 7.8 read as 2 and 7.
    EXPECT_EQ(Core::FormatProgressBar(progress, 10), "[####------] 1/2 2/7 KB");
    http_.At(BundleUrl(b)).hold = false;
    RunWhile(AssetManager::ST_DownloadUpdate);
    EXPECT_EQ(Manager().Status(), AssetManager::ST_DownloadUpdateOK);
    EXPECT_FALSE(Manager().Updating());
    EXPECT_EQ(Manager().updatedBytes(), 8000);
    EXPECT_TRUE(cache_->IsCached(BundleUrl(a), 2));
    EXPECT_EQ(Manager().Info("bbb")->status, Core::AssetStatus::Cached);
    // False means that nothing is missing any more.
    EXPECT_FALSE(Manager().ValidateAssets()) << "everything is in the cache now";
}

TEST_F(DownloadTest, BundleFailingThreeTimesStopsTheDownload) {
    AssetInfo a = Entry("aaa", AssetSource::BundleRemote, 2, "b/a", 10);
    AssetInfo b = Entry("bbb", AssetSource::BundleRemote, 2, "b/b", 10);
    ServeBundle(b);
    http_.At(BundleUrl(a)).error = "HTTP 500";
    Prepare({a, b});
    // Set after the list is settled, so it does not affect what is downloaded; only the end of the
    // download reads it and moves it to 2.
    prefs_.SetInt("option_state", 1);
    Manager().DownloadUpdates();
    RunWhile(AssetManager::ST_DownloadUpdate);
    EXPECT_EQ(Manager().Status(), AssetManager::ST_DownloadUpdateError);
    // Each failed attempt adds its own record, so one bundle appears three times.
    ASSERT_EQ(Manager().ErrorList().size(), 3u);
    for (const auto& [name, error] : Manager().ErrorList()) {
        EXPECT_EQ(name, "aaa");
        EXPECT_EQ(error, "HTTP 500");
    }
    EXPECT_EQ(http_.Count("/b/a.abpack"), 3);
    EXPECT_EQ(http_.Count("/b/b.abpack"), 0) << "entries after the failed one are not attempted";
    EXPECT_EQ(prefs_.GetInt("option_state"), 2)
        << "the end of the download marks the pack, whatever the outcome";
}

TEST_F(DownloadTest, FailedAttemptsArePausedHalfASecond) {
    AssetInfo a = Entry("aaa", AssetSource::BundleRemote, 2, "b/a", 10);
    http_.At(BundleUrl(a)).error = "HTTP 500";
    Prepare({a});
    Manager().DownloadUpdates();
    // The first request goes out during DownloadUpdates itself, before any frame.
    EXPECT_EQ(http_.Count("/b/a.abpack"), 1);
    Frame(0.4);
    EXPECT_EQ(http_.Count("/b/a.abpack"), 1);
    // 0.4 and 0.2 make 0.6 seconds, past the half-second pause, so the second try starts here.
    Frame(0.2);
    EXPECT_EQ(http_.Count("/b/a.abpack"), 2);
}

TEST_F(DownloadTest, SuccessfulDownloadInstallsTheOptionalPack) {
    AssetInfo a = Entry("aaa", AssetSource::BundleRemote, 2, "b/a", 10);
    ServeBundle(a);
    Prepare({a});
    prefs_.SetInt("option_state", 1);
    Manager().DownloadUpdates();
    RunWhile(AssetManager::ST_DownloadUpdate);
    EXPECT_EQ(Manager().Status(), AssetManager::ST_DownloadUpdateOK);
    EXPECT_EQ(prefs_.GetInt("option_state"), 2);
    EXPECT_TRUE(Manager().HasOptional());
    // The stored pack state is not touched by this step; the flag alone changes the answer.
    variantFlags_ = 4;
    EXPECT_FALSE(Manager().HasOptional()) << "the asset switch of the settings turns the pack off";
}

TEST_F(DownloadTest, BundleWithAWrongChecksumIsNeverInstalled) {
    AssetInfo a = Entry("aaa", AssetSource::BundleRemote, 2, "b/a", 10);
    // One off the real checksum: the transfer succeeds and only the comparison can reject the
    // bundle.
    a.crc = ServeBundle(a) + 1;
    Prepare({a});
    Manager().DownloadUpdates();
    RunWhile(AssetManager::ST_DownloadUpdate);
    EXPECT_EQ(Manager().Status(), AssetManager::ST_DownloadUpdateError);
    EXPECT_EQ(Manager().ErrorList().front().second, "checksum mismatch");
    EXPECT_FALSE(cache_->IsCached(BundleUrl(a), 2));
}

TEST_F(DownloadTest, TheChecksumIsTestedOnlyWhileTheCheckIsOn) {
    struct Case {
        bool checkCrc;
        int status;
        bool cached;
    };
    const Case cases[] = {
        {true, AssetManager::ST_DownloadUpdateError, false},
        {false, AssetManager::ST_DownloadUpdateOK, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkCrc);
        manager_.reset();
        // A bundle installed in an earlier row would otherwise count as cached and never be listed
        // for download.
        std::filesystem::remove_all(dir_ / "Cache");
        checkCrc_ = c.checkCrc;
        AssetInfo a = Entry("aaa", AssetSource::BundleRemote, 2, "b/a", 10);
        a.crc = ServeBundle(a) + 1;
        Prepare({a});
        EXPECT_EQ(Manager().TotalUpdate(), 1);
        Manager().DownloadUpdates();
        RunWhile(AssetManager::ST_DownloadUpdate);
        EXPECT_EQ(Manager().Status(), c.status);
        EXPECT_EQ(cache_->IsCached(BundleUrl(a), 2), c.cached);
        // ValidateAssets returns true while a bundle is still missing, so it is the opposite of
        // the cached column.
        EXPECT_EQ(Manager().ValidateAssets(), !c.cached);
    }
}

TEST_F(DownloadTest, FailedPreparationAfterSuccessKeepsUpdating) {
    AssetInfo a = Entry("aaa", AssetSource::BundleRemote, 2, "b/a", 10);
    ServeBundle(a);
    Prepare({a});
    Manager().SkipUpdateDownload();
    EXPECT_FALSE(Manager().Updating());
    // No list is served for this revision, so the second preparation has to fail.
    serverRevision_ = "9.9.9";
    Manager().PrepareAssets();
    RunWhile(AssetManager::ST_InitList);
    EXPECT_EQ(Manager().Status(), AssetManager::ST_InitListError);
    // A total of -1 marks a list that could not be settled, as distinct from 0, which means
    // nothing to download.
    EXPECT_EQ(Manager().TotalUpdate(), -1);
    EXPECT_TRUE(Manager().Updating());
}

TEST_F(DownloadTest, IgnoreUpdateSkipsTheServer) {
    // Must be set before PrepareAssets, which decides where the list comes from.
    Manager().ignoreUpdate = true;
    Manager().PrepareAssets();
    RunWhile(AssetManager::ST_InitList);
    // Nothing counts as missing although band is not in the cache, so the download below has an
    // empty list and ends in success.
    EXPECT_FALSE(Manager().ValidateAssets());
    Manager().DownloadUpdates();
    RunWhile(AssetManager::ST_DownloadUpdate);
    EXPECT_EQ(Manager().Status(), AssetManager::ST_DownloadUpdateOK);
    EXPECT_EQ(Manager().TotalUpdate(), 0);
    EXPECT_TRUE(http_.requested.empty());
    // Bundle addresses point into the build's own data folder in this mode, not to the server.
    EXPECT_EQ(Manager().GetBundleUrl("1", "b/band", 1).value_or(""),
              (dir_ / "Data" / "Bundle" / "b/band.abpack").string());
}
