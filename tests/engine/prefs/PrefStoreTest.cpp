/*
 * Drives PrefStore, and the process-wide Prefs functions, against real files on disk. The fixture
 * gives a test its own empty directory and collects the log lines written meanwhile, so both the
 * files and the warnings can be checked. The disk tests put something in the file, through Save or
 * as raw text, and then open a store on the same path, because only a newly built store shows what
 * the file really holds. Files that do not read are expected to be moved aside with their bytes
 * intact, never lost.
 */
#include "engine/log/EngineLog.h"
#include "engine/prefs/PrefStore.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace Vek::Engine;
namespace fs = std::filesystem;

namespace {

class PrefStoreTest : public ::testing::Test {
protected:
    PrefStoreTest() {
        // The process id and the test name keep tests that run side by side out of each other's
        // files. An earlier process may have had the same id, so leftovers are removed before the
        // directory is made.
        dir = fs::temp_directory_path() / ("vek-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "prefs.json").string();
        EngineLog::SetConsoleEnabled(false);
        logId =
            EngineLog::AddListener([this](LogType type, std::string_view message, std::string_view, bool) {
                // Stored as "type: message", the form the damaged-file test searches for.
                logs.push_back(std::string(LogTypeName(type)) + ": " + std::string(message));
            });
    }
    ~PrefStoreTest() override {
        // The listener captured this, so it has to be gone before the members, logs among them,
        // are destroyed.
        EngineLog::RemoveListener(logId);
        EngineLog::SetConsoleEnabled(true);
        fs::remove_all(dir);
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // store opens the file. Binary mode keeps the bytes unchanged.
    void WriteFile(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<fs::path> FilesInDir() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename());
        // Directory iteration has no specified order, so the names are sorted to compare with a
        // fixed list.
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path dir;
    std::string file;
    std::vector<std::string> logs;
    int logId = 0;
};

TEST_F(PrefStoreTest, ValuesSurviveSaveAndReload) {
    {
        PrefStore store(file);
        // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
        // literal.
        store.SetInt("game_channel_id", -2147483647 - 1);
        store.SetFloat("music_volume", 0.1f);
        // Non-ASCII bytes, quotes and a newline in one value: JSON needs the last two escaped for
        // the text to come back equal.
        store.SetString("asset_revision", "1.2.3 \xe4\xb8\x89\xe5\x9b\xbd \"quoted\"\n");
        store.SetString("empty", "");
        // JSON has no number for NaN or infinity, so these two check that such floats still
        // survive the file.
        store.SetFloat("unset_ratio", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("far", -std::numeric_limits<float>::infinity());
        // Setting a key again with another type replaces the entry; Keys() below lists it once.
        store.SetInt("replaced", 1);
        store.SetString("replaced", "now a string");
        ASSERT_TRUE(store.Save());
    }
    PrefStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("game_channel_id"), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetFloat("music_volume"), 0.1f); // bit for bit
    EXPECT_EQ(reloaded.GetString("asset_revision"), "1.2.3 \xe4\xb8\x89\xe5\x9b\xbd \"quoted\"\n");
    // NaN never equals itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("unset_ratio")));
    EXPECT_EQ(reloaded.GetFloat("far"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(reloaded.GetString("replaced"), "now a string");
    // The keys come back sorted, not in the order they were set.
    EXPECT_EQ(reloaded.Keys(), (std::vector<std::string>{"asset_revision", "empty", "far", "game_channel_id",
                                                         "music_volume", "replaced", "unset_ratio"}));
    EXPECT_TRUE(reloaded.SetAsidePath().empty());
    EXPECT_EQ(FilesInDir(), (std::vector<fs::path>{"prefs.json"})); // no temporary left behind
}

TEST_F(PrefStoreTest, ReadsOfAnotherTypeOrMissingKeysGiveTheDefault) {
    PrefStore store;
    store.SetString("name", "lord");
    store.SetInt("level", 3);
    EXPECT_EQ(store.GetInt("name", 9), 9);
    // No conversion between types: the stored int 3 reads as the default 1.5, not as 3.0.
    EXPECT_EQ(store.GetFloat("level", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("level", "none"), "none");
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    store.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_TRUE(store.Save()); // memory only: nothing to write
}

TEST_F(PrefStoreTest, DamagedFilesAreSetAsideNeverOverwritten) {
    struct Case {
        const char* name;
        // A std::string, not a char pointer, because the binary case begins with a zero byte; its
        // length of 4 is given explicitly.
        std::string content;
    };
    const Case cases[] = {
        {"not_json", "this is not json"},
        {"truncated", R"({"format":1,"values":{"a":{"type":"int","val)"},
        {"empty_file", ""},
        {"array", "[1,2,3]"},
        {"unknown_format", R"({"format":99,"values":{}})"},
        {"format_not_a_number", R"({"format":"int","values":{}})"},
        {"values_not_an_object", R"({"format":1,"values":[]})"},
        {"binary", std::string("\x00\xff\xfe{", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh directory and an empty log for each case, so a file set aside earlier cannot
        // pass for this one's and the count of one warning holds.
        fs::remove_all(dir);
        fs::create_directories(dir);
        logs.clear();
        WriteFile(c.content);

        PrefStore store(file);
        EXPECT_TRUE(store.Keys().empty());
        ASSERT_FALSE(store.SetAsidePath().empty());
        EXPECT_EQ(ReadFile(store.SetAsidePath()), c.content);
        EXPECT_EQ(logs.size(), 1u);
        // at() throws when nothing was logged, which gtest reports as a failure, where an index
        // would read past the end.
        EXPECT_NE(logs.at(0).find("warning: Preferences file " + file + " is damaged"), std::string::npos)
            << logs.at(0);

        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ReadFile(store.SetAsidePath()), c.content); // still there after the new save
        EXPECT_EQ(PrefStore(file).GetInt("fresh"), 1);
    }
}

TEST_F(PrefStoreTest, DamagedEntriesAreSkippedAndTheRestIsKeptOnDisk) {
    // Narrowing to 32 bits would turn 4294967296 (2^32) into 0 and 18446744073709551615 (2^64 - 1)
    // into -1, both plausible values, so the range must be checked first. 1e300 lies far beyond
    // the largest float, about 3.4e38.
    const std::string original = R"({"format":1,"values":{
        "good":{"type":"int","value":4},
        "too_big":{"type":"int","value":4294967296},
        "wraps_to_minus_one":{"type":"int","value":18446744073709551615},
        "wrong_kind":{"type":"int","value":"4"},
        "no_type":{"value":1},
        "float_out_of_range":{"type":"float","value":1e300},
        "name":{"type":"string","value":"ok"}}})";
    WriteFile(original);
    {
        PrefStore store(file);
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"good", "name"}));
        ASSERT_FALSE(store.SetAsidePath().empty());
        EXPECT_EQ(ReadFile(store.SetAsidePath()), original);
    }
    // The readable entries were written back at once, without waiting for a Save.
    PrefStore reopened(file);
    EXPECT_EQ(reopened.GetInt("good"), 4);
    EXPECT_EQ(reopened.GetString("name"), "ok");
    // The rewritten file holds just the good entries, so opening it again sets nothing aside.
    EXPECT_TRUE(reopened.SetAsidePath().empty());
}

TEST_F(PrefStoreTest, SaveIntoAMissingFolderFailsCleanly) {
    PrefStore store((dir / "no-such-folder" / "prefs.json").string());
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    // A failed save leaves the values in memory as they were.
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST_F(PrefStoreTest, TheProcessStoreOpensAFile) {
    // Prefs is shared by the whole process, so whatever this test opens and sets must be undone
    // before it ends.
    Prefs::Open(file);
    Prefs::SetString("platform_login", "1");
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(PrefStore(file).GetString("platform_login"), "1");
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetString("platform_login"), "1");
    Prefs::DeleteAll();
    Prefs::Save();
    Prefs::Open(""); // back to memory only for whoever runs next
    EXPECT_FALSE(Prefs::HasKey("platform_login"));
}

} // namespace
