// What the client takes from its content and its server list before the road starts:
// its own revision and the content server's address.

#include "ClientRevision.h"
#include "CommandLine.h"
#include "ContentServerRoot.h"

#include "data/AssetBundlePath.h"
#include "ui/text/Localized.h"
#include "ui/text/TextAssetSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

namespace Vek::App {
namespace {

namespace fs = std::filesystem;

TEST(ClientRevisionTest, ReadsTheShippedRevisionAndRefusesAnythingElse) {
    const fs::path folder = fs::path(VEK_BINARY_DIR) / "tests/app/revision-content";
    // An output stream creates a file but not its folder, so the folder has to be there before the
    // first case writes.
    fs::create_directories(folder / "Resources");
    const struct {
        const char* text;     // null: no file
        const char* revision; // null: refused
    } cases[] = {
        {"1.0.0\n", "1.0.0"}, {"2.10.3\r\n", "2.10.3"}, {"", nullptr},           {"1..0", nullptr},
        {"1.0.", nullptr},    {"v1.0.0", nullptr},      {"1.0.0 beta", nullptr}, {nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Without this the case with no file would read the text the case before it left behind.
        // Removing a file that does not exist is no error, so the first run passes here too.
        fs::remove(folder / kRevisionResource);
        // Binary mode keeps the line ends as the table spells them; a text stream on Windows would
        // turn "\r\n" into "\r\r\n". The empty text still makes an empty file, which is a
        // different case from null.
        if (c.text) std::ofstream(folder / kRevisionResource, std::ios::binary) << c.text;
        std::string error;
        const auto revision = ReadClientRevision(folder, error);
        if (c.revision) {
            EXPECT_EQ(revision, std::optional<std::string>(c.revision)) << error;
        } else {
            EXPECT_FALSE(revision) << (c.text ? c.text : "(no file)");
            // The error string is new in each round, so the word must come from this call and not
            // from an earlier refusal.
            EXPECT_NE(error.find("revision"), std::string::npos) << error;
        }
    }
}

TEST(ClientRevisionTest, TheBuiltContentCarriesTheRevisionTheServersAnnounce) {
    std::string error;
    const auto revision = ReadClientRevision(fs::path(VEK_BINARY_DIR) / "content", error);
    ASSERT_TRUE(revision) << error;
    std::ifstream server(fs::path(VEK_BINARY_DIR) / "content-server/revision.txt");
    std::string announced;
    std::getline(server, announced);
    // getline drops the line end, so the bare revisions are compared. If the server's file is
    // missing, announced stays empty and the test fails, because an empty revision is refused on
    // the content side.
    EXPECT_EQ(*revision, announced);
}

TEST(ContentServerRootTest, OnlyALoopbackContentServerFromTheServerListIsUsed) {
    const struct {
        const char* download;
        bool used;
    } cases[] = {
        {"127.0.0.1:18090", true},     {"localhost:8080", true},
        {"cdn.example.com:80", false}, {"10.0.0.1:80", false},
        {"127.0.0.1", false},          {"127.0.0.1:", false},
        {"127.0.0.1:80/x", false},     {"", false},
    };
    for (const auto& c : cases) {
        // Servers() is shared by the whole process. Without the reset, a refused address would be
        // checked against the root that an earlier, used one had set.
        Core::AssetBundlePath::Servers() = {};
        EXPECT_EQ(ApplyContentServer(c.download), c.used) << c.download;
        const std::string root = Core::AssetBundlePath::Servers().mainlandRoot;
        if (c.used)
            EXPECT_EQ(root, std::string("http://") + c.download);
        else
            EXPECT_EQ(root, Core::ContentServerSettings{}.mainlandRoot)
                << c.download << ": the built-in root stays";
    }
    // Puts the built-in servers back for the tests that run after this one in the same process.
    Core::AssetBundlePath::Servers() = {};
}

TEST(ContentServerRootTest, TheInstallationsCodeLanguageChoosesThePathLayout) {
    struct CodeLang final : Utils::ITextAssetSource {
        std::optional<std::string> text;
        // Answers for the code language path alone; a request for another name gets nothing, as if
        // the installation did not hold that text.
        std::optional<std::string> LoadBuiltIn(std::string_view name) override {
            return name == Utils::Localized::codelangPath ? text : std::nullopt;
        }
        // Answers at once and with nothing, so the layout can come from the built-in text alone.
        void LoadFromBundles(std::string_view, Answer answer) override { answer(std::nullopt); }
    } source;
    const struct {
        std::optional<std::string> codeLang;
        const char* listPath; // revision 1.2.3, device android
    } cases[] = {
        {"TraditionalChinese", "/pnq/load/tw_1.2.3/tw/android/asset_list.bytes"},
        {"Vietnam", "/pnq/load/yn_1.2.3/yn/android/asset_list.bytes"},
        {"SimpleChinese", "/cdnroot/73731/android/asset_list.bytes"},
        {std::nullopt, "/cdnroot/73731/android/asset_list.bytes"},
    };
    // The source is a local of this test and is held by plain pointer, so it has to be taken out
    // again before the test returns.
    Utils::Localized::SetAssetSource(&source);
    for (const auto& c : cases) {
        source.text = c.codeLang;
        // The order matters: the servers go back to their defaults, then the language picks the
        // layout, then the address is set. Coming last, the address shows that it replaces the
        // host and leaves the chosen paths alone.
        Core::AssetBundlePath::Servers() = {};
        ApplyCodeLanguage();
        ASSERT_TRUE(ApplyContentServer("127.0.0.1:18090")) << "the announced server keeps the layout";
        const auto pattern = Core::AssetBundlePath::listPath();
        ASSERT_TRUE(pattern);
        // The pattern is filled with the revision and the device. For Vietnam that gives
        // /pnq/load/yn_1.2.3/yn/android/asset_list.bytes, while the layout of SimpleChinese,
        // shared by an installation without a code language, has no place for the revision and
        // drops it.
        EXPECT_EQ(Core::AssetBundlePath::UriFormatter.FormatPattern(*pattern, {"1.2.3", "android"}),
                  std::string("http://127.0.0.1:18090") + c.listPath)
            << c.codeLang.value_or("no codeLang");
    }
    Utils::Localized::SetAssetSource(nullptr);
    Core::AssetBundlePath::Servers() = {};
}

TEST(CommandLineTest, ThePlayersOptionsAreReadAndCheckedAndARoadGetsMoreTime) {
    std::string error;
    // Covers both spellings of an option, the value as the next argument and the value after "=".
    // The blank in the role name is harmless because each argument arrives whole.
    const auto line = ParseCommandLine({"--user", "demo", "--server=3", "--role-name", "Liu Bei",
                                        "--until-state", "17", "--account", "127.0.0.1:5000,127.0.0.1:5001"},
                                       error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->user, "demo");
    EXPECT_EQ(line->server, 3);
    EXPECT_EQ(line->roleName, "Liu Bei");
    EXPECT_EQ(line->untilState, 17);
    // A comma parts the first account server from the one to fall back on. With a single address
    // both fields hold it, as the check with one address further down shows, so the fallback is
    // never left empty.
    EXPECT_EQ(line->accountRoot, "127.0.0.1:5000");
    EXPECT_EQ(line->accountFallbackRoot, "127.0.0.1:5001");
    // No --frames was given; asking for a state to reach is what raises the cap from the default
    // to the road's.
    EXPECT_EQ(line->frames, kRoadFrameCap);
    EXPECT_EQ(line->peerClock, "") << "paced to the wall clock unless asked";
    EXPECT_EQ(ParseCommandLine({"--peer-clock", "127.0.0.1:18090"}, error)->peerClock, "127.0.0.1:18090");
    EXPECT_EQ(ParseCommandLine({"--account", "127.0.0.1:5000"}, error)->accountFallbackRoot,
              "127.0.0.1:5000");
    const auto share = ParseCommandLine({"--crawl", "walk", "--crawl-part", "2/3"}, error);
    ASSERT_TRUE(share) << error;
    // The command line counts parts from 1 and the field from 0, so "2/3" is stored as part 1 of
    // 3. That is why "0/2" and "3/2" are refused below: K has to lie between 1 and N.
    EXPECT_EQ(share->crawlPart, 1);
    EXPECT_EQ(share->crawlParts, 3);
    EXPECT_EQ(share->crawlRounds, 1);
    const auto soak =
        ParseCommandLine({"--crawl", "walk", "--crawl-rounds", "40", "--crawl-for", "1800"}, error);
    ASSERT_TRUE(soak) << error;
    EXPECT_EQ(soak->crawlRounds, 40);
    EXPECT_EQ(soak->crawlSeconds, 1800);
    EXPECT_FALSE(line->notchedScreen) << "a plain screen unless asked";
    EXPECT_TRUE(ParseCommandLine({"--screen", "notched"}, error)->notchedScreen);
    EXPECT_FALSE(ParseCommandLine({"--screen=plain"}, error)->notchedScreen);
    EXPECT_EQ(ParseCommandLine({"--sound-log", "heard.txt"}, error)->soundLogPath, "heard.txt");

    // Each row breaks one rule. Port 99999 is above 65535, the highest there is, and "a:1,"
    // promises a fallback after the comma but names none. In the last row both options are valid
    // by themselves; it is their combination that is refused.
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } bad[] = {
        {{"--until-state", "-1"}, "--until-state needs a whole number"},
        {{"--server", "main"}, "--server needs a whole number"},
        {{"--account", "127.0.0.1"}, "--account needs HOST:PORT"},
        {{"--account", "127.0.0.1:99999"}, "--account needs HOST:PORT"},
        {{"--account", "a:1,"}, "--account needs HOST:PORT"},
        {{"--user", ""}, "--user needs a value"},
        {{"--script"}, "--script needs a value"},
        {{"--sound-log", ""}, "--sound-log needs a path"},
        {{"--crawl-part", "0/2"}, "--crawl-part needs K/N"},
        {{"--crawl-part", "3/2"}, "--crawl-part needs K/N"},
        {{"--crawl-part", "2"}, "--crawl-part needs K/N"},
        {{"--crawl-rounds", "0"}, "--crawl-rounds needs a whole number"},
        {{"--crawl-for", "-5"}, "--crawl-for needs a positive number"},
        {{"--screen", "round"}, "--screen is plain, notched or WIDTHxHEIGHT"},
        {{"--peer-clock", "18090"}, "--peer-clock needs HOST:PORT"},
        {{"--peer-clock", "127.0.0.1:0"}, "--peer-clock needs HOST:PORT"},
        {{"--window", "--peer-clock", "127.0.0.1:18090"}, "--peer-clock is for headless runs"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(ParseCommandLine(c.arguments, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(CommandLineTest, TheScreenHasASizeAndTheWindowIsAskedFor) {
    std::string error;
    const auto plain = ParseCommandLine({}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->screenWidth, kDesignScreenWidth);
    EXPECT_EQ(plain->screenHeight, kDesignScreenHeight);
    EXPECT_FALSE(plain->window) << "headless unless asked";
    EXPECT_EQ(plain->frames, kDefaultFrameCap);

    // A size and a notch are asked for apart, in either order, and keep each other.
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--screen", "2340x1080", "--notch"},
          std::vector<std::string_view>{"--notch", "--screen=2340x1080"}}) {
        const auto phone = ParseCommandLine(arguments, error);
        ASSERT_TRUE(phone) << error;
        EXPECT_EQ(phone->screenWidth, 2340);
        EXPECT_EQ(phone->screenHeight, 1080);
        EXPECT_TRUE(phone->notchedScreen);
    }
    // The second --screen names a kind and not a size, so it sets the notch and leaves the 800x600
    // of the first in place.
    const auto kept = ParseCommandLine({"--screen", "800x600", "--screen", "notched"}, error);
    ASSERT_TRUE(kept) << error;
    EXPECT_EQ(kept->screenWidth, 800) << "naming the kind keeps the size";
    EXPECT_TRUE(kept->notchedScreen);

    // A window plays until it is closed; a road or a count of frames still ends it.
    const auto window = ParseCommandLine({"--window"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(window->window);
    // The largest int stands for "no cap" here. The two checks below show that --until-state and
    // --frames each bring a finite cap back.
    EXPECT_EQ(window->frames, std::numeric_limits<int>::max());
    EXPECT_EQ(ParseCommandLine({"--window", "--until-state", "17"}, error)->frames, kRoadFrameCap);
    EXPECT_EQ(ParseCommandLine({"--window", "--frames", "30"}, error)->frames, 30);

    // Both sides must lie within 100 to 8192, so 99 and 8193 fall just outside. The rest are
    // spelling errors: a zero or missing side, a third factor, a capital X, a sign or a blank.
    for (const std::string_view size : {"0x720", "1280x", "x720", "1280x720x2", "1280X720", "99x720",
                                        "8193x720", "1280x-720", " 1280x720", "1280 x 720"}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(ParseCommandLine({"--screen", size}, error));
        EXPECT_NE(error.find("--screen is plain, notched or WIDTHxHEIGHT"), std::string::npos) << error;
    }
    EXPECT_TRUE(ParseCommandLine({"--screen", "100x8192"}, error)) << "the limits themselves are sizes";
    // The option is a plain switch, so even a value that sounds like consent is refused.
    EXPECT_FALSE(ParseCommandLine({"--window=yes"}, error));
}

} // namespace
} // namespace Vek::App
