/*
 * Exercises the tools that move a project from one language to another: the font size rules, the
 * copying of a language's mirror folder over the working folder, the choice of the text column,
 * and the walk over a window's objects. The file tests work on a small project in a temporary
 * folder, to which the fixture points the manager's static projectFolder. A switch is prepared by
 * setting the language on a manager object and then calling the step. The chosen languages and the
 * text source are static as well, so they carry over from one test to the next unless they are set
 * again.
 */
#include "TextTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "ui/text/ShrinkText.h"
#include "ui/text/SwitchLang.h"
#include "ui/text/SwitchLangManager.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <functional>

namespace Vek::Utils {
namespace {

namespace fs = std::filesystem;

// Thresholds are tried in order and the first one exceeded decides: 32 is above 30 and becomes 26,
// though it is above 24 too, and 28 passes only the second and becomes 20. The comparison is
// strict, so 24 stays 24.
TEST(ShrinkTextTest, FirstThresholdBelowTheSizeWins) {
    Module::SwitchLang::ShrinkText shrink;
    shrink.BiggerThan = {30, 24};
    shrink.ChangeTo = {26, 20};
    for (auto [size, expected] : {std::pair{32, 26}, {28, 20}, {24, 24}, {31, 26}, {10, 10}})
        EXPECT_EQ(shrink.ShrinkFont(size), expected) << size;
    // With one replacement left, only the threshold 30 counts. 28 is above 24 but now has no size
    // to change to.
    shrink.ChangeTo = {26};
    EXPECT_EQ(shrink.ShrinkFont(28), 28); // only as many thresholds as replacement sizes count
}

TEST(SwitchLangManagerTest, PathsAndDigests) {
    EXPECT_EQ(SwitchLangManager::ChangeSourceDirectory("/p/VietnamAssets/a.txt", "VietnamAssets", "Assets"),
              "/p/Assets/a.txt");
    // A file that can't be read gives an empty digest instead of an exception.
    EXPECT_EQ(SwitchLangManager::GetMD5HashFromFile("/nonexistent/file"), "");
}

// Gives each test an empty project root, named after the process, and removes it afterwards. The
// folder itself appears with the first Write, so a test that writes nothing has to create it.
class SwitchLangFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("switchlang_" + std::to_string(::getpid()));
        fs::remove_all(root);
        SwitchLangManager::projectFolder = root;
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const fs::path& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    // A missing file reads as an empty string, so a test that expects empty content has to check
    // separately that the file exists.
    std::string Read(const fs::path& relative) {
        std::ifstream in(root / relative);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
};

// Starts with a working folder equal to the Traditional Chinese mirror. The Vietnamese mirror
// changes one file and adds another, so switching there and back covers both overwriting and
// removing.
TEST_F(SwitchLangFilesTest, SwitchCopiesTheMirrorOverTheWorkingFolder) {
    Write("Assets/ui/a.txt", "tc-a");
    Write("TraditionalChineseAssets/ui/a.txt", "tc-a");
    Write("VietnamAssets/ui/a.txt", "vn-a");
    Write("VietnamAssets/ui/only-vn.txt", "vn-only");
    // An MD5 digest has 16 bytes, which makes 32 hexadecimal digits.
    EXPECT_EQ(SwitchLangManager::GetMD5HashFromFile(root / "Assets/ui/a.txt").size(), 32u);

    SwitchLangManager manager;
    manager._LanguageNext = Language::Vietnam;
    Testing::LogRecorder log;
    manager.Switch();
    EXPECT_EQ(Read("Assets/ui/a.txt"), "vn-a");
    EXPECT_EQ(Read("Assets/ui/only-vn.txt"), "vn-only");
    EXPECT_EQ(manager._LanguageNow, Language::Vietnam);
    // The text has to match the logged message letter for letter, its spelling included.
    EXPECT_TRUE(log.Has("mission compelete"));

    // A soft switch back undoes only the Vietnamese files.
    manager.soft = true;
    // The two files are undone differently: a.txt has a counterpart in the mirror being switched
    // to and gets its content back, while only-vn.txt has none and is deleted.
    manager._LanguageNext = Language::TraditionalChinese;
    manager.Switch();
    EXPECT_EQ(Read("Assets/ui/a.txt"), "tc-a");
    EXPECT_FALSE(fs::exists(root / "Assets/ui/only-vn.txt"));
}

TEST_F(SwitchLangFilesTest, CodeLanguageSwitchesTheTableColumn) {
    Testing::FakeTextAssets assets;
    // One table row: the id, then a column per language. Vietnamese is the last, so Replace(1)
    // must give "v" after the switch.
    assets.builtIn[std::string(Localized::path)] = "1;s;t;v\n";
    Localized::SetAssetSource(&assets);
    SwitchLangManager manager;
    manager._CodeLanguage = Language::Vietnam;
    manager.SwitchCodeLanguage();
    EXPECT_EQ(Localized::Instance().Replace(1), "v");
    EXPECT_EQ(SwitchLangManager::CodeLanguage, Language::Vietnam);
    // The source is a local object and the table was given its address, so it is detached before
    // the object goes out of scope.
    Localized::SetAssetSource(nullptr);
}

} // namespace
} // namespace Vek::Utils

namespace Vek::Utils {
namespace {

// Builds a window three levels deep with one inactive branch, and labels in two fonts. This shows
// that the spacing reset goes by font name and that neither step passes over inactive objects.
TEST(SwitchLangTest, WalksTheTemplateAndResetsCommonFontSpacing) {
    Engine::Scene scene;
    scene.MakeActive();
    auto* root = Engine::GameObject::Create("Win");
    auto* panel = Engine::GameObject::Create("panel", root);
    auto* title = Engine::GameObject::Create("title", panel);
    Engine::GameObject::Create("deep", title);
    auto* hidden = Engine::GameObject::Create("hidden", root);
    hidden->SetActive(false);
    auto* common = title->AddComponent<Engine::UILabel>();
    common->trueTypeFont = "CommonFont";
    common->spacingX = 3;
    auto* other = hidden->AddComponent<Engine::UILabel>();
    other->trueTypeFont = "CommonFont";
    other->spacingX = 4;
    auto* special = panel->AddComponent<Engine::UILabel>();
    special->trueTypeFont = "Title";
    special->spacingX = 5;

    auto* tool = root->AddComponent<SwitchLang>();
    tool->SetSpacingX0();
    EXPECT_EQ(common->spacingX, 0);
    EXPECT_EQ(other->spacingX, 0); // inactive ones too
    EXPECT_EQ(special->spacingX, 5);

    std::vector<std::string> paths;
    // The root is at depth 0 and has an empty path. "title" at depth 2 is still visited, and a
    // parent comes before its children, so the whole panel branch precedes "hidden".
    tool->DFS(root, 0, 2, [&](Engine::GameObject*, const std::string& path) { paths.push_back(path); });
    EXPECT_EQ(paths, (std::vector<std::string>{"", "panel/", "panel/title/",
                                               "hidden/"})); // "deep" lies below depth 2
    EXPECT_TRUE(tool->pathlist.empty());
    EXPECT_EQ(SwitchLang::GetType("UILabel"), "UILabel");
    EXPECT_EQ(SwitchLang::GetType("Camera"), "GameObject");
    // Unlike the paths of the walk, this one starts with the root's name and has no slash at the
    // end.
    EXPECT_EQ(Module::SwitchLang::ShrinkText::getPath(title), "Win/panel/title");
}

TEST_F(SwitchLangFilesTest, TemplateStepsOnlyReportTheEndOfTheWalk) {
    SwitchLangManager manager;
    manager._LanguageNext = Language::Vietnam;
    // Set to a language other than the manager's own, so that the check after the loop can tell
    // that saving changed it.
    SwitchLangManager::languageNext = Language::SimpleChinese;
    // No Write runs in this test, so the folder that receives HasText.txt has to be made here.
    fs::create_directories(root);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"HasText", [&] { manager.HasText(); }},
        {"AddScript", [&] { manager.AddScript(); }},
        {"SwitchAllTemplates", [&] { manager.SwitchAllTemplates(); }},
        {"FindPic", [] { Module::SwitchLang::ShrinkText::FindPic(); }},
        {"SaveAllTemplates", [&] { manager.SaveAllTemplates(); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        // A new recorder for each step, so that the message of an earlier step can't satisfy the
        // check for a later one.
        Testing::LogRecorder log;
        step();
        EXPECT_TRUE(log.Has("mission compelete"));
    }
    EXPECT_TRUE(fs::exists(root / "HasText.txt"));
    EXPECT_EQ(Read("HasText.txt"), "");
    EXPECT_EQ(SwitchLangManager::languageNext, Language::Vietnam) << "saving takes the next language first";
    // The value is static, so it is set back here and the following tests do not start with
    // Vietnamese as the next language.
    SwitchLangManager::languageNext = Language::SimpleChinese;
}

} // namespace
} // namespace Vek::Utils
