/*
 * Steps the asset manager through its load queue one frame at a time and checks when each load
 * answers, what it hands over and how long a bundle stays in memory. The shared setup serves a
 * fixed list of entries; a test then brings the manager to its ready state, calls Load or
 * LoadList, and moves on with Frame, which passes virtual time. A reply marked hold stays open
 * until the test clears the mark, so a load can be stopped halfway. Answers are compared before
 * and after a Frame, because the difference between answering during the call and answering from
 * the queue is part of what is checked.
 */
#include "DataFixture.h"

using namespace Vek;
using namespace Vek::Test;
using Core::AssetManager;
using Engine::AssetPtr;

class LoadQueueTest : public DataFixture {
protected:
    void SetUp() override {
        // The fixture's own setup has to run first, since the lines below already register replies
        // and write files through it.
        DataFixture::SetUp();
        entries_ = {Entry("aaa", AssetSource::BundleRemote, 1, "b/aaa"),
                    Entry("bbb", AssetSource::BundleRemote, 1, "b/bbb"),
                    Entry("ccc", AssetSource::BundleRemote, 1, "b/ccc"),
                    Entry("res", AssetSource::Resource, 1, "ui/res.json"),
                    Entry("file", AssetSource::BundleStreaming, 1, "f/file"),
                    Entry("gone", AssetSource::BundleStreaming, 1, "f/gone"),
                    Entry("edit", AssetSource::EditorAsset, 1, "e/edit"),
                    Entry("ext", AssetSource::BundleRemote, 1, "b/ext.prefab")};
        // Only aaa, bbb, ccc and ext get a served body. The checksum goes into the entries before
        // SetBuiltinList receives them, so the list and the served bundles agree.
        for (auto& e : entries_)
            if (e.source == AssetSource::BundleRemote) e.crc = ServeBundle(e, "content of " + e.name);
        SetBuiltinList(entries_);
        WriteResource("ui/res.json", "{\"r\":1}");
        // No such file is written for "gone", which MissingFileBundleAnswersFromTheQueue depends
        // on.
        WriteStreamingBundle("f/file");
    }
    // Collects the answers of Load calls: (name, object text or "-").
    Core::LoadCallback Record(std::vector<std::string>& into) {
        // The callback holds a reference, so the vector must outlive any load that can still
        // answer.
        return [&into](const std::string& name, AssetPtr object) {
            // Casting a null object gives null again, so a failed load of aaa is recorded as
            // "aaa:-", as is an object that is not a text.
            auto text = std::dynamic_pointer_cast<Engine::TextAsset>(object);
            into.push_back(name + ":" + (text ? text->text() : "-"));
        };
    }
    // Order matters: tests pick entries by position, 0 for aaa, 1 for bbb, 2 for ccc and 7 for
    // ext.
    std::vector<AssetInfo> entries_;
};

TEST_F(LoadQueueTest, LoadsOfOneBundleShareOneRequestAndAnswerInOrder) {
    ReadyWithoutDownload();
    // Drops the requests made while getting ready, so the counts below cover this test's loads
    // only.
    http_.requested.clear();
    std::vector<std::string> answers;
    AssetPtr first, second;
    Manager().Load("aaa", true, [&](const std::string&, AssetPtr o) {
        answers.push_back("first");
        first = o;
    });
    Manager().Load("aaa", true, [&](const std::string&, AssetPtr o) {
        answers.push_back("second");
        second = o;
    });
    EXPECT_TRUE(answers.empty());
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
    ASSERT_TRUE(first);
    // Compares the pointers, not the contents: both callers must receive the very same object.
    EXPECT_EQ(first, second);
    EXPECT_EQ(http_.Count("/b/aaa.abpack"), 1);

    // A finished bundle is answered from memory during the call.
    bool direct = false;
    // The flag becomes true only if the callback runs before Load returns and delivers the object
    // from the first load; a late answer or a second copy leaves it false.
    Manager().Load("aaa", true, [&](const std::string&, AssetPtr o) { direct = o == first; });
    EXPECT_TRUE(direct);
    EXPECT_EQ(http_.Count("/b/aaa.abpack"), 1);
}

TEST_F(LoadQueueTest, AtMostTwoLoadsRunAtOnce) {
    ReadyWithoutDownload();
    // All three replies are held before the first Load, so a running load can end only when the
    // test releases its reply.
    for (auto name : {"aaa", "bbb", "ccc"})
        http_
            .At(BundleUrl(
                *std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.name == name; })))
            .hold = true;
    std::vector<std::string> answers;
    for (auto name : {"aaa", "bbb", "ccc"}) Manager().Load(name, true, Record(answers));
    Frame();
    // Three loads were asked for: aaa and bbb run, ccc waits and has not sent a request.
    EXPECT_EQ(Manager().LoadingCount(), 2);
    EXPECT_EQ(Manager().PendingMax(), 3);
    EXPECT_EQ(http_.Count("/b/ccc.abpack"), 0);
    // Releasing the second load while the first stays open shows that answers do not wait for
    // earlier loads to finish.
    http_.At(BundleUrl(entries_[1])).hold = false;
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"bbb:content of bbb"}));
    EXPECT_EQ(http_.Count("/b/ccc.abpack"), 1) << "the third starts in the step that finds one finished";
    // The two are now aaa, still held, and ccc, which took the place of bbb.
    EXPECT_EQ(Manager().LoadingCount(), 2);
}

TEST_F(LoadQueueTest, QueuedLoadsWaitForTheDownloadToFinish) {
    Manager().PrepareAssets();
    // Stops as soon as the list is settled, before any download is started or skipped; loads asked
    // for from here on must wait.
    RunWhile(AssetManager::ST_InitList);
    std::vector<std::string> answers;
    Manager().Load("res", true, Record(answers));
    Manager().Load("aaa", true, Record(answers));
    for (int i = 0; i < 5; ++i) Frame();
    // Even "res", a built-in resource that needs no download, is held back in this phase.
    EXPECT_TRUE(answers.empty());
    Manager().SkipUpdateDownload();
    for (int i = 0; i < 3; ++i) Frame();
    // Sorted because the test leaves open which of the two loads answers first.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"aaa:content of aaa", "res:{\"r\":1}"}));
}

TEST_F(LoadQueueTest, IdleBundlesAreUnloadedAfterFifteenSecondsUnlessRetained) {
    struct Case {
        double idleAtPass;
        // A bundle goes once it has been idle for more than 15 seconds: exactly 15.0 keeps it,
        // 15.1 drops it, and a retained one stays even after 60.
        bool retained;
        bool survives;
    } cases[] = {{15.0, false, true}, {15.1, false, false}, {60.0, true, true}, {4.0, false, true}};
    for (const auto& c : cases) {
        // A new manager for each row keeps retained names and earlier loads out of the next case.
        manager_.reset();
        ReadyWithoutDownload(); // the frame that reached status 5 set the first pass time
        if (c.retained) Manager().Persist({"aaa"});
        now_ = 200.0; // exact binary values keep the boundary exact
        // A load without a callback is allowed; here it only puts the bundle in memory.
        Manager().Load("aaa", true, nullptr);
        Frame(0.0); // the load finishes now: last use 200.0
        ASSERT_EQ(Manager().BundlesCount(), 1);
        now_ = 200.0 + c.idleAtPass;
        Frame(0.0); // a pass runs: more than 5 s since the last one
        EXPECT_EQ(Manager().BundlesCount() == 1, c.survives)
            << "idle " << c.idleAtPass << " retained " << c.retained;
    }
}

TEST_F(LoadQueueTest, PassesRunFiveSecondsApartAndUseRefreshesTheBundle) {
    ReadyWithoutDownload();
    now_ = 200.0;
    Manager().Load("aaa", true, nullptr);
    Frame(0.0);
    now_ = 214.0;
    Frame(0.0); // pass at 214: idle 14, kept; next pass not before 219
    now_ = 216.0;
    // Idle time is already 16 seconds, over the limit, yet the bundle stays because the next pass
    // is not due before 219.
    Frame(0.0);
    EXPECT_EQ(Manager().BundlesCount(), 1) << "no pass between passes";
    // Moves the last use from 200 to 216. Without it the pass at 219 would find 19 idle seconds
    // and drop the bundle; with it the pass finds 3.
    Manager().Load("aaa", true, nullptr); // used at 216
    now_ = 219.0;
    Frame(0.0);
    EXPECT_EQ(Manager().BundlesCount(), 1);
    // Now 15.5 seconds after the last use at 216, and 12.5 after the pass at 219, so a pass is due
    // and the limit is exceeded.
    now_ = 231.5;
    Frame(0.0);
    EXPECT_EQ(Manager().BundlesCount(), 0);
}

TEST_F(LoadQueueTest, RetainedBundlesSurviveSaveModeAndUnloadButNotCleanUp) {
    ReadyWithoutDownload();
    Manager().AddPersist("aaa");
    Manager().Load("aaa", true, nullptr);
    Manager().Load("bbb", true, nullptr);
    Frame();
    ASSERT_EQ(Manager().BundlesCount(), 2);
    // Both bundles have finished; bbb goes and the retained aaa stays.
    Manager().UnloadAssets(true, false);
    EXPECT_EQ(Manager().BundlesCount(), 1);
    auto cells = std::make_shared<std::vector<Core::AssetCell>>(std::vector<Core::AssetCell>{{"ccc"}});
    // Held so that ccc is still loading when the bundles are counted.
    http_.At(BundleUrl(entries_[2])).hold = true;
    // The last argument switches on the save mode, in which finished bundles are dropped on each
    // frame unless retained.
    auto group = Manager().LoadList("Battle", cells, true, nullptr, true);
    ASSERT_TRUE(group);
    Frame();
    Frame();
    EXPECT_TRUE(Manager().InAssetsList("aaa"));
    EXPECT_EQ(Manager().BundlesCount(), 2) << "retained aaa and the loading ccc";
    // Clears the asset list along with the bundles, so retaining a name gives no protection here
    // and the name itself is no longer known.
    Manager().CleanUp();
    EXPECT_EQ(Manager().BundlesCount(), 0);
    EXPECT_FALSE(Manager().InAssetsList("aaa"));
}

TEST_F(LoadQueueTest, SaveModeUnloadsEveryFinishedBundleEachFrameUntilTheGroupEnds) {
    ReadyWithoutDownload();
    Manager().Load("aaa", true, nullptr);
    Frame();
    ASSERT_EQ(Manager().BundlesCount(), 1);
    // Sets the mark on every entry, true for ccc and false for the rest, so only ccc can keep the
    // group open.
    for (auto& e : entries_) http_.At(BundleUrl(e)).hold = e.name == "ccc";
    auto cells = std::make_shared<std::vector<Core::AssetCell>>(
        std::vector<Core::AssetCell>{{"bbb"}, {"ccc"}, {"res"}});
    int completions = 0;
    auto group = Manager().LoadList(
        "Battle", cells, true, [&] { ++completions; }, true);
    ASSERT_TRUE(group);
    EXPECT_EQ(Manager().saving(), 1);
    // The two counted are bbb and ccc: bundles count before they have finished, while the resource
    // "res" is not counted.
    EXPECT_EQ(Manager().BundlesCount(), 2) << "aaa was dropped when the group started";
    Frame(); // bbb finishes, ccc and res start
    Frame(); // res finishes
    // Three cells less bbb and res leaves ccc, which keeps both the group and the save mode alive.
    EXPECT_EQ(group->remain(), 1);
    EXPECT_EQ(Manager().saving(), 1);
    EXPECT_EQ(Manager().BundlesCount(), 1)
        << "the finished bbb is dropped in the same frame; ccc still loads";
    http_.At(BundleUrl(entries_[2])).hold = false;
    Frame();
    EXPECT_EQ(completions, 1);
    // The save mode ends together with the group that asked for it.
    EXPECT_EQ(Manager().saving(), 0);
    for (const auto& cell : *cells) EXPECT_TRUE(cell.isDone) << cell.name;
}

TEST_F(LoadQueueTest, GroupCompletesOnceAfterAllAnswers) {
    ReadyWithoutDownload();
    // Loaded beforehand, so the group below finds aaa in memory and gets its answer during the
    // call.
    Manager().Load("aaa", true, nullptr);
    Frame();
    std::vector<std::string> answers;
    auto cells = std::make_shared<std::vector<Core::AssetCell>>();
    for (auto name : {"aaa", "missing", "bbb", "res", "file", "edit"})
        cells->push_back({name, Record(answers)});
    int completions = 0;
    auto group = Manager().LoadList("preload", cells, true, [&] { ++completions; });
    ASSERT_TRUE(group);
    EXPECT_EQ(group->count(), 6);
    // Four of the six cells are settled at once: aaa from memory, "missing" because it is not
    // listed, "file" because it opens directly, and "edit" because its source cannot be loaded.
    EXPECT_EQ(group->remain(), 2) << "bbb and res wait; the rest were answered during the call";
    EXPECT_EQ(answers.size(), 4u);
    // A cell that fails counts as answered too; the reason is kept in the cell instead of stopping
    // the group.
    EXPECT_EQ((*cells)[1].error, "missing in asset list");
    EXPECT_EQ((*cells)[5].error, "unknow load source");
    EXPECT_EQ(completions, 0);
    // More frames than the two waiting cells need, so a completion reported twice would show in
    // the count.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(group->remain(), 0);
    EXPECT_EQ(answers.size(), 6u);
}

TEST_F(LoadQueueTest, GroupsAnsweredAtOnceOrEmptyCompleteDuringTheCall) {
    ReadyWithoutDownload();
    Manager().Load("aaa", true, nullptr);
    Frame();
    int completions = 0;
    auto cells =
        std::make_shared<std::vector<Core::AssetCell>>(std::vector<Core::AssetCell>{{"aaa"}, {"file"}});
    // No group is returned when nothing is left to wait for, but the completion callback has
    // already run by then. Callers must therefore accept a null result as success.
    EXPECT_FALSE(Manager().LoadList("x", cells, true, [&] { ++completions; }));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Manager().LoadList("x", std::make_shared<std::vector<Core::AssetCell>>(), true,
                                    [&] { ++completions; }));
    // A null cell list is treated like an empty one: it completes at once.
    EXPECT_FALSE(Manager().LoadList("x", nullptr, true, [&] { ++completions; }));
    EXPECT_EQ(completions, 3);
}

TEST_F(LoadQueueTest, CancelledGroupStillAnswersItsCells) {
    ReadyWithoutDownload();
    std::vector<std::string> answers;
    auto cells = std::make_shared<std::vector<Core::AssetCell>>(
        std::vector<Core::AssetCell>{{"aaa", Record(answers)}});
    int completions = 0;
    auto group = Manager().LoadList("x", cells, true, [&] { ++completions; });
    // Cancelling takes away the group's completion only. The load it started goes on and the
    // cell's own callback still gets the object.
    Manager().CancelList(cells);
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"aaa:content of aaa"}));
    EXPECT_EQ(completions, 0);
}

TEST_F(LoadQueueTest, FailedLoadIsAnsweredWithNothingAndLaterAtOnce) {
    ReadyWithoutDownload();
    LogCapture log;
    http_.At(BundleUrl(entries_[0])).error = "HTTP 500";
    std::vector<std::string> answers;
    Manager().Load("aaa", true, Record(answers));
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"aaa:-"}));
    EXPECT_EQ(Manager().Info("aaa")->status, Core::AssetStatus::Errored);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "missing asset aaa, url: b/aaa, error: HTTP 500"));
    // No Frame separates this call from the check, so the second answer has to come from the
    // stored error status.
    Manager().Load("aaa", true, Record(answers));
    EXPECT_EQ(answers.size(), 2u) << "an errored entry answers during the call";
    // A name outside the asset list is also answered with nothing, again without waiting for a
    // frame.
    Manager().Load("nope", true, Record(answers));
    EXPECT_EQ(answers.back(), "nope:-");
}

TEST_F(LoadQueueTest, MissingFileBundleAnswersFromTheQueue) {
    ReadyWithoutDownload();
    LogCapture log;
    std::vector<std::string> answers;
    // A file bundle that cannot be opened takes the queue, unlike "file" below, which answers
    // before Load returns.
    Manager().Load("gone", true, Record(answers));
    EXPECT_TRUE(answers.empty()) << "no callback during the call";
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"gone:-"}));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "error: load bundle error!!!!"));
    // The entry is marked as failed by now, so this time the answer comes during the call.
    Manager().Load("gone", true, Record(answers));
    EXPECT_EQ(answers.size(), 2u);

    Manager().Load("file", true, Record(answers));
    EXPECT_EQ(answers.back(), "file:file") << "a file bundle that opens answers during the call";
}

TEST_F(LoadQueueTest, ResourcesLoadSynchronouslyOrQueuedAndAreNeverCached) {
    ReadyWithoutDownload();
    std::vector<std::string> answers;
    // With false as the second argument the answer is there when Load returns, without a frame.
    Manager().Load("res", false, Record(answers));
    EXPECT_EQ(answers, (std::vector<std::string>{"res:{\"r\":1}"}));
    // Two queued loads of one resource each bring their own answer, taking the total from 1 to 3.
    Manager().Load("res", true, Record(answers));
    Manager().Load("res", true, Record(answers));
    EXPECT_EQ(answers.size(), 1u);
    Frame();
    Frame();
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(Manager().BundlesCount(), 0);
    EXPECT_TRUE(Manager().TryLoadAs<Engine::TextAsset>("res"));
    EXPECT_FALSE(Manager().TryLoad("aaa")) << "only resources load synchronously by TryLoad";
}

TEST_F(LoadQueueTest, CleanUpFailsLoadsInFlight) {
    ReadyWithoutDownload();
    http_.At(BundleUrl(entries_[0])).hold = true;
    std::vector<std::string> answers;
    Manager().Load("aaa", true, Record(answers));
    Frame();
    ASSERT_EQ(Manager().LoadingCount(), 1);
    // Taken before CleanUp, because the name can no longer be looked up afterwards; the entry
    // itself stays readable through this handle.
    auto info = Manager().Info("aaa");
    Manager().CleanUp();
    // Capturing starts after CleanUp, so the error found below was logged by the following frame,
    // the one that ends the broken load.
    LogCapture log;
    Frame();
    EXPECT_EQ(Manager().LoadingCount(), 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "error: www is null"));
    EXPECT_TRUE(answers.empty()) << "CleanUp drops the callbacks of a load in flight";
    EXPECT_EQ(info->status, Core::AssetStatus::Errored);
}

TEST_F(LoadQueueTest, ExceptionsInLaterCallbacksAreLoggedNotThrown) {
    ReadyWithoutDownload();
    LogCapture log;
    bool secondRan = false;
    // The first of two callbacks on the same load throws. The second must still run, and the text
    // of the exception ends up in a warning after the asset's name.
    Manager().Load("aaa", true, [](const std::string&, AssetPtr) { throw std::runtime_error("boom"); });
    Manager().Load("aaa", true, [&](const std::string&, AssetPtr) { secondRan = true; });
    EXPECT_NO_THROW(Frame());
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "aaa\nboom"));
}

TEST_F(LoadQueueTest, BundleArchivesAreReleasedOneSecondAfterUseWhenTheUrlHasNoExtension) {
    ReadyWithoutDownload();
    LogCapture log;
    AssetPtr plain, withExtension;
    Manager().Load("aaa", true, [&](const std::string&, AssetPtr o) { plain = o; });
    Manager().Load("ext", true, [&](const std::string&, AssetPtr o) { withExtension = o; });
    Frame(0.0);
    ASSERT_TRUE(plain && withExtension);
    // At 0.9 seconds the archive is still held; the next step brings the total to 1.1 and passes
    // the one-second limit.
    Frame(0.9);
    EXPECT_FALSE(log.Has(Engine::LogType::Info, "卸载资源："));
    Frame(0.2);
    EXPECT_TRUE(log.Has(Engine::LogType::Info, "卸载资源：" + BundleUrl(entries_[0])));
    // Entry 7 has the url b/ext.prefab. Its extension keeps the archive open although the same 1.1
    // seconds have passed.
    EXPECT_FALSE(log.Has(Engine::LogType::Info, "卸载资源：" + BundleUrl(entries_[7])));
    EXPECT_FALSE(plain->IsUnloaded()) << "the object taken stays usable";
}
