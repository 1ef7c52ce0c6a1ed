/*
 * Checks PersistService against a real temporary folder, mostly by comparing the bytes on disk.
 * The fixture hands the service two callbacks that return who and folder, so a test changes the
 * player or the data folder by assigning those fields. A resolved player path is cached, so a
 * later change takes effect only after ClearUserPath. Tree reads the whole data folder into a map,
 * and one comparison with it reveals missing files, surplus files and wrong contents alike.
 */
#include "data/persist/PersistService.h"

#include "proto/C_Battle_ReplaySave_0x212.h"
#include "proto/Codec.h"
#include "proto/S_Battle_ReplayLoad_0x212.h"
#include "tests/core/LogCapture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vek::Core {
namespace {

namespace fs = std::filesystem;
using Testing::LogCapture;

// A file that cannot be opened gives an empty string, so a match with non-empty text also proves
// that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes can be read back
    // by the next call. Old content is truncated.
    std::ofstream(path, std::ios::binary) << bytes;
}

class PersistServiceTest : public ::testing::Test {
protected:
    // The callbacks read who and folder at the time of each call. Both are still empty when the
    // service is constructed and get their values in the body, before a test uses the service.
    PersistServiceTest()
        : root(fs::temp_directory_path() /
               ("vek_persist_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          service([this] { return who; }, [this] { return folder; }) {
        // Files left by an aborted run would otherwise appear in Tree and break the exact
        // comparisons.
        fs::remove_all(root);
        fs::create_directories(root);
        folder = root.string();
        who = PlayerServerIdentity{100, "S1", 3};
    }
    ~PersistServiceTest() override { fs::remove_all(root); }

    // The first part is the player id in base 62: 100 = 1 * 62 + 38, and digit 38 is C, which
    // gives 1C.
    fs::path PlayerFolder() const { return root / "1C_S1_3"; }
    // Files of the data folder, relative to it, with their contents.
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), root).string()] = ReadFile(entry.path());
        return files;
    }

    fs::path root;
    std::string folder;
    std::optional<PlayerServerIdentity> who;
    // Declared after who and folder, so the fields its callbacks read are constructed before it
    // and destroyed after it.
    PersistService service;
};

TEST_F(PersistServiceTest, JsonFilesRoundTripWithOneLineBreak) {
    const nlohmann::json values[] = {
        "plain text",
        12,
        nlohmann::json::object({{"3", true}, {"17", false}}),
        nlohmann::json::array({1, "two"}),
        "引导 \"quoted\"\n",
    };
    for (const nlohmann::json& value : values) {
        service.Save("SystemSetPersist", value);
        // A plain string is stored with its JSON quotes. The line break inside the last value is
        // written as an escape, so that file too has a single real line break at its end.
        EXPECT_EQ(ReadFile(PlayerFolder() / "SystemSetPersist"), value.dump() + "\n");
        auto back = service.Load("SystemSetPersist");
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, value);
    }
    EXPECT_EQ(service.Load("GuildAnnounce"), std::nullopt) << "a missing file is no error";
}

TEST_F(PersistServiceTest, ProtobufFilesRoundTripAcrossTheTwinReplayClasses) {
    PB::C_Battle_ReplaySave_0x212 saved;
    saved.battleType = 7;
    saved.randSeed = 123456789;
    saved.npcLegionIds = {4, 5, 6};
    saved.selfFormation = 2;
    // Written as the save message and read back below as the load message, which works only while
    // both classes keep the same field numbers and types.
    service.SavePB("r1.replay", saved);

    auto loaded = service.LoadPB<PB::S_Battle_ReplayLoad_0x212>("r1.replay");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->battleType, 7u);
    EXPECT_EQ(loaded->randSeed, 123456789u);
    EXPECT_EQ(loaded->npcLegionIds, (std::vector<std::uint32_t>{4, 5, 6}));
    // Equal encodings also cover the fields that the checks above do not name.
    EXPECT_EQ(PB::Encode(*loaded), PB::Encode(saved));
    EXPECT_EQ(service.LoadPB<PB::S_Battle_ReplayLoad_0x212>("r2.replay"), nullptr);
}

TEST_F(PersistServiceTest, ADamagedFileIsReportedAndReadAsNothing) {
    service.Save("MailPersist", nlohmann::json::object({{"1", true}}));
    service.Save("GWPersist", 5);
    service.SavePB("r1.replay", PB::C_Battle_ReplaySave_0x212());
    WriteFile(PlayerFolder() / "MailPersist", "{\"1\": tr");
    // The first byte announces field 1 as a length-delimited value, the second a length of 127,
    // and then the bytes end.
    WriteFile(PlayerFolder() / "r1.replay", "\x0a\x7f");
    auto before = Tree();

    LogCapture log;
    EXPECT_EQ(service.Load("MailPersist"), std::nullopt);
    EXPECT_EQ(service.LoadPB<PB::S_Battle_ReplayLoad_0x212>("r1.replay"), nullptr);
    // One report for the broken JSON and one for the broken protobuf file.
    EXPECT_EQ(log.Count("damaged file"), 2);
    EXPECT_EQ(Tree(), before) << "reading a damaged file changes no file";
    EXPECT_EQ(service.Load("GWPersist"), nlohmann::json(5));

    // The next save replaces the damaged file.
    service.Save("MailPersist", nlohmann::json::object());
    EXPECT_EQ(service.Load("MailPersist"), nlohmann::json::object());
}

TEST_F(PersistServiceTest, WritesReplaceTheFileWholeAndLeaveNoTemporaryFiles) {
    // The long text comes first so that a write which did not truncate would leave a tail of it
    // behind the short one.
    service.Save("HRPersist", std::string(5000, 'a'));
    service.Save("HRPersist", "b");
    service.SaveSharedText("server_list_cache.dat", "list");
    // Player values are JSON, hence the quotes around b, while shared text goes in as it is. A
    // leftover temporary file would be an extra entry in this map.
    EXPECT_EQ(Tree(), (std::map<std::string, std::string>{{"1C_S1_3/HRPersist", "\"b\"\n"},
                                                          {"server_list_cache.dat", "list\n"}}));
}

TEST_F(PersistServiceTest, SharedFiles) {
    service.SaveSharedText("server_list_cache.dat", "[1,2]");
    EXPECT_EQ(service.LoadSharedText("server_list_cache.dat"), "[1,2]\n");
    // Shared text and shared JSON use the same files, so text that happens to be valid JSON can be
    // read either way. The raw text keeps the added line break, which the JSON reader skips.
    EXPECT_EQ(service.LoadShared("server_list_cache.dat"), nlohmann::json::array({1, 2}));
    service.SaveShared("flags", nlohmann::json::object({{"a", 1}}));
    EXPECT_EQ(service.LoadSharedText("flags"), "{\"a\":1}\n");

    service.LogShared("logError.log", "first");
    // Log lines are appended, unlike the saves, which replace the whole file.
    service.LogShared("logError.log", "second");
    EXPECT_EQ(ReadFile(root / "logError.log"), "first\nsecond\n");

    service.DeleteShared("flags");
    EXPECT_FALSE(fs::exists(root / "flags"));
    EXPECT_EQ(service.LoadShared("flags"), std::nullopt);
}

TEST_F(PersistServiceTest, AnUnusableDataFolderKeepsEveryStoreQuiet) {
    for (const char* unusable : {"", "/"}) {
        folder = unusable;
        // Makes the service look at the new folder value instead of an answer from the previous
        // pass.
        service.ClearUserPath();
        EXPECT_EQ(service.UserPath(), std::nullopt);
        service.Save("LoginPersist", 1);
        service.SaveSharedText("x", "y");
        service.LogShared("logError.log", "line");
        EXPECT_EQ(service.Load("LoginPersist"), std::nullopt);
        EXPECT_EQ(service.LoadSharedText("x"), std::nullopt);
    }
    // Tree walks root, not folder, so it shows that nothing fell back to the earlier data folder.
    // With "/" as the folder, the shared save would have landed in /x, which the next line rules
    // out.
    EXPECT_TRUE(Tree().empty());
    EXPECT_FALSE(fs::exists("/x"));
}

TEST_F(PersistServiceTest, AUseBeforeLoginDoesNotSwitchThePlayerFolderOff) {
    // Stands for the time before login. The missing identity must not be remembered as a failure,
    // because the same service has to work once who is set, without a call to ClearUserPath.
    who.reset();
    EXPECT_EQ(service.UserPath(), std::nullopt);
    service.Save("NewbieGuideStep", 3);
    // The early save is dropped, not kept for later.
    EXPECT_TRUE(Tree().empty());

    who = PlayerServerIdentity{100, "S1", 3};
    service.Save("NewbieGuideStep", 4);
    EXPECT_EQ(service.UserPath(), PlayerFolder().string());
    EXPECT_EQ(service.Load("NewbieGuideStep"), nlohmann::json(4));
}

TEST_F(PersistServiceTest, AFolderThatCannotBeMadeSwitchesThePlayerStoreOffForTheRun) {
    // A plain file that already has the folder's name makes the creation of the directory fail.
    WriteFile(PlayerFolder(), "a file where the folder should be");
    LogCapture log;
    EXPECT_EQ(service.UserPath(), std::nullopt);
    EXPECT_EQ(log.Count("cannot create the player folder"), 1);
    fs::remove(PlayerFolder());
    // The obstacle is gone and the player has logged out, yet the path stays unavailable: this
    // failure is kept, unlike a missing identity.
    service.Logout();
    EXPECT_EQ(service.UserPath(), std::nullopt);
    service.Save("LoginPersist", 1);
    EXPECT_TRUE(Tree().empty());
    // Shared files lie directly in the data folder and do not depend on the player folder.
    service.SaveSharedText("server_list_cache.dat", "still works");
    EXPECT_EQ(service.LoadSharedText("server_list_cache.dat"), "still works\n");
}

TEST_F(PersistServiceTest, ClearUserPathFollowsTheNewRole) {
    service.Save("LoginPersist", 1);
    who = PlayerServerIdentity{62, "S1", 3};
    // Still goes to the folder of player 100 and overwrites the 1 there, because the path was
    // resolved by the first save.
    service.Save("LoginPersist", 2);
    EXPECT_EQ(service.Load("LoginPersist"), nlohmann::json(2)) << "the path is cached until cleared";
    service.ClearUserPath();
    service.Save("LoginPersist", 3);
    // Id 62 is 1 * 62 + 0, hence the folder prefix 10.
    EXPECT_EQ(ReadFile(root / "10_S1_3" / "LoginPersist"), "3\n");
    EXPECT_EQ(ReadFile(PlayerFolder() / "LoginPersist"), "2\n");
}

TEST_F(PersistServiceTest, ServerSuppliedNamesAndFileNamesCannotLeaveTheDataFolder) {
    for (const char* server : {"../../etc", "/tmp/evil", "..", "a/../../b"}) {
        who = PlayerServerIdentity{1, server, 1};
        service.ClearUserPath();
        service.Save("LoginPersist", server);
        ASSERT_TRUE(service.UserPath().has_value());
        // The parent must be the data folder itself, so a hostile server name yields exactly one
        // path component.
        EXPECT_EQ(fs::path(*service.UserPath()).parent_path(), root) << server;
    }
    LogCapture log;
    for (const char* file : {"../escape", "..", "sub/file", "/tmp/abs"}) {
        service.Save(file, 1);
        service.SaveSharedText(file, "x");
        EXPECT_EQ(service.Load(file), std::nullopt);
    }
    // Four names with three calls each, Save, SaveSharedText and Load, and every call reports
    // once.
    EXPECT_EQ(log.Count("not a plain file name"), 12);
    for (const auto& [path, text] : Tree()) {
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
        // Only the files of the first loop may exist; a rejected name that was written after all
        // would show up here.
        EXPECT_EQ(fs::path(path).filename().string(), "LoginPersist") << path;
    }
    // A shared save to ../escape would land beside root, where Tree does not look.
    EXPECT_FALSE(fs::exists(root.parent_path() / "escape"));
}

TEST_F(PersistServiceTest, DeleteRemovesOneFile) {
    service.Save("GWPersist", 1);
    service.Save("HRPersist", 2);
    service.Delete("GWPersist");
    // Deleting a file that does not exist is accepted and changes nothing.
    service.Delete("NotThere");
    EXPECT_EQ(Tree(), (std::map<std::string, std::string>{{"1C_S1_3/HRPersist", "2\n"}}));
}

} // namespace
} // namespace Vek::Core
