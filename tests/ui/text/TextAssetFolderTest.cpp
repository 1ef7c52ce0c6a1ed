/*
 * Runs the text table on real files in a temporary folder, then on a bundle answer, then on the
 * files again when no bundle loader is given.
 */
#include "ui/text/Localized.h"
#include "ui/text/TextAssetFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

namespace Vek::Utils {
namespace {

namespace fs = std::filesystem;

TEST(TextAssetFolderTest, FeedsTheTableFromFilesAndBundles) {
    // The process id keeps test runs at the same time from sharing a folder.
    fs::path folder = fs::temp_directory_path() / ("textassets_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "code_translate2.txt") << "1;s;t\n";
    std::ofstream(folder / "codeLang.txt") << "TraditionalChinese\n";

    std::vector<std::string> asked;
    TextAssetFolder assets(folder, [&](std::string_view name, ITextAssetSource::Answer answer) {
        asked.emplace_back(name);
        // Answers within the call, so the new rows are in place when ReadDic returns.
        answer("1;bundle-s;bundle-t\n");
    });
    EXPECT_EQ(assets.LoadBuiltIn("../etc/passwd"), std::nullopt);
    EXPECT_EQ(assets.LoadBuiltIn("missing"), std::nullopt);

    Localized::SetAssetSource(&assets);
    Localized& table = Localized::Instance();
    table.Init();
    EXPECT_EQ(table.Replace(1), "t");
    table.ReadDic();
    // Bundles are asked for by the bare name, without the file extension.
    EXPECT_EQ(asked, (std::vector<std::string>{"code_translate2"}));
    EXPECT_EQ(table.Replace(1), "bundle-t");

    TextAssetFolder noBundles(folder);
    Localized::SetAssetSource(&noBundles);
    table.ReadDic(); // no bundle copy: the built-in one
    EXPECT_EQ(table.Replace(1), "t");
    // Both sources are local, so the static pointer is cleared before they are destroyed.
    Localized::SetAssetSource(nullptr);
    fs::remove_all(folder);
}

} // namespace
} // namespace Vek::Utils
