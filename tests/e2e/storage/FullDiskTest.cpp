// The four kinds of files the client reads again on its next start (the preferences, the
// mail read marks, the downloaded bundles, the battle replays), each written while the disk
// is full: the last good copy stays as it was, one line says which file could not be written
// and why, the writer still holds what it had, and the next start reads the good copy.

#include "data/persist/PersistService.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleCache.h"
#include "engine/http/HttpClient.h"
#include "engine/prefs/PrefStore.h"
#include "proto/C_Battle_ReplaySave_0x212.h"
#include "proto/S_Battle_ReplayLoad_0x212.h"
#include "social/MailPersist.h"
#include "tests/core/LogCapture.h"
#include "tests/engine/file/FileSizeLimit.h"
#include "tests/engine/http/AnsweredRequest.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace Vek {
namespace {

namespace fs = std::filesystem;

// Room for every good copy and for none of the full states.
constexpr std::size_t kFullDiskRoom = 16 * 1024;

// Answers every GET with the current body.
class FullDiskHttp final : public Engine::IHttpClient {
public:
    std::string body;

    std::unique_ptr<Engine::IHttpRequest> Get(const std::string&, const Engine::HttpOptions&) override {
        return std::make_unique<Engine::Testing::AnsweredRequest>(body);
    }
    std::unique_ptr<Engine::IHttpRequest> PostForm(const std::string&, const Engine::HttpForm&,
                                                   const Engine::HttpOptions&) override {
        return Engine::MakeFailedRequest("unused");
    }
    std::unique_ptr<Engine::IHttpRequest> PostRaw(const std::string&, std::string, const Engine::HttpHeaders&,
                                                  const Engine::HttpOptions&) override {
        return Engine::MakeFailedRequest("unused");
    }
};

// Bytes that do not compress, so a bundle holding them is as large as they are.
std::string UncompressibleText(std::size_t size) {
    std::mt19937 random(7);
    std::string text(size, '\0');
    for (char& c : text) c = static_cast<char>('a' + random() % 26);
    return text;
}

// What a write told: its log lines (and a request's error), and the answer to its caller
// where the writer gives one.
struct WriteOutcome {
    std::vector<std::string> lines;
    std::optional<bool> succeeded;
};

// One of the client's writers. `write` gives it a state of `entries` entries and lets it
// write its file; `writeAgain` writes what it holds now; `readAtStart` is what a new start
// reads from the device, `full` what it reads once the full state is written.
struct StoredFileWriter {
    const char* what;
    fs::path file;
    std::function<WriteOutcome(int entries)> write;
    std::function<WriteOutcome()> writeAgain;
    std::function<std::string()> readAtStart;
    std::string full;
};

class FullDiskTest : public ::testing::Test {
protected:
    FullDiskTest()
        : root_(fs::temp_directory_path() /
                ("vek_full_disk_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~FullDiskTest() override { fs::remove_all(root_); }

    // Every file under the test's folder with its bytes.
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[fs::relative(entry.path(), root_).string()] = bytes.str();
        }
        return files;
    }

    // The log lines of one call, and its answer when it gives one.
    static WriteOutcome Logged(const std::function<void()>& call) {
        Core::Testing::LogCapture log;
        call();
        return {log.Messages(), std::nullopt};
    }
    static WriteOutcome Logged(const std::function<bool()>& call) {
        Core::Testing::LogCapture log;
        const bool succeeded = call();
        return {log.Messages(), succeeded};
    }

    StoredFileWriter Preferences() {
        const fs::path file = root_ / "prefs.json";
        auto store = std::make_shared<Engine::PrefStore>(file.string());
        return {"preferences",
                file,
                [store](int entries) {
                    store->DeleteAll();
                    for (int i = 0; i < entries; ++i)
                        store->SetString("key" + std::to_string(i), "a preference value of some length");
                    return Logged(std::function<bool()>([&] { return store->Save(); }));
                },
                [store] { return Logged(std::function<bool()>([&] { return store->Save(); })); },
                [file] { return std::to_string(Engine::PrefStore(file.string()).Keys().size()) + " keys"; },
                "5000 keys"};
    }

    Core::PersistService& Persist() {
        if (!persist_)
            persist_ = std::make_unique<Core::PersistService>(
                [] {
                    return Core::PlayerServerIdentity{100, "S1", 3};
                },
                [this] { return root_.string(); });
        return *persist_;
    }
    // A new start's persistence service over the same folder.
    std::unique_ptr<Core::PersistService> NextStartPersist() const {
        return std::make_unique<Core::PersistService>(
            [] {
                return Core::PlayerServerIdentity{100, "S1", 3};
            },
            [root = root_] { return root.string(); });
    }

    StoredFileWriter MailReadMarks() {
        auto mail = std::make_shared<Core::MailPersist>();
        mail->persistService = &Persist();
        return {"mail read marks",
                fs::path(*Persist().UserPath()) / Core::MailPersist::kFile,
                [mail](int entries) {
                    for (int id = 0; id < entries; ++id) mail->persist[1000000 + id] = true;
                    return Logged(std::function<void()>([&] { mail->Save(); }));
                },
                [mail] { return Logged(std::function<void()>([&] { mail->Save(); })); },
                [this] {
                    auto persist = NextStartPersist();
                    Core::MailPersist atStart;
                    atStart.persistService = persist.get();
                    atStart.Load();
                    return std::to_string(atStart.persist.size()) + " read marks";
                },
                "5000 read marks"};
    }

    StoredFileWriter BattleReplay() {
        const std::string name = "01_12_30_05.replay";
        auto replay = std::make_shared<Core::PB::C_Battle_ReplaySave_0x212>();
        return {"battle replay",
                fs::path(*Persist().UserPath()) / name,
                [this, replay, name](int entries) {
                    replay->actions.assign(static_cast<std::size_t>(entries), 0xFFFFFFF0u);
                    return Logged(std::function<void()>([&] { Persist().SavePB(name, *replay); }));
                },
                [this, replay, name] {
                    return Logged(std::function<void()>([&] { Persist().SavePB(name, *replay); }));
                },
                [this, name] {
                    auto loaded = NextStartPersist()->LoadPB<Core::PB::S_Battle_ReplayLoad_0x212>(name);
                    return loaded ? std::to_string(loaded->actions.size()) + " actions" : "no replay";
                },
                "5000 actions"};
    }

    // A bundle's versions are files of their own: the update brings version 2 of a bundle
    // whose version 1 is cached.
    StoredFileWriter DownloadedBundle() {
        const std::string url = "http://content/Bundle/battle/data.abpack";
        const fs::path folder = root_ / "Cache";
        auto cache = std::make_shared<Engine::BundleCache>(folder, http_);
        auto version = std::make_shared<int>(0);
        auto download = [cache, url, version] {
            std::unique_ptr<Engine::BundleRequest> request;
            WriteOutcome outcome = Logged(std::function<bool()>([&] {
                request = cache->Request(url, *version, 0);
                return request->IsDone() && request->Error().empty() && request->OpenBundle() != nullptr;
            }));
            if (!request->Error().empty()) outcome.lines.push_back(request->Error());
            return outcome;
        };
        return {"downloaded bundle",
                cache->CachePath(url, 2),
                [this, version, download](int entries) {
                    ++*version;
                    http_.body = Engine::WriteBundle(
                        {{"a.txt", UncompressibleText(std::size_t(entries) * 10)}}, "a.txt");
                    return download();
                },
                download,
                [this, folder, url] {
                    Engine::BundleCache atStart(folder, http_);
                    for (int cached = 2; cached > 0; --cached) {
                        if (!atStart.IsCached(url, cached)) continue;
                        auto bundle = Engine::Bundle::FromFile(atStart.CachePath(url, cached));
                        auto text = bundle ? std::dynamic_pointer_cast<Engine::TextAsset>(bundle->MainAsset())
                                           : nullptr;
                        return "version " + std::to_string(cached) + ", " +
                               (text ? std::to_string(text->text().size()) + " bytes" : "unreadable");
                    }
                    return std::string("nothing cached");
                },
                "version 2, 50000 bytes"};
    }

    fs::path root_;
    std::unique_ptr<Core::PersistService> persist_;
    FullDiskHttp http_;
};

TEST_F(FullDiskTest, AWriteOnAFullDiskKeepsTheLastGoodCopy) {
    const std::string reason = std::strerror(EFBIG);
    const std::vector<StoredFileWriter> writers = {Preferences(), MailReadMarks(), BattleReplay(),
                                                   DownloadedBundle()};
    for (const StoredFileWriter& writer : writers) {
        SCOPED_TRACE(writer.what);
        const WriteOutcome first = writer.write(3);
        EXPECT_EQ(first.lines, std::vector<std::string>{}) << "a good copy is written quietly";
        EXPECT_NE(first.succeeded, false);
        const std::string good = writer.readAtStart();
        const auto before = Tree();

        WriteOutcome full;
        {
            Engine::Testing::FileSizeLimit fullDisk(kFullDiskRoom);
            full = writer.write(5000);
        }
        EXPECT_EQ(Tree(), before) << "the good copy is untouched and no temporary file is left";
        EXPECT_EQ(writer.readAtStart(), good) << "the next start reads the good copy";
        EXPECT_NE(full.succeeded, true) << "the writer does not report success";
        ASSERT_EQ(full.lines.size(), 1u) << "one line for the failure";
        EXPECT_NE(full.lines[0].find(writer.file.string()), std::string::npos) << full.lines[0];
        EXPECT_NE(full.lines[0].find(reason), std::string::npos) << full.lines[0];

        // Nothing the writer held is lost: with room again, it writes it all.
        const WriteOutcome again = writer.writeAgain();
        EXPECT_EQ(again.lines, std::vector<std::string>{});
        EXPECT_NE(again.succeeded, false);
        EXPECT_EQ(writer.readAtStart(), writer.full);
    }
}

} // namespace
} // namespace Vek
