/*
 * Checks that writing a file either replaces it whole or leaves what was there, with no temporary
 * file behind. One test makes the write fail partway with a file-size limit, the other makes the
 * target impossible to replace. Both then look at the target and at the list of names in the
 * test's own folder.
 */
#include "engine/file/AtomicFile.h"

#include "tests/engine/file/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
namespace {

namespace fs = std::filesystem;

// The folder's name holds the process id and the test's name, so tests running side by side do not
// see each other's files. That matters because FileNames is compared with an exact list.
class AtomicFileTest : public ::testing::Test {
protected:
    AtomicFileTest()
        : dir_(fs::temp_directory_path() /
               ("vek_atomicfile_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~AtomicFileTest() override { fs::remove_all(dir_); }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives names in no fixed order.
        std::sort(names.begin(), names.end());
        return names;
    }
    // A file that does not exist comes back as an empty optional without an error, so "no file"
    // can be compared like any content.
    std::optional<std::string> ReadBack(const fs::path& path) const {
        std::error_code error;
        std::optional<std::string> bytes = AtomicFile::Read(path, error);
        EXPECT_FALSE(error) << error.message();
        return bytes;
    }

    fs::path dir_;
};

TEST_F(AtomicFileTest, AWriteThatRunsOutOfRoomMidwayLeavesTheOldFileOrNone) {
    constexpr std::size_t kAtomicFileLimit = 4096;
    const struct {
        const char* what;
        std::optional<std::string> old;
    } cases[] = {{"over a good copy", std::string("good copy\n")}, {"with no file yet", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir_ / "store.json";
        // The first case ends with a full store.json, which the second must not find.
        fs::remove(file);
        if (c.old) {
            ASSERT_FALSE(AtomicFile::Write(file, *c.old));
        }
        std::error_code error;
        {
            // The limit ends with this block, before the checks and the second write. 3 * 4096 =
            // 12288 bytes cannot fit under 4096.
            Testing::FileSizeLimit full(kAtomicFileLimit);
            // Three times the room: the first part is written before the write fails.
            error = AtomicFile::Write(file, std::string(3 * kAtomicFileLimit, 'x'));
        }
        // Error codes are equal only if value and category both match, so the writer has to report
        // errno in the generic category.
        EXPECT_EQ(error, std::error_code(EFBIG, std::generic_category()));
        EXPECT_EQ(ReadBack(file), c.old);
        EXPECT_EQ(FileNames(), c.old ? std::vector<std::string>{"store.json"} : std::vector<std::string>{})
            << "no temporary file is left";

        // With room again, the same write goes through.
        ASSERT_FALSE(AtomicFile::Write(file, std::string(3 * kAtomicFileLimit, 'x')));
        EXPECT_EQ(ReadBack(file), std::string(3 * kAtomicFileLimit, 'x'));
    }
}

TEST_F(AtomicFileTest, AFileThatCannotBeReplacedKeepsWhatIsThereAndNoTemporaryFile) {
    // A folder that holds a file cannot be renamed over.
    const fs::path taken = dir_ / "taken";
    fs::create_directories(taken);
    std::ofstream(taken / "inside") << "kept";
    // Write returns an error code, which is true when it failed.
    EXPECT_TRUE(AtomicFile::Write(taken, "new bytes"));
    EXPECT_TRUE(fs::is_directory(taken));
    EXPECT_EQ(FileNames(), std::vector<std::string>{"taken"});
}

} // namespace
} // namespace Vek::Engine
