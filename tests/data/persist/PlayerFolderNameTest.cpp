/*
 * Pins the names used inside the data folder: ids in base 62, the folder name joined from id,
 * server name and sub id, and the test for plain file names. The expected strings are written out,
 * so a change to the naming scheme fails here.
 */
#include "data/persist/PlayerFolderName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace Vek::Core {
namespace {

TEST(PlayerFolderNameTest, IdsAreBase62MostSignificantDigitFirst) {
    // Digits run 0-9, a-z, A-Z, so 61 is Z and 3843 = 61 * 62 + 61 is ZZ. The last id is the
    // largest 32-bit value.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "0"},
        {1, "1"},
        {61, "Z"},
        {62, "10"},
        {100, "1C"},
        {3843, "ZZ"},
        {3844, "100"},
        {2147483648u, "2lkCB2"},
        {4294967295u, "4GFfc3"},
    };
    for (auto [id, text] : cases) EXPECT_EQ(MarshalId(id), text) << id;
    // Ids the earlier folder scheme could not tell apart now differ.
    EXPECT_NE(MarshalId(73), MarshalId(683));
}

struct FolderCase {
    std::uint32_t id;
    const char* server;
    std::int32_t subId;
    const char* folder;
};

TEST(PlayerFolderNameTest, FolderNamesStayInsideTheDataFolder) {
    // Escaped bytes become ~ and two hex digits. The separator _ and ~ itself are escaped too,
    // which keeps the three parts distinguishable. Text outside ASCII is escaped byte by byte: the
    // last name has four characters of three UTF-8 bytes each and gives twelve escapes.
    const FolderCase cases[] = {
        {100, "S1", 3, "1C_S1_3"},
        {0, "S1", 3, "0_S1_3"},
        {100, "", 0, "1C__0"},
        {5, "S1_3", 2, "5_S1~5F3_2"},
        {5, "../..", 1, "5_~2E~2E~2F~2E~2E_1"},
        {5, "a/b", 1, "5_a~2Fb_1"},
        {5, "..", -1, "5_~2E~2E_-1"},
        {5, "c:\\x", 1, "5_c~3A~5Cx_1"},
        {5, "~2F", 1, "5_~7E2F_1"},
        {5, "双线一区", 1, "5_~E5~8F~8C~E7~BA~BF~E4~B8~80~E5~8C~BA_1"},
    };
    for (const FolderCase& c : cases) {
        std::string folder = PlayerFolderName(c.id, c.server, c.subId);
        EXPECT_EQ(folder, c.folder) << c.server;
        EXPECT_EQ(folder.find('/'), std::string::npos);
        EXPECT_EQ(folder.find('\\'), std::string::npos);
        EXPECT_EQ(folder.find('.'), std::string::npos);
        // Equality with its own filename part proves that the name is a single path component.
        EXPECT_EQ(std::filesystem::path(folder).filename().string(), folder);
    }
}

TEST(PlayerFolderNameTest, DifferentTriplesNeverShareAFolder) {
    // Triples that collide when parts are joined naively with "_" or the name kept raw.
    const std::tuple<std::uint32_t, std::string, std::int32_t> triples[] = {
        {73, "S", 1}, {683, "S", 1},   {1, "1_S", 1}, {11, "S", 1}, {1, "S_1", 1},
        {1, "S", 11}, {1, "S~5F1", 1}, {1, "s", 1},   {1, "S", -1}, {1, "S-", 1},
        {0, "", 0},   {0, "_", 0},     {0, "", 10},
    };
    std::set<std::string> folders;
    for (const auto& [id, server, sub] : triples) folders.insert(PlayerFolderName(id, server, sub));
    // A shared folder name would make the set smaller than the list. For example, if ~ were left
    // alone, the server names S_1 and S~5F1 would both give 1_S~5F1_1.
    EXPECT_EQ(folders.size(), std::size(triples));
}

TEST(PlayerFolderNameTest, PlainFileNames) {
    for (const char* good : {"NewbieGuideStep", "x.replay", "a..b", ".hidden"})
        EXPECT_TRUE(IsPlainFileName(good)) << good;
    // The explicit length keeps the zero byte inside the last name; as a C string it would end
    // after the a and pass as a good name.
    for (std::string_view bad : std::initializer_list<std::string_view>{
             "", ".", "..", "../x", "a/b", "a\\b", "/etc/passwd", std::string_view("a\0b", 3)})
        EXPECT_FALSE(IsPlainFileName(bad)) << bad;
}

} // namespace
} // namespace Vek::Core
