/*
 * Covers the reader that finds scripts for the interpreter: how a requested name becomes a lookup
 * name, how a decoded pack is served, and what remains once the pack is dropped. Making a loader
 * from a pack also installs it as the process-wide reader, so a test that does this has to
 * withdraw it again.
 */
#include "lua/LuaBridgeLoader.h"

#include "LuaTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Vek::Module {
namespace {

TEST(LuaBridgeLoaderTest, LookupNamesFollowTheEdition) {
    const struct {
        bool nostalgic;
        const char* requested;
        const char* lookup;
    } cases[] = {
        {false, "config/a.lua", "config/a"},
        {true, "config/a.lua", "config_nostalgic/a"},
        {true, "ui/config/a.lua", "ui/config/a"},
        {true, "config/myconfig/a", "config_nostalgic/myconfig_nostalgic/a"},
        {false, "Init.lua", "Init"},
        {false, "a.lua.lua", "a.lua"},
        {true, "plain", "plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        LuaBridgeLoader loader([&] { return c.nostalgic; });
        EXPECT_EQ(loader.LookupName(c.requested), c.lookup);
    }
}

TEST(LuaBridgeLoaderTest, ServesStoredContentsAndFallsBackToTheOwnReaderAfterClean) {
    const auto folder = std::filesystem::temp_directory_path() / "vek_lua_loader";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "disk.lua") << "-- on disk";
    // Added to the reader that is current before the loader exists; after Clean the loader still
    // finds disk.lua through it.
    Engine::LuaFileReader::Current().AddSearchPath((folder / "?.lua").string());
    auto loader =
        LuaBridgeLoader::InitFileSources(Testing::Pack({{"disk", "-- packed"}, {"Init", "x = 1"}}), {});
    ASSERT_TRUE(loader);
    EXPECT_EQ(&Engine::LuaFileReader::Current(), loader.get()) << "installed as the reader";
    EXPECT_EQ(loader->ReadFile("Init.lua"), "x = 1");
    // The name exists both on disk and in the pack, and the pack wins while it is held.
    EXPECT_EQ(loader->ReadFile("disk"), "-- packed");
    loader->Clean();
    EXPECT_FALSE(loader->fileSources);
    EXPECT_EQ(loader->ReadFile("disk.lua"), "-- on disk");
    // Init existed in the pack alone, so nothing is left to answer for it.
    EXPECT_FALSE(loader->ReadFile("Init"));
    Engine::LuaFileReader::Install(nullptr);
}

TEST(LuaBridgeLoaderTest, DamagedPacksInstallNothing) {
    // Kept to compare addresses: a failed decode has to leave the same reader in place, not an
    // equal one.
    Engine::LuaFileReader& before = Engine::LuaFileReader::Current();
    for (const std::string& bytes : {std::string("\x0a\x05\x0a", 3), std::string("\xff\xff\xff", 3)}) {
        EXPECT_FALSE(LuaBridgeLoader::InitFileSources(bytes, {}));
        EXPECT_EQ(&Engine::LuaFileReader::Current(), &before);
    }
}

TEST(LuaBridgeLoaderTest, PacksRoundTrip) {
    // The length is given because the content starts with a null byte, at which a plain C string
    // would end.
    const std::string bytes = Testing::Pack({{"a/b", std::string("\0bin", 4)}, {"Init", ""}});
    const auto sources = LuaFileSources::Decode(bytes);
    ASSERT_TRUE(sources);
    ASSERT_EQ(sources->Sources.size(), 2u);
    EXPECT_EQ(sources->Sources.at("a/b").content, std::string("\0bin", 4));
    EXPECT_EQ(sources->Sources.at("a/b").name, "a/b.lua");
}

} // namespace
} // namespace Vek::Module
